<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Measure with a ruler, to a tenth of a millimetre if you can:</source>
        <translation>Mesurez avec une règle, au dixième de millimètre si possible :</translation>
    </message>
    <message>
        <source>A: the ruler across, from 0 to its end (%s when true)</source>
        <translation>A : la règle horizontale, de 0 à sa fin (%s si juste)</translation>
    </message>
    <message>
        <source>B: the ruler down, from 0 to its end (%s when true)</source>
        <translation>B : la règle verticale, de 0 à sa fin (%s si juste)</translation>
    </message>
    <message>
        <source>C: the left mark from the paper&apos;s left edge (%s)</source>
        <translation>C : le repère gauche depuis le bord gauche du papier (%s)</translation>
    </message>
    <message>
        <source>D: the top mark from the paper&apos;s top edge (%s)</source>
        <translation>D : le repère du haut depuis le bord supérieur du papier (%s)</translation>
    </message>
    <message>
        <source>Then type the four lengths in Korvel&apos;s Calibrate Printer dialog.</source>
        <translation>Tapez ensuite les quatre longueurs dans la boîte « Étalonner l’imprimante » de Korvel.</translation>
    </message>
    <message>
        <source>Korvel printer calibration</source>
        <translation>Étalonnage de l’imprimante Korvel</translation>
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
        <translation>Impression de papier à musique</translation>
    </message>
    <message>
        <source>Print blank music manuscript paper</source>
        <translation>Imprimer du papier à musique vierge</translation>
    </message>
    <message>
        <source>music;manuscript;staves;stave;staff;paper;print;</source>
        <translation>musique;papier à musique;portées;portée;papier;imprimer;</translation>
    </message>
    <message>
        <source>Korvel prints blank music manuscript paper: pages ruled with staves, or with systems of staves for piano, organ, guitar or bass tablature, choir or percussion, with bar lines if wanted. Describe the page once (the margins, the space between the lines of a stave, the space between staves, the number of staves and the width of the lines), see it drawn at true size in the main window, and print it on any printer or to a PDF file, one page per copy.</source>
        <translation>Korvel imprime du papier à musique vierge : des pages de portées, ou de systèmes de portées pour piano, orgue, tablature de guitare ou de basse, chœur ou percussions, avec des barres de mesure si on le souhaite. Décrivez la page une fois (les marges, l’écart entre les lignes d’une portée, l’écart entre les portées, le nombre de portées et l’épaisseur des lignes), voyez-la en taille réelle dans la fenêtre principale, et imprimez-la sur n’importe quelle imprimante ou dans un fichier PDF, une page par exemplaire.</translation>
    </message>
    <message>
        <source>The command-line program korvel-export writes the same pages as PDF, SVG or PNG files, without a display.</source>
        <translation>Le programme en ligne de commande korvel-export écrit les mêmes pages en fichiers PDF, SVG ou PNG, sans écran.</translation>
    </message>
    <message>
        <source>Lengths are typed and shown in millimetres, centimetres or inches. The design and the default unit are kept between runs, and a help book with contents, index and full-text search comes with the program.</source>
        <translation>Les longueurs se tapent et s’affichent en millimètres, centimètres ou pouces. Le modèle et l’unité par défaut sont gardés d’une fois sur l’autre, et un livre d’aide avec sommaire, index et recherche plein texte accompagne le programme.</translation>
    </message>
    <message>
        <source>The main window with the page drawn at true size</source>
        <translation>La fenêtre principale avec la page en taille réelle</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1. It belongs in %2 or in %3.</source>
        <translation>Le fichier d’aide %1 est introuvable. Sa place est dans %2 ou dans %3.</translation>
    </message>
    <message>
        <source>Cannot open the help file %1. %2</source>
        <translation>Impossible d’ouvrir le fichier d’aide %1. %2</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>It is not a help collection, or it holds no help book.</source>
        <translation>Ce n’est pas une collection d’aide, ou elle ne contient aucun livre d’aide.</translation>
    </message>
    <message>
        <source>Its help book %1 is missing.</source>
        <translation>Son livre d’aide %1 est absent.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Type the word to look for</source>
        <translation>Tapez le mot à chercher</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
</context>
<context>
    <name>KorvelMainWindow</name>
    <message>
        <source>The default unit could not be saved to &quot;%s&quot;: %s</source>
        <translation>L’unité par défaut n’a pas pu être enregistrée dans « %s » : %s</translation>
    </message>
    <message>
        <source>The manuscript settings could not be saved to &quot;%s&quot;: %s</source>
        <translation>Les paramètres du papier à musique n’ont pas pu être enregistrés dans « %s » : %s</translation>
    </message>
    <message>
        <source>Whole page: %s of true size</source>
        <translation>Page entière : %s de la taille réelle</translation>
    </message>
    <message>
        <source>The screen&apos;s calibration could not be saved to &quot;%s&quot;: %s</source>
        <translation>L’étalonnage de l’écran n’a pas pu être enregistré dans « %s » : %s</translation>
    </message>
    <message>
        <source>The print server did not answer: the page is the system&apos;s paper.</source>
        <translation>Le serveur d’impression n’a pas répondu : la page a le format de papier du système.</translation>
    </message>
    <message>
        <source>The stored staff style could not be read: the single five-line stave is used.</source>
        <translation>Le style des portées enregistré n’a pas pu être lu : la portée simple de cinq lignes est utilisée.</translation>
    </message>
    <message>
        <source>Part of the stored staff style could not be read: the default is used there.</source>
        <translation>Une partie du style des portées enregistré n’a pas pu être lue : la valeur par défaut y est utilisée.</translation>
    </message>
    <message>
        <source>The stored staff style let staves run into one another: they are drawn at the nearest spacing that keeps them apart.</source>
        <translation>Dans le style des portées enregistré, des portées se chevauchaient : elles sont tracées à l’écart le plus proche qui les sépare.</translation>
    </message>
    <message>
        <source>The printer&apos;s correction could not be saved to &quot;%s&quot;: %s</source>
        <translation>La correction de l’imprimante n’a pas pu être enregistrée dans « %s » : %s</translation>
    </message>
    <message>
        <source>The calibration page was written to a PDF file. A file is always true to size and needs no correction: print the page on a printer to calibrate it.</source>
        <translation>La page d’étalonnage a été écrite dans un fichier PDF. Un fichier est toujours à la taille exacte et n’a besoin d’aucune correction : imprimez la page sur une imprimante pour l’étalonner.</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save design as</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Korvel designs (*.korvel)</source>
        <translation>Modèles Korvel (*.korvel)</translation>
    </message>
    <message>
        <source>Save the changes to the design &quot;%s&quot;?</source>
        <translation>Enregistrer les modifications du modèle « %s » ?</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; is not there.</source>
        <translation>Le modèle « %s » est introuvable.</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; could not be read: %s</source>
        <translation>Le modèle « %s » n’a pas pu être lu : %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design.</source>
        <translation>« %s » n’est pas un modèle Korvel.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design, so the design is not saved over it.</source>
        <translation>« %s » n’est pas un modèle Korvel : le modèle n’est pas enregistré à sa place.</translation>
    </message>
    <message>
        <source>The design could not be saved to &quot;%s&quot;: %s</source>
        <translation>Le modèle n’a pas pu être enregistré dans « %s » : %s</translation>
    </message>
</context>
<context>
    <name>ManuscriptDesign</name>
    <message>
        <source>Staff colour</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>Mark colour</source>
        <translation>Couleur des signes</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>On the first page</source>
        <translation>Sur la première page</translation>
    </message>
    <message>
        <source>On every page</source>
        <translation>Sur chaque page</translation>
    </message>
    <message>
        <source>A Name and a Date line</source>
        <translation>Une ligne Nom et une ligne Date</translation>
    </message>
    <message>
        <source>Under each stave</source>
        <translation>Sous chaque portée</translation>
    </message>
    <message>
        <source>Under each system</source>
        <translation>Sous chaque système</translation>
    </message>
    <message>
        <source>The page&apos;s number: 3</source>
        <translation>Le numéro de la page : 3</translation>
    </message>
    <message>
        <source>Of the pages: 3 / 20</source>
        <translation>Parmi les pages : 3 / 20</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2. Please choose another file name.</source>
        <translation>Impossible d’imprimer dans « %1 » : %2. Veuillez choisir un autre nom de fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The print server did not answer within %1 seconds.</source>
        <translation>Le serveur d’impression n’a pas répondu en moins de %1 secondes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be printed %2: %3</source>
        <translation>« %1 » n’a pas pu être imprimé %2 : %3</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>to &quot;%1&quot;</source>
        <translation>dans « %1 »</translation>
    </message>
    <message>
        <source>The printing part of the program cannot be loaded (%1).</source>
        <translation>La partie impression du programme ne peut pas être chargée (%1).</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Waiting for the print server...</source>
        <translation>En attente du serveur d’impression...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l’impression</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>%1 (default printer)</source>
        <translation>%1 (imprimante par défaut)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fichier local</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Pages are corrected by this printer&apos;s calibration.</source>
        <translation>Les pages sont corrigées par l’étalonnage de cette imprimante.</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>This printer takes no custom size.</source>
        <translation>Cette imprimante n’accepte aucun format personnalisé.</translation>
    </message>
    <message>
        <source>This printer takes custom sizes from %1 to %2 wide and from %3 to %4 high.</source>
        <translation>Cette imprimante accepte les formats personnalisés de %1 à %2 de largeur et de %3 à %4 de hauteur.</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation>Le dossier « %1 » n’a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>The text cannot be stored in a settings file.</source>
        <translation>Ce texte ne peut pas être enregistré dans un fichier de paramètres.</translation>
    </message>
    <message>
        <source>The settings file would grow larger than the most it may hold</source>
        <translation>Le fichier de paramètres dépasserait la taille la plus grande qu’il puisse avoir</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Larger than %1, the most a settings file may hold</source>
        <translation>Plus grand que %1, la taille la plus grande d’un fichier de paramètres</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 millisecondes</translation>
    </message>
    <message>
        <source>Neither data nor the end of the file came within %1</source>
        <translation>Ni données ni fin de fichier ne sont arrivées en %1</translation>
    </message>
    <message>
        <source>The file did not arrive whole within %1</source>
        <translation>Le fichier n’est pas arrivé en entier en %1</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>&amp;Configuration de l’impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Manuscript Design</source>
        <translation>C&amp;onception du papier</translation>
    </message>
    <message>
        <source>S&amp;taff Style</source>
        <translation>Style des &amp;portées</translation>
    </message>
    <message>
        <source>&amp;Save manuscript settings</source>
        <translation>&amp;Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Shareware info</source>
        <translation>Informations s&amp;hareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Korvel</translation>
    </message>
    <message>
        <source>Manuscript Design</source>
        <translation>Conception du papier</translation>
    </message>
    <message>
        <source>Fill page</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>À propos de Korvel</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvel developers</source>
        <translation>Copyright © 2026 les développeurs de Korvel</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Unknown Paper Size</source>
        <translation>Format de papier inconnu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Please enter the paper size here.</source>
        <translation>Veuillez indiquer ici le format du papier.</translation>
    </message>
    <message>
        <source>Default Units</source>
        <translation>Unité par défaut</translation>
    </message>
    <message>
        <source>Staff Style</source>
        <translation>Style des portées</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Now printing Page %d of</source>
        <translation>Impression de la page %d de</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Impression de</translation>
    </message>
    <message>
        <source>&apos;%s&apos; on the</source>
        <translation>« %s » sur</translation>
    </message>
    <message>
        <source>%s on %s</source>
        <translation>%s sur %s</translation>
    </message>
    <message>
        <source>Korvel manuscript printer</source>
        <translation>Korvel, impression de papier à musique</translation>
    </message>
    <message>
        <source>Korvel manuscript paper</source>
        <translation>Papier à musique Korvel</translation>
    </message>
    <message>
        <source>Please enter the distance in the format &quot; 12.345 xx&quot; where xx is &quot;in&quot;, &quot;cm&quot; or &quot;mm&quot;.</source>
        <translation>Veuillez indiquer la distance au format « 12.345 xx », où xx est « in », « cm » ou « mm ».</translation>
    </message>
    <message>
        <source>Approximate scale of printout</source>
        <translation>Échelle approximative de l’impression</translation>
    </message>
    <message>
        <source>Some of the lines are below the bottom margin and won&apos;t be printed.</source>
        <translation>Certaines lignes sont sous la marge du bas et ne seront pas imprimées.</translation>
    </message>
    <message>
        <source>  Is this OK or do you want to cancel and change the settings?</source>
        <translation>  Est-ce correct, ou voulez-vous annuler et modifier les paramètres ?</translation>
    </message>
    <message>
        <source>  To change the settings select &quot;Manuscript Design&quot; from the &quot;Settings&quot; menu.</source>
        <translation>  Pour modifier les paramètres, choisissez « Conception du papier » dans le menu « Paramètres ».</translation>
    </message>
    <message>
        <source>Save the manuscript settings?</source>
        <translation>Enregistrer les paramètres du papier à musique ?</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Korvel starts with the default design.</source>
        <translation>Le fichier de paramètres « %s » n’a pas pu être lu : %s.
Korvel démarre avec le papier par défaut.</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Replace it? What it holds now will be lost.</source>
        <translation>Le fichier de paramètres « %s » n’a pas pu être lu : %s.
Le remplacer ? Son contenu actuel sera perdu.</translation>
    </message>
    <message>
        <source>The margins meet or pass each other and leave no room for the lines.</source>
        <translation>Les marges se rejoignent ou se croisent et ne laissent aucune place aux lignes.</translation>
    </message>
    <message>
        <source>Validator error</source>
        <translation>Erreur de validation</translation>
    </message>
    <message>
        <source>Input does not conform to picture:
&quot;%s&quot;</source>
        <translation>La saisie ne correspond pas au modèle :
« %s »</translation>
    </message>
    <message>
        <source>Value is not in the range %ld to %ld.</source>
        <translation>La valeur n’est pas comprise entre %ld et %ld.</translation>
    </message>
    <message>
        <source>Invalid character in input</source>
        <translation>Caractère non valide dans la saisie</translation>
    </message>
    <message>
        <source>&amp;Calibrate screen…</source>
        <translation>Éta&amp;lonner l’écran…</translation>
    </message>
    <message>
        <source>&amp;Space between lines</source>
        <translation>&amp;Interligne</translation>
    </message>
    <message>
        <source>Space between sta&amp;ves</source>
        <translation>Écart entre &amp;portées</translation>
    </message>
    <message>
        <source>From botto&amp;m to top</source>
        <translation>Espace li&amp;bre</translation>
    </message>
    <message>
        <source>From to&amp;p to top</source>
        <translation>A&amp;vec la portée</translation>
    </message>
    <message>
        <source>&amp;Number of staves</source>
        <translation>No&amp;mbre de portées</translation>
    </message>
    <message>
        <source>&amp;Width of lines</source>
        <translation>Épaisseur des &amp;lignes</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Hau&amp;t</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ba&amp;s</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>Page &amp;width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>Page &amp;height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>&amp;Inches (in)</source>
        <translation>&amp;Pouces (in)</translation>
    </message>
    <message>
        <source>&amp;Centimetres (cm)</source>
        <translation>&amp;Centimètres (cm)</translation>
    </message>
    <message>
        <source>&amp;Millimetres (mm)</source>
        <translation>&amp;Millimètres (mm)</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Modèle</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Space &amp;inside system</source>
        <translation>Écart &amp;interne</translation>
    </message>
    <message>
        <source>N&amp;umber of bars</source>
        <translation>Nombre de mes&amp;ures</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Liaison</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Aucun&amp;e</translation>
    </message>
    <message>
        <source>System &amp;line</source>
        <translation>Barre ini&amp;tiale</translation>
    </message>
    <message>
        <source>&amp;Brace</source>
        <translation>A&amp;ccolade</translation>
    </message>
    <message>
        <source>Brac&amp;ket</source>
        <translation>C&amp;rochet</translation>
    </message>
    <message>
        <source>Calibrate Screen</source>
        <translation>Étalonner l’écran</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Measure the line with a ruler and type the length you find.</source>
        <translation>Mesurez la ligne avec une règle et tapez la longueur trouvée.</translation>
    </message>
    <message>
        <source>The line is drawn %s long.</source>
        <translation>La ligne tracée mesure %s.</translation>
    </message>
    <message>
        <source>The line is drawn %s long; a measurement of %s is too far from that to be right. Measure the line again with a ruler.</source>
        <translation>La ligne tracée mesure %s ; une mesure de %s en est trop éloignée pour être juste. Mesurez à nouveau la ligne avec une règle.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>&amp;True size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Page entière</translation>
    </message>
    <message>
        <source>&amp;Measured length</source>
        <translation>Longueur &amp;mesurée</translation>
    </message>
    <message>
        <source>for example 5+6t</source>
        <translation>par exemple 5+6t</translation>
    </message>
    <message>
        <source>&amp;Tablature spacing</source>
        <translation>Écart de ta&amp;blature</translation>
    </message>
    <message>
        <source>times the line spacing</source>
        <translation>fois l’écart des lignes</translation>
    </message>
    <message>
        <source>Ba&amp;r lines</source>
        <translation>Barres &amp;de mesure</translation>
    </message>
    <message>
        <source>Please enter the number of bars, %s to %s.</source>
        <translation>Veuillez indiquer le nombre de mesures, de %s à %s.</translation>
    </message>
    <message>
        <source>Please enter the tablature spacing as a ratio to the line spacing, 0.5 to 4: for example &quot;1.5&quot;.</source>
        <translation>Veuillez indiquer l’écart de la tablature comme rapport à l’écart des lignes, de 0.5 à 4 : par exemple « 1.5 ».</translation>
    </message>
    <message>
        <source>The systems of this style take more room: %s of them fit on the page. Fill the page with %s systems?</source>
        <translation>Les systèmes de ce style prennent plus de place : %s d’entre eux tiennent sur la page. Remplir la page avec %s systèmes ?</translation>
    </message>
    <message>
        <source>The staves of a system run into one another. Make the space between them larger than %s.</source>
        <translation>Les portées d’un système se chevauchent. Donnez-leur un écart supérieur à %s.</translation>
    </message>
    <message>
        <source>The systems stand closer than the staves inside them. Make the space between staves at least %s.</source>
        <translation>Les systèmes sont plus serrés que les portées qu’ils contiennent. Donnez à l’écart entre portées au moins %s.</translation>
    </message>
    <message>
        <source>A system with groups of staves of its own is joined by a system line or by none. Choose one of them, or leave the braces and brackets out of the system.</source>
        <translation>Un système qui a ses propres groupes de portées est relié par une barre initiale ou par rien. Choisissez l’un des deux, ou retirez les accolades et les crochets du système.</translation>
    </message>
    <message>
        <source>Please enter the system as each stave&apos;s lines, 1 to 9, for 1 to 4 staves joined by &quot;+&quot;: &quot;t&quot; after a tablature stave, &quot;:0.75&quot; after a smaller one, a group in braces or brackets. For example &quot;5+6t&quot; or &quot;5:0.75+{5+5}&quot;.</source>
        <translation>Indiquez le système par les lignes de chaque portée, de 1 à 9, pour 1 à 4 portées reliées par « + » : « t » après une tablature, « :0.75 » après une portée plus petite, un groupe entre accolades ou crochets. Par exemple « 5+6t ».</translation>
    </message>
    <message>
        <source>R&amp;astral size</source>
        <translation>Taille &amp;rastrale</translation>
    </message>
    <message>
        <source>Staff colo&amp;ur</source>
        <translation>&amp;Couleur des lignes</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Mar&amp;k colour</source>
        <translation>Couleur des sign&amp;es</translation>
    </message>
    <message>
        <source>black, grey or #rrggbb</source>
        <translation>black, grey ou #rrggbb</translation>
    </message>
    <message>
        <source>Please enter the colour as &quot;#rrggbb&quot;, six hexadecimal digits of red, green and blue, or as &quot;black&quot; or &quot;grey&quot;: for example &quot;#808080&quot;.</source>
        <translation>Veuillez indiquer la couleur sous la forme « #rrggbb », six chiffres hexadécimaux de rouge, vert et bleu, ou « black » ou « grey » : par exemple « #808080 ».</translation>
    </message>
    <message>
        <source>Cle&amp;fs</source>
        <translation>Cle&amp;fs</translation>
    </message>
    <message>
        <source>Clefs &amp;drawn on</source>
        <translation>Clefs &amp;placées sur</translation>
    </message>
    <message>
        <source>Stave %s is a tablature stave: it carries &quot;TAB&quot; and takes no clef. Choose no clef for it.</source>
        <translation>La portée %s est une portée de tablature : elle porte « TAB » et ne prend pas de clef. Ne lui donnez aucune clef.</translation>
    </message>
    <message>
        <source>Stave %s has %s lines: a stave of fewer than five lines takes only the percussion clef.</source>
        <translation>La portée %s a %s lignes : une portée de moins de cinq lignes ne prend que la clef de percussion.</translation>
    </message>
    <message>
        <source>The music font %s is not installed, so the clefs cannot be drawn. Install it, or choose no clefs.</source>
        <translation>La police musicale %s n’est pas installée : les clefs ne peuvent pas être dessinées. Installez-la, ou ne choisissez aucune clef.</translation>
    </message>
    <message>
        <source>The music font %s is not installed: the page is drawn without its clefs.</source>
        <translation>La police musicale %s n’est pas installée : la page est dessinée sans ses clefs.</translation>
    </message>
    <message>
        <source>Pa&amp;ge Text…</source>
        <translation>&amp;Textes de la page…</translation>
    </message>
    <message>
        <source>Page Text</source>
        <translation>Textes de la page</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>Title te&amp;xt</source>
        <translation>Te&amp;xte du titre</translation>
    </message>
    <message>
        <source>&amp;Name and date</source>
        <translation>Nom et dat&amp;e</translation>
    </message>
    <message>
        <source>&amp;Lyric lines</source>
        <translation>&amp;Lignes de paroles</translation>
    </message>
    <message>
        <source>Lyric &amp;distance</source>
        <translation>&amp;Distance des paroles</translation>
    </message>
    <message>
        <source>under the stave</source>
        <translation>sous la portée</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Pied de page</translation>
    </message>
    <message>
        <source>Page n&amp;umbers</source>
        <translation>N&amp;uméros de page</translation>
    </message>
    <message>
        <source>The title holds a control character. Type the title as one line of text.</source>
        <translation>Le titre contient un caractère de contrôle. Tapez le titre sur une seule ligne.</translation>
    </message>
    <message>
        <source>The footer holds a control character. Type the footer as one line of text.</source>
        <translation>Le pied de page contient un caractère de contrôle. Tapez le pied de page sur une seule ligne.</translation>
    </message>
    <message>
        <source>The title does not fit its line. Shorten it, or make the room between the margins wider.</source>
        <translation>Le titre ne tient pas sur sa ligne. Raccourcissez-le, ou élargissez l’espace entre les marges.</translation>
    </message>
    <message>
        <source>The footer and the page number do not fit their line. Shorten the footer, or make the room between the margins wider.</source>
        <translation>Le pied de page et le numéro de page ne tiennent pas sur leur ligne. Raccourcissez le pied de page, ou élargissez l’espace entre les marges.</translation>
    </message>
    <message>
        <source>Please enter the lyric distance, 1 mm to 50 mm.</source>
        <translation>Veuillez indiquer la distance des paroles, de 1 mm à 50 mm.</translation>
    </message>
    <message>
        <source>The lyric lines run into the staves below them. Make the lyric distance smaller or the space between the staves larger.</source>
        <translation>Les lignes de paroles empiètent sur les portées du dessous. Réduisez la distance des paroles ou agrandissez l’écart entre portées.</translation>
    </message>
    <message>
        <source>The letters of the page&apos;s texts cannot be drawn:</source>
        <translation>Les lettres des textes de la page ne peuvent pas être dessinées :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Calibrate &amp;printer…</source>
        <translation>Étalonner l’&amp;imprimante…</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Étalonner l’imprimante</translation>
    </message>
    <message>
        <source>Ruler &amp;across (A)</source>
        <translation>Règle &amp;horizontale (A)</translation>
    </message>
    <message>
        <source>Ruler &amp;down (B)</source>
        <translation>Règle &amp;verticale (B)</translation>
    </message>
    <message>
        <source>&amp;Left mark from the edge (C)</source>
        <translation>Repère &amp;gauche au bord (C)</translation>
    </message>
    <message>
        <source>&amp;Top mark from the edge (D)</source>
        <translation>Repère du hau&amp;t au bord (D)</translation>
    </message>
    <message>
        <source>What the calibration page printed on %s measures:</source>
        <translation>Ce que mesure la page d’étalonnage imprimée sur %s :</translation>
    </message>
    <message>
        <source>These lengths would mean a printer that scales its pages by %s across and %s down and shifts them by %s across and %s down. Korvel corrects 90 % to 110 % and up to 10 mm: measure the page again.</source>
        <translation>Ces longueurs signifieraient une imprimante qui met ses pages à %s en largeur et à %s en hauteur et les décale de %s en largeur et de %s en hauteur. Korvel corrige de 90 % à 110 % et jusqu’à 10 mm : mesurez de nouveau la page.</translation>
    </message>
    <message>
        <source>&amp;Open design…</source>
        <translation>&amp;Ouvrir un modèle…</translation>
    </message>
    <message>
        <source>Save &amp;design</source>
        <translation>&amp;Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save design &amp;as…</source>
        <translation>Enregistrer le modèle &amp;sous…</translation>
    </message>
</context>
<context>
    <name>StaffStyle</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Single staff</source>
        <translation>Portée simple</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Organ (three staves)</source>
        <translation>Orgue (trois portées)</translation>
    </message>
    <message>
        <source>Notation and tablature</source>
        <translation>Notation et tablature</translation>
    </message>
    <message>
        <source>Guitar tablature</source>
        <translation>Tablature de guitare</translation>
    </message>
    <message>
        <source>Bass tablature</source>
        <translation>Tablature de basse</translation>
    </message>
    <message>
        <source>Choir (four staves)</source>
        <translation>Chœur (quatre portées)</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Percussions</translation>
    </message>
    <message>
        <source>As the join sets them</source>
        <translation>Comme la liaison les place</translation>
    </message>
    <message>
        <source>Through the system</source>
        <translation>À travers tout le système</translation>
    </message>
    <message>
        <source>Each stave on its own</source>
        <translation>Chaque portée à part</translation>
    </message>
    <message>
        <source>Between the staves only</source>
        <translation>Entre les portées seulement</translation>
    </message>
    <message>
        <source>Voice and piano</source>
        <translation>Chant et piano</translation>
    </message>
    <message>
        <source>No clef</source>
        <translation>Aucune clef</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clef de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clef de fa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Clef d’ut 3e</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Clef d’ut 4e</translation>
    </message>
    <message>
        <source>Treble, 8 below</source>
        <translation>Sol, 8 en dessous</translation>
    </message>
    <message>
        <source>Bass, 8 below</source>
        <translation>Fa, 8 en dessous</translation>
    </message>
    <message>
        <source>Every system</source>
        <translation>Chaque système</translation>
    </message>
    <message>
        <source>The first system of each page</source>
        <translation>Le premier système de chaque page</translation>
    </message>
    <message>
        <source>Bass notation and tablature</source>
        <translation>Notation et tablature de basse</translation>
    </message>
</context>
<context>
    <name>StartUpNotes</name>
    <message>
        <source>Stored values that could not be read are drawn at their defaults: %s.</source>
        <translation>Les valeurs enregistrées illisibles sont tracées avec leurs valeurs par défaut : %s.</translation>
    </message>
    <message>
        <source>Stored values outside what the dialogs accept are drawn at the nearest they accept: %s.</source>
        <translation>Les valeurs enregistrées hors de ce qu’acceptent les dialogues sont tracées à la plus proche acceptée : %s.</translation>
    </message>
    <message>
        <source>The system&apos;s paper &quot;%s&quot; (%s) names no paper: the page is %s.</source>
        <translation>Le papier du système « %s » (%s) ne désigne aucun papier : la page est %s.</translation>
    </message>
</context>
<context>
    <name>TPrintingDialog</name>
    <message>
        <source>printer</source>
        <translation>imprimante</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a regular file</source>
        <translation>c’est un FIFO (un tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>korvel-export</name>
    <message>
        <source>unknown option &quot;%1&quot; (korvel-export --help lists them)</source>
        <translation>option inconnue &quot;%1&quot; (korvel-export --help les énumère)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value (korvel-export --help says which)</source>
        <translation>%1 demande une valeur (korvel-export --help dit laquelle)</translation>
    </message>
    <message>
        <source>no output file given (a .pdf, .svg or .png file, or - with --format)</source>
        <translation>aucun fichier de sortie donné (un fichier .pdf, .svg ou .png, ou - avec --format)</translation>
    </message>
    <message>
        <source>more than one output file given: &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>plus d’un fichier de sortie donné : &quot;%1&quot; et &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a PNG image of %1 x %2 pixels is larger than the %3 megapixels korvel-export makes: give a lower --dpi or a smaller --paper</source>
        <translation>une image PNG de %1 x %2 pixels dépasse les %3 mégapixels que fait korvel-export : donnez un --dpi plus bas ou un --paper plus petit</translation>
    </message>
    <message>
        <source>cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>impossible de lire le fichier de réglages &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>--settings &quot;%1&quot;: no such file</source>
        <translation>--settings &quot;%1&quot; : fichier introuvable</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot;: accepts mm, cm or in</source>
        <translation>--unit &quot;%1&quot; : accepte mm, cm ou in</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom (left;right;top;bottom when they have decimal commas)</source>
        <translation>donnez une longueur pour les quatre marges, ou quatre en gauche,droite,haut,bas (gauche;droite;haut;bas avec des virgules décimales)</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom</source>
        <translation>donnez une longueur pour les quatre marges, ou quatre en gauche,droite,haut,bas</translation>
    </message>
    <message>
        <source>give 1 to 4 staves of 1 to 9 lines each, joined by +, with t after a tablature stave (5+6t)</source>
        <translation>donnez 1 à 4 portées de 1 à 9 lignes chacune, jointes par +, avec t après une portée de tablature (5+6t)</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>donnez %1</translation>
    </message>
    <message>
        <source>give the first and the last stave the brace holds, counted from 1 at the top to %1, such as 2-3</source>
        <translation>donnez la première et la dernière portée que tient l’accolade, comptées de 1 en haut à %1, comme 2-3</translation>
    </message>
    <message>
        <source>give the tablature&apos;s line spacing as a ratio of the space between lines, from %1 to %2, such as %3</source>
        <translation>donnez l’écart des lignes de la tablature comme rapport à l’écart entre les lignes, de %1 à %2, comme %3</translation>
    </message>
    <message>
        <source>give a rastral number from %1 (a staff %2 high) to %3 (%4)</source>
        <translation>donnez un numéro de rastral de %1 (une portée de %2 de haut) à %3 (%4)</translation>
    </message>
    <message>
        <source>give a clef for each stave, at most %1 (the system&apos;s staves), joined by +: %2</source>
        <translation>donnez une clé par portée, au plus %1 (les portées du système), jointes par + : %2</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>donnez l’un de %1</translation>
    </message>
    <message>
        <source>the staves of a system run into one another: give --system-space more than %1</source>
        <translation>les portées d’un système se chevauchent : donnez --system-space plus grand que %1</translation>
    </message>
    <message>
        <source>the systems run into one another</source>
        <translation>les systèmes se chevauchent</translation>
    </message>
    <message>
        <source>the systems stand closer than the staves inside them</source>
        <translation>les systèmes sont plus serrés que leurs portées</translation>
    </message>
    <message>
        <source>%1: give --between-staves at least %2</source>
        <translation>%1 : donnez --between-staves d’au moins %2</translation>
    </message>
    <message>
        <source>%1: give --between-staves more than %2</source>
        <translation>%1 : donnez --between-staves plus grand que %2</translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>the system has %1 stave</source>
        <translation>le système a %1 portée</translation>
    </message>
    <message>
        <source>the system has %1 staves</source>
        <translation>le système a %1 portées</translation>
    </message>
    <message>
        <source>%1: nothing to share (fewer than two staves fit, or no space between lines); the space between staves stays as it is</source>
        <translation>%1 : rien à répartir (moins de deux portées tiennent, ou pas d’écart entre les lignes) ; l’écart entre les portées reste tel quel</translation>
    </message>
    <message>
        <source>%1: the staves take no room from one to the next; their number stays as it is</source>
        <translation>%1 : les portées ne prennent aucune place de l’une à la suivante ; leur nombre reste tel quel</translation>
    </message>
    <message>
        <source>%1 gives %2 staves: %3</source>
        <translation>%1 donne %2 portées : %3</translation>
    </message>
    <message>
        <source>accepts a paper name (A4, Letter, Legal, A3, A5, B5, ...), a device&apos;s screen (%1) or a width and height up to 5080 mm, such as &quot;210mm x 297mm&quot;</source>
        <translation>accepte un nom de papier (A4, Letter, Legal, A3, A5, B5, ...), l’écran d’un appareil (%1) ou une largeur et une hauteur jusqu’à 5080 mm, comme &quot;210mm x 297mm&quot;</translation>
    </message>
    <message>
        <source>a width and height need a unit, mm, cm, in or px (pixels of a PNG image), such as &quot;210 x 297 mm&quot; or &quot;1404 x 1872 px&quot;</source>
        <translation>une largeur et une hauteur demandent une unité, mm, cm, in ou px (pixels d’une image PNG), comme &quot;210 x 297 mm&quot; ou &quot;1404 x 1872 px&quot;</translation>
    </message>
    <message>
        <source>a size in pixels (px) is a PNG image&apos;s: name the output .png or give --format png</source>
        <translation>une taille en pixels (px) est celle d’une image PNG : nommez la sortie .png ou donnez --format png</translation>
    </message>
    <message>
        <source>at %1 dots per inch a side has at most %2 pixels (5080 mm)</source>
        <translation>à %1 points par pouce, un côté a au plus %2 pixels (5080 mm)</translation>
    </message>
    <message>
        <source>the print server did not answer; the page is %1, the system&apos;s paper</source>
        <translation>le serveur d’impression n’a pas répondu ; la page est %1, le papier du système</translation>
    </message>
    <message>
        <source>the system&apos;s paper &quot;%1&quot; (%2) names no paper: the page is %3</source>
        <translation>le papier du système &quot;%1&quot; (%2) ne nomme aucun papier : la page est %3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: accepts pdf, svg or png</source>
        <translation>--format &quot;%1&quot; : accepte pdf, svg ou png</translation>
    </message>
    <message>
        <source>--format %1 does not match the output &quot;%2&quot;</source>
        <translation>--format %1 ne correspond pas à la sortie &quot;%2&quot;</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format pdf, svg or png</source>
        <translation>écrire sur la sortie standard (-) demande --format pdf, svg ou png</translation>
    </message>
    <message>
        <source>cannot tell the kind of file from &quot;%1&quot;: name it .pdf, .svg or .png, or give --format</source>
        <translation>impossible de reconnaître le type de fichier d’après &quot;%1&quot; : nommez-le .pdf, .svg ou .png, ou donnez --format</translation>
    </message>
    <message>
        <source>--pages &quot;%1&quot;: accepts a whole number from 1 to %2</source>
        <translation>--pages &quot;%1&quot; : accepte un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>--pages %1: only a PDF has more than one page</source>
        <translation>--pages %1 : seul un PDF a plus d’une page</translation>
    </message>
    <message>
        <source>--dpi &quot;%1&quot;: accepts a whole number from %2 to %3</source>
        <translation>--dpi &quot;%1&quot; : accepte un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--dpi %1: only a PNG image has a resolution</source>
        <translation>--dpi %1 : seule une image PNG a une résolution</translation>
    </message>
    <message>
        <source>the stored staff style (System) could not be read: the single five-line stave is used</source>
        <translation>le style des portées enregistré (System) n’a pas pu être lu : la portée simple de cinq lignes est utilisée</translation>
    </message>
    <message>
        <source>the stored %1 could not be read: its default is used</source>
        <translation>la valeur enregistrée %1 n’a pas pu être lue : sa valeur par défaut est utilisée</translation>
    </message>
    <message>
        <source>the stored %1 &quot;%2&quot; is outside what the dialogs accept: %3 is used</source>
        <translation>la valeur enregistrée %1 &quot;%2&quot; sort de ce qu’acceptent les dialogues : %3 est utilisé</translation>
    </message>
    <message>
        <source>the stored staff style lets staves run into one another: they are drawn at the nearest spacing that keeps them apart</source>
        <translation>le style des portées enregistré fait se chevaucher les portées : elles sont dessinées à l’écart le plus proche qui les sépare</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Usage: korvel-export [OPTION]... OUTPUT</source>
        <translation>Usage&#xa0;: korvel-export [OPTION]... SORTIE</translation>
    </message>
    <message>
        <source>Writes blank manuscript paper, the design the Korvel desktop program keeps, as a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg, .png). OUTPUT - writes to standard output, with --format.</source>
        <translation>Écrit du papier à musique vierge, le modèle que garde le programme Korvel, en fichier PDF, SVG ou PNG selon l’extension de SORTIE (.pdf, .svg, .png). SORTIE&#xa0;-&#xa0;écrit sur la sortie standard, avec --format.</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>the kind of file, for - or to confirm the extension</source>
        <translation>le type de fichier, pour - ou pour confirmer l’extension</translation>
    </message>
    <message>
        <source>--paper PAPER</source>
        <translation>--paper PAPIER</translation>
    </message>
    <message>
        <source>a paper name (A4, Letter, Legal, A3, A5, B5, ...), or a width and height with a unit, mm, cm or in, such as &quot;210mm x 297mm&quot; or &quot;8.5 x 11 in&quot; (a bare pair only with --unit), or px for the pixels of a PNG image at --dpi, such as &quot;1404x1872px&quot;, or a tablet&apos;s or e-paper notebook&apos;s screen (reMarkable2, KindleScribe, iPadPro12.9), portrait; without it, the default printer&apos;s paper, else the system&apos;s (PAPERSIZE, the papersize file, LC_PAPER)</source>
        <translation>un nom de papier (A4, Letter, Legal, A3, A5, B5, ...), ou une largeur et une hauteur avec une unité, mm, cm ou in, comme &quot;210mm x 297mm&quot; ou &quot;8.5 x 11 in&quot; (une paire nue seulement avec --unit), ou px pour les pixels d’une image PNG à --dpi, comme &quot;1404x1872px&quot;, ou l’écran d’une tablette ou d’un carnet à encre électronique (reMarkable2, KindleScribe, iPadPro12.9), en portrait&#xa0;; sans elle, le papier de l’imprimante par défaut, sinon celui du système (PAPERSIZE, le fichier papersize, LC_PAPER)</translation>
    </message>
    <message>
        <source>the paper on its side, the longer edge across</source>
        <translation>le papier couché, le grand côté en travers</translation>
    </message>
    <message>
        <source>the printer&apos;s calibration page on the paper in place of the design: rulers across and down, a mark 20 mm inside each edge, what to measure</source>
        <translation>la page d’étalonnage de l’imprimante sur le papier à la place du modèle : des règles en largeur et en hauteur, une marque à 20 mm de chaque bord, ce qu’il faut mesurer</translation>
    </message>
    <message>
        <source>--pages N</source>
        <translation>--pages N</translation>
    </message>
    <message>
        <source>a PDF of N pages (1 to 1000; default 1), the same but for their numbers and a first page&apos;s title</source>
        <translation>un PDF de N pages (1 à 1000&#xa0;; 1 par défaut), identiques sauf leurs numéros et le titre d’une première page</translation>
    </message>
    <message>
        <source>--dpi N</source>
        <translation>--dpi N</translation>
    </message>
    <message>
        <source>the resolution of a PNG image (50 to 1200; default 300, or a device&apos;s own for its screen, which then has exactly its pixels); at most 200 megapixels</source>
        <translation>la résolution d’une image PNG (50 à 1200&#xa0;; 300 par défaut, ou celle d’un appareil pour son écran, qui a alors exactement ses pixels)&#xa0;; au plus 200 mégapixels</translation>
    </message>
    <message>
        <source>--settings FILE</source>
        <translation>--settings FICHIER</translation>
    </message>
    <message>
        <source>Design (each overrides the stored design; lengths as the Manuscript Design dialog takes them, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, or a bare number in the unit of --unit; a comma is read as the decimal point, &quot;0,5 mm&quot;):</source>
        <translation>Modèle (chaque option remplace le modèle enregistré&#xa0;; longueurs comme les prend le dialogue Papier à musique, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, ou un nombre nu dans l’unité de --unit&#xa0;; une virgule est lue comme séparateur décimal, &quot;0,5 mm&quot;)&#xa0;:</translation>
    </message>
    <message>
        <source>the unit of lengths given without one (default: the stored unit, but not for --paper)</source>
        <translation>l’unité des longueurs données sans unité (par défaut&#xa0;: l’unité enregistrée, mais pas pour --paper)</translation>
    </message>
    <message>
        <source>--staves N</source>
        <translation>--staves N</translation>
    </message>
    <message>
        <source>the number of staves (of systems, for a system of several), 1 to 500</source>
        <translation>le nombre de portées (de systèmes, pour un système de plusieurs portées), 1 à 500</translation>
    </message>
    <message>
        <source>--between-lines LENGTH</source>
        <translation>--between-lines LONGUEUR</translation>
    </message>
    <message>
        <source>the space between the lines of a stave</source>
        <translation>l’écart entre les lignes d’une portée</translation>
    </message>
    <message>
        <source>--rastral N</source>
        <translation>--rastral N</translation>
    </message>
    <message>
        <source>the space between lines of a staff of rastral size N, 0 (9.2 mm high) to 8 (3.7 mm high): a quarter of the staff&apos;s height</source>
        <translation>l’écart entre les lignes d’une portée de rastral N, 0 (9.2 mm de haut) à 8 (3.7 mm de haut)&#xa0;: le quart de la hauteur de la portée</translation>
    </message>
    <message>
        <source>--between-staves LENGTH</source>
        <translation>--between-staves LONGUEUR</translation>
    </message>
    <message>
        <source>the space between staves (between systems), measured as one of:</source>
        <translation>l’écart entre les portées (entre les systèmes), mesuré de l’une des façons&#xa0;:</translation>
    </message>
    <message>
        <source>from the bottom line of a stave to the top line of the next</source>
        <translation>de la ligne du bas d’une portée à la ligne du haut de la suivante</translation>
    </message>
    <message>
        <source>from the top line of a stave to the top line of the next</source>
        <translation>de la ligne du haut d’une portée à la ligne du haut de la suivante</translation>
    </message>
    <message>
        <source>--line-width LENGTH</source>
        <translation>--line-width LONGUEUR</translation>
    </message>
    <message>
        <source>the width of the lines</source>
        <translation>l’épaisseur des lignes</translation>
    </message>
    <message>
        <source>--margins LENGTH</source>
        <translation>--margins LONGUEUR</translation>
    </message>
    <message>
        <source>all four margins, or four as LEFT,RIGHT,TOP,BOTTOM; with decimal commas, four as LEFT;RIGHT;TOP;BOTTOM (&quot;0,5;0,5;1,5;1,5&quot;), since a text with exactly three commas is four lengths</source>
        <translation>les quatre marges, ou quatre en GAUCHE,DROITE,HAUT,BAS&#xa0;; avec des virgules décimales, quatre en GAUCHE;DROITE;HAUT;BAS (&quot;0,5;0,5;1,5;1,5&quot;), car un texte d’exactement trois virgules est quatre longueurs</translation>
    </message>
    <message>
        <source>--margin-left LENGTH, --margin-right LENGTH,</source>
        <translation>--margin-left LONGUEUR, --margin-right LONGUEUR,</translation>
    </message>
    <message>
        <source>--margin-top LENGTH, --margin-bottom LENGTH</source>
        <translation>--margin-top LONGUEUR, --margin-bottom LONGUEUR</translation>
    </message>
    <message>
        <source>one margin</source>
        <translation>une marge</translation>
    </message>
    <message>
        <source>the space between staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>l’écart entre les portées qui remplit la page (Remplir la page du dialogue)</translation>
    </message>
    <message>
        <source>the number of staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>le nombre de portées qui remplit la page (Remplir la page du dialogue)</translation>
    </message>
    <message>
        <source>Both are worked out after every other design option, and count systems.</source>
        <translation>Les deux sont calculés après toutes les autres options du modèle et comptent des systèmes.</translation>
    </message>
    <message>
        <source>Staff style (the staves of one system, top to bottom):</source>
        <translation>Style des portées (les portées d’un système, de haut en bas)&#xa0;:</translation>
    </message>
    <message>
        <source>--preset NAME</source>
        <translation>--preset NOM</translation>
    </message>
    <message>
        <source>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab or single (one five-line stave); the options after it change it (systems standing closer get a quarter more room between them than inside, unless --between-staves is given)</source>
        <translation>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab ou single (une portée de cinq lignes)&#xa0;; les options qui suivent le modifient (les systèmes plus serrés reçoivent un quart d’écart de plus entre eux qu’à l’intérieur, sauf avec --between-staves)</translation>
    </message>
    <message>
        <source>--system SYSTEM</source>
        <translation>--system SYSTÈME</translation>
    </message>
    <message>
        <source>the staves&apos; line counts joined by +, t after a tablature stave: 5+6t is a staff over a six-line tablature stave; 1 to 4 staves of 1 to 9 lines; a smaller stave&apos;s size after a colon, 0.5 to 1 (5:0.75); a group with a brace or a bracket of its own in {} or []: 5+{5+5} is a voice over a piano, [5+5]+{5+5} two voices over a piano</source>
        <translation>le nombre de lignes des portées joint par +, t après une portée de tablature&#xa0;: 5+6t est une portée sur une tablature de six lignes&#xa0;; 1 à 4 portées de 1 à 9 lignes&#xa0;; la taille d’une portée plus petite après deux-points, 0.5 à 1 (5:0.75)&#xa0;; un groupe avec son accolade ou son crochet entre {} ou []&#xa0;: 5+{5+5} est une voix sur un piano, [5+5]+{5+5} deux voix sur un piano</translation>
    </message>
    <message>
        <source>--system-space LENGTH</source>
        <translation>--system-space LONGUEUR</translation>
    </message>
    <message>
        <source>the space between the staves of a system, measured as the space between staves is</source>
        <translation>l’écart entre les portées d’un système, mesuré comme l’écart entre les portées</translation>
    </message>
    <message>
        <source>--bars N</source>
        <translation>--bars N</translation>
    </message>
    <message>
        <source>the bars ruled across each system, 0 (none) to 64</source>
        <translation>les mesures tracées sur chaque système, 0 (aucune) à 64</translation>
    </message>
    <message>
        <source>how the staves of a system are joined: a system line, and a brace or a bracket left of it (a system with groups: line or none)</source>
        <translation>comment les portées d’un système sont jointes&#xa0;: un trait de système, et une accolade ou un crochet à sa gauche (un système avec des groupes&#xa0;: line ou none)</translation>
    </message>
    <message>
        <source>--brace-staves A-B</source>
        <translation>--brace-staves A-B</translation>
    </message>
    <message>
        <source>the staves the brace holds, counted from 1 at the top, such as 1-2 (default: every stave)</source>
        <translation>les portées que tient l’accolade, comptées à partir de 1 en haut, comme 1-2 (par défaut&#xa0;: toutes)</translation>
    </message>
    <message>
        <source>how the bar lines cross the staves: as the join has them (through the staves a brace holds, every other stave on its own), through the whole system, through each stave on its own, or only between the staves</source>
        <translation>comment les barres de mesure traversent les portées&#xa0;: comme la jonction le veut (à travers les portées d’une accolade, chaque autre seule), à travers tout le système, à travers chaque portée seule, ou seulement entre les portées</translation>
    </message>
    <message>
        <source>--bar-line-width LENGTH</source>
        <translation>--bar-line-width LONGUEUR</translation>
    </message>
    <message>
        <source>the width of the bar lines and the system line; 0 (the default) is the lines&apos; width times 16/13</source>
        <translation>l’épaisseur des barres de mesure et du trait de système&#xa0;; 0 (par défaut) est l’épaisseur des lignes fois 16/13</translation>
    </message>
    <message>
        <source>--tab-spacing RATIO</source>
        <translation>--tab-spacing RAPPORT</translation>
    </message>
    <message>
        <source>a tablature stave&apos;s line spacing as a ratio of the space between lines, 0.5 to 4 (default 1.5)</source>
        <translation>l’écart des lignes d’une tablature comme rapport à l’écart entre les lignes, 0.5 à 4 (1.5 par défaut)</translation>
    </message>
    <message>
        <source>--clefs CLEFS</source>
        <translation>--clefs CLÉS</translation>
    </message>
    <message>
        <source>the clef at the start of each stave, top to bottom, joined by +: none, treble, bass, alto, tenor, treble8, bass8 (an 8 below: an octave lower) or percussion, such as treble+bass; none for all</source>
        <translation>la clé au début de chaque portée, de haut en bas, jointes par +&#xa0;: none, treble, bass, alto, tenor, treble8, bass8 (un 8 dessous&#xa0;: une octave plus bas) ou percussion, comme treble+bass&#xa0;; none pour toutes</translation>
    </message>
    <message>
        <source>clefs on every system (the default) or on the first of each page only</source>
        <translation>des clés sur chaque système (par défaut) ou seulement sur le premier de chaque page</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>--staff-colour COLOUR</source>
        <translation>--staff-colour COULEUR</translation>
    </message>
    <message>
        <source>the colour of the staff lines: #rrggbb (six hexadecimal digits), black (the default) or grey</source>
        <translation>la couleur des lignes des portées&#xa0;: #rrggbb (six chiffres hexadécimaux), black (par défaut) ou grey</translation>
    </message>
    <message>
        <source>--mark-colour COLOUR</source>
        <translation>--mark-colour COULEUR</translation>
    </message>
    <message>
        <source>the colour of every other mark: bar lines, the system line, brace, bracket and TAB (--staff-color and --mark-color too)</source>
        <translation>la couleur de toutes les autres marques&#xa0;: barres de mesure, trait de système, accolade, crochet et TAB (--staff-color et --mark-color aussi)</translation>
    </message>
    <message>
        <source>Page texts (each comes out of the room the staves have; texts are drawn as typed, in letters of their own outline, and refused when they hold a control character or do not fit their line):</source>
        <translation>Textes de page (chacun prend sa place sur celle des portées&#xa0;; les textes sont dessinés tels que tapés, en lettres de leur propre contour, et refusés s’ils contiennent un caractère de contrôle ou ne tiennent pas sur leur ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>--title TEXT</source>
        <translation>--title TEXTE</translation>
    </message>
    <message>
        <source>a title at the top of the page, centred; &quot;&quot; for a line to write the title on (on every page unless --title-on says otherwise)</source>
        <translation>un titre en haut de la page, centré&#xa0;; &quot;&quot; pour une ligne où écrire le titre (sur chaque page, sauf si --title-on dit autrement)</translation>
    </message>
    <message>
        <source>the title on the first page of a pad only, on every page, or on none</source>
        <translation>le titre sur la première page d’un bloc seulement, sur chaque page, ou sur aucune</translation>
    </message>
    <message>
        <source>a &quot;Name&quot; and a &quot;Date&quot; line under the title</source>
        <translation>une ligne « Nom » et une ligne « Date » sous le titre</translation>
    </message>
    <message>
        <source>a lyric line under each stave, under the last stave of each system, or none</source>
        <translation>une ligne de paroles sous chaque portée, sous la dernière portée de chaque système, ou aucune</translation>
    </message>
    <message>
        <source>--lyric-distance LENGTH</source>
        <translation>--lyric-distance LONGUEUR</translation>
    </message>
    <message>
        <source>from a stave&apos;s bottom line down to its lyric line, 1 mm to 50 mm (default 8 mm)</source>
        <translation>de la ligne du bas d’une portée jusqu’à sa ligne de paroles, 1 mm à 50 mm (8 mm par défaut)</translation>
    </message>
    <message>
        <source>--footer TEXT</source>
        <translation>--footer TEXTE</translation>
    </message>
    <message>
        <source>a line of text at the bottom of the page (a school&apos;s name, a copyright)</source>
        <translation>une ligne de texte en bas de la page (le nom d’une école, un copyright)</translation>
    </message>
    <message>
        <source>the page&apos;s number at the bottom right: &quot;3&quot;, or &quot;3 / 20&quot; on a pad of --pages 20</source>
        <translation>le numéro de la page en bas à droite&#xa0;: &quot;3&quot;, ou &quot;3 / 20&quot; dans un bloc de --pages 20</translation>
    </message>
    <message>
        <source>A preset&apos;s room inside its systems is six line spaces of the final design, whatever option changes the line spacing or the way of measuring after it, unless --system-space comes after it. Staves or systems that would run into one another are refused, with the least space that keeps them apart.</source>
        <translation>L’écart à l’intérieur des systèmes d’un préréglage est de six interlignes du modèle final, quelle que soit l’option qui change ensuite l’écart des lignes ou la façon de mesurer, sauf si --system-space vient après. Les portées ou les systèmes qui se chevaucheraient sont refusés, avec le plus petit écart qui les sépare.</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>-V, --version</source>
        <translation>-V, --version</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>OUTPUT is written only over a regular file or a new one (a symbolic link is followed), and only once it is whole; a folder, device, FIFO or socket is refused.</source>
        <translation>SORTIE n’est écrite que sur un fichier ordinaire ou un nouveau (un lien symbolique est suivi), et seulement une fois complète&#xa0;; un dossier, un périphérique, une FIFO ou une socket est refusé.</translation>
    </message>
    <message>
        <source>Exit status: 0 written; 1 the file could not be written; 2 the command line was wrong (nothing is written then).</source>
        <translation>Code de sortie&#xa0;: 0 écrit&#xa0;; 1 le fichier n’a pas pu être écrit&#xa0;; 2 la ligne de commande était fausse (rien n’est écrit alors).</translation>
    </message>
    <message>
        <source>read the design and the unit from FILE instead of the program&apos;s settings file (a settings file or a design file)</source>
        <translation>lire le modèle et l’unité dans FICHIER au lieu du fichier de réglages du programme (un fichier de réglages ou un fichier de modèle)</translation>
    </message>
    <message>
        <source>--design FILE</source>
        <translation>--design FICHIER</translation>
    </message>
    <message>
        <source>read the design from the design file FILE (a .korvel file, as the desktop program&apos;s Save design writes it), the unit still from the settings file</source>
        <translation>lire le modèle dans le fichier de modèle FICHIER (un fichier .korvel, tel que l’écrit « Enregistrer le modèle » du programme de bureau), l’unité toujours dans le fichier de réglages</translation>
    </message>
    <message>
        <source>--save-design FILE</source>
        <translation>--save-design FICHIER</translation>
    </message>
    <message>
        <source>save the design, with every design option applied, as the design file FILE (OUTPUT may then be left out); a file there that is not a design is kept</source>
        <translation>enregistrer le modèle, toutes les options de conception appliquées, dans le fichier de modèle FICHIER (SORTIE peut alors manquer) ; un fichier déjà là qui n’est pas un modèle est conservé</translation>
    </message>
</context>
</TS>
