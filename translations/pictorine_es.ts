<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cli</name>
    <message>
        <source>unknown operation %1</source>
        <translation>operación desconocida %1</translation>
    </message>
    <message>
        <source>operation %1: write it %2</source>
        <translation>operación %1: escríbala como %2</translation>
    </message>
    <message>
        <source>operation %1: %2</source>
        <translation>operación %1: %2</translation>
    </message>
    <message>
        <source>--op needs a value</source>
        <translation>--op necesita un valor</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 no admite %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no lleva ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>la entrada estándar (-) solo puede leerse una vez</translation>
    </message>
    <message>
        <source>writing %1 would replace its INPUT %2; give --in-place to allow it</source>
        <translation>escribir %1 reemplazaría su ENTRADA %2; indique --in-place para permitirlo</translation>
    </message>
    <message>
        <source>info needs a FILE</source>
        <translation>info necesita un ARCHIVO</translation>
    </message>
    <message>
        <source>convert --output-dir needs an INPUT</source>
        <translation>convert --output-dir necesita una ENTRADA</translation>
    </message>
    <message>
        <source>convert --output-dir needs --format</source>
        <translation>convert --output-dir necesita --format</translation>
    </message>
    <message>
        <source>convert --output-dir cannot name a result read from standard input (-)</source>
        <translation>convert --output-dir no puede dar nombre a un resultado leído de la entrada estándar (-)</translation>
    </message>
    <message>
        <source>two INPUTs would both be written to %1</source>
        <translation>dos ENTRADAS se escribirían ambas en %1</translation>
    </message>
    <message>
        <source>convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR</source>
        <translation>convert necesita ENTRADA y SALIDA, o ENTRADA... y --output-dir CARPETA</translation>
    </message>
    <message>
        <source>--jobs needs INPUT... and --output-dir DIR</source>
        <translation>--jobs necesita ENTRADA... y --output-dir CARPETA</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format</source>
        <translation>escribir en la salida estándar (-) necesita --format</translation>
    </message>
    <message>
        <source>cannot tell the format from %1: give --format</source>
        <translation>no se puede deducir el formato de %1: indique --format</translation>
    </message>
    <message>
        <source>rotation-series needs INPUT, OUTPUT.bmp and --step</source>
        <translation>rotation-series necesita ENTRADA, SALIDA.bmp y --step</translation>
    </message>
    <message>
        <source>rotation-series writes files, not standard output (-)</source>
        <translation>rotation-series escribe archivos, no en la salida estándar (-)</translation>
    </message>
    <message>
        <source>no subcommand given</source>
        <translation>no se ha indicado ningún subcomando</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>subcomando desconocido %1</translation>
    </message>
    <message>
        <source>, %1 frame</source>
        <translation>, %1 fotograma</translation>
    </message>
    <message>
        <source>, %1 frames</source>
        <translation>, %1 fotogramas</translation>
    </message>
    <message>
        <source>, %1 icon</source>
        <translation>, %1 icono</translation>
    </message>
    <message>
        <source>, %1 icons</source>
        <translation>, %1 iconos</translation>
    </message>
    <message>
        <source>Try &apos;pictorine-cli --help&apos;.</source>
        <translation>Pruebe «pictorine-cli --help».</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS takes a whole number from 1 to 1024</source>
        <translation>PICTORINE_THREADS admite un número entero de 1 a 1024</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to 1024</source>
        <translation>%1 admite un número entero de 1 a 1024</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>formato desconocido %1</translation>
    </message>
    <message>
        <source>--quality takes a number from 0 to 100</source>
        <translation>--quality admite un número de 0 a 100</translation>
    </message>
    <message>
        <source>--sampling takes 4:1:1 or 4:4:4</source>
        <translation>--sampling admite 4:1:1 o 4:4:4</translation>
    </message>
    <message>
        <source>--background takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--background admite un color RRGGBB, RRGGBBAA o transparent</translation>
    </message>
    <message>
        <source>--hotspot takes X,Y with each from 0 to 255</source>
        <translation>--hotspot admite X,Y, cada uno de 0 a 255</translation>
    </message>
    <message>
        <source>--fill takes a colour RRGGBB, RRGGBBAA or transparent, or top-left</source>
        <translation>--fill admite un color RRGGBB, RRGGBBAA o transparent, o top-left</translation>
    </message>
    <message>
        <source>--output-dir takes a folder</source>
        <translation>--output-dir admite una carpeta</translation>
    </message>
    <message>
        <source>--step takes a whole number of degrees, not 0</source>
        <translation>--step admite un número entero de grados distinto de 0</translation>
    </message>
    <message>
        <source>--foreground takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--foreground admite un color RRGGBB, RRGGBBAA o transparent</translation>
    </message>
    <message>
        <source>--line-width takes a number from 1 to 5</source>
        <translation>--line-width admite un número de 1 a 5</translation>
    </message>
    <message>
        <source>--brush-size takes 1, 3, 5, 7 or 9</source>
        <translation>--brush-size admite 1, 3, 5, 7 o 9</translation>
    </message>
    <message>
        <source>--eraser-size takes 4, 6, 8 or 10</source>
        <translation>--eraser-size admite 4, 6, 8 o 10</translation>
    </message>
    <message>
        <source>--delay takes a number of hundredths from 1 to 65535, not %1</source>
        <translation>--delay admite un número de centésimas de 1 a 65535, no %1</translation>
    </message>
    <message>
        <source>--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, not %1</source>
        <translation>--rate admite un número entero de sesentavos de -2147483648 a 2147483647 distinto de 0, no %1</translation>
    </message>
    <message>
        <source>%1 needs OUT and at least two input files</source>
        <translation>%1 necesita SALIDA y al menos dos archivos de entrada</translation>
    </message>
    <message>
        <source>%1 reads its inputs from files, not standard input (-)</source>
        <translation>%1 lee sus entradas de archivos, no de la entrada estándar (-)</translation>
    </message>
    <message>
        <source>animated-gif needs --delay</source>
        <translation>animated-gif necesita --delay</translation>
    </message>
    <message>
        <source>animated-cursor needs --rate</source>
        <translation>animated-cursor necesita --rate</translation>
    </message>
    <message>
        <source>adjust takes NAME:VALUE pairs (brightness, red, green, blue, contrast, saturation, hue, gamma), not %1</source>
        <translation>adjust admite pares NOMBRE:VALOR (brightness, red, green, blue, contrast, saturation, hue, gamma), no %1</translation>
    </message>
    <message>
        <source>the angle is not a number of degrees</source>
        <translation>el ángulo no es un número de grados</translation>
    </message>
    <message>
        <source>the size is not WIDTHxHEIGHT, for example 640x480</source>
        <translation>el tamaño no es ANCHOxALTO, por ejemplo 640x480</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Icono %1 de %2</translation>
    </message>
    <message>
        <source>Cursor %1 of %2</source>
        <translation>Cursor %1 de %2</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Cursor animado</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Oscillate</source>
        <translation>Oscilar</translation>
    </message>
    <message>
        <source>Rate X 1/60 Second</source>
        <translation>Velocidad × 1/60 segundo</translation>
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
        <source>Animated GIF Settings</source>
        <translation>Opciones de GIF animado</translation>
    </message>
    <message>
        <source>Speed in hundredths of second</source>
        <translation>Velocidad en 1/100 s</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Icons/Cursors/GIFs</source>
        <translation>Iconos/cursores/GIF</translation>
    </message>
    <message>
        <source>Select Number of Files</source>
        <translation>Elegir el número de archivos</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Opciones de GIF</translation>
    </message>
    <message>
        <source>InterLace</source>
        <translation>Entrelazado</translation>
    </message>
    <message>
        <source>JPEG Settings</source>
        <translation>Opciones de JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>SubSampling</source>
        <translation>Submuestreo</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Rotate Bitmaps</source>
        <translation>Girar imágenes</translation>
    </message>
    <message>
        <source>Set Step Size in  Degrees</source>
        <translation>Paso en grados</translation>
    </message>
    <message>
        <source>Resize Bitmap</source>
        <translation>Cambiar tamaño de imagen</translation>
    </message>
    <message>
        <source>Current Bitmap Size</source>
        <translation>Tamaño actual de la imagen</translation>
    </message>
    <message>
        <source>New Bitmap Size</source>
        <translation>Nuevo tamaño de la imagen</translation>
    </message>
    <message>
        <source>%1  x  %2  pixels</source>
        <translation>%1  ×  %2  píxeles</translation>
    </message>
    <message>
        <source>Rotate Bitmap</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>Angle (-360.0 - 360.0)</source>
        <translation>Ángulo (-360.0 a 360.0)</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Use Top Left Corner Color</source>
        <translation>Color esquina sup. izq.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copiar a</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Paste From</source>
        <translation>Pegar desde</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Icon Library</source>
        <translation>Biblioteca de iconos</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Cursor animado</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa de bits</translation>
    </message>
    <message>
        <source>All Supported Files</source>
        <translation>Todos los archivos compatibles</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Iconos y cursores</translation>
    </message>
    <message>
        <source>Bitmap 32bpp</source>
        <translation>Mapa de bits de 32 bits/píxel</translation>
    </message>
    <message>
        <source>Bitmap 24bpp</source>
        <translation>Mapa de bits de 24 bits/píxel</translation>
    </message>
    <message>
        <source>Bitmap 8bpp</source>
        <translation>Mapa de bits de 8 bits/píxel</translation>
    </message>
    <message>
        <source>Bitmap 4bpp</source>
        <translation>Mapa de bits de 4 bits/píxel</translation>
    </message>
    <message>
        <source>Bitmap MonoChrome</source>
        <translation>Mapa de bits monocromo</translation>
    </message>
    <message>
        <source>Cursor TrueColor</source>
        <translation>Cursor color verdadero</translation>
    </message>
    <message>
        <source>Cursor 256 Color</source>
        <translation>Cursor 256 colores</translation>
    </message>
    <message>
        <source>Cursor 16 Color</source>
        <translation>Cursor 16 colores</translation>
    </message>
    <message>
        <source>Cursor MonoChrome</source>
        <translation>Cursor monocromo</translation>
    </message>
    <message>
        <source>Icon TrueColor</source>
        <translation>Icono color verdadero</translation>
    </message>
    <message>
        <source>Icon 256 Color</source>
        <translation>Icono 256 colores</translation>
    </message>
    <message>
        <source>Icon 16 Color</source>
        <translation>Icono 16 colores</translation>
    </message>
    <message>
        <source>Icon MonoChrome</source>
        <translation>Icono monocromo</translation>
    </message>
    <message>
        <source>WebP Lossless</source>
        <translation>WebP sin pérdida</translation>
    </message>
    <message>
        <source>TIFF Uncompressed</source>
        <translation>TIFF sin comprimir</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Animated &amp;GIF</source>
        <translation>GIF a&amp;nimado</translation>
    </message>
    <message>
        <source>Animated &amp;Cursor</source>
        <translation>C&amp;ursor animado</translation>
    </message>
    <message>
        <source>&amp;Icon Library</source>
        <translation>&amp;Biblioteca de iconos</translation>
    </message>
    <message>
        <source>&amp;Multiple Image Icon</source>
        <translation>&amp;Icono de varias imágenes</translation>
    </message>
    <message>
        <source>Multiple &amp;Rotation</source>
        <translation>Rotación &amp;múltiple</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Borrar selección</translation>
    </message>
    <message>
        <source>Cr&amp;op</source>
        <translation>Rec&amp;ortar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Cop&amp;y To</source>
        <translation>Copi&amp;ar a</translation>
    </message>
    <message>
        <source>Paste &amp;From</source>
        <translation>Pegar desd&amp;e</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Girar &amp;90°</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Girar &amp;180°</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Girar &amp;270°</translation>
    </message>
    <message>
        <source>&amp;Rotate Custom</source>
        <translation>&amp;Girar libremente</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>Cambiar &amp;tamaño</translation>
    </message>
    <message>
        <source>&amp;Special Effects</source>
        <translation>&amp;Efectos especiales</translation>
    </message>
    <message>
        <source>&amp;Edge Detection</source>
        <translation>&amp;Detección de bordes</translation>
    </message>
    <message>
        <source>Edge &amp;Detection Colorized</source>
        <translation>Detección de bordes &amp;coloreada</translation>
    </message>
    <message>
        <source>E&amp;mboss</source>
        <translation>&amp;Relieve</translation>
    </message>
    <message>
        <source>Em&amp;boss Colorized</source>
        <translation>Relieve c&amp;oloreado</translation>
    </message>
    <message>
        <source>&amp;GreyScale Average</source>
        <translation>Escala de &amp;grises (media)</translation>
    </message>
    <message>
        <source>GreyScale &amp;YUV</source>
        <translation>Escala de grises (&amp;YUV)</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>&amp;Negativo</translation>
    </message>
    <message>
        <source>Color &amp;Adjustment</source>
        <translation>&amp;Ajuste de color</translation>
    </message>
    <message>
        <source>Color S&amp;witch</source>
        <translation>&amp;Intercambio de colores</translation>
    </message>
    <message>
        <source>&amp;RGB -&gt; RBG</source>
        <translation>&amp;RGB -&gt; RBG</translation>
    </message>
    <message>
        <source>R&amp;GB -&gt; GRB</source>
        <translation>R&amp;GB -&gt; GRB</translation>
    </message>
    <message>
        <source>RG&amp;B -&gt; GBR</source>
        <translation>RG&amp;B -&gt; GBR</translation>
    </message>
    <message>
        <source>RGB &amp;-&gt; BGR</source>
        <translation>RGB &amp;-&gt; BGR</translation>
    </message>
    <message>
        <source>RGB -&amp;&gt; BRG</source>
        <translation>RGB -&amp;&gt; BRG</translation>
    </message>
    <message>
        <source>A&amp;ttributes</source>
        <translation>Atri&amp;butos</translation>
    </message>
    <message>
        <source>C&amp;lear Image</source>
        <translation>&amp;Limpiar imagen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>12.5%</source>
        <translation>12,5 %</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25 %</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;400%</source>
        <translation>&amp;400 %</translation>
    </message>
    <message>
        <source>&amp;800%</source>
        <translation>&amp;800 %</translation>
    </message>
    <message>
        <source>Fit to &amp;Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated GIF.</source>
        <translation>Pictorine no puede usar %1 en el GIF animado.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon.</source>
        <translation>Pictorine no puede usar %1 en el icono.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon library.</source>
        <translation>Pictorine no puede usar %1 en la biblioteca de iconos.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated cursor.</source>
        <translation>Pictorine no puede usar %1 en el cursor animado.</translation>
    </message>
    <message>
        <source>Pictorine cannot save %1.</source>
        <translation>Pictorine no puede guardar %1.</translation>
    </message>
    <message>
        <source>The width and the height must be positive whole numbers.</source>
        <translation>El ancho y el alto deben ser números enteros positivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle. Type a number of degrees such as 30 or -12.5, without blanks or an exponent.</source>
        <translation>«%1» no es un ángulo. Escriba un número de grados como 30 o -12.5, sin espacios ni exponente.</translation>
    </message>
    <message>
        <source>Pictorine cannot save these files of the series:</source>
        <translation>Pictorine no puede guardar estos archivos de la serie:</translation>
    </message>
    <message>
        <source>Pictorine cannot open %1.</source>
        <translation>Pictorine no puede abrir %1.</translation>
    </message>
    <message>
        <source>The image has changed. Save the changes?</source>
        <translation>La imagen ha cambiado. ¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Pictorine opened %1, but the file is damaged or incomplete.

Parts of the picture may be missing.</source>
        <translation>Pictorine ha abierto %1, pero el archivo está dañado o incompleto.

Puede que falten partes de la imagen.</translation>
    </message>
    <message>
        <source>The picture&apos;s transparency is replaced by the background colour.</source>
        <translation>La transparencia de la imagen se sustituye por el color de fondo.</translation>
    </message>
    <message>
        <source>The file is no longer there, and leaves the recent pictures</source>
        <translation>El archivo ya no existe y se quita de las imágenes recientes</translation>
    </message>
    <message>
        <source>Pictorine was closed without saving %1. Restore the unsaved picture?</source>
        <translation>Pictorine se cerró sin guardar %1. ¿Restaurar la imagen sin guardar?</translation>
    </message>
    <message>
        <source>The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.</source>
        <translation>El archivo no es una imagen BMP, GIF, JPEG, PNG, WebP, TIFF, ICO o CUR.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MB, the most Pictorine pastes.</source>
        <translation>La imagen del portapapeles ocupa más de %1 MB, lo máximo que pega Pictorine.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer.</source>
        <translation>El programa que tiene el portapapeles no ha respondido.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard stopped sending its picture.</source>
        <translation>El programa que tiene el portapapeles ha dejado de enviar su imagen.</translation>
    </message>
    <message>
        <source>The paste was cancelled.</source>
        <translation>Se ha cancelado el pegado.</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>No hay memoria suficiente para terminar esta orden.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Writing %1</source>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegando</translation>
    </message>
    <message>
        <source>Pasting %1</source>
        <translation>Pegando %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Wrote %1: %2 frames, %3 bytes</source>
        <translation>%1 escrito: %2 fotogramas, %3 bytes</translation>
    </message>
    <message>
        <source>Wrote %1: %2 icons, %3 bytes</source>
        <translation>%1 escrito: %2 iconos, %3 bytes</translation>
    </message>
    <message>
        <source>Wrote %1: %2 cursors, %3 bytes</source>
        <translation>%1 escrito: %2 cursores, %3 bytes</translation>
    </message>
    <message>
        <source>A composition takes at least 2 files</source>
        <translation>Una composición necesita al menos 2 archivos</translation>
    </message>
    <message>
        <source>The zoom stays at 100 % while the text tool is in use</source>
        <translation>El zoom se queda en el 100 % mientras se usa la herramienta de texto</translation>
    </message>
    <message>
        <source>The text tool works at 100 % only</source>
        <translation>La herramienta de texto solo funciona al 100 %</translation>
    </message>
    <message>
        <source>Reading the clipboard: %1 MB so far. Esc cancels.</source>
        <translation>Leyendo el portapapeles: %1 MB por ahora. Esc cancela.</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Paint and convert pictures, icons and cursors.</source>
        <translation>Pintar y convertir imágenes, iconos y cursores.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>The picture to open: a path or a file:// URI.</source>
        <translation>La imagen que abrir: una ruta o un URI file://.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Try &apos;pictorine --help&apos;.</source>
        <translation>Pruebe «pictorine --help».</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no hay pantalla donde mostrar la ventana (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>No recent pictures</source>
        <translation>No hay imágenes recientes</translation>
    </message>
</context>
<context>
    <name>pict::ui::LongWorkPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: cancelling</source>
        <translation>%1: cancelando</translation>
    </message>
</context>
</TS>
