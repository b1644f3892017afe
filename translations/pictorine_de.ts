<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>unknown operation %1</source>
        <translation>unbekannte Operation %1</translation>
    </message>
    <message>
        <source>operation %1: write it %2</source>
        <translation>Operation %1: schreiben Sie sie als %2</translation>
    </message>
    <message>
        <source>operation %1: %2</source>
        <translation>Operation %1: %2</translation>
    </message>
    <message>
        <source>--op needs a value</source>
        <translation>--op braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 nimmt %2 nicht an</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>die Standardeingabe (-) kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>writing %1 would replace its INPUT %2; give --in-place to allow it</source>
        <translation>%1 zu schreiben würde seine EINGABE %2 ersetzen; mit --in-place ist es erlaubt</translation>
    </message>
    <message>
        <source>info needs a FILE</source>
        <translation>info braucht eine DATEI</translation>
    </message>
    <message>
        <source>convert --output-dir needs an INPUT</source>
        <translation>convert --output-dir braucht eine EINGABE</translation>
    </message>
    <message>
        <source>convert --output-dir needs --format</source>
        <translation>convert --output-dir braucht --format</translation>
    </message>
    <message>
        <source>convert --output-dir cannot name a result read from standard input (-)</source>
        <translation>convert --output-dir kann ein aus der Standardeingabe (-) gelesenes Ergebnis nicht benennen</translation>
    </message>
    <message>
        <source>two INPUTs would both be written to %1</source>
        <translation>zwei EINGABEN würden beide nach %1 geschrieben</translation>
    </message>
    <message>
        <source>convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR</source>
        <translation>convert braucht EINGABE und AUSGABE oder EINGABE... und --output-dir ORDNER</translation>
    </message>
    <message>
        <source>--jobs needs INPUT... and --output-dir DIR</source>
        <translation>--jobs braucht EINGABE... und --output-dir ORDNER</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format</source>
        <translation>das Schreiben auf die Standardausgabe (-) braucht --format</translation>
    </message>
    <message>
        <source>cannot tell the format from %1: give --format</source>
        <translation>das Format ist an %1 nicht zu erkennen: geben Sie --format an</translation>
    </message>
    <message>
        <source>rotation-series needs INPUT, OUTPUT.bmp and --step</source>
        <translation>rotation-series braucht EINGABE, AUSGABE.bmp und --step</translation>
    </message>
    <message>
        <source>rotation-series writes files, not standard output (-)</source>
        <translation>rotation-series schreibt Dateien, nicht auf die Standardausgabe (-)</translation>
    </message>
    <message>
        <source>no subcommand given</source>
        <translation>kein Unterbefehl angegeben</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>unbekannter Unterbefehl %1</translation>
    </message>
    <message>
        <source>, %1 frame</source>
        <translation>, %1 Einzelbild</translation>
    </message>
    <message>
        <source>, %1 frames</source>
        <translation>, %1 Einzelbilder</translation>
    </message>
    <message>
        <source>, %1 icon</source>
        <translation>, %1 Symbol</translation>
    </message>
    <message>
        <source>, %1 icons</source>
        <translation>, %1 Symbole</translation>
    </message>
    <message>
        <source>Try &apos;pictorine-cli --help&apos;.</source>
        <translation>Mehr mit »pictorine-cli --help«.</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS takes a whole number from 1 to 1024</source>
        <translation>PICTORINE_THREADS nimmt eine ganze Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to 1024</source>
        <translation>%1 nimmt eine ganze Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>unbekanntes Format %1</translation>
    </message>
    <message>
        <source>--quality takes a number from 0 to 100</source>
        <translation>--quality nimmt eine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>--sampling takes 4:1:1 or 4:4:4</source>
        <translation>--sampling nimmt 4:1:1 oder 4:4:4</translation>
    </message>
    <message>
        <source>--background takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--background nimmt eine Farbe RRGGBB, RRGGBBAA oder transparent</translation>
    </message>
    <message>
        <source>--hotspot takes X,Y with each from 0 to 255</source>
        <translation>--hotspot nimmt X,Y mit je 0 bis 255</translation>
    </message>
    <message>
        <source>--fill takes a colour RRGGBB, RRGGBBAA or transparent, or top-left</source>
        <translation>--fill nimmt eine Farbe RRGGBB, RRGGBBAA oder transparent, oder top-left</translation>
    </message>
    <message>
        <source>--output-dir takes a folder</source>
        <translation>--output-dir nimmt einen Ordner</translation>
    </message>
    <message>
        <source>--step takes a whole number of degrees, not 0</source>
        <translation>--step nimmt eine ganze Gradzahl außer 0</translation>
    </message>
    <message>
        <source>--foreground takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--foreground nimmt eine Farbe RRGGBB, RRGGBBAA oder transparent</translation>
    </message>
    <message>
        <source>--line-width takes a number from 1 to 5</source>
        <translation>--line-width nimmt eine Zahl von 1 bis 5</translation>
    </message>
    <message>
        <source>--brush-size takes 1, 3, 5, 7 or 9</source>
        <translation>--brush-size nimmt 1, 3, 5, 7 oder 9</translation>
    </message>
    <message>
        <source>--eraser-size takes 4, 6, 8 or 10</source>
        <translation>--eraser-size nimmt 4, 6, 8 oder 10</translation>
    </message>
    <message>
        <source>--delay takes a number of hundredths from 1 to 65535, not %1</source>
        <translation>--delay nimmt eine Zahl von Hundertsteln von 1 bis 65535, nicht %1</translation>
    </message>
    <message>
        <source>--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, not %1</source>
        <translation>--rate nimmt eine ganze Zahl von Sechzigsteln von -2147483648 bis 2147483647 außer 0, nicht %1</translation>
    </message>
    <message>
        <source>%1 needs OUT and at least two input files</source>
        <translation>%1 braucht AUSGABE und mindestens zwei Eingabedateien</translation>
    </message>
    <message>
        <source>%1 reads its inputs from files, not standard input (-)</source>
        <translation>%1 liest seine Eingaben aus Dateien, nicht aus der Standardeingabe (-)</translation>
    </message>
    <message>
        <source>animated-gif needs --delay</source>
        <translation>animated-gif braucht --delay</translation>
    </message>
    <message>
        <source>animated-cursor needs --rate</source>
        <translation>animated-cursor braucht --rate</translation>
    </message>
    <message>
        <source>adjust takes NAME:VALUE pairs (brightness, red, green, blue, contrast, saturation, hue, gamma), not %1</source>
        <translation>adjust nimmt Paare NAME:WERT (brightness, red, green, blue, contrast, saturation, hue, gamma), nicht %1</translation>
    </message>
    <message>
        <source>the angle is not a number of degrees</source>
        <translation>der Winkel ist keine Gradzahl</translation>
    </message>
    <message>
        <source>the size is not WIDTHxHEIGHT, for example 640x480</source>
        <translation>die Größe ist nicht BREITExHÖHE, zum Beispiel 640x480</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete; give --allow-damaged to use what could be read</source>
        <translation>Die Datei ist beschädigt oder unvollständig; mit --allow-damaged wird verwendet, was gelesen werden konnte</translation>
    </message>
    <message>
        <source>warning: The file is damaged or incomplete; parts of the picture may be missing</source>
        <translation>Warnung: Die Datei ist beschädigt oder unvollständig; Teile des Bildes können fehlen</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>warning: The cursor&apos;s hot spot %1 lies off its %2 x %3 picture; it is saved at %4</source>
        <translation>Warnung: Der Hotspot %1 des Mauszeigers liegt außerhalb seines Bildes von %2 × %3; er wird bei %4 gespeichert</translation>
    </message>
    <message>
        <source>warning: The picture&apos;s transparency is replaced by the background colour</source>
        <translation>Warnung: Die Transparenz des Bildes wird durch die Hintergrundfarbe ersetzt</translation>
    </message>
    <message>
        <source>warning: writing %1 ignores %2</source>
        <translation>Warnung: Beim Schreiben von %1 wird %2 nicht beachtet</translation>
    </message>
    <message>
        <source>The output could not be written</source>
        <translation>Die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--button takes left or right</source>
        <translation>--button nimmt left oder right</translation>
    </message>
    <message>
        <source>--fill-style takes none, same or other</source>
        <translation>--fill-style nimmt none, same oder other</translation>
    </message>
    <message>
        <source>--brush takes square, backslash or slash</source>
        <translation>--brush nimmt square, backslash oder slash</translation>
    </message>
    <message>
        <source>--paste-mode takes opaque or transparent</source>
        <translation>--paste-mode nimmt opaque oder transparent</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>presses at %1,%2, outside the %3 x %4 picture</source>
        <translation>drückt bei %1,%2, außerhalb des Bildes von %3 × %4</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT, for example %1=10,10,40,20</source>
        <translation>%1 nimmt X,Y,BREITE,HÖHE, zum Beispiel %1=10,10,40,20</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT reaching onto the %2 picture</source>
        <translation>%1 nimmt X,Y,BREITE,HÖHE, die in das Bild von %2 hineinreichen</translation>
    </message>
    <message>
        <source>move needs a selection: give select=X,Y,W,H first</source>
        <translation>move braucht eine Auswahl: geben Sie zuerst select=X,Y,B,H an</translation>
    </message>
    <message>
        <source>move takes DX,DY, for example move=10,-5</source>
        <translation>move nimmt DX,DY, zum Beispiel move=10,-5</translation>
    </message>
    <message>
        <source>scale takes WIDTHxHEIGHT, for example scale=640x480</source>
        <translation>scale nimmt BREITExHÖHE, zum Beispiel scale=640x480</translation>
    </message>
    <message>
        <source>scale needs a selection: give select=X,Y,W,H first</source>
        <translation>scale braucht eine Auswahl: geben Sie zuerst select=X,Y,B,H an</translation>
    </message>
    <message>
        <source>canvas takes WIDTHxHEIGHT, for example canvas=640x480</source>
        <translation>canvas nimmt BREITExHÖHE, zum Beispiel canvas=640x480</translation>
    </message>
    <message>
        <source>paste takes FILE,X,Y, for example paste=logo.png,10,10</source>
        <translation>paste nimmt DATEI,X,Y, zum Beispiel paste=logo.png,10,10</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source> (default %1)</source>
        <translation> (Vorgabe %1)</translation>
    </message>
    <message>
        <source>; applies to the operations after it</source>
        <translation>; gilt für die Operationen danach</translation>
    </message>
    <message>
        <source>; %1 is one of %2</source>
        <translation>; %1 ist eines von %2</translation>
    </message>
    <message>
        <source>Operations (--op OP, applied in order), as the menus group them:</source>
        <translation>Operationen (--op OP, der Reihe nach angewandt), gruppiert wie in den Menüs:</translation>
    </message>
    <message>
        <source>Settings of every subcommand:</source>
        <translation>Einstellungen aller Unterbefehle:</translation>
    </message>
    <message>
        <source>Settings of %1:</source>
        <translation>Einstellungen von %1:</translation>
    </message>
    <message>
        <source>A FILE, INPUT or OUTPUT of - is standard input or standard output; writing to standard output needs --format.</source>
        <translation>Ein FILE, INPUT oder OUTPUT - ist die Standardeingabe oder Standardausgabe; wer in die Standardausgabe schreibt, braucht --format.</translation>
    </message>
    <message>
        <source>A file is written beside its target, with no name until it is whole where the file system allows, and then renamed over it: it is never left half-written, and a save that is killed leaves nothing behind. By default the save waits for the disk when it replaces an existing file, so that a crash of the system cannot lose the old contents with the new; --no-sync does not wait.</source>
        <translation>Eine Datei wird neben ihr Ziel geschrieben, ohne Namen, bis sie vollständig ist, wo das Dateisystem es erlaubt, und dann über das Ziel umbenannt: Sie bleibt nie halb geschrieben, und ein abgebrochenes Speichern hinterlässt nichts. Ersetzt das Speichern eine vorhandene Datei, wartet es standardmäßig auf die Platte, damit ein Systemabsturz nicht den alten Inhalt mit dem neuen verliert; --no-sync wartet nicht.</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS=N sets the thread limit as --threads does; --threads wins.</source>
        <translation>PICTORINE_THREADS=N legt die Höchstzahl der Threads fest wie --threads; --threads hat Vorrang.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 1 when a file cannot be read, converted or written, with one line that names it; 2 for a usage error: a word or argument that is wrong, or a point outside the picture.</source>
        <translation>Rückgabewert: 0 bei Erfolg; 1, wenn eine Datei nicht gelesen, umgewandelt oder geschrieben werden kann, mit einer Zeile, die sie nennt; 2 bei einem Bedienfehler: ein falsches Wort oder Argument oder ein Punkt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Unterbefehle:</translation>
    </message>
    <message>
        <source>print each picture&apos;s width, height, depth and kind, one line per FILE</source>
        <translation>Breite, Höhe, Farbtiefe und Art jedes Bildes ausgeben, eine Zeile je FILE</translation>
    </message>
    <message>
        <source>read a picture, apply the operations in order and save it</source>
        <translation>ein Bild lesen, die Operationen der Reihe nach anwenden und es speichern</translation>
    </message>
    <message>
        <source>write INPUT turned by every multiple of DEGREES below 360 as OUTPUT000.bmp, ...</source>
        <translation>INPUT um jedes Vielfache von DEGREES unter 360 gedreht als OUTPUT000.bmp, ... schreiben</translation>
    </message>
    <message>
        <source>join two or more pictures of any format info reads into one looping GIF with one palette</source>
        <translation>zwei oder mehr Bilder jedes Formats, das info liest, zu einem endlos laufenden GIF mit einer Palette verbinden</translation>
    </message>
    <message>
        <source>put every image of two or more ICON files into one icon</source>
        <translation>alle Bilder von zwei oder mehr ICON-Dateien in ein Symbol legen</translation>
    </message>
    <message>
        <source>put two or more ICON files into an NE icon library, each named after its file</source>
        <translation>zwei oder mehr ICON-Dateien in eine NE-Symbolbibliothek legen, jede nach ihrer Datei benannt</translation>
    </message>
    <message>
        <source>put two or more CURSOR files into one animated cursor, one frame each</source>
        <translation>zwei oder mehr CURSOR-Dateien in einen animierten Mauszeiger legen, je ein Einzelbild</translation>
    </message>
    <message>
        <source>one per core</source>
        <translation>einer je Kern</translation>
    </message>
    <message>
        <source>use at most N threads in all; 1 starts no helper thread</source>
        <translation>höchstens N Threads insgesamt verwenden; 1 startet keinen Hilfsthread</translation>
    </message>
    <message>
        <source>show no progress on a terminal</source>
        <translation>keinen Fortschritt im Terminal zeigen</translation>
    </message>
    <message>
        <source>use what can be read of a damaged or incomplete picture, with a warning, instead of refusing it</source>
        <translation>von einem beschädigten oder unvollständigen Bild verwenden, was lesbar ist, mit einer Warnung, statt es abzulehnen</translation>
    </message>
    <message>
        <source>do not wait for a replaced file to reach the disk, which by default a save does; the file is still never seen half-written</source>
        <translation>nicht warten, bis eine ersetzte Datei auf der Platte ist, was ein Speichern standardmäßig tut; die Datei ist dennoch nie halb geschrieben zu sehen</translation>
    </message>
    <message>
        <source>from OUTPUT&apos;s extension</source>
        <translation>aus der Endung von OUTPUT</translation>
    </message>
    <message>
        <source>the file format to write</source>
        <translation>das zu schreibende Dateiformat</translation>
    </message>
    <message>
        <source>write each INPUT&apos;s result as DIR/NAME.EXT, NAME being the input&apos;s</source>
        <translation>das Ergebnis jedes INPUT als DIR/NAME.EXT schreiben, mit dem NAME der Eingabe</translation>
    </message>
    <message>
        <source>let a result replace the INPUT it was made from, which is refused otherwise</source>
        <translation>ein Ergebnis das INPUT ersetzen lassen, aus dem es entstand, was sonst abgelehnt wird</translation>
    </message>
    <message>
        <source>convert N files at once (no more than the thread limit), sharing the threads among them</source>
        <translation>N Dateien gleichzeitig umwandeln (nicht mehr als die Thread-Grenze), die sich die Threads teilen</translation>
    </message>
    <message>
        <source>JPEG and WebP quality, 0 to 100</source>
        <translation>JPEG- und WebP-Qualität, 0 bis 100</translation>
    </message>
    <message>
        <source>JPEG sampling, 4:1:1 or 4:4:4</source>
        <translation>JPEG-Unterabtastung, 4:1:1 oder 4:4:4</translation>
    </message>
    <message>
        <source>JPEG in greyscale</source>
        <translation>JPEG in Graustufen</translation>
    </message>
    <message>
        <source>interlaced GIF</source>
        <translation>GIF mit Zeilensprung</translation>
    </message>
    <message>
        <source>GIF with the background colour transparent</source>
        <translation>GIF mit transparenter Hintergrundfarbe</translation>
    </message>
    <message>
        <source>background colour: the GIF fill, the transparent colour of icon and cursor masks, the right button&apos;s colour and what clear and canvas= fill with</source>
        <translation>Hintergrundfarbe: die GIF-Füllung, die transparente Farbe der Symbol- und Mauszeigermasken, die Farbe der rechten Taste und womit clear und canvas= füllen</translation>
    </message>
    <message>
        <source>an INPUT cursor&apos;s own, else 0,0</source>
        <translation>der eines INPUT-Mauszeigers, sonst 0,0</translation>
    </message>
    <message>
        <source>cursor hot spot, each from 0 to 255</source>
        <translation>Hotspot des Mauszeigers, je 0 bis 255</translation>
    </message>
    <message>
        <source>the corners that rotate=ANGLE uncovers</source>
        <translation>die Ecken, die rotate=ANGLE freilegt</translation>
    </message>
    <message>
        <source>the drawing colour (palette entry 17)</source>
        <translation>die Zeichenfarbe (Paletteneintrag 17)</translation>
    </message>
    <message>
        <source>the mouse button the drawing operations press</source>
        <translation>die Maustaste, die die Zeichenoperationen drücken</translation>
    </message>
    <message>
        <source>the line width of the drawing operations, 1 to 5</source>
        <translation>die Linienbreite der Zeichenoperationen, 1 bis 5</translation>
    </message>
    <message>
        <source>the inside of rectangle=, rounded-rectangle=, ellipse= and polygon=</source>
        <translation>das Innere von rectangle=, rounded-rectangle=, ellipse= und polygon=</translation>
    </message>
    <message>
        <source>the footprint of brush=</source>
        <translation>der Abdruck von brush=</translation>
    </message>
    <message>
        <source>the size of brush=: 1, 3, 5, 7 or 9</source>
        <translation>die Größe von brush=: 1, 3, 5, 7 oder 9</translation>
    </message>
    <message>
        <source>the square of erase=: 4, 6, 8 or 10 pixels</source>
        <translation>das Quadrat von erase=: 4, 6, 8 oder 10 Pixel</translation>
    </message>
    <message>
        <source>draw as with Shift held: lines at multiples of 45 degrees, square boxes</source>
        <translation>zeichnen wie mit gedrückter Umschalttaste: Linien in Vielfachen von 45 Grad, quadratische Rahmen</translation>
    </message>
    <message>
        <source>how the floating selection pastes back</source>
        <translation>wie die schwebende Auswahl zurück eingefügt wird</translation>
    </message>
    <message>
        <source>the angle between two pictures, a whole number, not 0</source>
        <translation>der Winkel zwischen zwei Bildern, eine ganze Zahl, nicht 0</translation>
    </message>
    <message>
        <source>the time each frame shows, in hundredths of a second, 1 to 65535</source>
        <translation>die Anzeigedauer jedes Einzelbildes in Hundertstelsekunden, 1 bis 65535</translation>
    </message>
    <message>
        <source>the first frame&apos;s top-left colour is transparent</source>
        <translation>die Farbe oben links im ersten Einzelbild ist transparent</translation>
    </message>
    <message>
        <source>interlaced frames</source>
        <translation>Einzelbilder mit Zeilensprung</translation>
    </message>
    <message>
        <source>the time each step shows, in sixtieths of a second, -2147483648 to 2147483647 but not 0</source>
        <translation>die Anzeigedauer jedes Schritts in Sechzigstelsekunden, -2147483648 bis 2147483647, aber nicht 0</translation>
    </message>
    <message>
        <source>run the frames forward, then back</source>
        <translation>die Einzelbilder vorwärts, dann rückwärts abspielen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>lift the rectangle into a floating selection</source>
        <translation>das Rechteck in eine schwebende Auswahl heben</translation>
    </message>
    <message>
        <source>drag the floating selection</source>
        <translation>die schwebende Auswahl ziehen</translation>
    </message>
    <message>
        <source>resize the floating selection as its handles do, from its top-left</source>
        <translation>die Größe der schwebenden Auswahl ändern wie ihre Griffe, von oben links aus</translation>
    </message>
    <message>
        <source>paste the floating selection back (saving also does)</source>
        <translation>die schwebende Auswahl zurück einfügen (auch das Speichern tut es)</translation>
    </message>
    <message>
        <source>select the rectangle, then Crop</source>
        <translation>das Rechteck auswählen, dann Zuschneiden</translation>
    </message>
    <message>
        <source>Paste From FILE, move it to X,Y and finish</source>
        <translation>Einfügen aus FILE, nach X,Y verschieben und abschließen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate 90 degrees clockwise</source>
        <translation>Um 90 Grad im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 180 degrees</source>
        <translation>Um 180 Grad drehen</translation>
    </message>
    <message>
        <source>Rotate 270 degrees clockwise</source>
        <translation>Um 270 Grad im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Custom: turn clockwise by ANGLE degrees on a canvas that holds it (see --fill)</source>
        <translation>Frei drehen: um ANGLE Grad im Uhrzeigersinn auf einer Fläche drehen, die das Ergebnis fasst (siehe --fill)</translation>
    </message>
    <message>
        <source>Resize to W by H pixels</source>
        <translation>Größe auf W × H Pixel ändern</translation>
    </message>
    <message>
        <source>Attributes: make the canvas W by H pixels</source>
        <translation>Attribute: die Fläche W × H Pixel groß machen</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Bild leeren</translation>
    </message>
    <message>
        <source>Special Effects</source>
        <translation>Spezialeffekte</translation>
    </message>
    <message>
        <source>Edge Detection</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Edge Detection Colorized</source>
        <translation>Kantenerkennung farbig</translation>
    </message>
    <message>
        <source>Emboss Colorized</source>
        <translation>Prägen farbig</translation>
    </message>
    <message>
        <source>GreyScale Average</source>
        <translation>Graustufen (Mittelwert)</translation>
    </message>
    <message>
        <source>GreyScale YUV</source>
        <translation>Graustufen (YUV)</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Color Adjustment; NAME is brightness, red, green, blue, contrast, saturation, hue or gamma</source>
        <translation>Farbanpassung; NAME ist brightness, red, green, blue, contrast, saturation, hue oder gamma</translation>
    </message>
    <message>
        <source>Color Switch</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>drag a line from the first point to the second</source>
        <translation>eine Linie vom ersten zum zweiten Punkt ziehen</translation>
    </message>
    <message>
        <source>drag a rectangle between the corners</source>
        <translation>ein Rechteck zwischen den Ecken ziehen</translation>
    </message>
    <message>
        <source>drag a rectangle with round corners between the corners</source>
        <translation>ein Rechteck mit runden Ecken zwischen den Ecken ziehen</translation>
    </message>
    <message>
        <source>drag an ellipse in the box of the corners</source>
        <translation>eine Ellipse im Rahmen der Ecken ziehen</translation>
    </message>
    <message>
        <source>a closed polygon through the points, filled by the even-odd rule</source>
        <translation>ein geschlossenes Vieleck durch die Punkte, gefüllt nach der Gerade-ungerade-Regel</translation>
    </message>
    <message>
        <source>a curve from P0 to P3, bent towards P1 and P2</source>
        <translation>eine Kurve von P0 nach P3, zu P1 und P2 hin gebogen</translation>
    </message>
    <message>
        <source>fill the region of one colour around X,Y</source>
        <translation>den einfarbigen Bereich um X,Y füllen</translation>
    </message>
    <message>
        <source>a brush stroke through the points; one point paints one footprint</source>
        <translation>ein Pinselstrich durch die Punkte; ein Punkt malt einen Abdruck</translation>
    </message>
    <message>
        <source>erase through the points to the background colour; with --button right only the foreground colour&apos;s pixels</source>
        <translation>durch die Punkte hindurch zur Hintergrundfarbe radieren; mit --button right nur die Pixel der Vordergrundfarbe</translation>
    </message>
    <message>
        <source>pick the colour at X,Y for the current button</source>
        <translation>die Farbe bei X,Y für die aktuelle Taste aufnehmen</translation>
    </message>
    <message>
        <source>the hot spot that a cursor format saves</source>
        <translation>der Hotspot, den ein Mauszeigerformat speichert</translation>
    </message>
    <message>
        <source>remove red eyes in the rectangle</source>
        <translation>rote Augen im Rechteck entfernen</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Einzelbild %1 von %2</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Symbol %1 von %2</translation>
    </message>
    <message>
        <source>Cursor %1 of %2</source>
        <translation>Mauszeiger %1 von %2</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Animierter Mauszeiger</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Abfolge</translation>
    </message>
    <message>
        <source>Oscillate</source>
        <translation>Hin und her</translation>
    </message>
    <message>
        <source>Rate X 1/60 Second</source>
        <translation>Rate × 1/60 Sekunde</translation>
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
        <source>Animated GIF Settings</source>
        <translation>Einstellungen für animiertes GIF</translation>
    </message>
    <message>
        <source>Speed in hundredths of second</source>
        <translation>Geschwindigkeit in 1/100 s</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>Icons/Cursors/GIFs</source>
        <translation>Symbole/Mauszeiger/GIFs</translation>
    </message>
    <message>
        <source>Select Number of Files</source>
        <translation>Anzahl der Dateien wählen</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-Einstellungen</translation>
    </message>
    <message>
        <source>InterLace</source>
        <translation>Zeilensprung</translation>
    </message>
    <message>
        <source>JPEG Settings</source>
        <translation>JPEG-Einstellungen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SubSampling</source>
        <translation>Unterabtastung</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Rotate Bitmaps</source>
        <translation>Bilder drehen</translation>
    </message>
    <message>
        <source>Set Step Size in  Degrees</source>
        <translation>Schrittweite in Grad</translation>
    </message>
    <message>
        <source>Resize Bitmap</source>
        <translation>Bildgröße ändern</translation>
    </message>
    <message>
        <source>Current Bitmap Size</source>
        <translation>Aktuelle Bildgröße</translation>
    </message>
    <message>
        <source>New Bitmap Size</source>
        <translation>Neue Bildgröße</translation>
    </message>
    <message>
        <source>%1  x  %2  pixels</source>
        <translation>%1  ×  %2  Pixel</translation>
    </message>
    <message>
        <source>Rotate Bitmap</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>Angle (-360.0 - 360.0)</source>
        <translation>Winkel (-360.0 bis 360.0)</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Use Top Left Corner Color</source>
        <translation>Farbe der Ecke oben links</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Kopieren nach</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Paste From</source>
        <translation>Einfügen aus</translation>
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
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Icon Library</source>
        <translation>Symbolbibliothek</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Animierter Mauszeiger</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>All Supported Files</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Symbole und Mauszeiger</translation>
    </message>
    <message>
        <source>Bitmap 32bpp</source>
        <translation>Bitmap 32 Bit/Pixel</translation>
    </message>
    <message>
        <source>Bitmap 24bpp</source>
        <translation>Bitmap 24 Bit/Pixel</translation>
    </message>
    <message>
        <source>Bitmap 8bpp</source>
        <translation>Bitmap 8 Bit/Pixel</translation>
    </message>
    <message>
        <source>Bitmap 4bpp</source>
        <translation>Bitmap 4 Bit/Pixel</translation>
    </message>
    <message>
        <source>Bitmap MonoChrome</source>
        <translation>Bitmap monochrom</translation>
    </message>
    <message>
        <source>Cursor TrueColor</source>
        <translation>Mauszeiger Echtfarben</translation>
    </message>
    <message>
        <source>Cursor 256 Color</source>
        <translation>Mauszeiger 256 Farben</translation>
    </message>
    <message>
        <source>Cursor 16 Color</source>
        <translation>Mauszeiger 16 Farben</translation>
    </message>
    <message>
        <source>Cursor MonoChrome</source>
        <translation>Mauszeiger monochrom</translation>
    </message>
    <message>
        <source>Icon TrueColor</source>
        <translation>Symbol Echtfarben</translation>
    </message>
    <message>
        <source>Icon 256 Color</source>
        <translation>Symbol 256 Farben</translation>
    </message>
    <message>
        <source>Icon 16 Color</source>
        <translation>Symbol 16 Farben</translation>
    </message>
    <message>
        <source>Icon MonoChrome</source>
        <translation>Symbol monochrom</translation>
    </message>
    <message>
        <source>WebP Lossless</source>
        <translation>WebP verlustfrei</translation>
    </message>
    <message>
        <source>TIFF Uncompressed</source>
        <translation>TIFF unkomprimiert</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Animated &amp;GIF</source>
        <translation>Animiertes &amp;GIF</translation>
    </message>
    <message>
        <source>Animated &amp;Cursor</source>
        <translation>Animierter Mausz&amp;eiger</translation>
    </message>
    <message>
        <source>&amp;Icon Library</source>
        <translation>Symbolb&amp;ibliothek</translation>
    </message>
    <message>
        <source>&amp;Multiple Image Icon</source>
        <translation>&amp;Mehrfachsymbol</translation>
    </message>
    <message>
        <source>Multiple &amp;Rotation</source>
        <translation>Mehrfach&amp;drehung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Cr&amp;op</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Cop&amp;y To</source>
        <translation>Kopieren &amp;nach</translation>
    </message>
    <message>
        <source>Paste &amp;From</source>
        <translation>Einfügen a&amp;us</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Um &amp;90° drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Um &amp;180° drehen</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Um &amp;270° drehen</translation>
    </message>
    <message>
        <source>&amp;Rotate Custom</source>
        <translation>&amp;Frei drehen</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>&amp;Special Effects</source>
        <translation>&amp;Spezialeffekte</translation>
    </message>
    <message>
        <source>&amp;Edge Detection</source>
        <translation>&amp;Kantenerkennung</translation>
    </message>
    <message>
        <source>Edge &amp;Detection Colorized</source>
        <translation>Kantenerkennung &amp;farbig</translation>
    </message>
    <message>
        <source>E&amp;mboss</source>
        <translation>&amp;Prägen</translation>
    </message>
    <message>
        <source>Em&amp;boss Colorized</source>
        <translation>Prägen f&amp;arbig</translation>
    </message>
    <message>
        <source>&amp;GreyScale Average</source>
        <translation>&amp;Graustufen (Mittelwert)</translation>
    </message>
    <message>
        <source>GreyScale &amp;YUV</source>
        <translation>Graustufen (&amp;YUV)</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>&amp;Negativ</translation>
    </message>
    <message>
        <source>Color &amp;Adjustment</source>
        <translation>Farb&amp;anpassung</translation>
    </message>
    <message>
        <source>Color S&amp;witch</source>
        <translation>Farben &amp;tauschen</translation>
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
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>C&amp;lear Image</source>
        <translation>Bild &amp;leeren</translation>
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
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated GIF.</source>
        <translation>Pictorine kann %1 nicht im animierten GIF verwenden.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon.</source>
        <translation>Pictorine kann %1 nicht im Symbol verwenden.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon library.</source>
        <translation>Pictorine kann %1 nicht in der Symbolbibliothek verwenden.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated cursor.</source>
        <translation>Pictorine kann %1 nicht im animierten Mauszeiger verwenden.</translation>
    </message>
    <message>
        <source>Pictorine cannot save %1.</source>
        <translation>Pictorine kann %1 nicht speichern.</translation>
    </message>
    <message>
        <source>The width and the height must be positive whole numbers.</source>
        <translation>Breite und Höhe müssen positive ganze Zahlen sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle. Type a number of degrees such as 30 or -12.5, without blanks or an exponent.</source>
        <translation>„%1“ ist kein Winkel. Geben Sie eine Gradzahl wie 30 oder -12.5 ein, ohne Leerzeichen oder Exponent.</translation>
    </message>
    <message>
        <source>Pictorine cannot save these files of the series:</source>
        <translation>Pictorine kann diese Dateien der Serie nicht speichern:</translation>
    </message>
    <message>
        <source>Pictorine cannot open %1.</source>
        <translation>Pictorine kann %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>The image has changed. Save the changes?</source>
        <translation>Das Bild wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Pictorine opened %1, but the file is damaged or incomplete.

Parts of the picture may be missing.</source>
        <translation>Pictorine hat %1 geöffnet, aber die Datei ist beschädigt oder unvollständig.

Teile des Bildes können fehlen.</translation>
    </message>
    <message>
        <source>The picture&apos;s transparency is replaced by the background colour.</source>
        <translation>Die Transparenz des Bildes wird durch die Hintergrundfarbe ersetzt.</translation>
    </message>
    <message>
        <source>The file is no longer there, and leaves the recent pictures</source>
        <translation>Die Datei ist nicht mehr vorhanden und wird aus den zuletzt geöffneten Bildern entfernt</translation>
    </message>
    <message>
        <source>Pictorine was closed without saving %1. Restore the unsaved picture?</source>
        <translation>Pictorine wurde beendet, ohne %1 zu speichern. Das nicht gespeicherte Bild wiederherstellen?</translation>
    </message>
    <message>
        <source>The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.</source>
        <translation>Die Datei ist kein BMP-, GIF-, JPEG-, PNG-, WebP-, TIFF-, ICO- oder CUR-Bild.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MB, the most Pictorine pastes.</source>
        <translation>Das Bild in der Zwischenablage ist größer als %1 MB, das Meiste, was Pictorine einfügt.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer.</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard stopped sending its picture.</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat aufgehört, sein Bild zu senden.</translation>
    </message>
    <message>
        <source>The paste was cancelled.</source>
        <translation>Das Einfügen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Der Speicher reicht nicht, um diesen Befehl abzuschließen.</translation>
    </message>
    <message>
        <source>The picture size %1 x %2 is not valid.</source>
        <translation>Die Bildgröße %1 × %2 ist ungültig.</translation>
    </message>
    <message>
        <source>The picture size %1 x %2 is larger than Pictorine can hold (%3 pixels per side and %4 pixels in all).</source>
        <translation>Die Bildgröße %1 × %2 ist größer, als Pictorine aufnehmen kann (%3 Pixel je Seite und %4 Pixel insgesamt).</translation>
    </message>
    <message>
        <source>The animated cursor is damaged: a part of it lies past its end.</source>
        <translation>Der animierte Mauszeiger ist beschädigt: Ein Teil liegt hinter seinem Ende.</translation>
    </message>
    <message>
        <source>The file is not an animated cursor.</source>
        <translation>Die Datei ist kein animierter Mauszeiger.</translation>
    </message>
    <message>
        <source>The animated cursor holds no frame.</source>
        <translation>Der animierte Mauszeiger enthält kein Einzelbild.</translation>
    </message>
    <message>
        <source>An animated cursor needs at least one frame.</source>
        <translation>Ein animierter Mauszeiger braucht mindestens ein Einzelbild.</translation>
    </message>
    <message>
        <source>An oscillating cursor needs at least two frames.</source>
        <translation>Ein hin- und herlaufender Mauszeiger braucht mindestens zwei Einzelbilder.</translation>
    </message>
    <message>
        <source>The animated cursor would be larger than 4 GiB.</source>
        <translation>Der animierte Mauszeiger wäre größer als 4 GiB.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size, so it cannot be saved.</source>
        <translation>Die Pixel des Bildes passen nicht zu seiner Größe, daher kann es nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>its colour masks are not valid</source>
        <translation>die Farbmasken sind ungültig</translation>
    </message>
    <message>
        <source>its header size %1 is unknown</source>
        <translation>die Kopfgröße %1 ist unbekannt</translation>
    </message>
    <message>
        <source>its width is negative</source>
        <translation>die Breite ist negativ</translation>
    </message>
    <message>
        <source>OS/2 Huffman compression</source>
        <translation>die OS/2-Huffman-Komprimierung</translation>
    </message>
    <message>
        <source>OS/2 RLE24 compression</source>
        <translation>die OS/2-RLE24-Komprimierung</translation>
    </message>
    <message>
        <source>embedded JPEG or PNG</source>
        <translation>eingebettetes JPEG oder PNG</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 Bit pro Pixel</translation>
    </message>
    <message>
        <source>its compression does not suit its pixel size</source>
        <translation>die Komprimierung passt nicht zur Pixelgröße</translation>
    </message>
    <message>
        <source>a compressed picture cannot be stored top-down</source>
        <translation>ein komprimiertes Bild kann nicht von oben nach unten gespeichert sein</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>die Komprimierungsmethode %1</translation>
    </message>
    <message>
        <source>its pixel data offset is not valid</source>
        <translation>der Versatz der Pixeldaten ist ungültig</translation>
    </message>
    <message>
        <source>The BMP file is damaged (%1).</source>
        <translation>Die BMP-Datei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The BMP file uses %1, which Pictorine cannot read.</source>
        <translation>Die BMP-Datei verwendet %1, das Pictorine nicht lesen kann.</translation>
    </message>
    <message>
        <source>The BMP file is truncated.</source>
        <translation>Die BMP-Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The file is not a BMP picture.</source>
        <translation>Die Datei ist kein BMP-Bild.</translation>
    </message>
    <message>
        <source>The icon file is damaged (%1).</source>
        <translation>Die Symboldatei ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The icon file uses %1, which Pictorine cannot read.</source>
        <translation>Die Symboldatei verwendet %1, das Pictorine nicht lesen kann.</translation>
    </message>
    <message>
        <source>The icon file is truncated.</source>
        <translation>Die Symboldatei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The icon file is not a BMP picture.</source>
        <translation>Die Symboldatei ist kein BMP-Bild.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is damaged (%1).</source>
        <translation>Das Bild in der Zwischenablage ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The picture on the clipboard uses %1, which Pictorine cannot read.</source>
        <translation>Das Bild in der Zwischenablage verwendet %1, das Pictorine nicht lesen kann.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is truncated.</source>
        <translation>Das Bild in der Zwischenablage ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is not a BMP picture.</source>
        <translation>Das Bild in der Zwischenablage ist kein BMP-Bild.</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s screen, as wide as its widest frame and as high as its highest, would be %1 x %2 pixels, more than Pictorine can hold (%3 pixels in all).</source>
        <translation>Die Fläche des animierten GIF, so breit wie sein breitestes und so hoch wie sein höchstes Einzelbild, wäre %1 × %2 Pixel groß, mehr als Pictorine aufnehmen kann (%3 Pixel insgesamt).</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s frames would hold %1 pixels in all, more than the %2 an animation may have.</source>
        <translation>Die Einzelbilder des animierten GIF hätten insgesamt %1 Pixel, mehr als die %2, die eine Animation haben darf.</translation>
    </message>
    <message>
        <source>A GIF frame is at most 65535 pixels wide and high.</source>
        <translation>Ein GIF-Einzelbild ist höchstens 65535 Pixel breit und hoch.</translation>
    </message>
    <message>
        <source>An animated GIF needs at least one frame.</source>
        <translation>Ein animiertes GIF braucht mindestens ein Einzelbild.</translation>
    </message>
    <message>
        <source>The GIF file is truncated.</source>
        <translation>Die GIF-Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The GIF file is damaged (unknown block %1).</source>
        <translation>Die GIF-Datei ist beschädigt (unbekannter Block %1).</translation>
    </message>
    <message>
        <source>The GIF file holds no image.</source>
        <translation>Die GIF-Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>The GIF image data are damaged.</source>
        <translation>Die GIF-Bilddaten sind beschädigt.</translation>
    </message>
    <message>
        <source>The file is not a GIF picture.</source>
        <translation>Die Datei ist kein GIF-Bild.</translation>
    </message>
    <message>
        <source>An icon file holds 1 to 65535 images, not %1.</source>
        <translation>Eine Symboldatei enthält 1 bis 65535 Bilder, nicht %1.</translation>
    </message>
    <message>
        <source>The icon file would be larger than 4 GB.</source>
        <translation>Die Symboldatei wäre größer als 4 GB.</translation>
    </message>
    <message>
        <source>The file is not an icon or a cursor.</source>
        <translation>Die Datei ist weder ein Symbol noch ein Mauszeiger.</translation>
    </message>
    <message>
        <source>it holds no images</source>
        <translation>sie enthält keine Bilder</translation>
    </message>
    <message>
        <source>image %1 is empty</source>
        <translation>Bild %1 ist leer</translation>
    </message>
    <message>
        <source>image %1 overlaps the directory</source>
        <translation>Bild %1 überlappt das Verzeichnis</translation>
    </message>
    <message>
        <source>The icon&apos;s image has no mask.</source>
        <translation>Das Bild des Symbols hat keine Maske.</translation>
    </message>
    <message>
        <source>The icon&apos;s image is compressed.</source>
        <translation>Das Bild des Symbols ist komprimiert.</translation>
    </message>
    <message>
        <source>The icon has no such image.</source>
        <translation>Das Symbol hat kein solches Bild.</translation>
    </message>
    <message>
        <source>The file is a cursor, not an icon.</source>
        <translation>Die Datei ist ein Mauszeiger, kein Symbol.</translation>
    </message>
    <message>
        <source>The file is an icon, not a cursor.</source>
        <translation>Die Datei ist ein Symbol, kein Mauszeiger.</translation>
    </message>
    <message>
        <source>An icon or cursor cannot be saved with %1 bits per pixel.</source>
        <translation>Ein Symbol oder Mauszeiger kann nicht mit %1 Bit pro Pixel gespeichert werden.</translation>
    </message>
    <message>
        <source>The cursor&apos;s hot spot (%1, %2) cannot be stored in a cursor file.</source>
        <translation>Der Hotspot des Mauszeigers (%1, %2) kann nicht in einer Mauszeigerdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>An icon file holds at most 65535 images.</source>
        <translation>Eine Symboldatei enthält höchstens 65535 Bilder.</translation>
    </message>
    <message>
        <source>An icon file needs at least one image.</source>
        <translation>Eine Symboldatei braucht mindestens ein Bild.</translation>
    </message>
    <message>
        <source>A JPEG file needs a picture of at least 1 x 1 pixels.</source>
        <translation>Eine JPEG-Datei braucht ein Bild von mindestens 1 × 1 Pixel.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size.</source>
        <translation>Die Pixel des Bildes passen nicht zu seiner Größe.</translation>
    </message>
    <message>
        <source>The JPEG quality %1 is outside 0 to 100.</source>
        <translation>Die JPEG-Qualität %1 liegt nicht zwischen 0 und 100.</translation>
    </message>
    <message>
        <source>The JPEG file has too many scans.</source>
        <translation>Die JPEG-Datei hat zu viele Scans.</translation>
    </message>
    <message>
        <source>The JPEG file needs more memory than a picture may take.</source>
        <translation>Die JPEG-Datei braucht mehr Speicher, als ein Bild belegen darf.</translation>
    </message>
    <message>
        <source>The JPEG file is damaged or not supported (%1).</source>
        <translation>Die JPEG-Datei ist beschädigt oder wird nicht unterstützt (%1).</translation>
    </message>
    <message>
        <source>The icon library is damaged: a part of it lies past its end.</source>
        <translation>Die Symbolbibliothek ist beschädigt: Ein Teil liegt hinter ihrem Ende.</translation>
    </message>
    <message>
        <source>The icon library&apos;s resource alignment is too large.</source>
        <translation>Die Ressourcenausrichtung der Symbolbibliothek ist zu groß.</translation>
    </message>
    <message>
        <source>The icon library names an icon it does not hold.</source>
        <translation>Die Symbolbibliothek nennt ein Symbol, das sie nicht enthält.</translation>
    </message>
    <message>
        <source>The icon library&apos;s icons overlap: they hold more than the file.</source>
        <translation>Die Symbole der Symbolbibliothek überlappen sich: Sie enthalten mehr als die Datei.</translation>
    </message>
    <message>
        <source>The file is not an icon library.</source>
        <translation>Die Datei ist keine Symbolbibliothek.</translation>
    </message>
    <message>
        <source>The icon library holds no icon.</source>
        <translation>Die Symbolbibliothek enthält kein Symbol.</translation>
    </message>
    <message>
        <source>The icon library would be larger than 2 GiB.</source>
        <translation>Die Symbolbibliothek wäre größer als 2 GiB.</translation>
    </message>
    <message>
        <source>The library names each icon file, and this file&apos;s name is empty without its extension.</source>
        <translation>Die Bibliothek benennt jede Symboldatei, und der Name dieser Datei ist ohne seine Endung leer.</translation>
    </message>
    <message>
        <source>The library holds names of at most 255 bytes, and this file&apos;s name is %1 bytes long.</source>
        <translation>Die Bibliothek fasst Namen von höchstens 255 Byte, und der Name dieser Datei ist %1 Byte lang.</translation>
    </message>
    <message>
        <source>The library&apos;s names would take more than 64 KiB.</source>
        <translation>Die Namen der Bibliothek würden mehr als 64 KiB belegen.</translation>
    </message>
    <message>
        <source>The library would hold more icons than it can list.</source>
        <translation>Die Bibliothek enthielte mehr Symbole, als sie auflisten kann.</translation>
    </message>
    <message>
        <source>An icon library needs at least one icon file.</source>
        <translation>Eine Symbolbibliothek braucht mindestens eine Symboldatei.</translation>
    </message>
    <message>
        <source>The PNG file is truncated or damaged.</source>
        <translation>Die PNG-Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>The PNG file is damaged or not supported (%1).</source>
        <translation>Die PNG-Datei ist beschädigt oder wird nicht unterstützt (%1).</translation>
    </message>
    <message>
        <source>The file is not a PNG picture.</source>
        <translation>Die Datei ist kein PNG-Bild.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the PNG file.</source>
        <translation>Der Speicher reicht nicht aus, um die PNG-Datei zu lesen.</translation>
    </message>
    <message>
        <source>The PNG file is damaged (its pixels use colours past the end of its palette).</source>
        <translation>Die PNG-Datei ist beschädigt (ihre Pixel verwenden Farben hinter dem Ende ihrer Palette).</translation>
    </message>
    <message>
        <source>The recovery copy is not a recovery copy of Pictorine.</source>
        <translation>Die Wiederherstellungskopie ist keine Wiederherstellungskopie von Pictorine.</translation>
    </message>
    <message>
        <source>The recovery copy was written by another version of Pictorine.</source>
        <translation>Die Wiederherstellungskopie wurde von einer anderen Version von Pictorine geschrieben.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short in its header.</source>
        <translation>Die Wiederherstellungskopie endet mitten in ihrem Kopf.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown save format.</source>
        <translation>Die Wiederherstellungskopie nennt ein unbekanntes Speicherformat.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown bit depth.</source>
        <translation>Die Wiederherstellungskopie nennt eine unbekannte Farbtiefe.</translation>
    </message>
    <message>
        <source>The recovery copy places the hot spot outside a cursor.</source>
        <translation>Die Wiederherstellungskopie legt den Hotspot außerhalb eines Mauszeigers.</translation>
    </message>
    <message>
        <source>The recovery copy names a file longer than any path.</source>
        <translation>Die Wiederherstellungskopie nennt eine Datei, deren Name länger als jeder Pfad ist.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short.</source>
        <translation>Die Wiederherstellungskopie ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The recovery copy holds more than its picture.</source>
        <translation>Die Wiederherstellungskopie enthält mehr als ihr Bild.</translation>
    </message>
    <message>
        <source>The recovery copy names a file with a NUL byte.</source>
        <translation>Die Wiederherstellungskopie nennt eine Datei mit einem NUL-Byte.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged.</source>
        <translation>Die TIFF-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged or not supported (%1).</source>
        <translation>Die TIFF-Datei ist beschädigt oder wird nicht unterstützt (%1).</translation>
    </message>
    <message>
        <source>The TIFF file is of a kind Pictorine cannot read (%1).</source>
        <translation>Die TIFF-Datei ist von einer Art, die Pictorine nicht lesen kann (%1).</translation>
    </message>
    <message>
        <source>The file is not a TIFF picture.</source>
        <translation>Die Datei ist kein TIFF-Bild.</translation>
    </message>
    <message>
        <source>The TIFF file is truncated or damaged.</source>
        <translation>Die TIFF-Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written.</source>
        <translation>Die TIFF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written (%1).</source>
        <translation>Die TIFF-Datei konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The WebP file is truncated.</source>
        <translation>Die WebP-Datei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the WebP file.</source>
        <translation>Der Speicher reicht nicht aus, um die WebP-Datei zu lesen.</translation>
    </message>
    <message>
        <source>The WebP file uses a feature Pictorine cannot read.</source>
        <translation>Die WebP-Datei verwendet eine Funktion, die Pictorine nicht lesen kann.</translation>
    </message>
    <message>
        <source>The WebP file is damaged.</source>
        <translation>Die WebP-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The file is not a WebP picture.</source>
        <translation>Die Datei ist kein WebP-Bild.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the WebP file.</source>
        <translation>Der Speicher reicht nicht aus, um die WebP-Datei zu schreiben.</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1).</source>
        <translation>Der WebP-Kodierer ist gescheitert (Fehler %1).</translation>
    </message>
    <message>
        <source>A WebP picture can be at most 16,383 pixels wide and 16,383 high.</source>
        <translation>Ein WebP-Bild kann höchstens 16.383 Pixel breit und 16.383 hoch sein.</translation>
    </message>
    <message>
        <source>The WebP encoder cannot start.</source>
        <translation>Der WebP-Kodierer kann nicht starten.</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO)</source>
        <translation>Keine reguläre Datei (ein FIFO)</translation>
    </message>
    <message>
        <source>Not a regular file (a character device)</source>
        <translation>Keine reguläre Datei (ein zeichenorientiertes Gerät)</translation>
    </message>
    <message>
        <source>Not a regular file (a block device)</source>
        <translation>Keine reguläre Datei (ein blockorientiertes Gerät)</translation>
    </message>
    <message>
        <source>Not a regular file (a socket)</source>
        <translation>Keine reguläre Datei (ein Socket)</translation>
    </message>
    <message>
        <source>Not a regular file (of an unknown kind)</source>
        <translation>Keine reguläre Datei (unbekannter Art)</translation>
    </message>
    <message>
        <source>No process is reading from the FIFO</source>
        <translation>Kein Prozess liest aus dem FIFO</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>The folder is not writable (%1); a save writes a new file beside the old one and never writes into it in place</source>
        <translation>Der Ordner ist nicht beschreibbar (%1); ein Speichern schreibt eine neue Datei neben die alte und schreibt nie in sie hinein</translation>
    </message>
    <message>
        <source>The folder is not writable (%1)</source>
        <translation>Der Ordner ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>The file is too large to open</source>
        <translation>Die Datei ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>The icon would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>Das Symbol wäre %1 Byte groß, mehr als die %2 Byte, die Pictorine aus einer Datei liest.</translation>
    </message>
    <message>
        <source>The icon library would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>Die Symbolbibliothek wäre %1 Byte groß, mehr als die %2 Byte, die Pictorine aus einer Datei liest.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete</source>
        <translation>Die Datei ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>The enlarged working image would have %1 pixels along one side.</source>
        <translation>Das vergrößerte Arbeitsbild hätte %1 Pixel an einer Seite.</translation>
    </message>
    <message>
        <source>There is not enough memory for a working image of %1 x %2 pixels.</source>
        <translation>Der Speicher reicht für ein Arbeitsbild von %1 × %2 Pixel nicht aus.</translation>
    </message>
    <message>
        <source>There is not enough memory for the resized picture.</source>
        <translation>Der Speicher reicht für das Bild in neuer Größe nicht aus.</translation>
    </message>
    <message>
        <source>There is not enough memory to resize the picture.</source>
        <translation>Der Speicher reicht nicht aus, um die Größe des Bildes zu ändern.</translation>
    </message>
    <message>
        <source>There is not enough memory for the frames of the rotation series.</source>
        <translation>Der Speicher reicht für die Einzelbilder der Drehserie nicht aus.</translation>
    </message>
    <message>
        <source>The frames of the rotation series would not fit: %1</source>
        <translation>Die Einzelbilder der Drehserie hätten keinen Platz: %1</translation>
    </message>
    <message>
        <source>The PNG file could not be written (the compressor failed).</source>
        <translation>Die PNG-Datei konnte nicht geschrieben werden (die Komprimierung ist fehlgeschlagen).</translation>
    </message>
    <message>
        <source>The turned picture would not fit: %1</source>
        <translation>Das gedrehte Bild würde nicht passen: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle in degrees.</source>
        <translation>„%1“ ist kein Winkel in Grad.</translation>
    </message>
    <message>
        <source>There is not enough memory to rotate the picture.</source>
        <translation>Der Speicher reicht nicht, um das Bild zu drehen.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Wird eingefügt</translation>
    </message>
    <message>
        <source>Pasting %1</source>
        <translation>%1 wird eingefügt</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Wrote %1: %2 frames, %3 bytes</source>
        <translation>%1 geschrieben: %2 Einzelbilder, %3 Byte</translation>
    </message>
    <message>
        <source>Wrote %1: %2 icons, %3 bytes</source>
        <translation>%1 geschrieben: %2 Symbole, %3 Byte</translation>
    </message>
    <message>
        <source>Wrote %1: %2 cursors, %3 bytes</source>
        <translation>%1 geschrieben: %2 Mauszeiger, %3 Byte</translation>
    </message>
    <message>
        <source>A composition takes at least 2 files</source>
        <translation>Eine Zusammenstellung braucht mindestens 2 Dateien</translation>
    </message>
    <message>
        <source>The zoom stays at 100 % while the text tool is in use</source>
        <translation>Der Zoom bleibt bei 100 %, solange das Textwerkzeug aktiv ist</translation>
    </message>
    <message>
        <source>The text tool works at 100 % only</source>
        <translation>Das Textwerkzeug arbeitet nur bei 100 %</translation>
    </message>
    <message>
        <source>Reading the clipboard: %1 MB so far. Esc cancels.</source>
        <translation>Zwischenablage wird gelesen: bisher %1 MB. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Another picture can be opened once the work under way has ended</source>
        <translation>Ein anderes Bild kann geöffnet werden, sobald die laufende Arbeit beendet ist</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Fill With Color</source>
        <translation>Mit Farbe füllen</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Hot Spot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Spray Can</source>
        <translation>Sprühdose</translation>
    </message>
    <message>
        <source>Free-Form Select</source>
        <translation>Freihandauswahl</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Red-Eye Removal</source>
        <translation>Rote-Augen-Korrektur</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Paste opaque</source>
        <translation>Deckend einfügen</translation>
    </message>
    <message>
        <source>Paste transparent</source>
        <translation>Transparent einfügen</translation>
    </message>
    <message>
        <source>Line width %1</source>
        <translation>Linienbreite %1</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <source>Fill with the same colour</source>
        <translation>Mit derselben Farbe füllen</translation>
    </message>
    <message>
        <source>Fill with the other colour</source>
        <translation>Mit der anderen Farbe füllen</translation>
    </message>
    <message>
        <source>Square brush %1</source>
        <translation>Quadratischer Pinsel %1</translation>
    </message>
    <message>
        <source>Backslash brush %1</source>
        <translation>Pinsel Rückstrich %1</translation>
    </message>
    <message>
        <source>Slash brush %1</source>
        <translation>Pinsel Schrägstrich %1</translation>
    </message>
    <message>
        <source>Wide spray</source>
        <translation>Breiter Sprühstrahl</translation>
    </message>
    <message>
        <source>Medium spray</source>
        <translation>Mittlerer Sprühstrahl</translation>
    </message>
    <message>
        <source>Narrow spray</source>
        <translation>Schmaler Sprühstrahl</translation>
    </message>
    <message>
        <source>Eraser size %1</source>
        <translation>Radierergröße %1</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Paint and convert pictures, icons and cursors.</source>
        <translation>Bilder, Symbole und Mauszeiger malen und umwandeln.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>The picture to open: a path or a file:// URI.</source>
        <translation>Das zu öffnende Bild: ein Pfad oder eine file://-URI.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Try &apos;pictorine --help&apos;.</source>
        <translation>Mehr mit »pictorine --help«.</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>keine Anzeige für das Fenster (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No recent pictures</source>
        <translation>Keine zuletzt geöffneten Bilder</translation>
    </message>
</context>
<context>
    <name>pict::ui::LongWorkPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: cancelling</source>
        <translation>%1: wird abgebrochen</translation>
    </message>
</context>
</TS>
