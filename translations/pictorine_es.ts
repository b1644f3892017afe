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
    <message>
        <source>The file is damaged or incomplete; give --allow-damaged to use what could be read</source>
        <translation>El archivo está dañado o incompleto; indique --allow-damaged para usar lo que se pudo leer</translation>
    </message>
    <message>
        <source>warning: The file is damaged or incomplete; parts of the picture may be missing</source>
        <translation>aviso: el archivo está dañado o incompleto; puede que falten partes de la imagen</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
    <message>
        <source>warning: The cursor&apos;s hot spot %1 lies off its %2 x %3 picture; it is saved at %4</source>
        <translation>aviso: el punto activo %1 del cursor queda fuera de su imagen de %2 × %3; se guarda en %4</translation>
    </message>
    <message>
        <source>warning: The picture&apos;s transparency is replaced by the background colour</source>
        <translation>aviso: la transparencia de la imagen se sustituye por el color de fondo</translation>
    </message>
    <message>
        <source>warning: writing %1 ignores %2</source>
        <translation>aviso: al escribir %1 se ignora %2</translation>
    </message>
    <message>
        <source>The output could not be written</source>
        <translation>No se pudo escribir la salida</translation>
    </message>
    <message>
        <source>--button takes left or right</source>
        <translation>--button admite left o right</translation>
    </message>
    <message>
        <source>--fill-style takes none, same or other</source>
        <translation>--fill-style admite none, same u other</translation>
    </message>
    <message>
        <source>--brush takes square, backslash or slash</source>
        <translation>--brush admite square, backslash o slash</translation>
    </message>
    <message>
        <source>--paste-mode takes opaque or transparent</source>
        <translation>--paste-mode admite opaque o transparent</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 admite %2</translation>
    </message>
    <message>
        <source>presses at %1,%2, outside the %3 x %4 picture</source>
        <translation>pulsa en %1,%2, fuera de la imagen de %3 × %4</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT, for example %1=10,10,40,20</source>
        <translation>%1 admite X,Y,ANCHO,ALTO, por ejemplo %1=10,10,40,20</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT reaching onto the %2 picture</source>
        <translation>%1 admite X,Y,ANCHO,ALTO que alcancen la imagen de %2</translation>
    </message>
    <message>
        <source>move needs a selection: give select=X,Y,W,H first</source>
        <translation>move necesita una selección: indique antes select=X,Y,An,Al</translation>
    </message>
    <message>
        <source>move takes DX,DY, for example move=10,-5</source>
        <translation>move admite DX,DY, por ejemplo move=10,-5</translation>
    </message>
    <message>
        <source>scale takes WIDTHxHEIGHT, for example scale=640x480</source>
        <translation>scale admite ANCHOxALTO, por ejemplo scale=640x480</translation>
    </message>
    <message>
        <source>scale needs a selection: give select=X,Y,W,H first</source>
        <translation>scale necesita una selección: indique antes select=X,Y,An,Al</translation>
    </message>
    <message>
        <source>canvas takes WIDTHxHEIGHT, for example canvas=640x480</source>
        <translation>canvas admite ANCHOxALTO, por ejemplo canvas=640x480</translation>
    </message>
    <message>
        <source>paste takes FILE,X,Y, for example paste=logo.png,10,10</source>
        <translation>paste admite ARCHIVO,X,Y, por ejemplo paste=logo.png,10,10</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source> (default %1)</source>
        <translation> (por omisión %1)</translation>
    </message>
    <message>
        <source>; applies to the operations after it</source>
        <translation>; se aplica a las operaciones siguientes</translation>
    </message>
    <message>
        <source>; %1 is one of %2</source>
        <translation>; %1 es uno de %2</translation>
    </message>
    <message>
        <source>Operations (--op OP, applied in order), as the menus group them:</source>
        <translation>Operaciones (--op OP, aplicadas en orden), agrupadas como en los menús:</translation>
    </message>
    <message>
        <source>Settings of every subcommand:</source>
        <translation>Opciones de todas las subórdenes:</translation>
    </message>
    <message>
        <source>Settings of %1:</source>
        <translation>Opciones de %1:</translation>
    </message>
    <message>
        <source>A FILE, INPUT or OUTPUT of - is standard input or standard output; writing to standard output needs --format.</source>
        <translation>Un FILE, INPUT u OUTPUT igual a - es la entrada o la salida estándar; escribir en la salida estándar necesita --format.</translation>
    </message>
    <message>
        <source>A file is written beside its target, with no name until it is whole where the file system allows, and then renamed over it: it is never left half-written, and a save that is killed leaves nothing behind. By default the save waits for the disk when it replaces an existing file, so that a crash of the system cannot lose the old contents with the new; --no-sync does not wait.</source>
        <translation>Un archivo se escribe junto a su destino, sin nombre hasta que está completo si el sistema de archivos lo permite, y luego se renombra sobre él: nunca queda a medio escribir, y un guardado interrumpido no deja nada. Por omisión, el guardado espera al disco cuando sustituye un archivo existente, para que un fallo del sistema no pierda el contenido antiguo con el nuevo; --no-sync no espera.</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS=N sets the thread limit as --threads does; --threads wins.</source>
        <translation>PICTORINE_THREADS=N fija el límite de hilos como --threads; --threads prevalece.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 1 when a file cannot be read, converted or written, with one line that names it; 2 for a usage error: a word or argument that is wrong, or a point outside the picture.</source>
        <translation>Estado de salida: 0 si todo va bien; 1 cuando un archivo no se puede leer, convertir o escribir, con una línea que lo nombra; 2 para un error de uso: una palabra o un argumento erróneos, o un punto fuera de la imagen.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Subórdenes:</translation>
    </message>
    <message>
        <source>print each picture&apos;s width, height, depth and kind, one line per FILE</source>
        <translation>mostrar ancho, alto, profundidad y tipo de cada imagen, una línea por FILE</translation>
    </message>
    <message>
        <source>read a picture, apply the operations in order and save it</source>
        <translation>leer una imagen, aplicar las operaciones en orden y guardarla</translation>
    </message>
    <message>
        <source>write INPUT turned by every multiple of DEGREES below 360 as OUTPUT000.bmp, ...</source>
        <translation>escribir INPUT girada por cada múltiplo de DEGREES por debajo de 360 como OUTPUT000.bmp, ...</translation>
    </message>
    <message>
        <source>join two or more pictures of any format info reads into one looping GIF with one palette</source>
        <translation>unir dos o más imágenes de cualquier formato que lea info en un GIF en bucle con una paleta</translation>
    </message>
    <message>
        <source>put every image of two or more ICON files into one icon</source>
        <translation>poner todas las imágenes de dos o más archivos ICON en un icono</translation>
    </message>
    <message>
        <source>put two or more ICON files into an NE icon library, each named after its file</source>
        <translation>poner dos o más archivos ICON en una biblioteca de iconos NE, cada uno con el nombre de su archivo</translation>
    </message>
    <message>
        <source>put two or more CURSOR files into one animated cursor, one frame each</source>
        <translation>poner dos o más archivos CURSOR en un cursor animado, un fotograma cada uno</translation>
    </message>
    <message>
        <source>one per core</source>
        <translation>uno por núcleo</translation>
    </message>
    <message>
        <source>use at most N threads in all; 1 starts no helper thread</source>
        <translation>usar como mucho N hilos en total; 1 no inicia ningún hilo auxiliar</translation>
    </message>
    <message>
        <source>show no progress on a terminal</source>
        <translation>no mostrar el progreso en un terminal</translation>
    </message>
    <message>
        <source>use what can be read of a damaged or incomplete picture, with a warning, instead of refusing it</source>
        <translation>usar lo que se pueda leer de una imagen dañada o incompleta, con un aviso, en lugar de rechazarla</translation>
    </message>
    <message>
        <source>do not wait for a replaced file to reach the disk, which by default a save does; the file is still never seen half-written</source>
        <translation>no esperar a que un archivo sustituido llegue al disco, como hace por omisión un guardado; el archivo nunca se ve a medio escribir</translation>
    </message>
    <message>
        <source>from OUTPUT&apos;s extension</source>
        <translation>según la extensión de OUTPUT</translation>
    </message>
    <message>
        <source>the file format to write</source>
        <translation>el formato de archivo que se escribe</translation>
    </message>
    <message>
        <source>write each INPUT&apos;s result as DIR/NAME.EXT, NAME being the input&apos;s</source>
        <translation>escribir el resultado de cada INPUT como DIR/NAME.EXT, siendo NAME el de la entrada</translation>
    </message>
    <message>
        <source>let a result replace the INPUT it was made from, which is refused otherwise</source>
        <translation>dejar que un resultado sustituya la INPUT de la que sale, lo que si no se rechaza</translation>
    </message>
    <message>
        <source>convert N files at once (no more than the thread limit), sharing the threads among them</source>
        <translation>convertir N archivos a la vez (no más que el límite de hilos), que se reparten los hilos</translation>
    </message>
    <message>
        <source>JPEG and WebP quality, 0 to 100</source>
        <translation>calidad JPEG y WebP, de 0 a 100</translation>
    </message>
    <message>
        <source>JPEG sampling, 4:1:1 or 4:4:4</source>
        <translation>submuestreo JPEG, 4:1:1 o 4:4:4</translation>
    </message>
    <message>
        <source>JPEG in greyscale</source>
        <translation>JPEG en escala de grises</translation>
    </message>
    <message>
        <source>interlaced GIF</source>
        <translation>GIF entrelazado</translation>
    </message>
    <message>
        <source>GIF with the background colour transparent</source>
        <translation>GIF con el color de fondo transparente</translation>
    </message>
    <message>
        <source>background colour: the GIF fill, the transparent colour of icon and cursor masks, the right button&apos;s colour and what clear and canvas= fill with</source>
        <translation>color de fondo: el relleno GIF, el color transparente de las máscaras de icono y cursor, el color del botón derecho y con lo que rellenan clear y canvas=</translation>
    </message>
    <message>
        <source>an INPUT cursor&apos;s own, else 0,0</source>
        <translation>el de un cursor INPUT, si no 0,0</translation>
    </message>
    <message>
        <source>cursor hot spot, each from 0 to 255</source>
        <translation>punto activo del cursor, cada uno de 0 a 255</translation>
    </message>
    <message>
        <source>the corners that rotate=ANGLE uncovers</source>
        <translation>las esquinas que deja al descubierto rotate=ANGLE</translation>
    </message>
    <message>
        <source>the drawing colour (palette entry 17)</source>
        <translation>el color de dibujo (entrada 17 de la paleta)</translation>
    </message>
    <message>
        <source>the mouse button the drawing operations press</source>
        <translation>el botón del ratón que pulsan las operaciones de dibujo</translation>
    </message>
    <message>
        <source>the line width of the drawing operations, 1 to 5</source>
        <translation>el grosor de línea de las operaciones de dibujo, de 1 a 5</translation>
    </message>
    <message>
        <source>the inside of rectangle=, rounded-rectangle=, ellipse= and polygon=</source>
        <translation>el interior de rectangle=, rounded-rectangle=, ellipse= y polygon=</translation>
    </message>
    <message>
        <source>the footprint of brush=</source>
        <translation>la huella de brush=</translation>
    </message>
    <message>
        <source>the size of brush=: 1, 3, 5, 7 or 9</source>
        <translation>el tamaño de brush=: 1, 3, 5, 7 o 9</translation>
    </message>
    <message>
        <source>the square of erase=: 4, 6, 8 or 10 pixels</source>
        <translation>el cuadrado de erase=: 4, 6, 8 o 10 píxeles</translation>
    </message>
    <message>
        <source>draw as with Shift held: lines at multiples of 45 degrees, square boxes</source>
        <translation>dibujar como con Mayús pulsada: líneas en múltiplos de 45 grados, recuadros cuadrados</translation>
    </message>
    <message>
        <source>how the floating selection pastes back</source>
        <translation>cómo se vuelve a pegar la selección flotante</translation>
    </message>
    <message>
        <source>the angle between two pictures, a whole number, not 0</source>
        <translation>el ángulo entre dos imágenes, un número entero, no 0</translation>
    </message>
    <message>
        <source>the time each frame shows, in hundredths of a second, 1 to 65535</source>
        <translation>el tiempo que se muestra cada fotograma, en centésimas de segundo, de 1 a 65535</translation>
    </message>
    <message>
        <source>the first frame&apos;s top-left colour is transparent</source>
        <translation>el color de arriba a la izquierda del primer fotograma es transparente</translation>
    </message>
    <message>
        <source>interlaced frames</source>
        <translation>fotogramas entrelazados</translation>
    </message>
    <message>
        <source>the time each step shows, in sixtieths of a second, -2147483648 to 2147483647 but not 0</source>
        <translation>el tiempo que se muestra cada paso, en sesentavos de segundo, de -2147483648 a 2147483647 salvo 0</translation>
    </message>
    <message>
        <source>run the frames forward, then back</source>
        <translation>pasar los fotogramas hacia delante y luego hacia atrás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>lift the rectangle into a floating selection</source>
        <translation>levantar el rectángulo en una selección flotante</translation>
    </message>
    <message>
        <source>drag the floating selection</source>
        <translation>arrastrar la selección flotante</translation>
    </message>
    <message>
        <source>resize the floating selection as its handles do, from its top-left</source>
        <translation>cambiar el tamaño de la selección flotante como sus tiradores, desde su esquina superior izquierda</translation>
    </message>
    <message>
        <source>paste the floating selection back (saving also does)</source>
        <translation>volver a pegar la selección flotante (guardar también lo hace)</translation>
    </message>
    <message>
        <source>select the rectangle, then Crop</source>
        <translation>seleccionar el rectángulo y luego Recortar</translation>
    </message>
    <message>
        <source>Paste From FILE, move it to X,Y and finish</source>
        <translation>Pegar desde FILE, moverlo a X,Y y terminar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Rotate 90 degrees clockwise</source>
        <translation>Girar 90 grados en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>Rotate 180 degrees</source>
        <translation>Girar 180 grados</translation>
    </message>
    <message>
        <source>Rotate 270 degrees clockwise</source>
        <translation>Girar 270 grados en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>Rotate Custom: turn clockwise by ANGLE degrees on a canvas that holds it (see --fill)</source>
        <translation>Girar libremente: girar ANGLE grados en el sentido de las agujas del reloj sobre un lienzo que la contenga (vea --fill)</translation>
    </message>
    <message>
        <source>Resize to W by H pixels</source>
        <translation>Cambiar el tamaño a W × H píxeles</translation>
    </message>
    <message>
        <source>Attributes: make the canvas W by H pixels</source>
        <translation>Atributos: dar al lienzo W × H píxeles</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Limpiar imagen</translation>
    </message>
    <message>
        <source>Special Effects</source>
        <translation>Efectos especiales</translation>
    </message>
    <message>
        <source>Edge Detection</source>
        <translation>Detección de bordes</translation>
    </message>
    <message>
        <source>Edge Detection Colorized</source>
        <translation>Detección de bordes coloreada</translation>
    </message>
    <message>
        <source>Emboss Colorized</source>
        <translation>Relieve coloreado</translation>
    </message>
    <message>
        <source>GreyScale Average</source>
        <translation>Escala de grises (media)</translation>
    </message>
    <message>
        <source>GreyScale YUV</source>
        <translation>Escala de grises (YUV)</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Color Adjustment; NAME is brightness, red, green, blue, contrast, saturation, hue or gamma</source>
        <translation>Ajuste de color; NAME es brightness, red, green, blue, contrast, saturation, hue o gamma</translation>
    </message>
    <message>
        <source>Color Switch</source>
        <translation>Intercambio de colores</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>drag a line from the first point to the second</source>
        <translation>trazar una línea del primer punto al segundo</translation>
    </message>
    <message>
        <source>drag a rectangle between the corners</source>
        <translation>trazar un rectángulo entre las esquinas</translation>
    </message>
    <message>
        <source>drag a rectangle with round corners between the corners</source>
        <translation>trazar un rectángulo de esquinas redondeadas entre las esquinas</translation>
    </message>
    <message>
        <source>drag an ellipse in the box of the corners</source>
        <translation>trazar una elipse en el recuadro de las esquinas</translation>
    </message>
    <message>
        <source>a closed polygon through the points, filled by the even-odd rule</source>
        <translation>un polígono cerrado por los puntos, relleno según la regla par-impar</translation>
    </message>
    <message>
        <source>a curve from P0 to P3, bent towards P1 and P2</source>
        <translation>una curva de P0 a P3, curvada hacia P1 y P2</translation>
    </message>
    <message>
        <source>fill the region of one colour around X,Y</source>
        <translation>rellenar la zona de un solo color alrededor de X,Y</translation>
    </message>
    <message>
        <source>a brush stroke through the points; one point paints one footprint</source>
        <translation>una pincelada por los puntos; un punto pinta una huella</translation>
    </message>
    <message>
        <source>erase through the points to the background colour; with --button right only the foreground colour&apos;s pixels</source>
        <translation>borrar por los puntos con el color de fondo; con --button right solo los píxeles del color de primer plano</translation>
    </message>
    <message>
        <source>pick the colour at X,Y for the current button</source>
        <translation>tomar el color de X,Y para el botón actual</translation>
    </message>
    <message>
        <source>the hot spot that a cursor format saves</source>
        <translation>el punto activo que guarda un formato de cursor</translation>
    </message>
    <message>
        <source>remove red eyes in the rectangle</source>
        <translation>quitar los ojos rojos del rectángulo</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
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
    <message>
        <source>The picture size %1 x %2 is not valid.</source>
        <translation>El tamaño de imagen %1 × %2 no es válido.</translation>
    </message>
    <message>
        <source>The picture size %1 x %2 is larger than Pictorine can hold (%3 pixels per side and %4 pixels in all).</source>
        <translation>El tamaño de imagen %1 × %2 supera lo que Pictorine puede contener (%3 píxeles por lado y %4 píxeles en total).</translation>
    </message>
    <message>
        <source>The animated cursor is damaged: a part of it lies past its end.</source>
        <translation>El cursor animado está dañado: una parte queda más allá de su final.</translation>
    </message>
    <message>
        <source>The file is not an animated cursor.</source>
        <translation>El archivo no es un cursor animado.</translation>
    </message>
    <message>
        <source>The animated cursor holds no frame.</source>
        <translation>El cursor animado no contiene ningún fotograma.</translation>
    </message>
    <message>
        <source>An animated cursor needs at least one frame.</source>
        <translation>Un cursor animado necesita al menos un fotograma.</translation>
    </message>
    <message>
        <source>An oscillating cursor needs at least two frames.</source>
        <translation>Un cursor oscilante necesita al menos dos fotogramas.</translation>
    </message>
    <message>
        <source>The animated cursor would be larger than 4 GiB.</source>
        <translation>El cursor animado ocuparía más de 4 GiB.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size, so it cannot be saved.</source>
        <translation>Los píxeles de la imagen no coinciden con su tamaño, por lo que no se puede guardar.</translation>
    </message>
    <message>
        <source>its colour masks are not valid</source>
        <translation>sus máscaras de color no son válidas</translation>
    </message>
    <message>
        <source>its header size %1 is unknown</source>
        <translation>su tamaño de cabecera %1 es desconocido</translation>
    </message>
    <message>
        <source>its width is negative</source>
        <translation>su ancho es negativo</translation>
    </message>
    <message>
        <source>OS/2 Huffman compression</source>
        <translation>la compresión Huffman de OS/2</translation>
    </message>
    <message>
        <source>OS/2 RLE24 compression</source>
        <translation>la compresión RLE24 de OS/2</translation>
    </message>
    <message>
        <source>embedded JPEG or PNG</source>
        <translation>JPEG o PNG incrustado</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 bits por píxel</translation>
    </message>
    <message>
        <source>its compression does not suit its pixel size</source>
        <translation>su compresión no corresponde a su tamaño de píxel</translation>
    </message>
    <message>
        <source>a compressed picture cannot be stored top-down</source>
        <translation>una imagen comprimida no puede guardarse de arriba abajo</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>el método de compresión %1</translation>
    </message>
    <message>
        <source>its pixel data offset is not valid</source>
        <translation>el desplazamiento de sus datos de píxeles no es válido</translation>
    </message>
    <message>
        <source>The BMP file is damaged (%1).</source>
        <translation>El archivo BMP está dañado (%1).</translation>
    </message>
    <message>
        <source>The BMP file uses %1, which Pictorine cannot read.</source>
        <translation>El archivo BMP usa %1, que Pictorine no puede leer.</translation>
    </message>
    <message>
        <source>The BMP file is truncated.</source>
        <translation>El archivo BMP está truncado.</translation>
    </message>
    <message>
        <source>The file is not a BMP picture.</source>
        <translation>El archivo no es una imagen BMP.</translation>
    </message>
    <message>
        <source>The icon file is damaged (%1).</source>
        <translation>El archivo de icono está dañado (%1).</translation>
    </message>
    <message>
        <source>The icon file uses %1, which Pictorine cannot read.</source>
        <translation>El archivo de icono usa %1, que Pictorine no puede leer.</translation>
    </message>
    <message>
        <source>The icon file is truncated.</source>
        <translation>El archivo de icono está truncado.</translation>
    </message>
    <message>
        <source>The icon file is not a BMP picture.</source>
        <translation>El archivo de icono no es una imagen BMP.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is damaged (%1).</source>
        <translation>La imagen del portapapeles está dañada (%1).</translation>
    </message>
    <message>
        <source>The picture on the clipboard uses %1, which Pictorine cannot read.</source>
        <translation>La imagen del portapapeles usa %1, que Pictorine no puede leer.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is truncated.</source>
        <translation>La imagen del portapapeles está truncada.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is not a BMP picture.</source>
        <translation>La imagen del portapapeles no es una imagen BMP.</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s screen, as wide as its widest frame and as high as its highest, would be %1 x %2 pixels, more than Pictorine can hold (%3 pixels in all).</source>
        <translation>La pantalla del GIF animado, tan ancha como su fotograma más ancho y tan alta como el más alto, tendría %1 × %2 píxeles, más de lo que Pictorine puede contener (%3 píxeles en total).</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s frames would hold %1 pixels in all, more than the %2 an animation may have.</source>
        <translation>Los fotogramas del GIF animado sumarían %1 píxeles, más de los %2 que puede tener una animación.</translation>
    </message>
    <message>
        <source>A GIF frame is at most 65535 pixels wide and high.</source>
        <translation>Un fotograma GIF mide como mucho 65535 píxeles de ancho y de alto.</translation>
    </message>
    <message>
        <source>An animated GIF needs at least one frame.</source>
        <translation>Un GIF animado necesita al menos un fotograma.</translation>
    </message>
    <message>
        <source>The GIF file is truncated.</source>
        <translation>El archivo GIF está truncado.</translation>
    </message>
    <message>
        <source>The GIF file is damaged (unknown block %1).</source>
        <translation>El archivo GIF está dañado (bloque desconocido %1).</translation>
    </message>
    <message>
        <source>The GIF file holds no image.</source>
        <translation>El archivo GIF no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>The GIF image data are damaged.</source>
        <translation>Los datos de imagen GIF están dañados.</translation>
    </message>
    <message>
        <source>The file is not a GIF picture.</source>
        <translation>El archivo no es una imagen GIF.</translation>
    </message>
    <message>
        <source>An icon file holds 1 to 65535 images, not %1.</source>
        <translation>Un archivo de icono contiene de 1 a 65535 imágenes, no %1.</translation>
    </message>
    <message>
        <source>The icon file would be larger than 4 GB.</source>
        <translation>El archivo de icono ocuparía más de 4 GB.</translation>
    </message>
    <message>
        <source>The file is not an icon or a cursor.</source>
        <translation>El archivo no es un icono ni un cursor.</translation>
    </message>
    <message>
        <source>it holds no images</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>image %1 is empty</source>
        <translation>la imagen %1 está vacía</translation>
    </message>
    <message>
        <source>image %1 overlaps the directory</source>
        <translation>la imagen %1 se solapa con el directorio</translation>
    </message>
    <message>
        <source>The icon&apos;s image has no mask.</source>
        <translation>La imagen del icono no tiene máscara.</translation>
    </message>
    <message>
        <source>The icon&apos;s image is compressed.</source>
        <translation>La imagen del icono está comprimida.</translation>
    </message>
    <message>
        <source>The icon has no such image.</source>
        <translation>El icono no tiene esa imagen.</translation>
    </message>
    <message>
        <source>The file is a cursor, not an icon.</source>
        <translation>El archivo es un cursor, no un icono.</translation>
    </message>
    <message>
        <source>The file is an icon, not a cursor.</source>
        <translation>El archivo es un icono, no un cursor.</translation>
    </message>
    <message>
        <source>An icon or cursor cannot be saved with %1 bits per pixel.</source>
        <translation>Un icono o cursor no se puede guardar con %1 bits por píxel.</translation>
    </message>
    <message>
        <source>The cursor&apos;s hot spot (%1, %2) cannot be stored in a cursor file.</source>
        <translation>El punto activo del cursor (%1, %2) no se puede guardar en un archivo de cursor.</translation>
    </message>
    <message>
        <source>An icon file holds at most 65535 images.</source>
        <translation>Un archivo de icono contiene como mucho 65535 imágenes.</translation>
    </message>
    <message>
        <source>An icon file needs at least one image.</source>
        <translation>Un archivo de icono necesita al menos una imagen.</translation>
    </message>
    <message>
        <source>A JPEG file needs a picture of at least 1 x 1 pixels.</source>
        <translation>Un archivo JPEG necesita una imagen de al menos 1 × 1 píxeles.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size.</source>
        <translation>Los píxeles de la imagen no coinciden con su tamaño.</translation>
    </message>
    <message>
        <source>The JPEG quality %1 is outside 0 to 100.</source>
        <translation>La calidad JPEG %1 no está entre 0 y 100.</translation>
    </message>
    <message>
        <source>The JPEG file has too many scans.</source>
        <translation>El archivo JPEG tiene demasiados barridos.</translation>
    </message>
    <message>
        <source>The JPEG file needs more memory than a picture may take.</source>
        <translation>El archivo JPEG necesita más memoria de la que puede ocupar una imagen.</translation>
    </message>
    <message>
        <source>The JPEG file is damaged or not supported (%1).</source>
        <translation>El archivo JPEG está dañado o no es compatible (%1).</translation>
    </message>
    <message>
        <source>The icon library is damaged: a part of it lies past its end.</source>
        <translation>La biblioteca de iconos está dañada: una parte queda más allá de su final.</translation>
    </message>
    <message>
        <source>The icon library&apos;s resource alignment is too large.</source>
        <translation>La alineación de recursos de la biblioteca de iconos es demasiado grande.</translation>
    </message>
    <message>
        <source>The icon library names an icon it does not hold.</source>
        <translation>La biblioteca de iconos nombra un icono que no contiene.</translation>
    </message>
    <message>
        <source>The icon library&apos;s icons overlap: they hold more than the file.</source>
        <translation>Los iconos de la biblioteca se solapan: contienen más que el archivo.</translation>
    </message>
    <message>
        <source>The file is not an icon library.</source>
        <translation>El archivo no es una biblioteca de iconos.</translation>
    </message>
    <message>
        <source>The icon library holds no icon.</source>
        <translation>La biblioteca de iconos no contiene ningún icono.</translation>
    </message>
    <message>
        <source>The icon library would be larger than 2 GiB.</source>
        <translation>La biblioteca de iconos ocuparía más de 2 GiB.</translation>
    </message>
    <message>
        <source>The library names each icon file, and this file&apos;s name is empty without its extension.</source>
        <translation>La biblioteca nombra cada archivo de icono, y el nombre de este archivo queda vacío sin su extensión.</translation>
    </message>
    <message>
        <source>The library holds names of at most 255 bytes, and this file&apos;s name is %1 bytes long.</source>
        <translation>La biblioteca admite nombres de 255 bytes como mucho, y el nombre de este archivo tiene %1 bytes.</translation>
    </message>
    <message>
        <source>The library&apos;s names would take more than 64 KiB.</source>
        <translation>Los nombres de la biblioteca ocuparían más de 64 KiB.</translation>
    </message>
    <message>
        <source>The library would hold more icons than it can list.</source>
        <translation>La biblioteca contendría más iconos de los que puede enumerar.</translation>
    </message>
    <message>
        <source>An icon library needs at least one icon file.</source>
        <translation>Una biblioteca de iconos necesita al menos un archivo de icono.</translation>
    </message>
    <message>
        <source>The PNG file is truncated or damaged.</source>
        <translation>El archivo PNG está truncado o dañado.</translation>
    </message>
    <message>
        <source>The PNG file is damaged or not supported (%1).</source>
        <translation>El archivo PNG está dañado o no es compatible (%1).</translation>
    </message>
    <message>
        <source>The file is not a PNG picture.</source>
        <translation>El archivo no es una imagen PNG.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the PNG file.</source>
        <translation>No hay memoria suficiente para leer el archivo PNG.</translation>
    </message>
    <message>
        <source>The PNG file is damaged (its pixels use colours past the end of its palette).</source>
        <translation>El archivo PNG está dañado (sus píxeles usan colores más allá del final de su paleta).</translation>
    </message>
    <message>
        <source>The recovery copy is not a recovery copy of Pictorine.</source>
        <translation>La copia de recuperación no es una copia de recuperación de Pictorine.</translation>
    </message>
    <message>
        <source>The recovery copy was written by another version of Pictorine.</source>
        <translation>La copia de recuperación la escribió otra versión de Pictorine.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short in its header.</source>
        <translation>La copia de recuperación se corta en su cabecera.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown save format.</source>
        <translation>La copia de recuperación indica un formato de guardado desconocido.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown bit depth.</source>
        <translation>La copia de recuperación indica una profundidad de color desconocida.</translation>
    </message>
    <message>
        <source>The recovery copy places the hot spot outside a cursor.</source>
        <translation>La copia de recuperación coloca el punto activo fuera de un cursor.</translation>
    </message>
    <message>
        <source>The recovery copy names a file longer than any path.</source>
        <translation>La copia de recuperación indica un archivo más largo que cualquier ruta.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short.</source>
        <translation>La copia de recuperación está truncada.</translation>
    </message>
    <message>
        <source>The recovery copy holds more than its picture.</source>
        <translation>La copia de recuperación contiene más que su imagen.</translation>
    </message>
    <message>
        <source>The recovery copy names a file with a NUL byte.</source>
        <translation>La copia de recuperación indica un archivo con un byte NUL.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged.</source>
        <translation>El archivo TIFF está dañado.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged or not supported (%1).</source>
        <translation>El archivo TIFF está dañado o no es compatible (%1).</translation>
    </message>
    <message>
        <source>The TIFF file is of a kind Pictorine cannot read (%1).</source>
        <translation>El archivo TIFF es de un tipo que Pictorine no puede leer (%1).</translation>
    </message>
    <message>
        <source>The file is not a TIFF picture.</source>
        <translation>El archivo no es una imagen TIFF.</translation>
    </message>
    <message>
        <source>The TIFF file is truncated or damaged.</source>
        <translation>El archivo TIFF está truncado o dañado.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written.</source>
        <translation>No se pudo escribir el archivo TIFF.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written (%1).</source>
        <translation>No se pudo escribir el archivo TIFF (%1).</translation>
    </message>
    <message>
        <source>The WebP file is truncated.</source>
        <translation>El archivo WebP está truncado.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the WebP file.</source>
        <translation>No hay memoria suficiente para leer el archivo WebP.</translation>
    </message>
    <message>
        <source>The WebP file uses a feature Pictorine cannot read.</source>
        <translation>El archivo WebP usa una función que Pictorine no puede leer.</translation>
    </message>
    <message>
        <source>The WebP file is damaged.</source>
        <translation>El archivo WebP está dañado.</translation>
    </message>
    <message>
        <source>The file is not a WebP picture.</source>
        <translation>El archivo no es una imagen WebP.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the WebP file.</source>
        <translation>No hay memoria suficiente para escribir el archivo WebP.</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1).</source>
        <translation>El codificador WebP ha fallado (error %1).</translation>
    </message>
    <message>
        <source>A WebP picture can be at most 16,383 pixels wide and 16,383 high.</source>
        <translation>Una imagen WebP puede tener como mucho 16.383 píxeles de ancho y 16.383 de alto.</translation>
    </message>
    <message>
        <source>The WebP encoder cannot start.</source>
        <translation>El codificador WebP no puede iniciarse.</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO)</source>
        <translation>No es un archivo normal (una FIFO)</translation>
    </message>
    <message>
        <source>Not a regular file (a character device)</source>
        <translation>No es un archivo normal (un dispositivo de caracteres)</translation>
    </message>
    <message>
        <source>Not a regular file (a block device)</source>
        <translation>No es un archivo normal (un dispositivo de bloques)</translation>
    </message>
    <message>
        <source>Not a regular file (a socket)</source>
        <translation>No es un archivo normal (un socket)</translation>
    </message>
    <message>
        <source>Not a regular file (of an unknown kind)</source>
        <translation>No es un archivo normal (de tipo desconocido)</translation>
    </message>
    <message>
        <source>No process is reading from the FIFO</source>
        <translation>Ningún proceso lee de la FIFO</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>La carpeta %1 no existe</translation>
    </message>
    <message>
        <source>The folder is not writable (%1); a save writes a new file beside the old one and never writes into it in place</source>
        <translation>La carpeta no admite escritura (%1); un guardado escribe un archivo nuevo junto al antiguo y nunca escribe dentro de él</translation>
    </message>
    <message>
        <source>The folder is not writable (%1)</source>
        <translation>La carpeta no admite escritura (%1)</translation>
    </message>
    <message>
        <source>The file is too large to open</source>
        <translation>El archivo es demasiado grande para abrirlo</translation>
    </message>
    <message>
        <source>The icon would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>El icono ocuparía %1 bytes, más de los %2 bytes que Pictorine lee de un archivo.</translation>
    </message>
    <message>
        <source>The icon library would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>La biblioteca de iconos ocuparía %1 bytes, más de los %2 bytes que Pictorine lee de un archivo.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete</source>
        <translation>El archivo está dañado o incompleto</translation>
    </message>
    <message>
        <source>The enlarged working image would have %1 pixels along one side.</source>
        <translation>La imagen de trabajo ampliada tendría %1 píxeles en un lado.</translation>
    </message>
    <message>
        <source>There is not enough memory for a working image of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de trabajo de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>There is not enough memory for the resized picture.</source>
        <translation>No hay memoria suficiente para la imagen redimensionada.</translation>
    </message>
    <message>
        <source>There is not enough memory to resize the picture.</source>
        <translation>No hay memoria suficiente para cambiar el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>There is not enough memory for the frames of the rotation series.</source>
        <translation>No hay memoria suficiente para los fotogramas de la serie de giros.</translation>
    </message>
    <message>
        <source>The frames of the rotation series would not fit: %1</source>
        <translation>Los fotogramas de la serie de giros no cabrían: %1</translation>
    </message>
    <message>
        <source>The PNG file could not be written (the compressor failed).</source>
        <translation>No se pudo escribir el archivo PNG (falló la compresión).</translation>
    </message>
    <message>
        <source>The turned picture would not fit: %1</source>
        <translation>La imagen girada no cabría: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle in degrees.</source>
        <translation>«%1» no es un ángulo en grados.</translation>
    </message>
    <message>
        <source>There is not enough memory to rotate the picture.</source>
        <translation>No hay memoria suficiente para girar la imagen.</translation>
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
    <message>
        <source>Another picture can be opened once the work under way has ended</source>
        <translation>Se podrá abrir otra imagen cuando termine el trabajo en curso</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Fill With Color</source>
        <translation>Relleno con color</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Hot Spot</source>
        <translation>Punto activo</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Spray Can</source>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Free-Form Select</source>
        <translation>Selección de forma libre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Red-Eye Removal</source>
        <translation>Corrección de ojos rojos</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Paste opaque</source>
        <translation>Pegar opaco</translation>
    </message>
    <message>
        <source>Paste transparent</source>
        <translation>Pegar transparente</translation>
    </message>
    <message>
        <source>Line width %1</source>
        <translation>Grosor de línea %1</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Fill with the same colour</source>
        <translation>Rellenar con el mismo color</translation>
    </message>
    <message>
        <source>Fill with the other colour</source>
        <translation>Rellenar con el otro color</translation>
    </message>
    <message>
        <source>Square brush %1</source>
        <translation>Pincel cuadrado %1</translation>
    </message>
    <message>
        <source>Backslash brush %1</source>
        <translation>Pincel barra invertida %1</translation>
    </message>
    <message>
        <source>Slash brush %1</source>
        <translation>Pincel barra diagonal %1</translation>
    </message>
    <message>
        <source>Wide spray</source>
        <translation>Rociado ancho</translation>
    </message>
    <message>
        <source>Medium spray</source>
        <translation>Rociado medio</translation>
    </message>
    <message>
        <source>Narrow spray</source>
        <translation>Rociado estrecho</translation>
    </message>
    <message>
        <source>Eraser size %1</source>
        <translation>Tamaño del borrador %1</translation>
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
