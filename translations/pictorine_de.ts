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
