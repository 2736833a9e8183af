<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Help</name>
    <message>
        <source>Cannot find the help file %1. It belongs in %2 or in %3.</source>
        <translation>No se encuentra el archivo de ayuda %1. Debe estar en %2 o en %3.</translation>
    </message>
    <message>
        <source>Cannot open the help file %1. %2</source>
        <translation>No se puede abrir el archivo de ayuda %1. %2</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>It is not a help collection, or it holds no help book.</source>
        <translation>No es una colección de ayuda, o no contiene ningún libro de ayuda.</translation>
    </message>
    <message>
        <source>Its help book %1 is missing.</source>
        <translation>Falta su libro de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Type the word to look for</source>
        <translation>Escriba la palabra que busca</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>KorvelMainWindow</name>
    <message>
        <source>The default unit could not be saved to &quot;%s&quot;: %s</source>
        <translation>No se pudo guardar la unidad predeterminada en «%s»: %s</translation>
    </message>
    <message>
        <source>The manuscript settings could not be saved to &quot;%s&quot;: %s</source>
        <translation>No se pudo guardar la configuración del papel pautado en «%s»: %s</translation>
    </message>
    <message>
        <source>Whole page: %s of true size</source>
        <translation>Página completa: %s del tamaño real</translation>
    </message>
    <message>
        <source>The screen&apos;s calibration could not be saved to &quot;%s&quot;: %s</source>
        <translation>No se pudo guardar la calibración de la pantalla en «%s»: %s</translation>
    </message>
    <message>
        <source>The print server did not answer: the page is the system&apos;s paper.</source>
        <translation>El servidor de impresión no respondió: la página tiene el papel predeterminado del sistema.</translation>
    </message>
    <message>
        <source>The stored staff style could not be read: the single five-line stave is used.</source>
        <translation>No se pudo leer el estilo de pentagrama guardado: se usa el pentagrama sencillo de cinco líneas.</translation>
    </message>
    <message>
        <source>Part of the stored staff style could not be read: the default is used there.</source>
        <translation>No se pudo leer una parte del estilo de pentagrama guardado: ahí se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>The stored staff style let staves run into one another: they are drawn at the nearest spacing that keeps them apart.</source>
        <translation>En el estilo de pentagrama guardado los pentagramas se superponían: se dibujan con el espaciado más cercano que los separa.</translation>
    </message>
</context>
<context>
    <name>ManuscriptDesign</name>
    <message>
        <source>Staff colour</source>
        <translation>Color de líneas</translation>
    </message>
    <message>
        <source>Mark colour</source>
        <translation>Color de signos</translation>
    </message>
</context>
<context>
    <name>PageText</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>On the first page</source>
        <translation>En la primera página</translation>
    </message>
    <message>
        <source>On every page</source>
        <translation>En cada página</translation>
    </message>
    <message>
        <source>A Name and a Date line</source>
        <translation>Una línea de nombre y una de fecha</translation>
    </message>
    <message>
        <source>Under each stave</source>
        <translation>Bajo cada pentagrama</translation>
    </message>
    <message>
        <source>Under each system</source>
        <translation>Bajo cada sistema</translation>
    </message>
    <message>
        <source>The page&apos;s number: 3</source>
        <translation>El número de la página: 3</translation>
    </message>
    <message>
        <source>Of the pages: 3 / 20</source>
        <translation>De las páginas: 3 / 20</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to &quot;%1&quot;: %2. Please choose another file name.</source>
        <translation>No se puede imprimir en «%1»: %2. Por favor, elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <source>The print server did not answer within %1 seconds.</source>
        <translation>El servidor de impresión no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be printed %2: %3</source>
        <translation>No se pudo imprimir «%1» %2: %3</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>to &quot;%1&quot;</source>
        <translation>en «%1»</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Waiting for the print server...</source>
        <translation>Esperando al servidor de impresión...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>%1 (default printer)</source>
        <translation>%1 (impresora predeterminada)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Archivo local</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made: %2</source>
        <translation>No se pudo crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>The text cannot be stored in a settings file.</source>
        <translation>El texto no se puede guardar en un archivo de configuración.</translation>
    </message>
    <message>
        <source>The settings file would grow larger than the most it may hold</source>
        <translation>El archivo de configuración superaría el tamaño máximo que puede tener</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Larger than %1, the most a settings file may hold</source>
        <translation>Mayor que %1, el tamaño máximo de un archivo de configuración</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 milliseconds</source>
        <translation>%1 milisegundos</translation>
    </message>
    <message>
        <source>Neither data nor the end of the file came within %1</source>
        <translation>No llegaron datos ni el final del archivo en %1</translation>
    </message>
    <message>
        <source>The file did not arrive whole within %1</source>
        <translation>El archivo no llegó completo en %1</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>&amp;Configurar impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Manuscript Design</source>
        <translation>&amp;Diseño del papel pautado</translation>
    </message>
    <message>
        <source>S&amp;taff Style</source>
        <translation>&amp;Estilo de pentagrama</translation>
    </message>
    <message>
        <source>&amp;Save manuscript settings</source>
        <translation>&amp;Guardar configuración</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Shareware info</source>
        <translation>Información &amp;shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Korvel</translation>
    </message>
    <message>
        <source>Manuscript Design</source>
        <translation>Diseño del papel pautado</translation>
    </message>
    <message>
        <source>Fill page</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>About Korvel</source>
        <translation>Acerca de Korvel</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Korvel developers</source>
        <translation>Copyright © 2026 los desarrolladores de Korvel</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Versión %s</translation>
    </message>
    <message>
        <source>Unknown Paper Size</source>
        <translation>Tamaño de papel desconocido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Please enter the paper size here.</source>
        <translation>Por favor, introduzca aquí el tamaño del papel.</translation>
    </message>
    <message>
        <source>Default Units</source>
        <translation>Unidad predeterminada</translation>
    </message>
    <message>
        <source>Staff Style</source>
        <translation>Estilo de pentagrama</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Now printing Page %d of</source>
        <translation>Imprimiendo la página %d de</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>&apos;%s&apos; on the</source>
        <translation>«%s» en</translation>
    </message>
    <message>
        <source>%s on %s</source>
        <translation>%s en %s</translation>
    </message>
    <message>
        <source>Korvel manuscript printer</source>
        <translation>Korvel: impresión de papel pautado</translation>
    </message>
    <message>
        <source>Korvel manuscript paper</source>
        <translation>Papel pautado Korvel</translation>
    </message>
    <message>
        <source>Please enter the distance in the format &quot; 12.345 xx&quot; where xx is &quot;in&quot;, &quot;cm&quot; or &quot;mm&quot;.</source>
        <translation>Por favor, introduzca la distancia en el formato «12.345 xx», donde xx es «in», «cm» o «mm».</translation>
    </message>
    <message>
        <source>Approximate scale of printout</source>
        <translation>Escala aproximada de la impresión</translation>
    </message>
    <message>
        <source>Some of the lines are below the bottom margin and won&apos;t be printed.</source>
        <translation>Algunas líneas quedan por debajo del margen inferior y no se imprimirán.</translation>
    </message>
    <message>
        <source>  Is this OK or do you want to cancel and change the settings?</source>
        <translation>  ¿Es correcto, o quiere cancelar y cambiar la configuración?</translation>
    </message>
    <message>
        <source>  To change the settings select &quot;Manuscript Design&quot; from the &quot;Settings&quot; menu.</source>
        <translation>  Para cambiar la configuración, elija «Diseño del papel pautado» en el menú «Configuración».</translation>
    </message>
    <message>
        <source>Save the manuscript settings?</source>
        <translation>¿Guardar la configuración del papel pautado?</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Korvel starts with the default design.</source>
        <translation>No se pudo leer el archivo de configuración «%s»: %s.
Korvel empieza con el diseño predeterminado.</translation>
    </message>
    <message>
        <source>The settings file &quot;%s&quot; could not be read: %s.
Replace it? What it holds now will be lost.</source>
        <translation>No se pudo leer el archivo de configuración «%s»: %s.
¿Reemplazarlo? Lo que contiene ahora se perderá.</translation>
    </message>
    <message>
        <source>The margins meet or pass each other and leave no room for the lines.</source>
        <translation>Los márgenes se tocan o se cruzan y no dejan espacio para las líneas.</translation>
    </message>
    <message>
        <source>Validator error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>Input does not conform to picture:
&quot;%s&quot;</source>
        <translation>La entrada no se ajusta al patrón:
«%s»</translation>
    </message>
    <message>
        <source>Value is not in the range %ld to %ld.</source>
        <translation>El valor no está en el intervalo de %ld a %ld.</translation>
    </message>
    <message>
        <source>Invalid character in input</source>
        <translation>Carácter no válido en la entrada</translation>
    </message>
    <message>
        <source>&amp;Calibrate screen…</source>
        <translation>Ca&amp;librar pantalla…</translation>
    </message>
    <message>
        <source>&amp;Space between lines</source>
        <translation>&amp;Espacio entre líneas</translation>
    </message>
    <message>
        <source>Space between sta&amp;ves</source>
        <translation>Entre &amp;pentagramas</translation>
    </message>
    <message>
        <source>From botto&amp;m to top</source>
        <translation>Espacio li&amp;bre</translation>
    </message>
    <message>
        <source>From to&amp;p to top</source>
        <translation>C&amp;on pentagrama</translation>
    </message>
    <message>
        <source>&amp;Number of staves</source>
        <translation>&amp;Número de pentagramas</translation>
    </message>
    <message>
        <source>&amp;Width of lines</source>
        <translation>&amp;Grosor de líneas</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Arr&amp;iba</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Iz&amp;quierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>Page &amp;width</source>
        <translation>&amp;Ancho</translation>
    </message>
    <message>
        <source>Page &amp;height</source>
        <translation>A&amp;lto</translation>
    </message>
    <message>
        <source>&amp;Inches (in)</source>
        <translation>&amp;Pulgadas (in)</translation>
    </message>
    <message>
        <source>&amp;Centimetres (cm)</source>
        <translation>&amp;Centímetros (cm)</translation>
    </message>
    <message>
        <source>&amp;Millimetres (mm)</source>
        <translation>&amp;Milímetros (mm)</translation>
    </message>
    <message>
        <source>&amp;Preset</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Space &amp;inside system</source>
        <translation>&amp;Espacio interno</translation>
    </message>
    <message>
        <source>N&amp;umber of bars</source>
        <translation>Com&amp;pases</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Un&amp;ión</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>System &amp;line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>&amp;Brace</source>
        <translation>Lla&amp;ve</translation>
    </message>
    <message>
        <source>Brac&amp;ket</source>
        <translation>Corc&amp;hete</translation>
    </message>
    <message>
        <source>Calibrate Screen</source>
        <translation>Calibrar pantalla</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Measure the line with a ruler and type the length you find.</source>
        <translation>Mida la línea con una regla y escriba la longitud que obtenga.</translation>
    </message>
    <message>
        <source>The line is drawn %s long.</source>
        <translation>La línea se dibuja con %s de largo.</translation>
    </message>
    <message>
        <source>The line is drawn %s long; a measurement of %s is too far from that to be right. Measure the line again with a ruler.</source>
        <translation>La línea se dibuja con %s de largo; una medida de %s está demasiado lejos de eso para ser correcta. Vuelva a medir la línea con una regla.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;True size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Página completa</translation>
    </message>
    <message>
        <source>&amp;Measured length</source>
        <translation>Longitud &amp;medida</translation>
    </message>
    <message>
        <source>for example 5+6t</source>
        <translation>por ejemplo 5+6t</translation>
    </message>
    <message>
        <source>&amp;Tablature spacing</source>
        <translation>&amp;Tablatura</translation>
    </message>
    <message>
        <source>times the line spacing</source>
        <translation>veces el espacio entre líneas</translation>
    </message>
    <message>
        <source>Ba&amp;r lines</source>
        <translation>&amp;Barras de compás</translation>
    </message>
    <message>
        <source>Please enter the number of bars, %s to %s.</source>
        <translation>Por favor, introduzca el número de compases, de %s a %s.</translation>
    </message>
    <message>
        <source>Please enter the tablature spacing as a ratio to the line spacing, 0.5 to 4: for example &quot;1.5&quot;.</source>
        <translation>Por favor, introduzca el espaciado de la tablatura como proporción del espacio entre líneas, de 0.5 a 4: por ejemplo «1.5».</translation>
    </message>
    <message>
        <source>The systems of this style take more room: %s of them fit on the page. Fill the page with %s systems?</source>
        <translation>Los sistemas de este estilo ocupan más espacio: caben %s en la página. ¿Llenar la página con %s sistemas?</translation>
    </message>
    <message>
        <source>The staves of a system run into one another. Make the space between them larger than %s.</source>
        <translation>Los pentagramas de un sistema se superponen. Haga el espacio entre ellos mayor que %s.</translation>
    </message>
    <message>
        <source>The systems stand closer than the staves inside them. Make the space between staves at least %s.</source>
        <translation>Los sistemas están más juntos que sus pentagramas. Haga el espacio entre pentagramas de al menos %s.</translation>
    </message>
    <message>
        <source>A system with groups of staves of its own is joined by a system line or by none. Choose one of them, or leave the braces and brackets out of the system.</source>
        <translation>Un sistema con grupos de pentagramas propios se une con una línea de sistema o con nada. Elija una de las dos, o quite las llaves y los corchetes del sistema.</translation>
    </message>
    <message>
        <source>Please enter the system as each stave&apos;s lines, 1 to 9, for 1 to 4 staves joined by &quot;+&quot;: &quot;t&quot; after a tablature stave, &quot;:0.75&quot; after a smaller one, a group in braces or brackets. For example &quot;5+6t&quot; or &quot;5:0.75+{5+5}&quot;.</source>
        <translation>Introduzca el sistema como las líneas de cada pentagrama, de 1 a 9, para 1 a 4 pentagramas unidos por «+»: «t» tras una tablatura, «:0.75» tras uno más pequeño, un grupo entre llaves o corchetes. Por ejemplo «5+6t» o «5:0.75+{5+5}».</translation>
    </message>
    <message>
        <source>R&amp;astral size</source>
        <translation>&amp;Tamaño rastral</translation>
    </message>
    <message>
        <source>Staff colo&amp;ur</source>
        <translation>Color de &amp;líneas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Mar&amp;k colour</source>
        <translation>Color de &amp;signos</translation>
    </message>
    <message>
        <source>black, grey or #rrggbb</source>
        <translation>black, grey o #rrggbb</translation>
    </message>
    <message>
        <source>Please enter the colour as &quot;#rrggbb&quot;, six hexadecimal digits of red, green and blue, or as &quot;black&quot; or &quot;grey&quot;: for example &quot;#808080&quot;.</source>
        <translation>Introduzca el color como «#rrggbb», seis cifras hexadecimales de rojo, verde y azul, o como «black» o «grey»: por ejemplo «#808080».</translation>
    </message>
    <message>
        <source>Cle&amp;fs</source>
        <translation>Claves al inici&amp;o</translation>
    </message>
    <message>
        <source>Clefs &amp;drawn on</source>
        <translation>Claves &amp;dibujadas en</translation>
    </message>
    <message>
        <source>Stave %s is a tablature stave: it carries &quot;TAB&quot; and takes no clef. Choose no clef for it.</source>
        <translation>El pentagrama %s es de tablatura: lleva «TAB» y no lleva clave. No le dé ninguna clave.</translation>
    </message>
    <message>
        <source>Stave %s has %s lines: a stave of fewer than five lines takes only the percussion clef.</source>
        <translation>El pentagrama %s tiene %s líneas: un pentagrama de menos de cinco líneas solo lleva la clave de percusión.</translation>
    </message>
    <message>
        <source>The music font %s is not installed, so the clefs cannot be drawn. Install it, or choose no clefs.</source>
        <translation>La fuente musical %s no está instalada, así que no se pueden dibujar las claves. Instálela o no elija claves.</translation>
    </message>
    <message>
        <source>The music font %s is not installed: the page is drawn without its clefs.</source>
        <translation>La fuente musical %s no está instalada: la página se dibuja sin sus claves.</translation>
    </message>
    <message>
        <source>Pa&amp;ge Text…</source>
        <translation>&amp;Textos de la página…</translation>
    </message>
    <message>
        <source>Page Text</source>
        <translation>Textos de la página</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>Title te&amp;xt</source>
        <translation>Te&amp;xto del título</translation>
    </message>
    <message>
        <source>&amp;Name and date</source>
        <translation>&amp;Nombre y fecha</translation>
    </message>
    <message>
        <source>&amp;Lyric lines</source>
        <translation>&amp;Líneas de letra</translation>
    </message>
    <message>
        <source>Lyric &amp;distance</source>
        <translation>&amp;Distancia de la letra</translation>
    </message>
    <message>
        <source>under the stave</source>
        <translation>bajo el pentagrama</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Pie de página</translation>
    </message>
    <message>
        <source>Page n&amp;umbers</source>
        <translation>Números de pá&amp;gina</translation>
    </message>
    <message>
        <source>The title holds a control character. Type the title as one line of text.</source>
        <translation>El título contiene un carácter de control. Escriba el título en una sola línea.</translation>
    </message>
    <message>
        <source>The footer holds a control character. Type the footer as one line of text.</source>
        <translation>El pie de página contiene un carácter de control. Escriba el pie de página en una sola línea.</translation>
    </message>
    <message>
        <source>The title does not fit its line. Shorten it, or make the room between the margins wider.</source>
        <translation>El título no cabe en su línea. Acórtelo o ensanche el espacio entre los márgenes.</translation>
    </message>
    <message>
        <source>The footer and the page number do not fit their line. Shorten the footer, or make the room between the margins wider.</source>
        <translation>El pie de página y el número de página no caben en su línea. Acorte el pie de página o ensanche el espacio entre los márgenes.</translation>
    </message>
    <message>
        <source>Please enter the lyric distance, 1 mm to 50 mm.</source>
        <translation>Por favor, introduzca la distancia de la letra, de 1 mm a 50 mm.</translation>
    </message>
    <message>
        <source>The lyric lines run into the staves below them. Make the lyric distance smaller or the space between the staves larger.</source>
        <translation>Las líneas de letra chocan con los pentagramas de abajo. Reduzca la distancia de la letra o aumente el espacio entre pentagramas.</translation>
    </message>
    <message>
        <source>The letters of the page&apos;s texts cannot be drawn:</source>
        <translation>Las letras de los textos de la página no se pueden dibujar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>StaffStyle</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Single staff</source>
        <translation>Pentagrama simple</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Organ (three staves)</source>
        <translation>Órgano (tres pentagramas)</translation>
    </message>
    <message>
        <source>Notation and tablature</source>
        <translation>Notación y tablatura</translation>
    </message>
    <message>
        <source>Guitar tablature</source>
        <translation>Tablatura de guitarra</translation>
    </message>
    <message>
        <source>Bass tablature</source>
        <translation>Tablatura de bajo</translation>
    </message>
    <message>
        <source>Choir (four staves)</source>
        <translation>Coro (cuatro pentagramas)</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Percusión</translation>
    </message>
    <message>
        <source>As the join sets them</source>
        <translation>Como los pone la unión</translation>
    </message>
    <message>
        <source>Through the system</source>
        <translation>A través de todo el sistema</translation>
    </message>
    <message>
        <source>Each stave on its own</source>
        <translation>Cada pentagrama por separado</translation>
    </message>
    <message>
        <source>Between the staves only</source>
        <translation>Solo entre los pentagramas</translation>
    </message>
    <message>
        <source>Voice and piano</source>
        <translation>Voz y piano</translation>
    </message>
    <message>
        <source>No clef</source>
        <translation>Sin clave</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Clave de do 3.ª</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Clave de do 4.ª</translation>
    </message>
    <message>
        <source>Treble, 8 below</source>
        <translation>Sol, 8 abajo</translation>
    </message>
    <message>
        <source>Bass, 8 below</source>
        <translation>Fa, 8 abajo</translation>
    </message>
    <message>
        <source>Every system</source>
        <translation>Cada sistema</translation>
    </message>
    <message>
        <source>The first system of each page</source>
        <translation>El primer sistema de cada página</translation>
    </message>
    <message>
        <source>Bass notation and tablature</source>
        <translation>Notación y tablatura de bajo</translation>
    </message>
</context>
<context>
    <name>StartUpNotes</name>
    <message>
        <source>Stored values that could not be read are drawn at their defaults: %s.</source>
        <translation>Los valores guardados que no se pudieron leer se dibujan con sus valores predeterminados: %s.</translation>
    </message>
    <message>
        <source>Stored values outside what the dialogs accept are drawn at the nearest they accept: %s.</source>
        <translation>Los valores guardados fuera de lo que aceptan los diálogos se dibujan con el más cercano aceptado: %s.</translation>
    </message>
    <message>
        <source>The system&apos;s paper &quot;%s&quot; (%s) names no paper: the page is %s.</source>
        <translation>El papel del sistema «%s» (%s) no nombra ningún papel: la página es %s.</translation>
    </message>
</context>
<context>
    <name>TPrintingDialog</name>
    <message>
        <source>printer</source>
        <translation>impresora</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a FIFO (a named pipe), not a regular file</source>
        <translation>es un FIFO (una tubería con nombre), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
