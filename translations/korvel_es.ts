<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Measure with a ruler, to a tenth of a millimetre if you can:</source>
        <translation>Mida con una regla, a la décima de milímetro si puede:</translation>
    </message>
    <message>
        <source>A: the ruler across, from 0 to its end (%s when true)</source>
        <translation>A: la regla horizontal, de 0 a su final (%s si es exacta)</translation>
    </message>
    <message>
        <source>B: the ruler down, from 0 to its end (%s when true)</source>
        <translation>B: la regla vertical, de 0 a su final (%s si es exacta)</translation>
    </message>
    <message>
        <source>C: the left mark from the paper&apos;s left edge (%s)</source>
        <translation>C: la marca izquierda desde el borde izquierdo del papel (%s)</translation>
    </message>
    <message>
        <source>D: the top mark from the paper&apos;s top edge (%s)</source>
        <translation>D: la marca superior desde el borde superior del papel (%s)</translation>
    </message>
    <message>
        <source>Then type the four lengths in Korvel&apos;s Calibrate Printer dialog.</source>
        <translation>Después escriba las cuatro longitudes en el cuadro «Calibrar impresora» de Korvel.</translation>
    </message>
    <message>
        <source>Korvel printer calibration</source>
        <translation>Calibración de impresora de Korvel</translation>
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
        <translation>Impresión de papel pautado</translation>
    </message>
    <message>
        <source>Print blank music manuscript paper</source>
        <translation>Imprimir papel pautado en blanco</translation>
    </message>
    <message>
        <source>music;manuscript;staves;stave;staff;paper;print;</source>
        <translation>música;papel pautado;pentagramas;pentagrama;papel;imprimir;</translation>
    </message>
    <message>
        <source>Korvel prints blank music manuscript paper: pages ruled with staves, or with systems of staves for piano, organ, guitar or bass tablature, choir or percussion, with bar lines if wanted. Describe the page once (the margins, the space between the lines of a stave, the space between staves, the number of staves and the width of the lines), see it drawn at true size in the main window, and print it on any printer or to a PDF file, one page per copy.</source>
        <translation>Korvel imprime papel pautado en blanco: páginas con pentagramas, o con sistemas de pentagramas para piano, órgano, tablatura de guitarra o de bajo, coro o percusión, con barras de compás si se quiere. Describa la página una vez (los márgenes, el espacio entre las líneas de un pentagrama, el espacio entre pentagramas, el número de pentagramas y el grosor de las líneas), véala a tamaño real en la ventana principal, e imprímala en cualquier impresora o en un archivo PDF, una página por copia.</translation>
    </message>
    <message>
        <source>The command-line program korvel-export writes the same pages as PDF, SVG or PNG files, without a display.</source>
        <translation>El programa de línea de órdenes korvel-export escribe las mismas páginas como archivos PDF, SVG o PNG, sin pantalla.</translation>
    </message>
    <message>
        <source>Lengths are typed and shown in millimetres, centimetres or inches. The design and the default unit are kept between runs, and a help book with contents, index and full-text search comes with the program.</source>
        <translation>Las longitudes se escriben y se muestran en milímetros, centímetros o pulgadas. El diseño y la unidad predeterminada se guardan entre una ejecución y otra, y el programa trae un libro de ayuda con contenido, índice y búsqueda de texto completo.</translation>
    </message>
    <message>
        <source>The main window with the page drawn at true size</source>
        <translation>La ventana principal con la página a tamaño real</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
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
    <message>
        <source>The printer&apos;s correction could not be saved to &quot;%s&quot;: %s</source>
        <translation>No se pudo guardar la corrección de la impresora en «%s»: %s</translation>
    </message>
    <message>
        <source>The calibration page was written to a PDF file. A file is always true to size and needs no correction: print the page on a printer to calibrate it.</source>
        <translation>La página de calibración se escribió en un archivo PDF. Un archivo siempre tiene el tamaño exacto y no necesita corrección: imprima la página en una impresora para calibrarla.</translation>
    </message>
    <message>
        <source>Open design</source>
        <translation>Abrir diseño</translation>
    </message>
    <message>
        <source>Save design as</source>
        <translation>Guardar diseño como</translation>
    </message>
    <message>
        <source>Korvel designs (*.korvel)</source>
        <translation>Diseños de Korvel (*.korvel)</translation>
    </message>
    <message>
        <source>Save the changes to the design &quot;%s&quot;?</source>
        <translation>¿Guardar los cambios del diseño «%s»?</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; is not there.</source>
        <translation>El diseño «%s» no existe.</translation>
    </message>
    <message>
        <source>The design &quot;%s&quot; could not be read: %s</source>
        <translation>No se pudo leer el diseño «%s»: %s</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design.</source>
        <translation>«%s» no es un diseño de Korvel.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a Korvel design, so the design is not saved over it.</source>
        <translation>«%s» no es un diseño de Korvel, así que el diseño no se guarda sobre él.</translation>
    </message>
    <message>
        <source>The design could not be saved to &quot;%s&quot;: %s</source>
        <translation>No se pudo guardar el diseño en «%s»: %s</translation>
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
    <message>
        <source>The printing part of the program cannot be loaded (%1).</source>
        <translation>No se puede cargar la parte de impresión del programa (%1).</translation>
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
    <message>
        <source>Pages are corrected by this printer&apos;s calibration.</source>
        <translation>Las páginas se corrigen con la calibración de esta impresora.</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>This printer takes no custom size.</source>
        <translation>Esta impresora no admite tamaños personalizados.</translation>
    </message>
    <message>
        <source>This printer takes custom sizes from %1 to %2 wide and from %3 to %4 high.</source>
        <translation>Esta impresora admite tamaños personalizados de %1 a %2 de ancho y de %3 a %4 de alto.</translation>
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
    <message>
        <source>Calibrate &amp;printer…</source>
        <translation>Calibrar &amp;impresora…</translation>
    </message>
    <message>
        <source>Calibrate Printer</source>
        <translation>Calibrar impresora</translation>
    </message>
    <message>
        <source>Ruler &amp;across (A)</source>
        <translation>Regla &amp;horizontal (A)</translation>
    </message>
    <message>
        <source>Ruler &amp;down (B)</source>
        <translation>Regla &amp;vertical (B)</translation>
    </message>
    <message>
        <source>&amp;Left mark from the edge (C)</source>
        <translation>Marca i&amp;zquierda al borde (C)</translation>
    </message>
    <message>
        <source>&amp;Top mark from the edge (D)</source>
        <translation>Marca &amp;superior al borde (D)</translation>
    </message>
    <message>
        <source>What the calibration page printed on %s measures:</source>
        <translation>Lo que mide la página de calibración impresa en %s:</translation>
    </message>
    <message>
        <source>These lengths would mean a printer that scales its pages by %s across and %s down and shifts them by %s across and %s down. Korvel corrects 90 % to 110 % and up to 10 mm: measure the page again.</source>
        <translation>Estas longitudes significarían una impresora que escala sus páginas al %s a lo ancho y al %s a lo alto y las desplaza %s a lo ancho y %s a lo alto. Korvel corrige del 90 % al 110 % y hasta 10 mm: vuelva a medir la página.</translation>
    </message>
    <message>
        <source>&amp;Open design…</source>
        <translation>&amp;Abrir diseño…</translation>
    </message>
    <message>
        <source>Save &amp;design</source>
        <translation>&amp;Guardar diseño</translation>
    </message>
    <message>
        <source>Save design &amp;as…</source>
        <translation>Guardar diseño c&amp;omo…</translation>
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
<context>
    <name>korvel-export</name>
    <message>
        <source>unknown option &quot;%1&quot; (korvel-export --help lists them)</source>
        <translation>opción desconocida &quot;%1&quot; (korvel-export --help las enumera)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>%1 needs a value (korvel-export --help says which)</source>
        <translation>%1 necesita un valor (korvel-export --help dice cuál)</translation>
    </message>
    <message>
        <source>no output file given (a .pdf, .svg or .png file, or - with --format)</source>
        <translation>no se ha dado ningún archivo de salida (un archivo .pdf, .svg o .png, o - con --format)</translation>
    </message>
    <message>
        <source>more than one output file given: &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>se ha dado más de un archivo de salida: &quot;%1&quot; y &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a PNG image of %1 x %2 pixels is larger than the %3 megapixels korvel-export makes: give a lower --dpi or a smaller --paper</source>
        <translation>una imagen PNG de %1 x %2 píxeles supera los %3 megapíxeles que hace korvel-export: dé un --dpi menor o un --paper más pequeño</translation>
    </message>
    <message>
        <source>cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>no se puede leer el archivo de configuración &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--settings &quot;%1&quot;: no such file</source>
        <translation>--settings &quot;%1&quot;: no existe el archivo</translation>
    </message>
    <message>
        <source>--unit &quot;%1&quot;: accepts mm, cm or in</source>
        <translation>--unit &quot;%1&quot;: acepta mm, cm o in</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom (left;right;top;bottom when they have decimal commas)</source>
        <translation>dé una longitud para los cuatro márgenes, o cuatro como izquierda,derecha,arriba,abajo (izquierda;derecha;arriba;abajo con comas decimales)</translation>
    </message>
    <message>
        <source>give one length for all four margins, or four as left,right,top,bottom</source>
        <translation>dé una longitud para los cuatro márgenes, o cuatro como izquierda,derecha,arriba,abajo</translation>
    </message>
    <message>
        <source>give 1 to 4 staves of 1 to 9 lines each, joined by +, with t after a tablature stave (5+6t)</source>
        <translation>dé de 1 a 4 pentagramas de 1 a 9 líneas cada uno, unidos por +, con t tras un pentagrama de tablatura (5+6t)</translation>
    </message>
    <message>
        <source>give %1</source>
        <translation>dé %1</translation>
    </message>
    <message>
        <source>give the first and the last stave the brace holds, counted from 1 at the top to %1, such as 2-3</source>
        <translation>dé el primer y el último pentagrama que abarca la llave, contados desde 1 arriba hasta %1, como 2-3</translation>
    </message>
    <message>
        <source>give the tablature&apos;s line spacing as a ratio of the space between lines, from %1 to %2, such as %3</source>
        <translation>dé el espacio entre líneas de la tablatura como proporción del espacio entre líneas, de %1 a %2, como %3</translation>
    </message>
    <message>
        <source>give a rastral number from %1 (a staff %2 high) to %3 (%4)</source>
        <translation>dé un número de rastral de %1 (un pentagrama de %2 de alto) a %3 (%4)</translation>
    </message>
    <message>
        <source>give a clef for each stave, at most %1 (the system&apos;s staves), joined by +: %2</source>
        <translation>dé una clave por pentagrama, como mucho %1 (los pentagramas del sistema), unidas por +: %2</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>dé uno de %1</translation>
    </message>
    <message>
        <source>the staves of a system run into one another: give --system-space more than %1</source>
        <translation>los pentagramas de un sistema se montan unos sobre otros: dé --system-space mayor que %1</translation>
    </message>
    <message>
        <source>the systems run into one another</source>
        <translation>los sistemas se montan unos sobre otros</translation>
    </message>
    <message>
        <source>the systems stand closer than the staves inside them</source>
        <translation>los sistemas están más juntos que sus pentagramas</translation>
    </message>
    <message>
        <source>%1: give --between-staves at least %2</source>
        <translation>%1: dé --between-staves de al menos %2</translation>
    </message>
    <message>
        <source>%1: give --between-staves more than %2</source>
        <translation>%1: dé --between-staves mayor que %2</translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>the system has %1 stave</source>
        <translation>el sistema tiene %1 pentagrama</translation>
    </message>
    <message>
        <source>the system has %1 staves</source>
        <translation>el sistema tiene %1 pentagramas</translation>
    </message>
    <message>
        <source>%1: nothing to share (fewer than two staves fit, or no space between lines); the space between staves stays as it is</source>
        <translation>%1: nada que repartir (caben menos de dos pentagramas, o no hay espacio entre líneas); el espacio entre pentagramas queda como está</translation>
    </message>
    <message>
        <source>%1: the staves take no room from one to the next; their number stays as it is</source>
        <translation>%1: los pentagramas no ocupan espacio de uno al siguiente; su número queda como está</translation>
    </message>
    <message>
        <source>%1 gives %2 staves: %3</source>
        <translation>%1 da %2 pentagramas: %3</translation>
    </message>
    <message>
        <source>accepts a paper name (A4, Letter, Legal, A3, A5, B5, ...), a device&apos;s screen (%1) or a width and height up to 5080 mm, such as &quot;210mm x 297mm&quot;</source>
        <translation>acepta un nombre de papel (A4, Letter, Legal, A3, A5, B5, ...), la pantalla de un dispositivo (%1) o un ancho y un alto de hasta 5080 mm, como &quot;210mm x 297mm&quot;</translation>
    </message>
    <message>
        <source>a width and height need a unit, mm, cm, in or px (pixels of a PNG image), such as &quot;210 x 297 mm&quot; or &quot;1404 x 1872 px&quot;</source>
        <translation>un ancho y un alto necesitan una unidad, mm, cm, in o px (píxeles de una imagen PNG), como &quot;210 x 297 mm&quot; o &quot;1404 x 1872 px&quot;</translation>
    </message>
    <message>
        <source>a size in pixels (px) is a PNG image&apos;s: name the output .png or give --format png</source>
        <translation>un tamaño en píxeles (px) es el de una imagen PNG: llame .png a la salida o dé --format png</translation>
    </message>
    <message>
        <source>at %1 dots per inch a side has at most %2 pixels (5080 mm)</source>
        <translation>a %1 puntos por pulgada un lado tiene como mucho %2 píxeles (5080 mm)</translation>
    </message>
    <message>
        <source>the print server did not answer; the page is %1, the system&apos;s paper</source>
        <translation>el servidor de impresión no ha respondido; la página es %1, el papel del sistema</translation>
    </message>
    <message>
        <source>the system&apos;s paper &quot;%1&quot; (%2) names no paper: the page is %3</source>
        <translation>el papel del sistema &quot;%1&quot; (%2) no nombra ningún papel: la página es %3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: accepts pdf, svg or png</source>
        <translation>--format &quot;%1&quot;: acepta pdf, svg o png</translation>
    </message>
    <message>
        <source>--format %1 does not match the output &quot;%2&quot;</source>
        <translation>--format %1 no coincide con la salida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format pdf, svg or png</source>
        <translation>escribir en la salida estándar (-) necesita --format pdf, svg o png</translation>
    </message>
    <message>
        <source>cannot tell the kind of file from &quot;%1&quot;: name it .pdf, .svg or .png, or give --format</source>
        <translation>no se reconoce el tipo de archivo por &quot;%1&quot;: llámelo .pdf, .svg o .png, o dé --format</translation>
    </message>
    <message>
        <source>--pages &quot;%1&quot;: accepts a whole number from 1 to %2</source>
        <translation>--pages &quot;%1&quot;: acepta un número entero de 1 a %2</translation>
    </message>
    <message>
        <source>--pages %1: only a PDF has more than one page</source>
        <translation>--pages %1: solo un PDF tiene más de una página</translation>
    </message>
    <message>
        <source>--dpi &quot;%1&quot;: accepts a whole number from %2 to %3</source>
        <translation>--dpi &quot;%1&quot;: acepta un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>--dpi %1: only a PNG image has a resolution</source>
        <translation>--dpi %1: solo una imagen PNG tiene resolución</translation>
    </message>
    <message>
        <source>the stored staff style (System) could not be read: the single five-line stave is used</source>
        <translation>no se pudo leer el estilo de pentagrama guardado (System): se usa el pentagrama sencillo de cinco líneas</translation>
    </message>
    <message>
        <source>the stored %1 could not be read: its default is used</source>
        <translation>no se pudo leer el valor guardado %1: se usa su valor por omisión</translation>
    </message>
    <message>
        <source>the stored %1 &quot;%2&quot; is outside what the dialogs accept: %3 is used</source>
        <translation>el valor guardado %1 &quot;%2&quot; está fuera de lo que aceptan los diálogos: se usa %3</translation>
    </message>
    <message>
        <source>the stored staff style lets staves run into one another: they are drawn at the nearest spacing that keeps them apart</source>
        <translation>el estilo de pentagrama guardado hace que los pentagramas se monten: se dibujan al espacio más cercano que los separa</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Usage: korvel-export [OPTION]... OUTPUT</source>
        <translation>Uso: korvel-export [OPCIÓN]... SALIDA</translation>
    </message>
    <message>
        <source>Writes blank manuscript paper, the design the Korvel desktop program keeps, as a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg, .png). OUTPUT - writes to standard output, with --format.</source>
        <translation>Escribe papel pautado en blanco, el diseño que guarda el programa Korvel, como archivo PDF, SVG o PNG según la extensión de SALIDA (.pdf, .svg, .png). SALIDA - escribe en la salida estándar, con --format.</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>the kind of file, for - or to confirm the extension</source>
        <translation>el tipo de archivo, para - o para confirmar la extensión</translation>
    </message>
    <message>
        <source>--paper PAPER</source>
        <translation>--paper PAPEL</translation>
    </message>
    <message>
        <source>a paper name (A4, Letter, Legal, A3, A5, B5, ...), or a width and height with a unit, mm, cm or in, such as &quot;210mm x 297mm&quot; or &quot;8.5 x 11 in&quot; (a bare pair only with --unit), or px for the pixels of a PNG image at --dpi, such as &quot;1404x1872px&quot;, or a tablet&apos;s or e-paper notebook&apos;s screen (reMarkable2, KindleScribe, iPadPro12.9), portrait; without it, the default printer&apos;s paper, else the system&apos;s (PAPERSIZE, the papersize file, LC_PAPER)</source>
        <translation>un nombre de papel (A4, Letter, Legal, A3, A5, B5, ...), o un ancho y un alto con una unidad, mm, cm o in, como &quot;210mm x 297mm&quot; o &quot;8.5 x 11 in&quot; (un par sin unidad solo con --unit), o px para los píxeles de una imagen PNG a --dpi, como &quot;1404x1872px&quot;, o la pantalla de una tableta o de un cuaderno de tinta electrónica (reMarkable2, KindleScribe, iPadPro12.9), en vertical; sin ella, el papel de la impresora predeterminada, si no el del sistema (PAPERSIZE, el archivo papersize, LC_PAPER)</translation>
    </message>
    <message>
        <source>the paper on its side, the longer edge across</source>
        <translation>el papel apaisado, el lado más largo a lo ancho</translation>
    </message>
    <message>
        <source>the printer&apos;s calibration page on the paper in place of the design: rulers across and down, a mark 20 mm inside each edge, what to measure</source>
        <translation>la página de calibración de la impresora en el papel en lugar del diseño: reglas a lo ancho y a lo alto, una marca a 20 mm de cada borde, qué medir</translation>
    </message>
    <message>
        <source>--pages N</source>
        <translation>--pages N</translation>
    </message>
    <message>
        <source>a PDF of N pages (1 to 1000; default 1), the same but for their numbers and a first page&apos;s title</source>
        <translation>un PDF de N páginas (1 a 1000; por omisión 1), iguales salvo sus números y el título de una primera página</translation>
    </message>
    <message>
        <source>--dpi N</source>
        <translation>--dpi N</translation>
    </message>
    <message>
        <source>the resolution of a PNG image (50 to 1200; default 300, or a device&apos;s own for its screen, which then has exactly its pixels); at most 200 megapixels</source>
        <translation>la resolución de una imagen PNG (50 a 1200; por omisión 300, o la propia de un dispositivo para su pantalla, que entonces tiene exactamente sus píxeles); como mucho 200 megapíxeles</translation>
    </message>
    <message>
        <source>--settings FILE</source>
        <translation>--settings ARCHIVO</translation>
    </message>
    <message>
        <source>Design (each overrides the stored design; lengths as the Manuscript Design dialog takes them, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, or a bare number in the unit of --unit; a comma is read as the decimal point, &quot;0,5 mm&quot;):</source>
        <translation>Diseño (cada opción sustituye el diseño guardado; longitudes como las toma el diálogo Diseño del papel pautado, &quot;12.5 mm&quot;, &quot;1.2 cm&quot;, &quot;0.5 in&quot;, o un número sin unidad en la unidad de --unit; una coma se lee como separador decimal, &quot;0,5 mm&quot;):</translation>
    </message>
    <message>
        <source>the unit of lengths given without one (default: the stored unit, but not for --paper)</source>
        <translation>la unidad de las longitudes dadas sin ella (por omisión: la unidad guardada, pero no para --paper)</translation>
    </message>
    <message>
        <source>--staves N</source>
        <translation>--staves N</translation>
    </message>
    <message>
        <source>the number of staves (of systems, for a system of several), 1 to 500</source>
        <translation>el número de pentagramas (de sistemas, para un sistema de varios), 1 a 500</translation>
    </message>
    <message>
        <source>--between-lines LENGTH</source>
        <translation>--between-lines LONGITUD</translation>
    </message>
    <message>
        <source>the space between the lines of a stave</source>
        <translation>el espacio entre las líneas de un pentagrama</translation>
    </message>
    <message>
        <source>--rastral N</source>
        <translation>--rastral N</translation>
    </message>
    <message>
        <source>the space between lines of a staff of rastral size N, 0 (9.2 mm high) to 8 (3.7 mm high): a quarter of the staff&apos;s height</source>
        <translation>el espacio entre líneas de un pentagrama de rastral N, 0 (9.2 mm de alto) a 8 (3.7 mm de alto): la cuarta parte de la altura del pentagrama</translation>
    </message>
    <message>
        <source>--between-staves LENGTH</source>
        <translation>--between-staves LONGITUD</translation>
    </message>
    <message>
        <source>the space between staves (between systems), measured as one of:</source>
        <translation>el espacio entre pentagramas (entre sistemas), medido de una de estas maneras:</translation>
    </message>
    <message>
        <source>from the bottom line of a stave to the top line of the next</source>
        <translation>de la línea inferior de un pentagrama a la superior del siguiente</translation>
    </message>
    <message>
        <source>from the top line of a stave to the top line of the next</source>
        <translation>de la línea superior de un pentagrama a la superior del siguiente</translation>
    </message>
    <message>
        <source>--line-width LENGTH</source>
        <translation>--line-width LONGITUD</translation>
    </message>
    <message>
        <source>the width of the lines</source>
        <translation>el grosor de las líneas</translation>
    </message>
    <message>
        <source>--margins LENGTH</source>
        <translation>--margins LONGITUD</translation>
    </message>
    <message>
        <source>all four margins, or four as LEFT,RIGHT,TOP,BOTTOM; with decimal commas, four as LEFT;RIGHT;TOP;BOTTOM (&quot;0,5;0,5;1,5;1,5&quot;), since a text with exactly three commas is four lengths</source>
        <translation>los cuatro márgenes, o cuatro como IZQUIERDA,DERECHA,ARRIBA,ABAJO; con comas decimales, cuatro como IZQUIERDA;DERECHA;ARRIBA;ABAJO (&quot;0,5;0,5;1,5;1,5&quot;), ya que un texto con exactamente tres comas son cuatro longitudes</translation>
    </message>
    <message>
        <source>--margin-left LENGTH, --margin-right LENGTH,</source>
        <translation>--margin-left LONGITUD, --margin-right LONGITUD,</translation>
    </message>
    <message>
        <source>--margin-top LENGTH, --margin-bottom LENGTH</source>
        <translation>--margin-top LONGITUD, --margin-bottom LONGITUD</translation>
    </message>
    <message>
        <source>one margin</source>
        <translation>un margen</translation>
    </message>
    <message>
        <source>the space between staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>el espacio entre pentagramas que llena la página (Rellenar la página del diálogo)</translation>
    </message>
    <message>
        <source>the number of staves that fills the page (the dialog&apos;s Fill page)</source>
        <translation>el número de pentagramas que llena la página (Rellenar la página del diálogo)</translation>
    </message>
    <message>
        <source>Both are worked out after every other design option, and count systems.</source>
        <translation>Ambos se calculan después de todas las demás opciones del diseño y cuentan sistemas.</translation>
    </message>
    <message>
        <source>Staff style (the staves of one system, top to bottom):</source>
        <translation>Estilo de pentagrama (los pentagramas de un sistema, de arriba abajo):</translation>
    </message>
    <message>
        <source>--preset NAME</source>
        <translation>--preset NOMBRE</translation>
    </message>
    <message>
        <source>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab or single (one five-line stave); the options after it change it (systems standing closer get a quarter more room between them than inside, unless --between-staves is given)</source>
        <translation>piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, percussion, bass-notation-tab o single (un pentagrama de cinco líneas); las opciones que siguen lo cambian (los sistemas más juntos reciben una cuarta parte más de espacio entre ellos que dentro, salvo con --between-staves)</translation>
    </message>
    <message>
        <source>--system SYSTEM</source>
        <translation>--system SISTEMA</translation>
    </message>
    <message>
        <source>the staves&apos; line counts joined by +, t after a tablature stave: 5+6t is a staff over a six-line tablature stave; 1 to 4 staves of 1 to 9 lines; a smaller stave&apos;s size after a colon, 0.5 to 1 (5:0.75); a group with a brace or a bracket of its own in {} or []: 5+{5+5} is a voice over a piano, [5+5]+{5+5} two voices over a piano</source>
        <translation>el número de líneas de los pentagramas unido por +, t tras un pentagrama de tablatura: 5+6t es un pentagrama sobre una tablatura de seis líneas; 1 a 4 pentagramas de 1 a 9 líneas; el tamaño de un pentagrama menor tras dos puntos, 0.5 a 1 (5:0.75); un grupo con su propia llave o corchete entre {} o []: 5+{5+5} es una voz sobre un piano, [5+5]+{5+5} dos voces sobre un piano</translation>
    </message>
    <message>
        <source>--system-space LENGTH</source>
        <translation>--system-space LONGITUD</translation>
    </message>
    <message>
        <source>the space between the staves of a system, measured as the space between staves is</source>
        <translation>el espacio entre los pentagramas de un sistema, medido como el espacio entre pentagramas</translation>
    </message>
    <message>
        <source>--bars N</source>
        <translation>--bars N</translation>
    </message>
    <message>
        <source>the bars ruled across each system, 0 (none) to 64</source>
        <translation>los compases trazados en cada sistema, 0 (ninguno) a 64</translation>
    </message>
    <message>
        <source>how the staves of a system are joined: a system line, and a brace or a bracket left of it (a system with groups: line or none)</source>
        <translation>cómo se unen los pentagramas de un sistema: una línea de sistema, y una llave o un corchete a su izquierda (un sistema con grupos: line o none)</translation>
    </message>
    <message>
        <source>--brace-staves A-B</source>
        <translation>--brace-staves A-B</translation>
    </message>
    <message>
        <source>the staves the brace holds, counted from 1 at the top, such as 1-2 (default: every stave)</source>
        <translation>los pentagramas que abarca la llave, contados desde 1 arriba, como 1-2 (por omisión: todos)</translation>
    </message>
    <message>
        <source>how the bar lines cross the staves: as the join has them (through the staves a brace holds, every other stave on its own), through the whole system, through each stave on its own, or only between the staves</source>
        <translation>cómo cruzan las barras de compás los pentagramas: como las tiene la unión (a través de los pentagramas de una llave, cada otro por sí solo), a través de todo el sistema, a través de cada pentagrama por sí solo, o solo entre los pentagramas</translation>
    </message>
    <message>
        <source>--bar-line-width LENGTH</source>
        <translation>--bar-line-width LONGITUD</translation>
    </message>
    <message>
        <source>the width of the bar lines and the system line; 0 (the default) is the lines&apos; width times 16/13</source>
        <translation>el grosor de las barras de compás y de la línea de sistema; 0 (por omisión) es el grosor de las líneas por 16/13</translation>
    </message>
    <message>
        <source>--tab-spacing RATIO</source>
        <translation>--tab-spacing PROPORCIÓN</translation>
    </message>
    <message>
        <source>a tablature stave&apos;s line spacing as a ratio of the space between lines, 0.5 to 4 (default 1.5)</source>
        <translation>el espacio entre líneas de una tablatura como proporción del espacio entre líneas, 0.5 a 4 (por omisión 1.5)</translation>
    </message>
    <message>
        <source>--clefs CLEFS</source>
        <translation>--clefs CLAVES</translation>
    </message>
    <message>
        <source>the clef at the start of each stave, top to bottom, joined by +: none, treble, bass, alto, tenor, treble8, bass8 (an 8 below: an octave lower) or percussion, such as treble+bass; none for all</source>
        <translation>la clave al principio de cada pentagrama, de arriba abajo, unidas por +: none, treble, bass, alto, tenor, treble8, bass8 (un 8 debajo: una octava más baja) o percussion, como treble+bass; none para todos</translation>
    </message>
    <message>
        <source>clefs on every system (the default) or on the first of each page only</source>
        <translation>claves en cada sistema (por omisión) o solo en el primero de cada página</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>--staff-colour COLOUR</source>
        <translation>--staff-colour COLOR</translation>
    </message>
    <message>
        <source>the colour of the staff lines: #rrggbb (six hexadecimal digits), black (the default) or grey</source>
        <translation>el color de las líneas del pentagrama: #rrggbb (seis cifras hexadecimales), black (por omisión) o grey</translation>
    </message>
    <message>
        <source>--mark-colour COLOUR</source>
        <translation>--mark-colour COLOR</translation>
    </message>
    <message>
        <source>the colour of every other mark: bar lines, the system line, brace, bracket and TAB (--staff-color and --mark-color too)</source>
        <translation>el color de todas las demás marcas: barras de compás, línea de sistema, llave, corchete y TAB (también --staff-color y --mark-color)</translation>
    </message>
    <message>
        <source>Page texts (each comes out of the room the staves have; texts are drawn as typed, in letters of their own outline, and refused when they hold a control character or do not fit their line):</source>
        <translation>Textos de página (cada uno ocupa espacio de los pentagramas; los textos se dibujan tal como se escriben, en letras de su propio contorno, y se rechazan si tienen un carácter de control o no caben en su línea):</translation>
    </message>
    <message>
        <source>--title TEXT</source>
        <translation>--title TEXTO</translation>
    </message>
    <message>
        <source>a title at the top of the page, centred; &quot;&quot; for a line to write the title on (on every page unless --title-on says otherwise)</source>
        <translation>un título arriba en la página, centrado; &quot;&quot; para una línea donde escribir el título (en cada página, salvo que --title-on diga otra cosa)</translation>
    </message>
    <message>
        <source>the title on the first page of a pad only, on every page, or on none</source>
        <translation>el título solo en la primera página de un bloc, en cada página, o en ninguna</translation>
    </message>
    <message>
        <source>a &quot;Name&quot; and a &quot;Date&quot; line under the title</source>
        <translation>una línea «Nombre» y una línea «Fecha» bajo el título</translation>
    </message>
    <message>
        <source>a lyric line under each stave, under the last stave of each system, or none</source>
        <translation>una línea de letra bajo cada pentagrama, bajo el último pentagrama de cada sistema, o ninguna</translation>
    </message>
    <message>
        <source>--lyric-distance LENGTH</source>
        <translation>--lyric-distance LONGITUD</translation>
    </message>
    <message>
        <source>from a stave&apos;s bottom line down to its lyric line, 1 mm to 50 mm (default 8 mm)</source>
        <translation>de la línea inferior de un pentagrama hasta su línea de letra, 1 mm a 50 mm (por omisión 8 mm)</translation>
    </message>
    <message>
        <source>--footer TEXT</source>
        <translation>--footer TEXTO</translation>
    </message>
    <message>
        <source>a line of text at the bottom of the page (a school&apos;s name, a copyright)</source>
        <translation>una línea de texto abajo en la página (el nombre de una escuela, un copyright)</translation>
    </message>
    <message>
        <source>the page&apos;s number at the bottom right: &quot;3&quot;, or &quot;3 / 20&quot; on a pad of --pages 20</source>
        <translation>el número de la página abajo a la derecha: &quot;3&quot;, o &quot;3 / 20&quot; en un bloc de --pages 20</translation>
    </message>
    <message>
        <source>A preset&apos;s room inside its systems is six line spaces of the final design, whatever option changes the line spacing or the way of measuring after it, unless --system-space comes after it. Staves or systems that would run into one another are refused, with the least space that keeps them apart.</source>
        <translation>El espacio dentro de los sistemas de una plantilla es de seis espacios entre líneas del diseño final, sea cual sea la opción que cambie después el espacio entre líneas o la forma de medir, salvo que --system-space venga después. Los pentagramas o sistemas que se montarían unos sobre otros se rechazan, con el menor espacio que los separa.</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>-V, --version</source>
        <translation>-V, --version</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>OUTPUT is written only over a regular file or a new one (a symbolic link is followed), and only once it is whole; a folder, device, FIFO or socket is refused.</source>
        <translation>SALIDA solo se escribe sobre un archivo normal o uno nuevo (se sigue un enlace simbólico), y solo cuando está completa; una carpeta, un dispositivo, una FIFO o un socket se rechaza.</translation>
    </message>
    <message>
        <source>Exit status: 0 written; 1 the file could not be written; 2 the command line was wrong (nothing is written then).</source>
        <translation>Estado de salida: 0 escrito; 1 no se pudo escribir el archivo; 2 la línea de órdenes era errónea (entonces no se escribe nada).</translation>
    </message>
    <message>
        <source>read the design and the unit from FILE instead of the program&apos;s settings file (a settings file or a design file)</source>
        <translation>leer el diseño y la unidad de ARCHIVO en lugar del archivo de configuración del programa (un archivo de configuración o un archivo de diseño)</translation>
    </message>
    <message>
        <source>--design FILE</source>
        <translation>--design ARCHIVO</translation>
    </message>
    <message>
        <source>read the design from the design file FILE (a .korvel file, as the desktop program&apos;s Save design writes it), the unit still from the settings file</source>
        <translation>leer el diseño del archivo de diseño ARCHIVO (un archivo .korvel, como lo escribe «Guardar diseño» del programa de escritorio), la unidad aún del archivo de configuración</translation>
    </message>
    <message>
        <source>--save-design FILE</source>
        <translation>--save-design ARCHIVO</translation>
    </message>
    <message>
        <source>save the design, with every design option applied, as the design file FILE (OUTPUT may then be left out); a file there that is not a design is kept</source>
        <translation>guardar el diseño, con todas las opciones de diseño aplicadas, como el archivo de diseño ARCHIVO (SALIDA puede faltar entonces); un archivo que ya esté allí y no sea un diseño se conserva</translation>
    </message>
</context>
</TS>
