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
    <message>
        <source>The file is damaged or incomplete; give --allow-damaged to use what could be read</source>
        <translation>Le fichier est endommagé ou incomplet ; donnez --allow-damaged pour utiliser ce qui a pu être lu</translation>
    </message>
    <message>
        <source>warning: The file is damaged or incomplete; parts of the picture may be missing</source>
        <translation>avertissement : le fichier est endommagé ou incomplet ; des parties de l’image peuvent manquer</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>warning: The cursor&apos;s hot spot %1 lies off its %2 x %3 picture; it is saved at %4</source>
        <translation>avertissement : le point actif %1 du curseur est hors de son image de %2 × %3 ; il est enregistré en %4</translation>
    </message>
    <message>
        <source>warning: The picture&apos;s transparency is replaced by the background colour</source>
        <translation>avertissement : la transparence de l’image est remplacée par la couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>warning: writing %1 ignores %2</source>
        <translation>avertissement : l’écriture en %1 ignore %2</translation>
    </message>
    <message>
        <source>The output could not be written</source>
        <translation>La sortie n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>--button takes left or right</source>
        <translation>--button prend left ou right</translation>
    </message>
    <message>
        <source>--fill-style takes none, same or other</source>
        <translation>--fill-style prend none, same ou other</translation>
    </message>
    <message>
        <source>--brush takes square, backslash or slash</source>
        <translation>--brush prend square, backslash ou slash</translation>
    </message>
    <message>
        <source>--paste-mode takes opaque or transparent</source>
        <translation>--paste-mode prend opaque ou transparent</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prend %2</translation>
    </message>
    <message>
        <source>presses at %1,%2, outside the %3 x %4 picture</source>
        <translation>appuie en %1,%2, hors de l’image de %3 × %4</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT, for example %1=10,10,40,20</source>
        <translation>%1 prend X,Y,LARGEUR,HAUTEUR, par exemple %1=10,10,40,20</translation>
    </message>
    <message>
        <source>%1 takes X,Y,WIDTH,HEIGHT reaching onto the %2 picture</source>
        <translation>%1 prend X,Y,LARGEUR,HAUTEUR touchant l’image de %2</translation>
    </message>
    <message>
        <source>move needs a selection: give select=X,Y,W,H first</source>
        <translation>move demande une sélection : donnez d’abord select=X,Y,L,H</translation>
    </message>
    <message>
        <source>move takes DX,DY, for example move=10,-5</source>
        <translation>move prend DX,DY, par exemple move=10,-5</translation>
    </message>
    <message>
        <source>scale takes WIDTHxHEIGHT, for example scale=640x480</source>
        <translation>scale prend LARGEURxHAUTEUR, par exemple scale=640x480</translation>
    </message>
    <message>
        <source>scale needs a selection: give select=X,Y,W,H first</source>
        <translation>scale demande une sélection : donnez d’abord select=X,Y,L,H</translation>
    </message>
    <message>
        <source>canvas takes WIDTHxHEIGHT, for example canvas=640x480</source>
        <translation>canvas prend LARGEURxHAUTEUR, par exemple canvas=640x480</translation>
    </message>
    <message>
        <source>paste takes FILE,X,Y, for example paste=logo.png,10,10</source>
        <translation>paste prend FICHIER,X,Y, par exemple paste=logo.png,10,10</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source> (default %1)</source>
        <translation> (par défaut %1)</translation>
    </message>
    <message>
        <source>; applies to the operations after it</source>
        <translation>; s’applique aux opérations qui suivent</translation>
    </message>
    <message>
        <source>; %1 is one of %2</source>
        <translation>; %1 est l’un de %2</translation>
    </message>
    <message>
        <source>Operations (--op OP, applied in order), as the menus group them:</source>
        <translation>Opérations (--op OP, appliquées dans l’ordre), groupées comme dans les menus :</translation>
    </message>
    <message>
        <source>Settings of every subcommand:</source>
        <translation>Réglages de toutes les sous-commandes :</translation>
    </message>
    <message>
        <source>Settings of %1:</source>
        <translation>Réglages de %1 :</translation>
    </message>
    <message>
        <source>A FILE, INPUT or OUTPUT of - is standard input or standard output; writing to standard output needs --format.</source>
        <translation>Un FILE, INPUT ou OUTPUT valant - désigne l’entrée ou la sortie standard ; écrire sur la sortie standard demande --format.</translation>
    </message>
    <message>
        <source>A file is written beside its target, with no name until it is whole where the file system allows, and then renamed over it: it is never left half-written, and a save that is killed leaves nothing behind. By default the save waits for the disk when it replaces an existing file, so that a crash of the system cannot lose the old contents with the new; --no-sync does not wait.</source>
        <translation>Un fichier est écrit à côté de sa cible, sans nom tant qu’il n’est pas complet si le système de fichiers le permet, puis renommé par-dessus : il n’est jamais laissé à moitié écrit, et un enregistrement interrompu ne laisse rien. Par défaut, l’enregistrement attend le disque quand il remplace un fichier existant, pour qu’un plantage du système ne perde pas l’ancien contenu avec le nouveau ; --no-sync n’attend pas.</translation>
    </message>
    <message>
        <source>PICTORINE_THREADS=N sets the thread limit as --threads does; --threads wins.</source>
        <translation>PICTORINE_THREADS=N fixe la limite de threads comme --threads ; --threads l’emporte.</translation>
    </message>
    <message>
        <source>Exit status: 0 on success; 1 when a file cannot be read, converted or written, with one line that names it; 2 for a usage error: a word or argument that is wrong, or a point outside the picture.</source>
        <translation>Code de sortie : 0 en cas de succès ; 1 quand un fichier ne peut être lu, converti ou écrit, avec une ligne qui le nomme ; 2 pour une erreur d’utilisation : un mot ou un argument erroné, ou un point hors de l’image.</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Sous-commandes :</translation>
    </message>
    <message>
        <source>print each picture&apos;s width, height, depth and kind, one line per FILE</source>
        <translation>afficher largeur, hauteur, profondeur et type de chaque image, une ligne par FILE</translation>
    </message>
    <message>
        <source>read a picture, apply the operations in order and save it</source>
        <translation>lire une image, appliquer les opérations dans l’ordre et l’enregistrer</translation>
    </message>
    <message>
        <source>write INPUT turned by every multiple of DEGREES below 360 as OUTPUT000.bmp, ...</source>
        <translation>produire INPUT tourné de chaque multiple de DEGREES sous 360 en OUTPUT000.bmp, ...</translation>
    </message>
    <message>
        <source>join two or more pictures of any format info reads into one looping GIF with one palette</source>
        <translation>joindre deux images ou plus de tout format que lit info en un GIF en boucle à une seule palette</translation>
    </message>
    <message>
        <source>put every image of two or more ICON files into one icon</source>
        <translation>mettre toutes les images de deux fichiers ICON ou plus dans une icône</translation>
    </message>
    <message>
        <source>put two or more ICON files into an NE icon library, each named after its file</source>
        <translation>mettre deux fichiers ICON ou plus dans une bibliothèque d’icônes NE, chacun nommé d’après son fichier</translation>
    </message>
    <message>
        <source>put two or more CURSOR files into one animated cursor, one frame each</source>
        <translation>mettre deux fichiers CURSOR ou plus dans un curseur animé, une image chacun</translation>
    </message>
    <message>
        <source>one per core</source>
        <translation>un par cœur</translation>
    </message>
    <message>
        <source>use at most N threads in all; 1 starts no helper thread</source>
        <translation>utiliser au plus N threads en tout ; 1 ne lance aucun thread auxiliaire</translation>
    </message>
    <message>
        <source>show no progress on a terminal</source>
        <translation>n’afficher aucune progression dans un terminal</translation>
    </message>
    <message>
        <source>use what can be read of a damaged or incomplete picture, with a warning, instead of refusing it</source>
        <translation>utiliser ce qui peut être lu d’une image endommagée ou incomplète, avec un avertissement, au lieu de la refuser</translation>
    </message>
    <message>
        <source>do not wait for a replaced file to reach the disk, which by default a save does; the file is still never seen half-written</source>
        <translation>ne pas attendre qu’un fichier remplacé atteigne le disque, ce que fait un enregistrement par défaut ; le fichier n’est jamais vu à moitié écrit</translation>
    </message>
    <message>
        <source>from OUTPUT&apos;s extension</source>
        <translation>d’après l’extension de OUTPUT</translation>
    </message>
    <message>
        <source>the file format to write</source>
        <translation>le format de fichier à écrire</translation>
    </message>
    <message>
        <source>write each INPUT&apos;s result as DIR/NAME.EXT, NAME being the input&apos;s</source>
        <translation>écrire le résultat de chaque INPUT en DIR/NAME.EXT, NAME étant celui de l’entrée</translation>
    </message>
    <message>
        <source>let a result replace the INPUT it was made from, which is refused otherwise</source>
        <translation>laisser un résultat remplacer l’INPUT dont il est issu, ce qui est refusé sinon</translation>
    </message>
    <message>
        <source>convert N files at once (no more than the thread limit), sharing the threads among them</source>
        <translation>convertir N fichiers à la fois (pas plus que la limite de threads), qui se partagent les threads</translation>
    </message>
    <message>
        <source>JPEG and WebP quality, 0 to 100</source>
        <translation>qualité JPEG et WebP, de 0 à 100</translation>
    </message>
    <message>
        <source>JPEG sampling, 4:1:1 or 4:4:4</source>
        <translation>sous-échantillonnage JPEG, 4:1:1 ou 4:4:4</translation>
    </message>
    <message>
        <source>JPEG in greyscale</source>
        <translation>JPEG en niveaux de gris</translation>
    </message>
    <message>
        <source>interlaced GIF</source>
        <translation>GIF entrelacé</translation>
    </message>
    <message>
        <source>GIF with the background colour transparent</source>
        <translation>GIF à couleur d’arrière-plan transparente</translation>
    </message>
    <message>
        <source>background colour: the GIF fill, the transparent colour of icon and cursor masks, the right button&apos;s colour and what clear and canvas= fill with</source>
        <translation>couleur d’arrière-plan : le remplissage GIF, la couleur transparente des masques d’icône et de curseur, la couleur du bouton droit et ce dont clear et canvas= remplissent</translation>
    </message>
    <message>
        <source>an INPUT cursor&apos;s own, else 0,0</source>
        <translation>celui d’un curseur INPUT, sinon 0,0</translation>
    </message>
    <message>
        <source>cursor hot spot, each from 0 to 255</source>
        <translation>point actif du curseur, chacun de 0 à 255</translation>
    </message>
    <message>
        <source>the corners that rotate=ANGLE uncovers</source>
        <translation>les coins que rotate=ANGLE découvre</translation>
    </message>
    <message>
        <source>the drawing colour (palette entry 17)</source>
        <translation>la couleur de dessin (entrée 17 de la palette)</translation>
    </message>
    <message>
        <source>the mouse button the drawing operations press</source>
        <translation>le bouton de souris qu’appuient les opérations de dessin</translation>
    </message>
    <message>
        <source>the line width of the drawing operations, 1 to 5</source>
        <translation>l’épaisseur de trait des opérations de dessin, de 1 à 5</translation>
    </message>
    <message>
        <source>the inside of rectangle=, rounded-rectangle=, ellipse= and polygon=</source>
        <translation>l’intérieur de rectangle=, rounded-rectangle=, ellipse= et polygon=</translation>
    </message>
    <message>
        <source>the footprint of brush=</source>
        <translation>l’empreinte de brush=</translation>
    </message>
    <message>
        <source>the size of brush=: 1, 3, 5, 7 or 9</source>
        <translation>la taille de brush= : 1, 3, 5, 7 ou 9</translation>
    </message>
    <message>
        <source>the square of erase=: 4, 6, 8 or 10 pixels</source>
        <translation>le carré de erase= : 4, 6, 8 ou 10 pixels</translation>
    </message>
    <message>
        <source>draw as with Shift held: lines at multiples of 45 degrees, square boxes</source>
        <translation>dessiner comme avec Maj enfoncée : lignes à des multiples de 45 degrés, cadres carrés</translation>
    </message>
    <message>
        <source>how the floating selection pastes back</source>
        <translation>la façon dont la sélection flottante est recollée</translation>
    </message>
    <message>
        <source>the angle between two pictures, a whole number, not 0</source>
        <translation>l’angle entre deux images, un nombre entier, pas 0</translation>
    </message>
    <message>
        <source>the time each frame shows, in hundredths of a second, 1 to 65535</source>
        <translation>la durée d’affichage de chaque image, en centièmes de seconde, de 1 à 65535</translation>
    </message>
    <message>
        <source>the first frame&apos;s top-left colour is transparent</source>
        <translation>la couleur en haut à gauche de la première image est transparente</translation>
    </message>
    <message>
        <source>interlaced frames</source>
        <translation>images entrelacées</translation>
    </message>
    <message>
        <source>the time each step shows, in sixtieths of a second, -2147483648 to 2147483647 but not 0</source>
        <translation>la durée d’affichage de chaque étape, en soixantièmes de seconde, de -2147483648 à 2147483647 sauf 0</translation>
    </message>
    <message>
        <source>run the frames forward, then back</source>
        <translation>passer les images vers l’avant, puis vers l’arrière</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>lift the rectangle into a floating selection</source>
        <translation>soulever le rectangle en une sélection flottante</translation>
    </message>
    <message>
        <source>drag the floating selection</source>
        <translation>faire glisser la sélection flottante</translation>
    </message>
    <message>
        <source>resize the floating selection as its handles do, from its top-left</source>
        <translation>redimensionner la sélection flottante comme ses poignées, depuis son coin haut gauche</translation>
    </message>
    <message>
        <source>paste the floating selection back (saving also does)</source>
        <translation>recoller la sélection flottante (l’enregistrement le fait aussi)</translation>
    </message>
    <message>
        <source>select the rectangle, then Crop</source>
        <translation>sélectionner le rectangle, puis Rogner</translation>
    </message>
    <message>
        <source>Paste From FILE, move it to X,Y and finish</source>
        <translation>Coller depuis FILE, le déplacer en X,Y et terminer</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Rotate 90 degrees clockwise</source>
        <translation>Rotation de 90 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate 180 degrees</source>
        <translation>Rotation de 180 degrés</translation>
    </message>
    <message>
        <source>Rotate 270 degrees clockwise</source>
        <translation>Rotation de 270 degrés dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate Custom: turn clockwise by ANGLE degrees on a canvas that holds it (see --fill)</source>
        <translation>Rotation libre : tourner de ANGLE degrés dans le sens horaire sur un canevas qui la contient (voir --fill)</translation>
    </message>
    <message>
        <source>Resize to W by H pixels</source>
        <translation>Redimensionner à W × H pixels</translation>
    </message>
    <message>
        <source>Attributes: make the canvas W by H pixels</source>
        <translation>Attributs : donner au canevas W × H pixels</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Effacer l’image</translation>
    </message>
    <message>
        <source>Special Effects</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Edge Detection</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <source>Edge Detection Colorized</source>
        <translation>Détection des contours colorisée</translation>
    </message>
    <message>
        <source>Emboss Colorized</source>
        <translation>Estampage colorisé</translation>
    </message>
    <message>
        <source>GreyScale Average</source>
        <translation>Niveaux de gris (moyenne)</translation>
    </message>
    <message>
        <source>GreyScale YUV</source>
        <translation>Niveaux de gris (YUV)</translation>
    </message>
    <message>
        <source>Color Adjustment</source>
        <translation>Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Color Adjustment; NAME is brightness, red, green, blue, contrast, saturation, hue or gamma</source>
        <translation>Ajustement des couleurs ; NAME vaut brightness, red, green, blue, contrast, saturation, hue ou gamma</translation>
    </message>
    <message>
        <source>Color Switch</source>
        <translation>Permutation des couleurs</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>drag a line from the first point to the second</source>
        <translation>tracer une ligne du premier point au second</translation>
    </message>
    <message>
        <source>drag a rectangle between the corners</source>
        <translation>tracer un rectangle entre les coins</translation>
    </message>
    <message>
        <source>drag a rectangle with round corners between the corners</source>
        <translation>tracer un rectangle aux coins arrondis entre les coins</translation>
    </message>
    <message>
        <source>drag an ellipse in the box of the corners</source>
        <translation>tracer une ellipse dans le cadre des coins</translation>
    </message>
    <message>
        <source>a closed polygon through the points, filled by the even-odd rule</source>
        <translation>un polygone fermé passant par les points, rempli selon la règle pair-impair</translation>
    </message>
    <message>
        <source>a curve from P0 to P3, bent towards P1 and P2</source>
        <translation>une courbe de P0 à P3, incurvée vers P1 et P2</translation>
    </message>
    <message>
        <source>fill the region of one colour around X,Y</source>
        <translation>remplir la zone d’une seule couleur autour de X,Y</translation>
    </message>
    <message>
        <source>a brush stroke through the points; one point paints one footprint</source>
        <translation>un coup de pinceau passant par les points ; un point peint une empreinte</translation>
    </message>
    <message>
        <source>erase through the points to the background colour; with --button right only the foreground colour&apos;s pixels</source>
        <translation>gommer le long des points vers la couleur d’arrière-plan ; avec --button right, seulement les pixels de la couleur de premier plan</translation>
    </message>
    <message>
        <source>pick the colour at X,Y for the current button</source>
        <translation>prélever la couleur en X,Y pour le bouton actuel</translation>
    </message>
    <message>
        <source>the hot spot that a cursor format saves</source>
        <translation>le point actif qu’enregistre un format de curseur</translation>
    </message>
    <message>
        <source>remove red eyes in the rectangle</source>
        <translation>supprimer les yeux rouges dans le rectangle</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Estampage</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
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
    <message>
        <source>The picture size %1 x %2 is not valid.</source>
        <translation>La taille d’image %1 × %2 n’est pas valide.</translation>
    </message>
    <message>
        <source>The picture size %1 x %2 is larger than Pictorine can hold (%3 pixels per side and %4 pixels in all).</source>
        <translation>La taille d’image %1 × %2 dépasse ce que Pictorine peut contenir (%3 pixels par côté et %4 pixels en tout).</translation>
    </message>
    <message>
        <source>The animated cursor is damaged: a part of it lies past its end.</source>
        <translation>Le curseur animé est endommagé : une partie se trouve au-delà de sa fin.</translation>
    </message>
    <message>
        <source>The file is not an animated cursor.</source>
        <translation>Le fichier n’est pas un curseur animé.</translation>
    </message>
    <message>
        <source>The animated cursor holds no frame.</source>
        <translation>Le curseur animé ne contient aucune image.</translation>
    </message>
    <message>
        <source>An animated cursor needs at least one frame.</source>
        <translation>Un curseur animé demande au moins une image.</translation>
    </message>
    <message>
        <source>An oscillating cursor needs at least two frames.</source>
        <translation>Un curseur en va-et-vient demande au moins deux images.</translation>
    </message>
    <message>
        <source>The animated cursor would be larger than 4 GiB.</source>
        <translation>Le curseur animé dépasserait 4 Gio.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size, so it cannot be saved.</source>
        <translation>Les pixels de l’image ne correspondent pas à sa taille : elle ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>its colour masks are not valid</source>
        <translation>ses masques de couleur ne sont pas valides</translation>
    </message>
    <message>
        <source>its header size %1 is unknown</source>
        <translation>sa taille d’en-tête %1 est inconnue</translation>
    </message>
    <message>
        <source>its width is negative</source>
        <translation>sa largeur est négative</translation>
    </message>
    <message>
        <source>OS/2 Huffman compression</source>
        <translation>la compression Huffman OS/2</translation>
    </message>
    <message>
        <source>OS/2 RLE24 compression</source>
        <translation>la compression RLE24 OS/2</translation>
    </message>
    <message>
        <source>embedded JPEG or PNG</source>
        <translation>du JPEG ou PNG incorporé</translation>
    </message>
    <message>
        <source>%1 bits per pixel</source>
        <translation>%1 bits par pixel</translation>
    </message>
    <message>
        <source>its compression does not suit its pixel size</source>
        <translation>sa compression ne convient pas à sa taille de pixel</translation>
    </message>
    <message>
        <source>a compressed picture cannot be stored top-down</source>
        <translation>une image compressée ne peut pas être stockée de haut en bas</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>la méthode de compression %1</translation>
    </message>
    <message>
        <source>its pixel data offset is not valid</source>
        <translation>le décalage de ses données de pixels n’est pas valide</translation>
    </message>
    <message>
        <source>The BMP file is damaged (%1).</source>
        <translation>Le fichier BMP est endommagé (%1).</translation>
    </message>
    <message>
        <source>The BMP file uses %1, which Pictorine cannot read.</source>
        <translation>Le fichier BMP utilise %1, que Pictorine ne sait pas lire.</translation>
    </message>
    <message>
        <source>The BMP file is truncated.</source>
        <translation>Le fichier BMP est tronqué.</translation>
    </message>
    <message>
        <source>The file is not a BMP picture.</source>
        <translation>Le fichier n’est pas une image BMP.</translation>
    </message>
    <message>
        <source>The icon file is damaged (%1).</source>
        <translation>Le fichier d’icône est endommagé (%1).</translation>
    </message>
    <message>
        <source>The icon file uses %1, which Pictorine cannot read.</source>
        <translation>Le fichier d’icône utilise %1, que Pictorine ne sait pas lire.</translation>
    </message>
    <message>
        <source>The icon file is truncated.</source>
        <translation>Le fichier d’icône est tronqué.</translation>
    </message>
    <message>
        <source>The icon file is not a BMP picture.</source>
        <translation>Le fichier d’icône n’est pas une image BMP.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is damaged (%1).</source>
        <translation>L’image du presse-papiers est endommagée (%1).</translation>
    </message>
    <message>
        <source>The picture on the clipboard uses %1, which Pictorine cannot read.</source>
        <translation>L’image du presse-papiers utilise %1, que Pictorine ne sait pas lire.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is truncated.</source>
        <translation>L’image du presse-papiers est tronquée.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is not a BMP picture.</source>
        <translation>L’image du presse-papiers n’est pas une image BMP.</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s screen, as wide as its widest frame and as high as its highest, would be %1 x %2 pixels, more than Pictorine can hold (%3 pixels in all).</source>
        <translation>L’écran du GIF animé, aussi large que sa plus large image et aussi haut que la plus haute, ferait %1 × %2 pixels, plus que ce que Pictorine peut contenir (%3 pixels en tout).</translation>
    </message>
    <message>
        <source>The animated GIF&apos;s frames would hold %1 pixels in all, more than the %2 an animation may have.</source>
        <translation>Les images du GIF animé compteraient %1 pixels en tout, plus que les %2 permis pour une animation.</translation>
    </message>
    <message>
        <source>A GIF frame is at most 65535 pixels wide and high.</source>
        <translation>Une image GIF mesure au plus 65535 pixels de large et de haut.</translation>
    </message>
    <message>
        <source>An animated GIF needs at least one frame.</source>
        <translation>Un GIF animé demande au moins une image.</translation>
    </message>
    <message>
        <source>The GIF file is truncated.</source>
        <translation>Le fichier GIF est tronqué.</translation>
    </message>
    <message>
        <source>The GIF file is damaged (unknown block %1).</source>
        <translation>Le fichier GIF est endommagé (bloc inconnu %1).</translation>
    </message>
    <message>
        <source>The GIF file holds no image.</source>
        <translation>Le fichier GIF ne contient aucune image.</translation>
    </message>
    <message>
        <source>The GIF image data are damaged.</source>
        <translation>Les données d’image GIF sont endommagées.</translation>
    </message>
    <message>
        <source>The file is not a GIF picture.</source>
        <translation>Le fichier n’est pas une image GIF.</translation>
    </message>
    <message>
        <source>An icon file holds 1 to 65535 images, not %1.</source>
        <translation>Un fichier d’icône contient de 1 à 65535 images, pas %1.</translation>
    </message>
    <message>
        <source>The icon file would be larger than 4 GB.</source>
        <translation>Le fichier d’icône dépasserait 4 Go.</translation>
    </message>
    <message>
        <source>The file is not an icon or a cursor.</source>
        <translation>Le fichier n’est ni une icône ni un curseur.</translation>
    </message>
    <message>
        <source>it holds no images</source>
        <translation>il ne contient aucune image</translation>
    </message>
    <message>
        <source>image %1 is empty</source>
        <translation>l’image %1 est vide</translation>
    </message>
    <message>
        <source>image %1 overlaps the directory</source>
        <translation>l’image %1 chevauche le répertoire</translation>
    </message>
    <message>
        <source>The icon&apos;s image has no mask.</source>
        <translation>L’image de l’icône n’a pas de masque.</translation>
    </message>
    <message>
        <source>The icon&apos;s image is compressed.</source>
        <translation>L’image de l’icône est compressée.</translation>
    </message>
    <message>
        <source>The icon has no such image.</source>
        <translation>L’icône n’a pas cette image.</translation>
    </message>
    <message>
        <source>The file is a cursor, not an icon.</source>
        <translation>Le fichier est un curseur, pas une icône.</translation>
    </message>
    <message>
        <source>The file is an icon, not a cursor.</source>
        <translation>Le fichier est une icône, pas un curseur.</translation>
    </message>
    <message>
        <source>An icon or cursor cannot be saved with %1 bits per pixel.</source>
        <translation>Une icône ou un curseur ne peut pas être enregistré en %1 bits par pixel.</translation>
    </message>
    <message>
        <source>The cursor&apos;s hot spot (%1, %2) cannot be stored in a cursor file.</source>
        <translation>Le point actif du curseur (%1, %2) ne peut pas être stocké dans un fichier de curseur.</translation>
    </message>
    <message>
        <source>An icon file holds at most 65535 images.</source>
        <translation>Un fichier d’icône contient au plus 65535 images.</translation>
    </message>
    <message>
        <source>An icon file needs at least one image.</source>
        <translation>Un fichier d’icône demande au moins une image.</translation>
    </message>
    <message>
        <source>A JPEG file needs a picture of at least 1 x 1 pixels.</source>
        <translation>Un fichier JPEG demande une image d’au moins 1 × 1 pixel.</translation>
    </message>
    <message>
        <source>The picture&apos;s pixels do not match its size.</source>
        <translation>Les pixels de l’image ne correspondent pas à sa taille.</translation>
    </message>
    <message>
        <source>The JPEG quality %1 is outside 0 to 100.</source>
        <translation>La qualité JPEG %1 n’est pas comprise entre 0 et 100.</translation>
    </message>
    <message>
        <source>The JPEG file has too many scans.</source>
        <translation>Le fichier JPEG a trop de passes.</translation>
    </message>
    <message>
        <source>The JPEG file needs more memory than a picture may take.</source>
        <translation>Le fichier JPEG demande plus de mémoire qu’une image ne peut en prendre.</translation>
    </message>
    <message>
        <source>The JPEG file is damaged or not supported (%1).</source>
        <translation>Le fichier JPEG est endommagé ou non pris en charge (%1).</translation>
    </message>
    <message>
        <source>The icon library is damaged: a part of it lies past its end.</source>
        <translation>La bibliothèque d’icônes est endommagée : une partie se trouve au-delà de sa fin.</translation>
    </message>
    <message>
        <source>The icon library&apos;s resource alignment is too large.</source>
        <translation>L’alignement des ressources de la bibliothèque d’icônes est trop grand.</translation>
    </message>
    <message>
        <source>The icon library names an icon it does not hold.</source>
        <translation>La bibliothèque d’icônes nomme une icône qu’elle ne contient pas.</translation>
    </message>
    <message>
        <source>The icon library&apos;s icons overlap: they hold more than the file.</source>
        <translation>Les icônes de la bibliothèque se chevauchent : elles contiennent plus que le fichier.</translation>
    </message>
    <message>
        <source>The file is not an icon library.</source>
        <translation>Le fichier n’est pas une bibliothèque d’icônes.</translation>
    </message>
    <message>
        <source>The icon library holds no icon.</source>
        <translation>La bibliothèque d’icônes ne contient aucune icône.</translation>
    </message>
    <message>
        <source>The icon library would be larger than 2 GiB.</source>
        <translation>La bibliothèque d’icônes dépasserait 2 Gio.</translation>
    </message>
    <message>
        <source>The library names each icon file, and this file&apos;s name is empty without its extension.</source>
        <translation>La bibliothèque nomme chaque fichier d’icône, et le nom de ce fichier est vide sans son extension.</translation>
    </message>
    <message>
        <source>The library holds names of at most 255 bytes, and this file&apos;s name is %1 bytes long.</source>
        <translation>La bibliothèque contient des noms d’au plus 255 octets, et le nom de ce fichier fait %1 octets.</translation>
    </message>
    <message>
        <source>The library&apos;s names would take more than 64 KiB.</source>
        <translation>Les noms de la bibliothèque prendraient plus de 64 Kio.</translation>
    </message>
    <message>
        <source>The library would hold more icons than it can list.</source>
        <translation>La bibliothèque contiendrait plus d’icônes qu’elle ne peut en lister.</translation>
    </message>
    <message>
        <source>An icon library needs at least one icon file.</source>
        <translation>Une bibliothèque d’icônes demande au moins un fichier d’icône.</translation>
    </message>
    <message>
        <source>The PNG file is truncated or damaged.</source>
        <translation>Le fichier PNG est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>The PNG file is damaged or not supported (%1).</source>
        <translation>Le fichier PNG est endommagé ou non pris en charge (%1).</translation>
    </message>
    <message>
        <source>The file is not a PNG picture.</source>
        <translation>Le fichier n’est pas une image PNG.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the PNG file.</source>
        <translation>La mémoire est insuffisante pour lire le fichier PNG.</translation>
    </message>
    <message>
        <source>The PNG file is damaged (its pixels use colours past the end of its palette).</source>
        <translation>Le fichier PNG est endommagé (ses pixels utilisent des couleurs au-delà de la fin de sa palette).</translation>
    </message>
    <message>
        <source>The recovery copy is not a recovery copy of Pictorine.</source>
        <translation>La copie de récupération n’est pas une copie de récupération de Pictorine.</translation>
    </message>
    <message>
        <source>The recovery copy was written by another version of Pictorine.</source>
        <translation>La copie de récupération a été écrite par une autre version de Pictorine.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short in its header.</source>
        <translation>La copie de récupération s’arrête dans son en-tête.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown save format.</source>
        <translation>La copie de récupération indique un format d’enregistrement inconnu.</translation>
    </message>
    <message>
        <source>The recovery copy names an unknown bit depth.</source>
        <translation>La copie de récupération indique une profondeur de couleur inconnue.</translation>
    </message>
    <message>
        <source>The recovery copy places the hot spot outside a cursor.</source>
        <translation>La copie de récupération place le point actif hors d’un curseur.</translation>
    </message>
    <message>
        <source>The recovery copy names a file longer than any path.</source>
        <translation>La copie de récupération indique un fichier plus long que tout chemin.</translation>
    </message>
    <message>
        <source>The recovery copy is cut short.</source>
        <translation>La copie de récupération est tronquée.</translation>
    </message>
    <message>
        <source>The recovery copy holds more than its picture.</source>
        <translation>La copie de récupération contient plus que son image.</translation>
    </message>
    <message>
        <source>The recovery copy names a file with a NUL byte.</source>
        <translation>La copie de récupération indique un fichier contenant un octet NUL.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged.</source>
        <translation>Le fichier TIFF est endommagé.</translation>
    </message>
    <message>
        <source>The TIFF file is damaged or not supported (%1).</source>
        <translation>Le fichier TIFF est endommagé ou non pris en charge (%1).</translation>
    </message>
    <message>
        <source>The TIFF file is of a kind Pictorine cannot read (%1).</source>
        <translation>Le fichier TIFF est d’un type que Pictorine ne sait pas lire (%1).</translation>
    </message>
    <message>
        <source>The file is not a TIFF picture.</source>
        <translation>Le fichier n’est pas une image TIFF.</translation>
    </message>
    <message>
        <source>The TIFF file is truncated or damaged.</source>
        <translation>Le fichier TIFF est tronqué ou endommagé.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written.</source>
        <translation>Le fichier TIFF n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The TIFF file could not be written (%1).</source>
        <translation>Le fichier TIFF n’a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>The WebP file is truncated.</source>
        <translation>Le fichier WebP est tronqué.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the WebP file.</source>
        <translation>La mémoire est insuffisante pour lire le fichier WebP.</translation>
    </message>
    <message>
        <source>The WebP file uses a feature Pictorine cannot read.</source>
        <translation>Le fichier WebP utilise une fonction que Pictorine ne sait pas lire.</translation>
    </message>
    <message>
        <source>The WebP file is damaged.</source>
        <translation>Le fichier WebP est endommagé.</translation>
    </message>
    <message>
        <source>The file is not a WebP picture.</source>
        <translation>Le fichier n’est pas une image WebP.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the WebP file.</source>
        <translation>La mémoire est insuffisante pour écrire le fichier WebP.</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1).</source>
        <translation>L’encodeur WebP a échoué (erreur %1).</translation>
    </message>
    <message>
        <source>A WebP picture can be at most 16,383 pixels wide and 16,383 high.</source>
        <translation>Une image WebP mesure au plus 16 383 pixels de large et 16 383 de haut.</translation>
    </message>
    <message>
        <source>The WebP encoder cannot start.</source>
        <translation>L’encodeur WebP ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO)</source>
        <translation>Pas un fichier ordinaire (une FIFO)</translation>
    </message>
    <message>
        <source>Not a regular file (a character device)</source>
        <translation>Pas un fichier ordinaire (un périphérique caractère)</translation>
    </message>
    <message>
        <source>Not a regular file (a block device)</source>
        <translation>Pas un fichier ordinaire (un périphérique bloc)</translation>
    </message>
    <message>
        <source>Not a regular file (a socket)</source>
        <translation>Pas un fichier ordinaire (un socket)</translation>
    </message>
    <message>
        <source>Not a regular file (of an unknown kind)</source>
        <translation>Pas un fichier ordinaire (de type inconnu)</translation>
    </message>
    <message>
        <source>No process is reading from the FIFO</source>
        <translation>Aucun processus ne lit la FIFO</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>The folder is not writable (%1); a save writes a new file beside the old one and never writes into it in place</source>
        <translation>Le dossier n’est pas accessible en écriture (%1) ; un enregistrement écrit un nouveau fichier à côté de l’ancien et n’écrit jamais dedans</translation>
    </message>
    <message>
        <source>The folder is not writable (%1)</source>
        <translation>Le dossier n’est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>The file is too large to open</source>
        <translation>Le fichier est trop grand pour être ouvert</translation>
    </message>
    <message>
        <source>The icon would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>L’icône ferait %1 octets, plus que les %2 octets que Pictorine lit dans un fichier.</translation>
    </message>
    <message>
        <source>The icon library would be %1 bytes, more than the %2 bytes Pictorine reads from a file.</source>
        <translation>La bibliothèque d’icônes ferait %1 octets, plus que les %2 octets que Pictorine lit dans un fichier.</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete</source>
        <translation>Le fichier est endommagé ou incomplet</translation>
    </message>
    <message>
        <source>The enlarged working image would have %1 pixels along one side.</source>
        <translation>L’image de travail agrandie aurait %1 pixels sur un côté.</translation>
    </message>
    <message>
        <source>There is not enough memory for a working image of %1 x %2 pixels.</source>
        <translation>La mémoire est insuffisante pour une image de travail de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>There is not enough memory for the resized picture.</source>
        <translation>La mémoire est insuffisante pour l’image redimensionnée.</translation>
    </message>
    <message>
        <source>There is not enough memory to resize the picture.</source>
        <translation>La mémoire est insuffisante pour redimensionner l’image.</translation>
    </message>
    <message>
        <source>There is not enough memory for the frames of the rotation series.</source>
        <translation>La mémoire est insuffisante pour les images de la série de rotations.</translation>
    </message>
    <message>
        <source>The frames of the rotation series would not fit: %1</source>
        <translation>Les images de la série de rotations ne tiendraient pas : %1</translation>
    </message>
    <message>
        <source>The PNG file could not be written (the compressor failed).</source>
        <translation>Le fichier PNG n’a pas pu être écrit (la compression a échoué).</translation>
    </message>
    <message>
        <source>The turned picture would not fit: %1</source>
        <translation>L’image tournée ne tiendrait pas : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an angle in degrees.</source>
        <translation>« %1 » n’est pas un angle en degrés.</translation>
    </message>
    <message>
        <source>There is not enough memory to rotate the picture.</source>
        <translation>La mémoire ne suffit pas pour faire pivoter l’image.</translation>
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
    <message>
        <source>Another picture can be opened once the work under way has ended</source>
        <translation>Une autre image pourra être ouverte une fois le travail en cours terminé</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Fill With Color</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Hot Spot</source>
        <translation>Point actif</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Spray Can</source>
        <translation>Aérographe</translation>
    </message>
    <message>
        <source>Free-Form Select</source>
        <translation>Sélection libre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Red-Eye Removal</source>
        <translation>Correction des yeux rouges</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Paste opaque</source>
        <translation>Coller opaque</translation>
    </message>
    <message>
        <source>Paste transparent</source>
        <translation>Coller transparent</translation>
    </message>
    <message>
        <source>Line width %1</source>
        <translation>Épaisseur de trait %1</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Sans remplissage</translation>
    </message>
    <message>
        <source>Fill with the same colour</source>
        <translation>Remplir de la même couleur</translation>
    </message>
    <message>
        <source>Fill with the other colour</source>
        <translation>Remplir de l’autre couleur</translation>
    </message>
    <message>
        <source>Square brush %1</source>
        <translation>Pinceau carré %1</translation>
    </message>
    <message>
        <source>Backslash brush %1</source>
        <translation>Pinceau barre oblique inverse %1</translation>
    </message>
    <message>
        <source>Slash brush %1</source>
        <translation>Pinceau barre oblique %1</translation>
    </message>
    <message>
        <source>Wide spray</source>
        <translation>Pulvérisation large</translation>
    </message>
    <message>
        <source>Medium spray</source>
        <translation>Pulvérisation moyenne</translation>
    </message>
    <message>
        <source>Narrow spray</source>
        <translation>Pulvérisation fine</translation>
    </message>
    <message>
        <source>Eraser size %1</source>
        <translation>Taille de gomme %1</translation>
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
