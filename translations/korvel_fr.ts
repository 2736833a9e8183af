<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</TS>
