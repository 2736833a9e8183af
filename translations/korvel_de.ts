<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
