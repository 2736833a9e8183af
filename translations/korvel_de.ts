<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Measure with a ruler, to a tenth of a millimetre if you can:</source>
        <translation>Messen Sie mit einem Lineal, wenn möglich auf einen Zehntelmillimeter:</translation>
    </message>
    <message>
        <source>A: the ruler across, from 0 to its end (%s when true)</source>
        <translation>A: das waagrechte Lineal von 0 bis zum Ende (richtig: %s)</translation>
    </message>
    <message>
        <source>B: the ruler down, from 0 to its end (%s when true)</source>
        <translation>B: das senkrechte Lineal von 0 bis zum Ende (richtig: %s)</translation>
    </message>
    <message>
        <source>C: the left mark from the paper&apos;s left edge (%s)</source>
        <translation>C: die linke Marke vom linken Papierrand (%s)</translation>
    </message>
    <message>
        <source>D: the top mark from the paper&apos;s top edge (%s)</source>
        <translation>D: die obere Marke vom oberen Papierrand (%s)</translation>
    </message>
    <message>
        <source>Then type the four lengths in Korvel&apos;s Calibrate Printer dialog.</source>
        <translation>Geben Sie dann die vier Längen in Korvels Dialog „Drucker kalibrieren“ ein.</translation>
    </message>
    <message>
        <source>Korvel printer calibration</source>
        <translation>Korvel-Druckerkalibrierung</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>Manuscript Paper Printer</source>
        <translation>Notenpapier drucken</translation>
    </message>
    <message>
        <source>Print blank music manuscript paper</source>
        <translation>Leeres Notenpapier drucken</translation>
    </message>
    <message>
        <source>music;manuscript;staves;stave;staff;paper;print;</source>
        <translation>Musik;Notenpapier;Notensysteme;Notensystem;Notenlinien;Papier;drucken;</translation>
    </message>
    <message>
        <source>Korvel prints blank music manuscript paper: pages ruled with staves, or with systems of staves for piano, organ, guitar or bass tablature, choir or percussion, with bar lines if wanted. Describe the page once (the margins, the space between the lines of a stave, the space between staves, the number of staves and the width of the lines), see it drawn at true size in the main window, and print it on any printer or to a PDF file, one page per copy.</source>
        <translation>Korvel druckt leeres Notenpapier: Seiten mit Notensystemen, oder mit Akkoladen für Klavier, Orgel, Gitarren- oder Basstabulatur, Chor oder Schlagzeug, auf Wunsch mit Taktstrichen. Beschreiben Sie die Seite einmal (die Ränder, den Abstand zwischen den Linien eines Notensystems, den Abstand zwischen den Notensystemen, ihre Anzahl und die Breite der Linien), sehen Sie sie im Hauptfenster in wahrer Größe, und drucken Sie sie auf jedem Drucker oder in eine PDF-Datei, eine Seite je Exemplar.</translation>
    </message>
    <message>
        <source>The command-line program korvel-export writes the same pages as PDF, SVG or PNG files, without a display.</source>
        <translation>Das Befehlszeilenprogramm korvel-export schreibt dieselben Seiten als PDF-, SVG- oder PNG-Dateien, ohne Bildschirm.</translation>
    </message>
    <message>
        <source>Lengths are typed and shown in millimetres, centimetres or inches. The design and the default unit are kept between runs, and a help book with contents, index and full-text search comes with the program.</source>
        <translation>Längen werden in Millimetern, Zentimetern oder Zoll eingegeben und angezeigt. Die Gestaltung und die Standardeinheit bleiben zwischen zwei Starts erhalten, und ein Hilfebuch mit Inhalt, Index und Volltextsuche gehört zum Programm.</translation>
    </message>
    <message>
        <source>The main window with the page drawn at true size</source>
        <translation>Das Hauptfenster mit der Seite in wahrer Größe</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1. It belongs in %2 or in %3.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden. Sie gehört nach %2 oder nach %3.</translation>
    </message>
    <message>
        <source>Cannot open the help file %1. %2</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>It is not a help collection, or it holds no help book.</source>
        <translation>Sie ist keine Hilfesammlung oder enthält kein Hilfebuch.</translation>
    </message>
    <message>
        <source>Its help book %1 is missing.</source>
        <translation>Ihr Hilfebuch %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Type the word to look for</source>
        <translation>Gesuchtes Wort eingeben</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
</context>
<context>
    <name>KorvelMainWindow</name>
    <message>
        <source>The default unit could not be saved to &quot;%s&quot;: %s</source>
        <translation>Die Standard-Maßeinheit konnte nicht in „%s“ gespeichert werden: %s</translation>
    </message>
    <message>
        <source>The manuscript settings could not be saved to &quot;%s&quot;: %s</source>
        <translation>Die Notenpapier-Einstellungen konnten nicht in „%s“ gespeichert werden: %s</translation>
    </message>
    <message>
        <source>Whole page: %s of true size</source>
        <translation>Ganze Seite: %s der Originalgröße</translation>
    </message>
    <message>
        <source>The screen&apos;s calibration could not be saved to &quot;%s&quot;: %s</source>
        <translation>Die Kalibrierung des Bildschirms konnte nicht in „%s“ gespeichert werden: %s</translation>
    </message>
    <message>
        <source>The print server did not answer: the page is the system&apos;s paper.</source>
        <translation>Der Druckserver hat nicht geantwortet: Die Seite hat das Standard-Papierformat des Systems.</translation>
    </message>
    <message>
        <source>The stored staff style could not be read: the single five-line stave is used.</source>
        <translation>Die gespeicherte Lineatur konnte nicht gelesen werden: Das einzelne Fünfliniensystem wird verwendet.</translation>
    </message>
    <message>
        <source>Part of the stored staff style could not be read: the default is used there.</source>
        <translation>Ein Teil der gespeicherten Lineatur konnte nicht gelesen werden: Dort gilt die Voreinstellung.</translation>
    </message>
    <message>
        <source>The stored staff style let staves run into one another: they are drawn at the nearest spacing that keeps them apart.</source>
        <translation>In der gespeicherten Lineatur liefen Systeme ineinander: Sie werden mit dem nächsten Abstand gezeichnet, der sie trennt.</translation>
    </message>
    <message>
        <source>The printer&apos;s correction could not be saved to &quot;%s&quot;: %s</source>
        <translation>Die Korrektur des Druckers konnte nicht in „%s“ gespeichert werden: %s</translation>
    </message>
    <message>
        <source>The calibration page was written to a PDF file. A file is always true to size and needs no correction: print the page on a printer to calibrate it.</source>
        <translation>Die Kalibrierseite wurde in eine PDF-Datei geschrieben. Eine Datei ist immer maßhaltig und braucht keine Korrektur: Drucken Sie die Seite auf einem Drucker, um ihn zu kalibrieren.</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Gestaltung öffnen</translation>
    </message>
    <message>
        <source>Save design as</source>
        <translation>Gestaltung speichern unter</translation>
    </message>
    <message>
        <source>Korvel designs (*.korvel)</source>
        <translation>Korvel-Gestaltungen (*.korvel)</translation>
    </message>
    <message>
        <source>Save the changes to the design &quot;%s&quot;?</source>
        <translation>Die Änderungen an der Gestaltung „%s“ speichern?</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; is not there.</source>
        <translation>Die Gestaltung „%s“ ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; could not be read: %s</source>
        <translation>Die Gestaltung „%s“ konnte nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design.</source>
        <translation>„%s“ ist keine Korvel-Gestaltung.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design, so the design is not saved over it.</source>
        <translation>„%s“ ist keine Korvel-Gestaltung; die Gestaltung wird nicht darüber gespeichert.</translation>
    </message>
    <message>
        <source>The design could not be saved to &quot;%s&quot;: %s</source>
        <translation>Die Gestaltung konnte nicht in „%s“ gespeichert werden: %s</translation>
    </message>
</context>
<context>
    <name>ManuscriptDesign</name>
    <message>
        <source>Staff colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Mark colour</source>
        <translation>Zeichenfarbe</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>On the first page</source>
        <translation>Auf der ersten Seite</translation>
    </message>
    <message>
        <source>On every page</source>
        <translation>Auf jeder Seite</translation>
    </message>
    <message>
        <source>A Name and a Date line</source>
        <translation>Eine Namens- und eine Datumszeile</translation>
    </message>
    <message>
        <source>Under each stave</source>
        <translation>Unter jedem System</translation>
    </message>
    <message>
        <source>Under each system</source>
        <translation>Unter jeder Akkolade</translation>
    </message>
    <message>
        <source>The page&apos;s number: 3</source>
        <translation>Die Seitenzahl: 3</translation>
    </message>
    <message>
        <source>Of the pages: 3 / 20</source>
        <translation>Von allen Seiten: 3 / 20</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2. Please choose another file name.</source>
        <translation>In „%1“ kann nicht gedruckt werden: %2. Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The print server did not answer within %1 seconds.</source>
        <translation>Der Druckserver hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be printed %2: %3</source>
        <translation>„%1“ konnte nicht %2 gedruckt werden: %3</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>auf %1</translation>
    </message>
    <message>
        <source>to &quot;%1&quot;</source>
        <translation>in „%1“</translation>
    </message>
    <message>
        <source>The printing part of the program cannot be loaded (%1).</source>
        <translation>Der Druckteil des Programms kann nicht geladen werden (%1).</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Waiting for the print server...</source>
        <translation>Warten auf den Druckserver...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>%1 (default printer)</source>
        <translation>%1 (Standarddrucker)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokale Datei</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Pages are corrected by this printer&apos;s calibration.</source>
        <translation>Seiten werden nach der Kalibrierung dieses Druckers korrigiert.</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>Höh&amp;e:</translation>
    </message>
    <message>
        <source>This printer takes no custom size.</source>
        <translation>Dieser Drucker nimmt kein eigenes Format an.</translation>
    </message>
    <message>
        <source>This printer takes custom sizes from %1 to %2 wide and from %3 to %4 high.</source>
        <translation>Dieser Drucker nimmt eigene Formate von %1 bis %2 Breite und von %3 bis %4 Höhe an.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The text cannot be stored in a settings file.</source>
        <translation>Der Text kann nicht in einer Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file would grow larger than the most it may hold</source>
        <translation>Die Einstellungsdatei würde größer, als sie höchstens sein darf</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Larger than %1, the most a settings file may hold</source>
        <translation>Größer als %1, das Höchstmaß einer Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 Millisekunden</translation>
    </message>
    <message>
        <source>Neither data nor the end of the file came within %1</source>
        <translation>Innerhalb von %1 kamen weder Daten noch das Dateiende</translation>
    </message>
    <message>
        <source>The file did not arrive whole within %1</source>
        <translation>Die Datei kam nicht innerhalb von %1 vollständig an</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Manuscript Design</source>
        <translation>&amp;Notenpapier-Gestaltung</translation>
    </message>
    <message>
        <source>S&amp;taff Style</source>
        <translation>&amp;Lineatur</translation>
    </message>
    <message>
        <source>&amp;Save manuscript settings</source>
        <translation>Notenpapier-Einstellungen s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Maßeinheit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Shareware info</source>
        <translation>&amp;Shareware-Info</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Korvel</translation>
    </message>
    <message>
        <source>Manuscript Design</source>
        <translation>Notenpapier-Gestaltung</translation>
    </message>
    <message>
        <source>Fill page</source>
        <translation>Seite füllen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>Über Korvel</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvel developers</source>
        <translation>Copyright © 2026 die Korvel-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Unknown Paper Size</source>
        <translation>Unbekanntes Papierformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Please enter the paper size here.</source>
        <translation>Bitte geben Sie hier das Papierformat ein.</translation>
    </message>
    <message>
        <source>Default Units</source>
        <translation>Standard-Maßeinheit</translation>
    </message>
    <message>
        <source>Staff Style</source>
        <translation>Lineatur</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Now printing Page %d of</source>
        <translation>Gedruckt wird Seite %d von</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Gedruckt wird</translation>
    </message>
    <message>
        <source>&apos;%s&apos; on the</source>
        <translation>„%s“ auf</translation>
    </message>
    <message>
        <source>%s on %s</source>
        <translation>%s an %s</translation>
    </message>
    <message>
        <source>Korvel manuscript printer</source>
        <translation>Korvel Notenpapier-Drucker</translation>
    </message>
    <message>
        <source>Korvel manuscript paper</source>
        <translation>Korvel Notenpapier</translation>
    </message>
    <message>
        <source>Please enter the distance in the format &quot; 12.345 xx&quot; where xx is &quot;in&quot;, &quot;cm&quot; or &quot;mm&quot;.</source>
        <translation>Bitte geben Sie die Länge im Format „12.345 xx“ ein, wobei xx „in“, „cm“ oder „mm“ ist.</translation>
    </message>
    <message>
        <source>Approximate scale of printout</source>
        <translation>Ungefährer Maßstab des Ausdrucks</translation>
    </message>
    <message>
        <source>Some of the lines are below the bottom margin and won&apos;t be printed.</source>
        <translation>Einige Linien liegen unter dem unteren Rand und werden nicht gedruckt.</translation>
    </message>
    <message>
        <source>  Is this OK or do you want to cancel and change the settings?</source>
        <translation>  Ist das in Ordnung, oder möchten Sie abbrechen und die Einstellungen ändern?</translation>
    </message>
    <message>
        <source>  To change the settings select &quot;Manuscript Design&quot; from the &quot;Settings&quot; menu.</source>
        <translation>  Um die Einstellungen zu ändern, wählen Sie „Notenpapier-Gestaltung“ im Menü „Einstellungen“.</translation>
    </message>
    <message>
        <source>Save the manuscript settings?</source>
        <translation>Die Notenpapier-Einstellungen speichern?</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Korvel starts with the default design.</source>
        <translation>Die Einstellungsdatei „%s“ konnte nicht gelesen werden: %s.
Korvel startet mit der Standardgestaltung.</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Replace it? What it holds now will be lost.</source>
        <translation>Die Einstellungsdatei „%s“ konnte nicht gelesen werden: %s.
Soll sie ersetzt werden? Ihr jetziger Inhalt geht verloren.</translation>
    </message>
    <message>
        <source>The margins meet or pass each other and leave no room for the lines.</source>
        <translation>Die Ränder treffen oder überschneiden sich und lassen keinen Platz für die Linien.</translation>
    </message>
    <message>
        <source>Validator error</source>
        <translation>Fehler bei der Eingabeprüfung</translation>
    </message>
    <message>
        <source>Input does not conform to picture:
&quot;%s&quot;</source>
        <translation>Die Eingabe entspricht nicht dem Muster:
„%s“</translation>
    </message>
    <message>
        <source>Value is not in the range %ld to %ld.</source>
        <translation>Der Wert liegt nicht im Bereich %ld bis %ld.</translation>
    </message>
    <message>
        <source>Invalid character in input</source>
        <translation>Ungültiges Zeichen in der Eingabe</translation>
    </message>
    <message>
        <source>&amp;Calibrate screen…</source>
        <translation>Bildschirm &amp;kalibrieren…</translation>
    </message>
    <message>
        <source>&amp;Space between lines</source>
        <translation>&amp;Linienabstand</translation>
    </message>
    <message>
        <source>Space between sta&amp;ves</source>
        <translation>&amp;Systemabstand</translation>
    </message>
    <message>
        <source>From botto&amp;m to top</source>
        <translation>&amp;Unten bis oben</translation>
    </message>
    <message>
        <source>From to&amp;p to top</source>
        <translation>Ob&amp;en bis oben</translation>
    </message>
    <message>
        <source>&amp;Number of staves</source>
        <translation>A&amp;nzahl der Systeme</translation>
    </message>
    <message>
        <source>&amp;Width of lines</source>
        <translation>Linienstär&amp;ke</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>O&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Un&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>L&amp;inks</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Page &amp;width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>Page &amp;height</source>
        <translation>Seiten&amp;höhe</translation>
    </message>
    <message>
        <source>&amp;Inches (in)</source>
        <translation>&amp;Zoll (in)</translation>
    </message>
    <message>
        <source>&amp;Centimetres (cm)</source>
        <translation>Z&amp;entimeter (cm)</translation>
    </message>
    <message>
        <source>&amp;Millimetres (mm)</source>
        <translation>&amp;Millimeter (mm)</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Vorlage</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>Akko&amp;lade</translation>
    </message>
    <message>
        <source>Space &amp;inside system</source>
        <translation>&amp;Innenabstand</translation>
    </message>
    <message>
        <source>N&amp;umber of bars</source>
        <translation>Anzahl der &amp;Takte</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Ver&amp;bindung</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>System &amp;line</source>
        <translation>&amp;Strich</translation>
    </message>
    <message>
        <source>&amp;Brace</source>
        <translation>Gesch&amp;weifte</translation>
    </message>
    <message>
        <source>Brac&amp;ket</source>
        <translation>Eckig&amp;e</translation>
    </message>
    <message>
        <source>Calibrate Screen</source>
        <translation>Bildschirm kalibrieren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Measure the line with a ruler and type the length you find.</source>
        <translation>Messen Sie die Linie mit einem Lineal und tragen Sie die Länge ein.</translation>
    </message>
    <message>
        <source>The line is drawn %s long.</source>
        <translation>Die Linie ist %s lang gezeichnet.</translation>
    </message>
    <message>
        <source>The line is drawn %s long; a measurement of %s is too far from that to be right. Measure the line again with a ruler.</source>
        <translation>Die Linie ist %s lang gezeichnet; eine Messung von %s weicht zu weit davon ab, um zu stimmen. Messen Sie die Linie noch einmal mit einem Lineal.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;True size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>&amp;Measured length</source>
        <translation>&amp;Gemessene Länge</translation>
    </message>
    <message>
        <source>for example 5+6t</source>
        <translation>zum Beispiel 5+6t</translation>
    </message>
    <message>
        <source>&amp;Tablature spacing</source>
        <translation>Tab&amp;ulaturabstand</translation>
    </message>
    <message>
        <source>times the line spacing</source>
        <translation>mal der Linienabstand</translation>
    </message>
    <message>
        <source>Ba&amp;r lines</source>
        <translation>Taktst&amp;riche</translation>
    </message>
    <message>
        <source>Please enter the number of bars, %s to %s.</source>
        <translation>Bitte geben Sie die Zahl der Takte ein, %s bis %s.</translation>
    </message>
    <message>
        <source>Please enter the tablature spacing as a ratio to the line spacing, 0.5 to 4: for example &quot;1.5&quot;.</source>
        <translation>Bitte geben Sie den Tabulaturabstand als Verhältnis zum Linienabstand ein, 0.5 bis 4: zum Beispiel „1.5“.</translation>
    </message>
    <message>
        <source>The systems of this style take more room: %s of them fit on the page. Fill the page with %s systems?</source>
        <translation>Die Akkoladen dieser Lineatur brauchen mehr Platz: %s davon passen auf die Seite. Die Seite mit %s Akkoladen füllen?</translation>
    </message>
    <message>
        <source>The staves of a system run into one another. Make the space between them larger than %s.</source>
        <translation>Die Systeme einer Akkolade laufen ineinander. Machen Sie den Abstand zwischen ihnen größer als %s.</translation>
    </message>
    <message>
        <source>The systems stand closer than the staves inside them. Make the space between staves at least %s.</source>
        <translation>Die Akkoladen stehen enger als die Systeme in ihnen. Machen Sie den Systemabstand mindestens %s.</translation>
    </message>
    <message>
        <source>A system with groups of staves of its own is joined by a system line or by none. Choose one of them, or leave the braces and brackets out of the system.</source>
        <translation>Eine Akkolade mit eigenen Gruppen von Systemen wird durch einen Akkoladenstrich oder gar nicht verbunden. Wählen Sie eines davon, oder lassen Sie die geschweiften und eckigen Klammern aus der Akkolade weg.</translation>
    </message>
    <message>
        <source>Please enter the system as each stave&apos;s lines, 1 to 9, for 1 to 4 staves joined by &quot;+&quot;: &quot;t&quot; after a tablature stave, &quot;:0.75&quot; after a smaller one, a group in braces or brackets. For example &quot;5+6t&quot; or &quot;5:0.75+{5+5}&quot;.</source>
        <translation>Bitte geben Sie die Akkolade als Linien jedes Systems ein, 1 bis 9, für 1 bis 4 Systeme mit „+“: „t“ nach einem Tabulatursystem, „:0.75“ nach einem kleineren, eine Gruppe in Klammern. Zum Beispiel „5+6t“ oder „5:0.75+{5+5}“.</translation>
    </message>
    <message>
        <source>R&amp;astral size</source>
        <translation>Rastral&amp;größe</translation>
    </message>
    <message>
        <source>Staff colo&amp;ur</source>
        <translation>Linien&amp;farbe</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Mar&amp;k colour</source>
        <translation>&amp;Zeichenfarbe</translation>
    </message>
    <message>
        <source>black, grey or #rrggbb</source>
        <translation>black, grey oder #rrggbb</translation>
    </message>
    <message>
        <source>Please enter the colour as &quot;#rrggbb&quot;, six hexadecimal digits of red, green and blue, or as &quot;black&quot; or &quot;grey&quot;: for example &quot;#808080&quot;.</source>
        <translation>Bitte geben Sie die Farbe als „#rrggbb“ ein, sechs Hexadezimalziffern für Rot, Grün und Blau, oder als „black“ oder „grey“: zum Beispiel „#808080“.</translation>
    </message>
    <message>
        <source>Cle&amp;fs</source>
        <translation>S&amp;chlüssel</translation>
    </message>
    <message>
        <source>Clefs &amp;drawn on</source>
        <translation>&amp;Gezeichnet auf</translation>
    </message>
    <message>
        <source>Stave %s is a tablature stave: it carries &quot;TAB&quot; and takes no clef. Choose no clef for it.</source>
        <translation>System %s ist ein Tabulatursystem: Es trägt „TAB“ und keinen Schlüssel. Wählen Sie dafür keinen Schlüssel.</translation>
    </message>
    <message>
        <source>Stave %s has %s lines: a stave of fewer than five lines takes only the percussion clef.</source>
        <translation>System %s hat %s Linien: Ein System mit weniger als fünf Linien trägt nur den Schlagzeugschlüssel.</translation>
    </message>
    <message>
        <source>The music font %s is not installed, so the clefs cannot be drawn. Install it, or choose no clefs.</source>
        <translation>Die Notenschrift %s ist nicht installiert, daher können die Schlüssel nicht gezeichnet werden. Installieren Sie sie, oder wählen Sie keine Schlüssel.</translation>
    </message>
    <message>
        <source>The music font %s is not installed: the page is drawn without its clefs.</source>
        <translation>Die Notenschrift %s ist nicht installiert: Die Seite wird ohne ihre Schlüssel gezeichnet.</translation>
    </message>
    <message>
        <source>Pa&amp;ge Text…</source>
        <translation>Seiten&amp;text…</translation>
    </message>
    <message>
        <source>Page Text</source>
        <translation>Seitentext</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Title te&amp;xt</source>
        <translation>Titelte&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Name and date</source>
        <translation>&amp;Name und Datum</translation>
    </message>
    <message>
        <source>&amp;Lyric lines</source>
        <translation>&amp;Liedtextzeilen</translation>
    </message>
    <message>
        <source>Lyric &amp;distance</source>
        <translation>Ab&amp;stand</translation>
    </message>
    <message>
        <source>under the stave</source>
        <translation>unter dem System</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Fußzeile</translation>
    </message>
    <message>
        <source>Page n&amp;umbers</source>
        <translation>Seiten&amp;zahlen</translation>
    </message>
    <message>
        <source>The title holds a control character. Type the title as one line of text.</source>
        <translation>Der Titel enthält ein Steuerzeichen. Geben Sie den Titel als eine Textzeile ein.</translation>
    </message>
    <message>
        <source>The footer holds a control character. Type the footer as one line of text.</source>
        <translation>Die Fußzeile enthält ein Steuerzeichen. Geben Sie die Fußzeile als eine Textzeile ein.</translation>
    </message>
    <message>
        <source>The title does not fit its line. Shorten it, or make the room between the margins wider.</source>
        <translation>Der Titel passt nicht auf seine Zeile. Kürzen Sie ihn, oder machen Sie den Raum zwischen den Rändern breiter.</translation>
    </message>
    <message>
        <source>The footer and the page number do not fit their line. Shorten the footer, or make the room between the margins wider.</source>
        <translation>Die Fußzeile und die Seitenzahl passen nicht auf ihre Zeile. Kürzen Sie die Fußzeile, oder machen Sie den Raum zwischen den Rändern breiter.</translation>
    </message>
    <message>
        <source>Please enter the lyric distance, 1 mm to 50 mm.</source>
        <translation>Bitte geben Sie den Abstand der Liedtextzeilen ein, 1 mm bis 50 mm.</translation>
    </message>
    <message>
        <source>The lyric lines run into the staves below them. Make the lyric distance smaller or the space between the staves larger.</source>
        <translation>Die Liedtextzeilen laufen in die Systeme darunter. Verkleinern Sie den Abstand der Liedtextzeilen oder vergrößern Sie den Systemabstand.</translation>
    </message>
    <message>
        <source>The letters of the page&apos;s texts cannot be drawn:</source>
        <translation>Die Buchstaben der Seitentexte können nicht gezeichnet werden:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Calibrate &amp;printer…</source>
        <translation>&amp;Drucker kalibrieren…</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Drucker kalibrieren</translation>
    </message>
    <message>
        <source>Ruler &amp;across (A)</source>
        <translation>Lineal &amp;waagrecht (A)</translation>
    </message>
    <message>
        <source>Ruler &amp;down (B)</source>
        <translation>Lineal &amp;senkrecht (B)</translation>
    </message>
    <message>
        <source>&amp;Left mark from the edge (C)</source>
        <translation>&amp;Linke Marke vom Rand (C)</translation>
    </message>
    <message>
        <source>&amp;Top mark from the edge (D)</source>
        <translation>Ob&amp;ere Marke vom Rand (D)</translation>
    </message>
    <message>
        <source>What the calibration page printed on %s measures:</source>
        <translation>Was die auf %s gedruckte Kalibrierseite misst:</translation>
    </message>
    <message>
        <source>These lengths would mean a printer that scales its pages by %s across and %s down and shifts them by %s across and %s down. Korvel corrects 90 % to 110 % and up to 10 mm: measure the page again.</source>
        <translation>Diese Längen hießen, dass der Drucker seine Seiten waagrecht auf %s und senkrecht auf %s skaliert und waagrecht um %s und senkrecht um %s verschiebt. Korvel korrigiert 90 % bis 110 % und bis 10 mm: Messen Sie die Seite noch einmal.</translation>
    </message>
    <message>
        <source>&amp;Open design…</source>
        <translation>Gestaltung ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Save &amp;design</source>
        <translation>Gestaltung &amp;speichern</translation>
    </message>
    <message>
        <source>Save design &amp;as…</source>
        <translation>Gestaltung speichern &amp;unter…</translation>
    </message>
</context>
<context>
    <name>StaffStyle</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Single staff</source>
        <translation>Einzelnes System</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Organ (three staves)</source>
        <translation>Orgel (drei Systeme)</translation>
    </message>
    <message>
        <source>Notation and tablature</source>
        <translation>Noten und Tabulatur</translation>
    </message>
    <message>
        <source>Guitar tablature</source>
        <translation>Gitarrentabulatur</translation>
    </message>
    <message>
        <source>Bass tablature</source>
        <translation>Basstabulatur</translation>
    </message>
    <message>
        <source>Choir (four staves)</source>
        <translation>Chor (vier Systeme)</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>As the join sets them</source>
        <translation>Wie die Verbindung sie setzt</translation>
    </message>
    <message>
        <source>Through the system</source>
        <translation>Durch die ganze Akkolade</translation>
    </message>
    <message>
        <source>Each stave on its own</source>
        <translation>Jedes System für sich</translation>
    </message>
    <message>
        <source>Between the staves only</source>
        <translation>Nur zwischen den Systemen</translation>
    </message>
    <message>
        <source>Voice and piano</source>
        <translation>Gesang und Klavier</translation>
    </message>
    <message>
        <source>No clef</source>
        <translation>Kein Schlüssel</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <source>Treble, 8 below</source>
        <translation>Violin, 8 darunter</translation>
    </message>
    <message>
        <source>Bass, 8 below</source>
        <translation>Bass, 8 darunter</translation>
    </message>
    <message>
        <source>Every system</source>
        <translation>Jeder Akkolade</translation>
    </message>
    <message>
        <source>The first system of each page</source>
        <translation>Der ersten Akkolade jeder Seite</translation>
    </message>
    <message>
        <source>Bass notation and tablature</source>
        <translation>Bassnoten und Tabulatur</translation>
    </message>
</context>
<context>
    <name>StartUpNotes</name>
    <message>
        <source>Stored values that could not be read are drawn at their defaults: %s.</source>
        <translation>Gespeicherte Werte, die nicht gelesen werden konnten, werden mit ihren Voreinstellungen gezeichnet: %s.</translation>
    </message>
    <message>
        <source>Stored values outside what the dialogs accept are drawn at the nearest they accept: %s.</source>
        <translation>Gespeicherte Werte außerhalb dessen, was die Dialoge annehmen, werden mit dem nächsten angenommenen Wert gezeichnet: %s.</translation>
    </message>
    <message>
        <source>The system&apos;s paper &quot;%s&quot; (%s) names no paper: the page is %s.</source>
        <translation>Das Papier des Systems „%s“ (%s) benennt kein Papier: Die Seite ist %s.</translation>
    </message>
</context>
<context>
    <name>TPrintingDialog</name>
    <message>
        <source>printer</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a regular file</source>
        <translation>es ist ein FIFO (eine benannte Pipe), keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>korvel-export</name>
    <message>
        <source>unknown option &quot;%1&quot; (korvel-export --help lists them)</source>
        <translation>unbekannte Option &quot;%1&quot; (korvel-export --help listet sie auf)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value (korvel-export --help says which)</source>
        <translation>%1 braucht einen Wert (korvel-export --help sagt, welchen)</translation>
    </message>
    <message>
        <source>no output file given (a .pdf, .svg or .png file, or - with --format)</source>
        <translation>keine Ausgabedatei angegeben (eine .pdf-, .svg- oder .png-Datei, oder - mit --format)</translation>
    </message>
    <message>
        <source>more than one output file given: &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>mehr als eine Ausgabedatei angegeben: &quot;%1&quot; und &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a PNG image of %1 x %2 pixels is larger than the %3 megapixels korvel-export makes: give a lower --dpi or a smaller --paper</source>
        <translation>ein PNG-Bild von %1 x %2 Pixeln ist größer als die %3 Megapixel, die korvel-export erzeugt: geben Sie ein kleineres --dpi oder ein kleineres --paper an</translation>
    </message>
    <message>
        <source>cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>die Einstellungsdatei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--settings &quot;%1&quot;: no such file</source>
        <translation>--settings &quot;%1&quot;: keine solche Datei</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot;: accepts mm, cm or in</source>
        <translation>--unit &quot;%1&quot;: nimmt mm, cm oder in</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom (left;right;top;bottom when they have decimal commas)</source>
        <translation>geben Sie eine Länge für alle vier Ränder an, oder vier als links,rechts,oben,unten (links;rechts;oben;unten bei Dezimalkommas)</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom</source>
        <translation>geben Sie eine Länge für alle vier Ränder an, oder vier als links,rechts,oben,unten</translation>
    </message>
    <message>
        <source>give 1 to 4 staves of 1 to 9 lines each, joined by +, with t after a tablature stave (5+6t)</source>
        <translation>geben Sie 1 bis 4 Notensysteme mit je 1 bis 9 Linien an, mit + verbunden, mit t nach einem Tabulatursystem (5+6t)</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>geben Sie %1 an</translation>
    </message>
    <message>
        <source>give the first and the last stave the brace holds, counted from 1 at the top to %1, such as 2-3</source>
        <translation>geben Sie das erste und das letzte Notensystem der geschweiften Klammer an, von 1 oben bis %1 gezählt, etwa 2-3</translation>
    </message>
    <message>
        <source>give the tablature&apos;s line spacing as a ratio of the space between lines, from %1 to %2, such as %3</source>
        <translation>geben Sie den Linienabstand der Tabulatur als Verhältnis zum Linienabstand an, von %1 bis %2, etwa %3</translation>
    </message>
    <message>
        <source>give a rastral number from %1 (a staff %2 high) to %3 (%4)</source>
        <translation>geben Sie eine Rastralnummer von %1 (ein Notensystem von %2 Höhe) bis %3 (%4) an</translation>
    </message>
    <message>
        <source>give a clef for each stave, at most %1 (the system&apos;s staves), joined by +: %2</source>
        <translation>geben Sie einen Schlüssel je Notensystem an, höchstens %1 (die Notensysteme der Akkolade), mit + verbunden: %2</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>geben Sie eines von %1 an</translation>
    </message>
    <message>
        <source>the staves of a system run into one another: give --system-space more than %1</source>
        <translation>die Notensysteme einer Akkolade laufen ineinander: geben Sie --system-space größer als %1 an</translation>
    </message>
    <message>
        <source>the systems run into one another</source>
        <translation>die Akkoladen laufen ineinander</translation>
    </message>
    <message>
        <source>the systems stand closer than the staves inside them</source>
        <translation>die Akkoladen stehen enger als ihre Notensysteme</translation>
    </message>
    <message>
        <source>%1: give --between-staves at least %2</source>
        <translation>%1: geben Sie --between-staves mindestens %2 an</translation>
    </message>
    <message>
        <source>%1: give --between-staves more than %2</source>
        <translation>%1: geben Sie --between-staves größer als %2 an</translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nicht angenommen</translation>
    </message>
    <message>
        <source>the system has %1 stave</source>
        <translation>die Akkolade hat %1 Notensystem</translation>
    </message>
    <message>
        <source>the system has %1 staves</source>
        <translation>die Akkolade hat %1 Notensysteme</translation>
    </message>
    <message>
        <source>%1: nothing to share (fewer than two staves fit, or no space between lines); the space between staves stays as it is</source>
        <translation>%1: nichts zu verteilen (weniger als zwei Notensysteme passen, oder kein Linienabstand); der Abstand zwischen den Notensystemen bleibt, wie er ist</translation>
    </message>
    <message>
        <source>%1: the staves take no room from one to the next; their number stays as it is</source>
        <translation>%1: die Notensysteme brauchen von einem zum nächsten keinen Platz; ihre Anzahl bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1 gives %2 staves: %3</source>
        <translation>%1 ergibt %2 Notensysteme: %3</translation>
    </message>
    <message>
        <source>accepts a paper name (A4, Letter, Legal, A3, A5, B5, ...), a device&apos;s screen (%1) or a width and height up to 5080 mm, such as &quot;210mm x 297mm&quot;</source>
        <translation>nimmt einen Papiernamen (A4, Letter, Legal, A3, A5, B5, ...), den Bildschirm eines Geräts (%1) oder Breite und Höhe bis 5080 mm, etwa &quot;210mm x 297mm&quot;</translation>
    </message>
    <message>
        <source>a width and height need a unit, mm, cm, in or px (pixels of a PNG image), such as &quot;210 x 297 mm&quot; or &quot;1404 x 1872 px&quot;</source>
        <translation>Breite und Höhe brauchen eine Einheit, mm, cm, in oder px (Pixel eines PNG-Bildes), etwa &quot;210 x 297 mm&quot; oder &quot;1404 x 1872 px&quot;</translation>
    </message>
    <message>
        <source>a size in pixels (px) is a PNG image&apos;s: name the output .png or give --format png</source>
        <translation>eine Größe in Pixeln (px) hat nur ein PNG-Bild: benennen Sie die Ausgabe .png oder geben Sie --format png an</translation>
    </message>
    <message>
        <source>at %1 dots per inch a side has at most %2 pixels (5080 mm)</source>
        <translation>bei %1 Punkten je Zoll hat eine Seite höchstens %2 Pixel (5080 mm)</translation>
    </message>
    <message>
        <source>the print server did not answer; the page is %1, the system&apos;s paper</source>
        <translation>der Druckserver hat nicht geantwortet; die Seite ist %1, das Papier des Systems</translation>
    </message>
    <message>
        <source>the system&apos;s paper &quot;%1&quot; (%2) names no paper: the page is %3</source>
        <translation>das Papier des Systems &quot;%1&quot; (%2) benennt kein Papier: die Seite ist %3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: accepts pdf, svg or png</source>
        <translation>--format &quot;%1&quot;: nimmt pdf, svg oder png</translation>
    </message>
    <message>
        <source>--format %1 does not match the output &quot;%2&quot;</source>
        <translation>--format %1 passt nicht zur Ausgabe &quot;%2&quot;</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format pdf, svg or png</source>
        <translation>das Schreiben auf die Standardausgabe (-) braucht --format pdf, svg oder png</translation>
    </message>
    <message>
        <source>cannot tell the kind of file from &quot;%1&quot;: name it .pdf, .svg or .png, or give --format</source>
        <translation>die Art der Datei ist an &quot;%1&quot; nicht zu erkennen: benennen Sie sie .pdf, .svg oder .png, oder geben Sie --format an</translation>
    </message>
    <message>
        <source>--pages &quot;%1&quot;: accepts a whole number from 1 to %2</source>
        <translation>--pages &quot;%1&quot;: nimmt eine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>--pages %1: only a PDF has more than one page</source>
        <translation>--pages %1: nur ein PDF hat mehr als eine Seite</translation>
    </message>
    <message>
        <source>--dpi &quot;%1&quot;: accepts a whole number from %2 to %3</source>
        <translation>--dpi &quot;%1&quot;: nimmt eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>--dpi %1: only a PNG image has a resolution</source>
        <translation>--dpi %1: nur ein PNG-Bild hat eine Auflösung</translation>
    </message>
    <message>
        <source>the stored staff style (System) could not be read: the single five-line stave is used</source>
        <translation>der gespeicherte Notensystem-Stil (System) konnte nicht gelesen werden: das einzelne fünflinige Notensystem wird verwendet</translation>
    </message>
    <message>
        <source>the stored %1 could not be read: its default is used</source>
        <translation>der gespeicherte Wert %1 konnte nicht gelesen werden: seine Vorgabe wird verwendet</translation>
    </message>
    <message>
        <source>the stored %1 &quot;%2&quot; is outside what the dialogs accept: %3 is used</source>
        <translation>der gespeicherte Wert %1 &quot;%2&quot; liegt außerhalb dessen, was die Dialoge annehmen: %3 wird verwendet</translation>
    </message>
    <message>
        <source>the stored staff style lets staves run into one another: they are drawn at the nearest spacing that keeps them apart</source>
        <translation>der gespeicherte Notensystem-Stil lässt Notensysteme ineinanderlaufen: sie werden im nächsten Abstand gezeichnet, der sie trennt</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Usage: korvel-export [OPTION]... OUTPUT</source>
        <translation>Aufruf: korvel-export [OPTION]... AUSGABE</translation>
    </message>
    <message>
        <source>Writes blank manuscript paper, the design the Korvel desktop program keeps, as a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg, .png). OUTPUT - writes to standard output, with --format.</source>
        <translation>Schreibt leeres Notenpapier, die Gestaltung, die das Korvel-Programm speichert, als PDF-, SVG- oder PNG-Datei, gewählt nach der Endung von AUSGABE (.pdf, .svg, .png). AUSGABE - schreibt mit --format auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>the kind of file, for - or to confirm the extension</source>
        <translation>die Art der Datei, für - oder um die Endung zu bestätigen</translation>
    </message>
    <message>
        <source>--paper PAPER</source>
        <translation>--paper PAPIER</translation>
    </message>
    <message>
        <source>a paper name (A4, Letter, Legal, A3, A5, B5, ...), or a width and height with a unit, mm, cm or in, such as &quot;210mm x 297mm&quot; or &quot;8.5 x 11 in&quot; (a bare pair only with --unit), or px for the pixels of a PNG image at --dpi, such as &quot;1404x1872px&quot;, or a tablet&apos;s or e-paper notebook&apos;s screen (reMarkable2, KindleScribe, iPadPro12.9), portrait; without it, the default printer&apos;s paper, else the system&apos;s (PAPERSIZE, the papersize file, LC_PAPER)</source>
        <translation>ein Papiername (A4, Letter, Legal, A3, A5, B5, ...), oder Breite und Höhe mit einer Einheit, mm, cm oder in, etwa &quot;210mm x 297mm&quot; oder &quot;8.5 x 11 in&quot; (ein bloßes Paar nur mit --unit), oder px für die Pixel eines PNG-Bildes bei --dpi, etwa &quot;1404x1872px&quot;, oder der Bildschirm eines Tablets oder E-Paper-Notizbuchs (reMarkable2, KindleScribe, iPadPro12.9), hochkant; ohne die Option das Papier des Standarddruckers, sonst das des Systems (PAPERSIZE, die papersize-Datei, LC_PAPER)</translation>
    </message>
    <message>
        <source>the paper on its side, the longer edge across</source>
        <translation>das Papier quer, die längere Kante waagerecht</translation>
    </message>
    <message>
        <source>the printer&apos;s calibration page on the paper in place of the design: rulers across and down, a mark 20 mm inside each edge, what to measure</source>
        <translation>die Kalibrierseite des Druckers statt der Gestaltung auf dem Papier: Lineale quer und längs, eine Marke 20 mm innerhalb jeder Kante, was zu messen ist</translation>
    </message>
    <message>
        <source>--pages N</source>
        <translation>--pages N</translation>
    </message>
    <message>
        <source>a PDF of N pages (1 to 1000; default 1), the same but for their numbers and a first page&apos;s title</source>
        <translation>ein PDF mit N Seiten (1 bis 1000; Vorgabe 1), gleich bis auf ihre Nummern und den Titel einer ersten Seite</translation>
    </message>
    <message>
        <source>--dpi N</source>
        <translation>--dpi N</translation>
    </message>
    <message>
        <source>the resolution of a PNG image (50 to 1200; default 300, or a device&apos;s own for its screen, which then has exactly its pixels); at most 200 megapixels</source>
        <translation>die Auflösung eines PNG-Bildes (50 bis 1200; Vorgabe 300, oder die eigene eines Geräts für seinen Bildschirm, der dann genau seine Pixel hat); höchstens 200 Megapixel</translation>
    </message>
    <message>
        <source>--settings FILE</source>
        <translation>--settings DATEI</translation>
    </message>
    <message>
        <source>Design (each overrides the stored design; lengths as the Manuscript Design dialog takes them, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, or a bare number in the unit of --unit; a comma is read as the decimal point, &quot;0,5 mm&quot;):</source>
        <translation>Gestaltung (jede Option ersetzt die gespeicherte Gestaltung; Längen wie im Dialog Notenpapier-Gestaltung, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, oder eine bloße Zahl in der Einheit von --unit; ein Komma gilt als Dezimalzeichen, &quot;0,5 mm&quot;):</translation>
    </message>
    <message>
        <source>the unit of lengths given without one (default: the stored unit, but not for --paper)</source>
        <translation>die Einheit von Längen ohne eigene (Vorgabe: die gespeicherte Einheit, aber nicht für --paper)</translation>
    </message>
    <message>
        <source>--staves N</source>
        <translation>--staves N</translation>
    </message>
    <message>
        <source>the number of staves (of systems, for a system of several), 1 to 500</source>
        <translation>die Anzahl der Notensysteme (der Akkoladen, bei einer Akkolade aus mehreren), 1 bis 500</translation>
    </message>
    <message>
        <source>--between-lines LENGTH</source>
        <translation>--between-lines LÄNGE</translation>
    </message>
    <message>
        <source>the space between the lines of a stave</source>
        <translation>der Abstand zwischen den Linien eines Notensystems</translation>
    </message>
    <message>
        <source>--rastral N</source>
        <translation>--rastral N</translation>
    </message>
    <message>
        <source>the space between lines of a staff of rastral size N, 0 (9.2 mm high) to 8 (3.7 mm high): a quarter of the staff&apos;s height</source>
        <translation>der Linienabstand eines Notensystems der Rastralgröße N, 0 (9.2 mm hoch) bis 8 (3.7 mm hoch): ein Viertel der Höhe des Systems</translation>
    </message>
    <message>
        <source>--between-staves LENGTH</source>
        <translation>--between-staves LÄNGE</translation>
    </message>
    <message>
        <source>the space between staves (between systems), measured as one of:</source>
        <translation>der Abstand zwischen den Notensystemen (zwischen den Akkoladen), gemessen auf eine der Arten:</translation>
    </message>
    <message>
        <source>from the bottom line of a stave to the top line of the next</source>
        <translation>von der untersten Linie eines Notensystems zur obersten des nächsten</translation>
    </message>
    <message>
        <source>from the top line of a stave to the top line of the next</source>
        <translation>von der obersten Linie eines Notensystems zur obersten des nächsten</translation>
    </message>
    <message>
        <source>--line-width LENGTH</source>
        <translation>--line-width LÄNGE</translation>
    </message>
    <message>
        <source>the width of the lines</source>
        <translation>die Breite der Linien</translation>
    </message>
    <message>
        <source>--margins LENGTH</source>
        <translation>--margins LÄNGE</translation>
    </message>
    <message>
        <source>all four margins, or four as LEFT,RIGHT,TOP,BOTTOM; with decimal commas, four as LEFT;RIGHT;TOP;BOTTOM (&quot;0,5;0,5;1,5;1,5&quot;), since a text with exactly three commas is four lengths</source>
        <translation>alle vier Ränder, oder vier als LINKS,RECHTS,OBEN,UNTEN; mit Dezimalkommas vier als LINKS;RECHTS;OBEN;UNTEN (&quot;0,5;0,5;1,5;1,5&quot;), da ein Text mit genau drei Kommas vier Längen sind</translation>
    </message>
    <message>
        <source>--margin-left LENGTH, --margin-right LENGTH,</source>
        <translation>--margin-left LÄNGE, --margin-right LÄNGE,</translation>
    </message>
    <message>
        <source>--margin-top LENGTH, --margin-bottom LENGTH</source>
        <translation>--margin-top LÄNGE, --margin-bottom LÄNGE</translation>
    </message>
    <message>
        <source>one margin</source>
        <translation>ein Rand</translation>
    </message>
    <message>
        <source>the space between staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>der Abstand zwischen den Notensystemen, der die Seite füllt (&quot;Seite füllen&quot; im Dialog)</translation>
    </message>
    <message>
        <source>the number of staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>die Anzahl der Notensysteme, die die Seite füllt (&quot;Seite füllen&quot; im Dialog)</translation>
    </message>
    <message>
        <source>Both are worked out after every other design option, and count systems.</source>
        <translation>Beide werden nach jeder anderen Gestaltungsoption berechnet und zählen Akkoladen.</translation>
    </message>
    <message>
        <source>Staff style (the staves of one system, top to bottom):</source>
        <translation>Notensystem-Stil (die Notensysteme einer Akkolade, von oben nach unten):</translation>
    </message>
    <message>
        <source>--preset NAME</source>
        <translation>--preset NAME</translation>
    </message>
    <message>
        <source>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab or single (one five-line stave); the options after it change it (systems standing closer get a quarter more room between them than inside, unless --between-staves is given)</source>
        <translation>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab oder single (ein Notensystem mit fünf Linien); die Optionen danach ändern ihn (enger stehende Akkoladen bekommen ein Viertel mehr Abstand zueinander als im Innern, außer mit --between-staves)</translation>
    </message>
    <message>
        <source>--system SYSTEM</source>
        <translation>--system AKKOLADE</translation>
    </message>
    <message>
        <source>the staves&apos; line counts joined by +, t after a tablature stave: 5+6t is a staff over a six-line tablature stave; 1 to 4 staves of 1 to 9 lines; a smaller stave&apos;s size after a colon, 0.5 to 1 (5:0.75); a group with a brace or a bracket of its own in {} or []: 5+{5+5} is a voice over a piano, [5+5]+{5+5} two voices over a piano</source>
        <translation>die Linienzahlen der Notensysteme, mit + verbunden, t nach einem Tabulatursystem: 5+6t ist ein Notensystem über einem sechslinigen Tabulatursystem; 1 bis 4 Notensysteme mit 1 bis 9 Linien; die Größe eines kleineren Systems nach einem Doppelpunkt, 0.5 bis 1 (5:0.75); eine Gruppe mit eigener geschweifter oder eckiger Klammer in {} oder []: 5+{5+5} ist eine Stimme über einem Klavier, [5+5]+{5+5} zwei Stimmen über einem Klavier</translation>
    </message>
    <message>
        <source>--system-space LENGTH</source>
        <translation>--system-space LÄNGE</translation>
    </message>
    <message>
        <source>the space between the staves of a system, measured as the space between staves is</source>
        <translation>der Abstand zwischen den Notensystemen einer Akkolade, gemessen wie der Abstand zwischen den Notensystemen</translation>
    </message>
    <message>
        <source>--bars N</source>
        <translation>--bars N</translation>
    </message>
    <message>
        <source>the bars ruled across each system, 0 (none) to 64</source>
        <translation>die Takte über jede Akkolade, 0 (keine) bis 64</translation>
    </message>
    <message>
        <source>how the staves of a system are joined: a system line, and a brace or a bracket left of it (a system with groups: line or none)</source>
        <translation>wie die Notensysteme einer Akkolade verbunden sind: ein Akkoladenstrich, und links davon eine geschweifte oder eine eckige Klammer (eine Akkolade mit Gruppen: line oder none)</translation>
    </message>
    <message>
        <source>--brace-staves A-B</source>
        <translation>--brace-staves A-B</translation>
    </message>
    <message>
        <source>the staves the brace holds, counted from 1 at the top, such as 1-2 (default: every stave)</source>
        <translation>die Notensysteme, die die geschweifte Klammer umfasst, von 1 oben gezählt, etwa 1-2 (Vorgabe: alle)</translation>
    </message>
    <message>
        <source>how the bar lines cross the staves: as the join has them (through the staves a brace holds, every other stave on its own), through the whole system, through each stave on its own, or only between the staves</source>
        <translation>wie die Taktstriche die Notensysteme kreuzen: wie die Verbindung es vorgibt (durch die Systeme einer geschweiften Klammer, jedes andere für sich), durch die ganze Akkolade, durch jedes Notensystem für sich, oder nur zwischen den Notensystemen</translation>
    </message>
    <message>
        <source>--bar-line-width LENGTH</source>
        <translation>--bar-line-width LÄNGE</translation>
    </message>
    <message>
        <source>the width of the bar lines and the system line; 0 (the default) is the lines&apos; width times 16/13</source>
        <translation>die Breite der Taktstriche und des Akkoladenstrichs; 0 (die Vorgabe) ist die Linienbreite mal 16/13</translation>
    </message>
    <message>
        <source>--tab-spacing RATIO</source>
        <translation>--tab-spacing VERHÄLTNIS</translation>
    </message>
    <message>
        <source>a tablature stave&apos;s line spacing as a ratio of the space between lines, 0.5 to 4 (default 1.5)</source>
        <translation>der Linienabstand eines Tabulatursystems als Verhältnis zum Linienabstand, 0.5 bis 4 (Vorgabe 1.5)</translation>
    </message>
    <message>
        <source>--clefs CLEFS</source>
        <translation>--clefs SCHLÜSSEL</translation>
    </message>
    <message>
        <source>the clef at the start of each stave, top to bottom, joined by +: none, treble, bass, alto, tenor, treble8, bass8 (an 8 below: an octave lower) or percussion, such as treble+bass; none for all</source>
        <translation>der Schlüssel am Anfang jedes Notensystems, von oben nach unten, mit + verbunden: none, treble, bass, alto, tenor, treble8, bass8 (eine 8 darunter: eine Oktave tiefer) oder percussion, etwa treble+bass; none für alle</translation>
    </message>
    <message>
        <source>clefs on every system (the default) or on the first of each page only</source>
        <translation>Schlüssel auf jeder Akkolade (die Vorgabe) oder nur auf der ersten jeder Seite</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>--staff-colour COLOUR</source>
        <translation>--staff-colour FARBE</translation>
    </message>
    <message>
        <source>the colour of the staff lines: #rrggbb (six hexadecimal digits), black (the default) or grey</source>
        <translation>die Farbe der Notenlinien: #rrggbb (sechs Hexadezimalziffern), black (die Vorgabe) oder grey</translation>
    </message>
    <message>
        <source>--mark-colour COLOUR</source>
        <translation>--mark-colour FARBE</translation>
    </message>
    <message>
        <source>the colour of every other mark: bar lines, the system line, brace, bracket and TAB (--staff-color and --mark-color too)</source>
        <translation>die Farbe aller anderen Zeichen: Taktstriche, Akkoladenstrich, geschweifte und eckige Klammer und TAB (auch --staff-color und --mark-color)</translation>
    </message>
    <message>
        <source>Page texts (each comes out of the room the staves have; texts are drawn as typed, in letters of their own outline, and refused when they hold a control character or do not fit their line):</source>
        <translation>Seitentexte (jeder nimmt den Notensystemen Platz; Texte werden wie eingegeben in Buchstaben aus eigenen Umrissen gezeichnet und abgelehnt, wenn sie ein Steuerzeichen enthalten oder nicht auf ihre Zeile passen):</translation>
    </message>
    <message>
        <source>--title TEXT</source>
        <translation>--title TEXT</translation>
    </message>
    <message>
        <source>a title at the top of the page, centred; &quot;&quot; for a line to write the title on (on every page unless --title-on says otherwise)</source>
        <translation>ein Titel oben auf der Seite, zentriert; &quot;&quot; für eine Linie, auf die man den Titel schreibt (auf jeder Seite, wenn --title-on nichts anderes sagt)</translation>
    </message>
    <message>
        <source>the title on the first page of a pad only, on every page, or on none</source>
        <translation>der Titel nur auf der ersten Seite eines Blocks, auf jeder Seite oder auf keiner</translation>
    </message>
    <message>
        <source>a &quot;Name&quot; and a &quot;Date&quot; line under the title</source>
        <translation>eine Linie &quot;Name&quot; und eine Linie &quot;Datum&quot; unter dem Titel</translation>
    </message>
    <message>
        <source>a lyric line under each stave, under the last stave of each system, or none</source>
        <translation>eine Liedtextzeile unter jedem Notensystem, unter dem letzten Notensystem jeder Akkolade, oder keine</translation>
    </message>
    <message>
        <source>--lyric-distance LENGTH</source>
        <translation>--lyric-distance LÄNGE</translation>
    </message>
    <message>
        <source>from a stave&apos;s bottom line down to its lyric line, 1 mm to 50 mm (default 8 mm)</source>
        <translation>von der untersten Linie eines Notensystems hinab zu seiner Liedtextzeile, 1 mm bis 50 mm (Vorgabe 8 mm)</translation>
    </message>
    <message>
        <source>--footer TEXT</source>
        <translation>--footer TEXT</translation>
    </message>
    <message>
        <source>a line of text at the bottom of the page (a school&apos;s name, a copyright)</source>
        <translation>eine Textzeile unten auf der Seite (der Name einer Schule, ein Copyright)</translation>
    </message>
    <message>
        <source>the page&apos;s number at the bottom right: &quot;3&quot;, or &quot;3 / 20&quot; on a pad of --pages 20</source>
        <translation>die Seitenzahl unten rechts: &quot;3&quot;, oder &quot;3 / 20&quot; in einem Block mit --pages 20</translation>
    </message>
    <message>
        <source>A preset&apos;s room inside its systems is six line spaces of the final design, whatever option changes the line spacing or the way of measuring after it, unless --system-space comes after it. Staves or systems that would run into one another are refused, with the least space that keeps them apart.</source>
        <translation>Der Abstand innerhalb der Akkoladen einer Vorlage ist sechs Linienabstände der endgültigen Gestaltung, welche Option danach auch den Linienabstand oder die Messart ändert, außer --system-space steht danach. Notensysteme oder Akkoladen, die ineinanderlaufen würden, werden abgelehnt, mit dem kleinsten Abstand, der sie trennt.</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>-V, --version</source>
        <translation>-V, --version</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>OUTPUT is written only over a regular file or a new one (a symbolic link is followed), and only once it is whole; a folder, device, FIFO or socket is refused.</source>
        <translation>AUSGABE wird nur über eine gewöhnliche oder eine neue Datei geschrieben (einem symbolischen Link wird gefolgt), und erst, wenn sie vollständig ist; ein Ordner, Gerät, FIFO oder Socket wird abgelehnt.</translation>
    </message>
    <message>
        <source>Exit status: 0 written; 1 the file could not be written; 2 the command line was wrong (nothing is written then).</source>
        <translation>Rückgabewert: 0 geschrieben; 1 die Datei konnte nicht geschrieben werden; 2 die Befehlszeile war falsch (dann wird nichts geschrieben).</translation>
    </message>
    <message>
        <source>read the design and the unit from FILE instead of the program&apos;s settings file (a settings file or a design file)</source>
        <translation>die Gestaltung und die Einheit aus DATEI statt aus der Einstellungsdatei des Programms lesen (eine Einstellungsdatei oder eine Gestaltungsdatei)</translation>
    </message>
    <message>
        <source>--design FILE</source>
        <translation>--design DATEI</translation>
    </message>
    <message>
        <source>read the design from the design file FILE (a .korvel file, as the desktop program&apos;s Save design writes it), the unit still from the settings file</source>
        <translation>die Gestaltung aus der Gestaltungsdatei DATEI lesen (eine .korvel-Datei, wie sie „Gestaltung speichern“ des Desktop-Programms schreibt), die Einheit weiter aus der Einstellungsdatei</translation>
    </message>
    <message>
        <source>--save-design FILE</source>
        <translation>--save-design DATEI</translation>
    </message>
    <message>
        <source>save the design, with every design option applied, as the design file FILE (OUTPUT may then be left out); a file there that is not a design is kept</source>
        <translation>die Gestaltung mit allen Gestaltungsoptionen als Gestaltungsdatei DATEI speichern (AUSGABE darf dann fehlen); eine Datei dort, die keine Gestaltung ist, bleibt erhalten</translation>
    </message>
</context>
</TS>
