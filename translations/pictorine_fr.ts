<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cli</name>
    <message>
        <source>unknown operation %1</source>
        <translation>opération inconnue %1</translation>
    </message>
    <message>
        <source>operation %1: write it %2</source>
        <translation>opération %1 : écrivez-la %2</translation>
    </message>
    <message>
        <source>operation %1: %2</source>
        <translation>opération %1 : %2</translation>
    </message>
    <message>
        <source>--op needs a value</source>
        <translation>--op demande une valeur</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 n’accepte pas %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>l’entrée standard (-) ne peut être lue qu’une fois</translation>
    </message>
    <message>
        <source>writing %1 would replace its INPUT %2; give --in-place to allow it</source>
        <translation>écrire %1 remplacerait son ENTRÉE %2 ; donnez --in-place pour l’autoriser</translation>
    </message>
    <message>
        <source>info needs a FILE</source>
        <translation>info demande un FICHIER</translation>
    </message>
    <message>
        <source>convert --output-dir needs an INPUT</source>
        <translation>convert --output-dir demande une ENTRÉE</translation>
    </message>
    <message>
        <source>convert --output-dir needs --format</source>
        <translation>convert --output-dir demande --format</translation>
    </message>
    <message>
        <source>convert --output-dir cannot name a result read from standard input (-)</source>
        <translation>convert --output-dir ne peut pas nommer un résultat lu sur l’entrée standard (-)</translation>
    </message>
    <message>
        <source>two INPUTs would both be written to %1</source>
        <translation>deux ENTRÉES seraient toutes deux écrites dans %1</translation>
    </message>
    <message>
        <source>convert needs INPUT and OUTPUT, or INPUT... and --output-dir DIR</source>
        <translation>convert demande ENTRÉE et SORTIE, ou ENTRÉE... et --output-dir DOSSIER</translation>
    </message>
    <message>
        <source>--jobs needs INPUT... and --output-dir DIR</source>
        <translation>--jobs demande ENTRÉE... et --output-dir DOSSIER</translation>
    </message>
    <message>
        <source>writing to standard output (-) needs --format</source>
        <translation>écrire sur la sortie standard (-) demande --format</translation>
    </message>
    <message>
        <source>cannot tell the format from %1: give --format</source>
        <translation>impossible de déduire le format de %1 : donnez --format</translation>
    </message>
    <message>
        <source>rotation-series needs INPUT, OUTPUT.bmp and --step</source>
        <translation>rotation-series demande ENTRÉE, SORTIE.bmp et --step</translation>
    </message>
    <message>
        <source>rotation-series writes files, not standard output (-)</source>
        <translation>rotation-series écrit des fichiers, pas sur la sortie standard (-)</translation>
    </message>
    <message>
        <source>no subcommand given</source>
        <translation>aucune sous-commande donnée</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>sous-commande inconnue %1</translation>
    </message>
    <message>
        <source>, %1 frame</source>
        <translation>, %1 image</translation>
    </message>
    <message>
        <source>, %1 frames</source>
        <translation>, %1 images</translation>
    </message>
    <message>
        <source>, %1 icon</source>
        <translation>, %1 icône</translation>
    </message>
    <message>
        <source>, %1 icons</source>
        <translation>, %1 icônes</translation>
    </message>
    <message>
        <source>Try &apos;pictorine-cli --help&apos;.</source>
        <translation>Essayez « pictorine-cli --help ».</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS takes a whole number from 1 to 1024</source>
        <translation>PICTORINE_THREADS prend un nombre entier de 1 à 1024</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to 1024</source>
        <translation>%1 prend un nombre entier de 1 à 1024</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>format inconnu %1</translation>
    </message>
    <message>
        <source>--quality takes a number from 0 to 100</source>
        <translation>--quality prend un nombre de 0 à 100</translation>
    </message>
    <message>
        <source>--sampling takes 4:1:1 or 4:4:4</source>
        <translation>--sampling prend 4:1:1 ou 4:4:4</translation>
    </message>
    <message>
        <source>--background takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--background prend une couleur RRGGBB, RRGGBBAA ou transparent</translation>
    </message>
    <message>
        <source>--hotspot takes X,Y with each from 0 to 255</source>
        <translation>--hotspot prend X,Y, chacun de 0 à 255</translation>
    </message>
    <message>
        <source>--fill takes a colour RRGGBB, RRGGBBAA or transparent, or top-left</source>
        <translation>--fill prend une couleur RRGGBB, RRGGBBAA ou transparent, ou top-left</translation>
    </message>
    <message>
        <source>--output-dir takes a folder</source>
        <translation>--output-dir prend un dossier</translation>
    </message>
    <message>
        <source>--step takes a whole number of degrees, not 0</source>
        <translation>--step prend un nombre entier de degrés autre que 0</translation>
    </message>
    <message>
        <source>--foreground takes a colour RRGGBB, RRGGBBAA or transparent</source>
        <translation>--foreground prend une couleur RRGGBB, RRGGBBAA ou transparent</translation>
    </message>
    <message>
        <source>--line-width takes a number from 1 to 5</source>
        <translation>--line-width prend un nombre de 1 à 5</translation>
    </message>
    <message>
        <source>--brush-size takes 1, 3, 5, 7 or 9</source>
        <translation>--brush-size prend 1, 3, 5, 7 ou 9</translation>
    </message>
    <message>
        <source>--eraser-size takes 4, 6, 8 or 10</source>
        <translation>--eraser-size prend 4, 6, 8 ou 10</translation>
    </message>
    <message>
        <source>--delay takes a number of hundredths from 1 to 65535, not %1</source>
        <translation>--delay prend un nombre de centièmes de 1 à 65535, pas %1</translation>
    </message>
    <message>
        <source>--rate takes a whole number of sixtieths from -2147483648 to 2147483647 other than 0, not %1</source>
        <translation>--rate prend un nombre entier de soixantièmes de -2147483648 à 2147483647 autre que 0, pas %1</translation>
    </message>
    <message>
        <source>%1 needs OUT and at least two input files</source>
        <translation>%1 demande SORTIE et au moins deux fichiers d’entrée</translation>
    </message>
    <message>
        <source>%1 reads its inputs from files, not standard input (-)</source>
        <translation>%1 lit ses entrées dans des fichiers, pas sur l’entrée standard (-)</translation>
    </message>
    <message>
        <source>animated-gif needs --delay</source>
        <translation>animated-gif demande --delay</translation>
    </message>
    <message>
        <source>animated-cursor needs --rate</source>
        <translation>animated-cursor demande --rate</translation>
    </message>
    <message>
        <source>adjust takes NAME:VALUE pairs (brightness, red, green, blue, contrast, saturation, hue, gamma), not %1</source>
        <translation>adjust prend des paires NOM:VALEUR (brightness, red, green, blue, contrast, saturation, hue, gamma), pas %1</translation>
    </message>
    <message>
        <source>the angle is not a number of degrees</source>
        <translation>l’angle n’est pas un nombre de degrés</translation>
    </message>
    <message>
        <source>the size is not WIDTHxHEIGHT, for example 640x480</source>
        <translation>la taille n’est pas LARGEURxHAUTEUR, par exemple 640x480</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Icon %1 of %2</source>
        <translation>Icône %1 sur %2</translation>
    </message>
    <message>
        <source>Cursor %1 of %2</source>
        <translation>Curseur %1 sur %2</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Curseur animé</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Oscillate</source>
        <translation>Va-et-vient</translation>
    </message>
    <message>
        <source>Rate X 1/60 Second</source>
        <translation>Cadence × 1/60 seconde</translation>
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
        <source>Animated GIF Settings</source>
        <translation>Paramètres du GIF animé</translation>
    </message>
    <message>
        <source>Speed in hundredths of second</source>
        <translation>Vitesse en 1/100 s</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Icons/Cursors/GIFs</source>
        <translation>Icônes/curseurs/GIF</translation>
    </message>
    <message>
        <source>Select Number of Files</source>
        <translation>Choisir le nombre de fichiers</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Paramètres GIF</translation>
    </message>
    <message>
        <source>InterLace</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>JPEG Settings</source>
        <translation>Paramètres JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SubSampling</source>
        <translation>Sous-échantillonnage</translation>
    </message>
    <message>
        <source>GreyScale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Rotate Bitmaps</source>
        <translation>Faire pivoter les images</translation>
    </message>
    <message>
        <source>Set Step Size in  Degrees</source>
        <translation>Pas en degrés</translation>
    </message>
    <message>
        <source>Resize Bitmap</source>
        <translation>Redimensionner l’image</translation>
    </message>
    <message>
        <source>Current Bitmap Size</source>
        <translation>Taille actuelle de l’image</translation>
    </message>
    <message>
        <source>New Bitmap Size</source>
        <translation>Nouvelle taille de l’image</translation>
    </message>
    <message>
        <source>%1  x  %2  pixels</source>
        <translation>%1  ×  %2  pixels</translation>
    </message>
    <message>
        <source>Rotate Bitmap</source>
        <translation>Faire pivoter l’image</translation>
    </message>
    <message>
        <source>Angle (-360.0 - 360.0)</source>
        <translation>Angle (-360.0 à 360.0)</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Use Top Left Corner Color</source>
        <translation>Couleur coin haut gauche</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Copier vers</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Paste From</source>
        <translation>Coller depuis</translation>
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
        <translation>Icône</translation>
    </message>
    <message>
        <source>Icon Library</source>
        <translation>Bibliothèque d’icônes</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Animated Cursor</source>
        <translation>Curseur animé</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>All Supported Files</source>
        <translation>Tous les fichiers pris en charge</translation>
    </message>
    <message>
        <source>Icons and cursors</source>
        <translation>Icônes et curseurs</translation>
    </message>
    <message>
        <source>Bitmap 32bpp</source>
        <translation>Bitmap 32 bits/pixel</translation>
    </message>
    <message>
        <source>Bitmap 24bpp</source>
        <translation>Bitmap 24 bits/pixel</translation>
    </message>
    <message>
        <source>Bitmap 8bpp</source>
        <translation>Bitmap 8 bits/pixel</translation>
    </message>
    <message>
        <source>Bitmap 4bpp</source>
        <translation>Bitmap 4 bits/pixel</translation>
    </message>
    <message>
        <source>Bitmap MonoChrome</source>
        <translation>Bitmap monochrome</translation>
    </message>
    <message>
        <source>Cursor TrueColor</source>
        <translation>Curseur couleurs vraies</translation>
    </message>
    <message>
        <source>Cursor 256 Color</source>
        <translation>Curseur 256 couleurs</translation>
    </message>
    <message>
        <source>Cursor 16 Color</source>
        <translation>Curseur 16 couleurs</translation>
    </message>
    <message>
        <source>Cursor MonoChrome</source>
        <translation>Curseur monochrome</translation>
    </message>
    <message>
        <source>Icon TrueColor</source>
        <translation>Icône couleurs vraies</translation>
    </message>
    <message>
        <source>Icon 256 Color</source>
        <translation>Icône 256 couleurs</translation>
    </message>
    <message>
        <source>Icon 16 Color</source>
        <translation>Icône 16 couleurs</translation>
    </message>
    <message>
        <source>Icon MonoChrome</source>
        <translation>Icône monochrome</translation>
    </message>
    <message>
        <source>WebP Lossless</source>
        <translation>WebP sans perte</translation>
    </message>
    <message>
        <source>TIFF Uncompressed</source>
        <translation>TIFF non compressé</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Animated &amp;GIF</source>
        <translation>&amp;GIF animé</translation>
    </message>
    <message>
        <source>Animated &amp;Cursor</source>
        <translation>&amp;Curseur animé</translation>
    </message>
    <message>
        <source>&amp;Icon Library</source>
        <translation>&amp;Bibliothèque d’icônes</translation>
    </message>
    <message>
        <source>&amp;Multiple Image Icon</source>
        <translation>&amp;Icône multi-images</translation>
    </message>
    <message>
        <source>Multiple &amp;Rotation</source>
        <translation>Rotations &amp;multiples</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>C&amp;lear Selection</source>
        <translation>&amp;Effacer la sélection</translation>
    </message>
    <message>
        <source>Cr&amp;op</source>
        <translation>Ro&amp;gner</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Cop&amp;y To</source>
        <translation>Copier &amp;vers</translation>
    </message>
    <message>
        <source>Paste &amp;From</source>
        <translation>Coller &amp;depuis</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Rotate &amp;90°</source>
        <translation>Rotation de &amp;90°</translation>
    </message>
    <message>
        <source>Rotate &amp;180°</source>
        <translation>Rotation de &amp;180°</translation>
    </message>
    <message>
        <source>Rotate &amp;270°</source>
        <translation>Rotation de &amp;270°</translation>
    </message>
    <message>
        <source>&amp;Rotate Custom</source>
        <translation>&amp;Rotation libre</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>Redimen&amp;sionner</translation>
    </message>
    <message>
        <source>&amp;Special Effects</source>
        <translation>&amp;Effets spéciaux</translation>
    </message>
    <message>
        <source>&amp;Edge Detection</source>
        <translation>&amp;Détection des contours</translation>
    </message>
    <message>
        <source>Edge &amp;Detection Colorized</source>
        <translation>Détection des contours &amp;colorisée</translation>
    </message>
    <message>
        <source>E&amp;mboss</source>
        <translation>&amp;Estampage</translation>
    </message>
    <message>
        <source>Em&amp;boss Colorized</source>
        <translation>Estampage c&amp;olorisé</translation>
    </message>
    <message>
        <source>&amp;GreyScale Average</source>
        <translation>&amp;Niveaux de gris (moyenne)</translation>
    </message>
    <message>
        <source>GreyScale &amp;YUV</source>
        <translation>Niveaux de gris (&amp;YUV)</translation>
    </message>
    <message>
        <source>&amp;Negative</source>
        <translation>Né&amp;gatif</translation>
    </message>
    <message>
        <source>Color &amp;Adjustment</source>
        <translation>&amp;Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Color S&amp;witch</source>
        <translation>&amp;Permutation des couleurs</translation>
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
        <translation>A&amp;ttributs</translation>
    </message>
    <message>
        <source>C&amp;lear Image</source>
        <translation>E&amp;ffacer l’image</translation>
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
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient pas d’image.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated GIF.</source>
        <translation>Pictorine ne peut pas utiliser %1 dans le GIF animé.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon.</source>
        <translation>Pictorine ne peut pas utiliser %1 dans l’icône.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the icon library.</source>
        <translation>Pictorine ne peut pas utiliser %1 dans la bibliothèque d’icônes.</translation>
    </message>
    <message>
        <source>Pictorine cannot use %1 in the animated cursor.</source>
        <translation>Pictorine ne peut pas utiliser %1 dans le curseur animé.</translation>
    </message>
    <message>
        <source>Pictorine cannot save %1.</source>
        <translation>Pictorine ne peut pas enregistrer %1.</translation>
    </message>
    <message>
        <source>The width and the height must be positive whole numbers.</source>
        <translation>La largeur et la hauteur doivent être des nombres entiers positifs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle. Type a number of degrees such as 30 or -12.5, without blanks or an exponent.</source>
        <translation>« %1 » n’est pas un angle. Saisissez un nombre de degrés comme 30 ou -12.5, sans espace ni exposant.</translation>
    </message>
    <message>
        <source>Pictorine cannot save these files of the series:</source>
        <translation>Pictorine ne peut pas enregistrer ces fichiers de la série :</translation>
    </message>
    <message>
        <source>Pictorine cannot open %1.</source>
        <translation>Pictorine ne peut pas ouvrir %1.</translation>
    </message>
    <message>
        <source>The image has changed. Save the changes?</source>
        <translation>L’image a été modifiée. Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Pictorine opened %1, but the file is damaged or incomplete.

Parts of the picture may be missing.</source>
        <translation>Pictorine a ouvert %1, mais le fichier est endommagé ou incomplet.

Des parties de l’image peuvent manquer.</translation>
    </message>
    <message>
        <source>The picture&apos;s transparency is replaced by the background colour.</source>
        <translation>La transparence de l’image est remplacée par la couleur d’arrière-plan.</translation>
    </message>
    <message>
        <source>The file is no longer there, and leaves the recent pictures</source>
        <translation>Le fichier n’existe plus et quitte la liste des images récentes</translation>
    </message>
    <message>
        <source>Pictorine was closed without saving %1. Restore the unsaved picture?</source>
        <translation>Pictorine a été fermé sans enregistrer %1. Restaurer l’image non enregistrée ?</translation>
    </message>
    <message>
        <source>The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture.</source>
        <translation>Le fichier n’est pas une image BMP, GIF, JPEG, PNG, WebP, TIFF, ICO ou CUR.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is larger than %1 MB, the most Pictorine pastes.</source>
        <translation>L’image du presse-papiers dépasse %1 Mo, le maximum que Pictorine colle.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer.</source>
        <translation>Le programme qui détient le presse-papiers n’a pas répondu.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard stopped sending its picture.</source>
        <translation>Le programme qui détient le presse-papiers a cessé d’envoyer son image.</translation>
    </message>
    <message>
        <source>The paste was cancelled.</source>
        <translation>Le collage a été annulé.</translation>
    </message>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>La mémoire ne suffit pas pour terminer cette commande.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Writing %1</source>
        <translation>Écriture de %1</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Pasting %1</source>
        <translation>Collage de %1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Wrote %1: %2 frames, %3 bytes</source>
        <translation>%1 écrit : %2 images, %3 octets</translation>
    </message>
    <message>
        <source>Wrote %1: %2 icons, %3 bytes</source>
        <translation>%1 écrit : %2 icônes, %3 octets</translation>
    </message>
    <message>
        <source>Wrote %1: %2 cursors, %3 bytes</source>
        <translation>%1 écrit : %2 curseurs, %3 octets</translation>
    </message>
    <message>
        <source>A composition takes at least 2 files</source>
        <translation>Une composition demande au moins 2 fichiers</translation>
    </message>
    <message>
        <source>The zoom stays at 100 % while the text tool is in use</source>
        <translation>Le zoom reste à 100 % tant que l’outil texte est utilisé</translation>
    </message>
    <message>
        <source>The text tool works at 100 % only</source>
        <translation>L’outil texte ne fonctionne qu’à 100 %</translation>
    </message>
    <message>
        <source>Reading the clipboard: %1 MB so far. Esc cancels.</source>
        <translation>Lecture du presse-papiers : %1 Mo jusqu’ici. Échap annule.</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Paint and convert pictures, icons and cursors.</source>
        <translation>Peindre et convertir des images, des icônes et des curseurs.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>The picture to open: a path or a file:// URI.</source>
        <translation>L’image à ouvrir : un chemin ou une URI file://.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Try &apos;pictorine --help&apos;.</source>
        <translation>Essayez « pictorine --help ».</translation>
    </message>
    <message>
        <source>no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun écran où afficher la fenêtre (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>impossible d’ouvrir l’écran %1</translation>
    </message>
    <message>
        <source>No recent pictures</source>
        <translation>Aucune image récente</translation>
    </message>
</context>
<context>
    <name>pict::ui::LongWorkPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: cancelling</source>
        <translation>%1 : annulation</translation>
    </message>
</context>
</TS>
