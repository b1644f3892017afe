/*
 * Holds the batch tool's vocabulary as three constant tables, of subcommands, settings and
 * operations, with small lookups over them. A row joins the words the help prints with the
 * functions that check and carry them out, so help and behaviour draw on the same data.
 * FindSubcommand and FindOperation search by name alone, while FindSetting also needs the
 * subcommand, because one option can have several rows. The tables never change at run time, so
 * the pointers and spans handed out stay valid until the program ends.
 */
#include "cli/cli_table.h"

#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/compose_commands.h"
#include "cli/image_operation.h"
#include "cli/paint_operation.h"
#include "cli/selection_operation.h"
#include "cli/word_list.h"
#include "core/translation.h"

namespace pict::cli {
namespace {

// clang-format off
constexpr SubcommandRow kSubcommands[] = {
  {"info", "FILE... [SETTINGS]",
   PICT_TR_NOOP("CliHelp", "print each picture's width, height, depth and kind, one line per "
   "FILE"), false,
   CheckInfo, RunInfo},
  {"convert", "INPUT OUTPUT [SETTINGS] [--op OP]...\n"
              "INPUT... --output-dir DIR --format NAME [SETTINGS] [--op OP]...",
   PICT_TR_NOOP("CliHelp", "read a picture, apply the operations in order and save it"), true,
   CheckConvert, RunConvert},
  {"rotation-series", "INPUT OUTPUT.bmp --step DEGREES [SETTINGS]",
   PICT_TR_NOOP("CliHelp", "write INPUT turned by every multiple of DEGREES below 360 as "
   "OUTPUT000.bmp, ..."), false,
   CheckRotationSeries, RunRotationSeries},
  {"animated-gif", "OUT.gif FRAME... --delay D [--transparent] [--interlace]",
   PICT_TR_NOOP("CliHelp", "join two or more pictures of any format info reads into one looping "
   "GIF with one palette"),
   false, CheckCompose, RunAnimatedGif},
  {"multi-icon", "OUT.ico ICON...", PICT_TR_NOOP("CliHelp", "put every image of two or more ICON "
   "files into one icon"),
   false, CheckCompose, RunMultiIcon},
  {"icon-library", "OUT.icl ICON...",
   PICT_TR_NOOP("CliHelp", "put two or more ICON files into an NE icon library, each named after "
   "its file"), false,
   CheckCompose, RunIconLibrary},
  {"animated-cursor", "OUT.ani CURSOR... --rate R [--oscillate]",
   PICT_TR_NOOP("CliHelp", "put two or more CURSOR files into one animated cursor, one frame "
   "each"), false,
   CheckCompose, RunAnimatedCursor},
};

// The default column is text kept apart from the initial values in CliSettings, such as 90 for
// --quality in both, so a changed default has to be changed in both places. In rows marked ordered
// the default is a word that the row's own parse function accepts, such as FFFFFF, left or off;
// elsewhere it may be a phrase like "one per core". The choices of --button, --brush and similar
// rows repeat words known to cli_settings.cpp, while --format shares kFormatNames with its parser.
// --transparent and --interlace have two rows each, whose subcommands must not overlap, since
// FindSetting returns the first match.
constexpr SettingRow kSettings[] = {
  // option, value, default, meaning, subcommands, choices, formats, ordered, parse
  {"--threads", "N", PICT_TR_NOOP("CliHelp", "one per core"),
   PICT_TR_NOOP("CliHelp", "use at most N threads in all; 1 starts no helper thread"), "*", "",
   "", false,
   ParseThreads},
  {"--quiet", "", "", PICT_TR_NOOP("CliHelp", "show no progress on a terminal"), "*", "", "", false,
   ParseSwitch<&CliSettings::quiet>},
  {"--allow-damaged", "", "",
   PICT_TR_NOOP("CliHelp", "use what can be read of a damaged or incomplete picture, with a "
   "warning, instead of "
   "refusing it"), "info convert rotation-series", "", "", false,
   ParseSwitch<&CliSettings::allowDamaged>},
  {"--no-sync", "", "",
   PICT_TR_NOOP("CliHelp", "do not wait for a replaced file to reach the disk, which by default a "
   "save does; the file "
   "is still never seen half-written"),
   "convert rotation-series animated-gif multi-icon icon-library animated-cursor", "", "", false,
   ParseSwitch<&CliSettings::noSync>},
  {"--format", "NAME", PICT_TR_NOOP("CliHelp", "from OUTPUT's extension"), PICT_TR_NOOP("CliHelp",
   "the file format to write"), "convert",
   kFormatNames, "", false, ParseFormat},
  {"--output-dir", "DIR", "", PICT_TR_NOOP("CliHelp", "write each INPUT's result as DIR/NAME.EXT, "
   "NAME being the input's"),
   "convert", "", "", false, ParseOutputDir},
  {"--in-place", "", "", PICT_TR_NOOP("CliHelp", "let a result replace the INPUT it was made "
   "from, which is refused "
   "otherwise"), "convert", "", "", false, ParseSwitch<&CliSettings::inPlace>},
  {"--jobs", "N", "1",
   PICT_TR_NOOP("CliHelp", "convert N files at once (no more than the thread limit), sharing the "
   "threads among them"),
   "convert", "", "", false, ParseJobs},
  {"--quality", "N", "90", PICT_TR_NOOP("CliHelp", "JPEG and WebP quality, 0 to 100"), "convert",
   "", "jpeg webp", false,
   ParseQuality},
  {"--sampling", "S", "4:1:1", PICT_TR_NOOP("CliHelp", "JPEG sampling, 4:1:1 or 4:4:4"),
   "convert", "4:1:1 4:4:4",
   "jpeg", false, ParseSampling},
  {"--grey", "", "", PICT_TR_NOOP("CliHelp", "JPEG in greyscale"), "convert", "", "jpeg", false,
   ParseSwitch<&CliSettings::grey>},
  {"--interlace", "", "", PICT_TR_NOOP("CliHelp", "interlaced GIF"), "convert", "", "gif", false,
   ParseSwitch<&CliSettings::interlace>},
  {"--transparent", "", "", PICT_TR_NOOP("CliHelp", "GIF with the background colour transparent"),
   "convert", "", "gif",
   false, ParseSwitch<&CliSettings::transparent>},
  {"--background", "RRGGBB|RRGGBBAA|transparent", "FFFFFF",
   PICT_TR_NOOP("CliHelp", "background colour: the GIF fill, the transparent colour of icon and "
   "cursor masks, the "
   "right button's colour and what clear and canvas= fill with"),
   "convert", "transparent", "", true, ParseBackground},
  {"--hotspot", "X,Y", PICT_TR_NOOP("CliHelp", "an INPUT cursor's own, else 0,0"),
   PICT_TR_NOOP("CliHelp", "cursor hot spot, each from 0 to 255"),
   "convert", "",
   "cur24 cur8 cur4 cur1", false, ParseHotspot},
  {"--fill", "RRGGBB|RRGGBBAA|transparent|top-left", "FFFFFF",
   PICT_TR_NOOP("CliHelp", "the corners that rotate=ANGLE uncovers"), "convert",
   "transparent top-left", "", false,
   ParseFill},
  // Drawing: each applies to the operations after it.
  {"--foreground", "RRGGBB|RRGGBBAA|transparent", "000000",
   PICT_TR_NOOP("CliHelp", "the drawing colour (palette entry 17)"), "convert", "transparent", "",
   true, ParseForeground},
  {"--button", "left|right", "left", PICT_TR_NOOP("CliHelp",
   "the mouse button the drawing operations press"), "convert",
   "left right", "", true, ParseButton},
  {"--line-width", "N", "1", PICT_TR_NOOP("CliHelp", "the line width of the drawing operations, 1 "
   "to 5"), "convert",
   "1 2 3 4 5", "", true, ParseLineWidth},
  {"--fill-style", "none|same|other", "none",
   PICT_TR_NOOP("CliHelp", "the inside of rectangle=, rounded-rectangle=, ellipse= and polygon="),
   "convert", "none same other", "", true, ParseFillStyle},
  {"--brush", "square|backslash|slash", "square", PICT_TR_NOOP("CliHelp",
   "the footprint of brush="), "convert",
   "square backslash slash", "", true, ParseBrush},
  {"--brush-size", "N", "1", PICT_TR_NOOP("CliHelp", "the size of brush=: 1, 3, 5, 7 or 9"),
   "convert", "1 3 5 7 9", "",
   true, ParseBrushSize},
  {"--eraser-size", "N", "4", PICT_TR_NOOP("CliHelp", "the square of erase=: 4, 6, 8 or 10 "
   "pixels"), "convert",
   "4 6 8 10", "", true, ParseEraserSize},
  {"--shift", "", "off",
   PICT_TR_NOOP("CliHelp", "draw as with Shift held: lines at multiples of 45 degrees, square "
   "boxes"), "convert", "", "",
   true, ParseShift},
  // Selection.
  {"--paste-mode", "opaque|transparent", "opaque",
   PICT_TR_NOOP("CliHelp", "how the floating selection pastes back"), "convert",
   "opaque transparent", "", true,
   ParsePasteMode},
  {"--step", "DEGREES", "", PICT_TR_NOOP("CliHelp", "the angle between two pictures, a whole "
   "number, not 0"),
   "rotation-series", "", "", false, ParseStep},
  // Composers.
  {"--delay", "D", "", PICT_TR_NOOP("CliHelp", "the time each frame shows, in hundredths of a "
   "second, 1 to 65535"),
   "animated-gif", "", "", false, ParseDelay},
  {"--transparent", "", "", PICT_TR_NOOP("CliHelp", "the first frame's top-left colour is "
   "transparent"), "animated-gif",
   "", "", false, ParseSwitch<&CliSettings::transparent>},
  {"--interlace", "", "", PICT_TR_NOOP("CliHelp", "interlaced frames"), "animated-gif", "", "",
   false,
   ParseSwitch<&CliSettings::interlace>},
  {"--rate", "R", "",
   PICT_TR_NOOP("CliHelp", "the time each step shows, in sixtieths of a second, -2147483648 to "
   "2147483647 but not 0"),
   "animated-cursor", "", "", false, ParseRate},
  {"--oscillate", "", "", PICT_TR_NOOP("CliHelp", "run the frames forward, then back"),
   "animated-cursor", "", "", false,
   ParseSwitch<&CliSettings::oscillate>},
};

// The check function is null in exactly the rows without an argument, such as finish or negative,
// so a caller has to test the pointer before calling it. Rows of one group stand together, and the
// group's name is repeated in each. CheckPaint and RunPaint in a row must name the same ToolId, or
// an argument would be checked for one tool and drawn by another. curve takes both end points
// before the points it bends towards: 0,0,90,0,30,40,60,40 runs from 0,0 to 90,0 and bends towards
// 30,40 and 60,40.
constexpr OperationRow kOperations[] = {
  // group, name, argument, meaning, check, run
  {PICT_TR_NOOP("CliHelp", "Edit"), "select", "X,Y,W,H", PICT_TR_NOOP("CliHelp",
   "lift the rectangle into a floating selection"), CheckSelect,
   RunSelect},
  {PICT_TR_NOOP("CliHelp", "Edit"), "move", "DX,DY", PICT_TR_NOOP("CliHelp",
   "drag the floating selection"), CheckMove, RunMove},
  {PICT_TR_NOOP("CliHelp", "Edit"), "scale", "WxH", PICT_TR_NOOP("CliHelp",
   "resize the floating selection as its handles do, from its top-left"),
   CheckScale, RunScale},
  {PICT_TR_NOOP("CliHelp", "Edit"), "finish", "", PICT_TR_NOOP("CliHelp",
   "paste the floating selection back (saving also does)"), nullptr,
   RunFinish},
  {PICT_TR_NOOP("CliHelp", "Edit"), "crop", "X,Y,W,H", PICT_TR_NOOP("CliHelp",
   "select the rectangle, then Crop"), CheckCrop, RunCrop},
  {PICT_TR_NOOP("CliHelp", "Edit"), "paste", "FILE,X,Y", PICT_TR_NOOP("CliHelp",
   "Paste From FILE, move it to X,Y and finish"), CheckPaste,
   RunPaste},
  {PICT_TR_NOOP("CliHelp", "Image"), "flip-horizontal", "", PICT_TR_NOOP("CliHelp",
   "Flip Horizontal"), nullptr,
   RunEffect<Effect::FlipHorizontal>},
  {PICT_TR_NOOP("CliHelp", "Image"), "flip-vertical", "", PICT_TR_NOOP("CliHelp",
   "Flip Vertical"), nullptr, RunEffect<Effect::FlipVertical>},
  {PICT_TR_NOOP("CliHelp", "Image"), "rotate-90", "", PICT_TR_NOOP("CliHelp",
   "Rotate 90 degrees clockwise"), nullptr,
   RunQuarterTurn<QuarterTurn::Rotate90>},
  {PICT_TR_NOOP("CliHelp", "Image"), "rotate-180", "", PICT_TR_NOOP("CliHelp",
   "Rotate 180 degrees"), nullptr,
   RunQuarterTurn<QuarterTurn::Rotate180>},
  {PICT_TR_NOOP("CliHelp", "Image"), "rotate-270", "", PICT_TR_NOOP("CliHelp",
   "Rotate 270 degrees clockwise"), nullptr,
   RunQuarterTurn<QuarterTurn::Rotate270>},
  {PICT_TR_NOOP("CliHelp", "Image"), "rotate", "ANGLE",
   PICT_TR_NOOP("CliHelp", "Rotate Custom: turn clockwise by ANGLE degrees on a canvas that holds "
   "it (see --fill)"),
   CheckAngle, RunRotate},
  {PICT_TR_NOOP("CliHelp", "Image"), "resize", "WxH", PICT_TR_NOOP("CliHelp",
   "Resize to W by H pixels"), CheckSize, RunResize},
  {PICT_TR_NOOP("CliHelp", "Image"), "canvas", "WxH", PICT_TR_NOOP("CliHelp",
   "Attributes: make the canvas W by H pixels"), CheckCanvas,
   RunCanvas},
  {PICT_TR_NOOP("CliHelp", "Image"), "clear", "", PICT_TR_NOOP("CliHelp", "Clear Image"), nullptr,
   RunClear},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "edge", "", PICT_TR_NOOP("CliHelp",
   "Edge Detection"), nullptr, RunEffect<Effect::EdgeDetection>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "edge-colorized", "", PICT_TR_NOOP("CliHelp",
   "Edge Detection Colorized"), nullptr,
   RunColorized<ColorizedFilter::EdgeDetection>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "emboss", "", PICT_TR_NOOP("CliHelp", "Emboss"),
   nullptr, RunEffect<Effect::Emboss>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "emboss-colorized", "", PICT_TR_NOOP("CliHelp",
   "Emboss Colorized"), nullptr,
   RunColorized<ColorizedFilter::Emboss>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "grey-average", "", PICT_TR_NOOP("CliHelp",
   "GreyScale Average"), nullptr,
   RunEffect<Effect::GreyscaleAverage>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "grey-yuv", "", PICT_TR_NOOP("CliHelp",
   "GreyScale YUV"), nullptr, RunEffect<Effect::GreyscaleLuma>},
  {PICT_TR_NOOP("CliHelp", "Special Effects"), "negative", "", PICT_TR_NOOP("CliHelp",
   "Negative"), nullptr, RunEffect<Effect::Negative>},
  {PICT_TR_NOOP("CliHelp", "Color Adjustment"), "adjust", "NAME:VALUE,...",
   PICT_TR_NOOP("CliHelp", "Color Adjustment; NAME is brightness, red, green, blue, contrast, "
   "saturation, hue or gamma"),
   CheckAdjustments, RunAdjust},
  {PICT_TR_NOOP("CliHelp", "Color Switch"), "rgb-rbg", "", "RGB -> RBG", nullptr,
   RunEffect<Effect::SwitchToRbg>},
  {PICT_TR_NOOP("CliHelp", "Color Switch"), "rgb-grb", "", "RGB -> GRB", nullptr,
   RunEffect<Effect::SwitchToGrb>},
  {PICT_TR_NOOP("CliHelp", "Color Switch"), "rgb-gbr", "", "RGB -> GBR", nullptr,
   RunEffect<Effect::SwitchToGbr>},
  {PICT_TR_NOOP("CliHelp", "Color Switch"), "rgb-bgr", "", "RGB -> BGR", nullptr,
   RunEffect<Effect::SwitchToBgr>},
  {PICT_TR_NOOP("CliHelp", "Color Switch"), "rgb-brg", "", "RGB -> BRG", nullptr,
   RunEffect<Effect::SwitchToBrg>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "line", "X0,Y0,X1,Y1", PICT_TR_NOOP("CliHelp",
   "drag a line from the first point to the second"),
   CheckPaint<ToolId::Line>, RunPaint<ToolId::Line>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "rectangle", "X0,Y0,X1,Y1", PICT_TR_NOOP("CliHelp",
   "drag a rectangle between the corners"),
   CheckPaint<ToolId::Rectangle>, RunPaint<ToolId::Rectangle>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "rounded-rectangle", "X0,Y0,X1,Y1",
   PICT_TR_NOOP("CliHelp", "drag a rectangle with round corners between the corners"),
   CheckPaint<ToolId::RoundedRectangle>, RunPaint<ToolId::RoundedRectangle>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "ellipse", "X0,Y0,X1,Y1", PICT_TR_NOOP("CliHelp",
   "drag an ellipse in the box of the corners"),
   CheckPaint<ToolId::Ellipse>, RunPaint<ToolId::Ellipse>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "polygon", "X0,Y0,X1,Y1,X2,Y2[,X3,Y3...]",
   PICT_TR_NOOP("CliHelp", "a closed polygon through the points, filled by the even-odd rule"),
   CheckPaint<ToolId::Polygon>, RunPaint<ToolId::Polygon>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "curve", "X0,Y0,X3,Y3,X1,Y1,X2,Y2",
   PICT_TR_NOOP("CliHelp", "a curve from P0 to P3, bent towards P1 and P2"),
   CheckPaint<ToolId::Curve>,
   RunPaint<ToolId::Curve>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "fill", "X,Y", PICT_TR_NOOP("CliHelp",
   "fill the region of one colour around X,Y"),
   CheckPaint<ToolId::Fill>, RunPaint<ToolId::Fill>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "brush", "X0,Y0[,X1,Y1...]",
   PICT_TR_NOOP("CliHelp", "a brush stroke through the points; one point paints one footprint"),
   CheckPaint<ToolId::Brush>, RunPaint<ToolId::Brush>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "erase", "X0,Y0,X1,Y1[,X2,Y2...]",
   PICT_TR_NOOP("CliHelp", "erase through the points to the background colour; with --button "
   "right only the "
   "foreground colour's pixels"), CheckPaint<ToolId::Eraser>, RunPaint<ToolId::Eraser>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "pick", "X,Y", PICT_TR_NOOP("CliHelp",
   "pick the colour at X,Y for the current button"),
   CheckPaint<ToolId::Picker>, RunPaint<ToolId::Picker>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "hotspot", "X,Y", PICT_TR_NOOP("CliHelp",
   "the hot spot that a cursor format saves"),
   CheckPaint<ToolId::HotSpot>, RunPaint<ToolId::HotSpot>},
  {PICT_TR_NOOP("CliHelp", "Tools"), "redeye", "X,Y,W,H", PICT_TR_NOOP("CliHelp",
   "remove red eyes in the rectangle"), CheckRedEye,
   RunRedEye},
};
// clang-format on

}  // namespace

// The span views the table itself, so nothing is copied and rows come in table order. Of the rows,
// convert alone is marked as taking operations. Its form text holds two lines divided by a
// newline, one for each way of calling it, so code that prints the field has to expect more than
// one line.
std::span<const SubcommandRow> SubcommandRows() {
  return kSubcommands;
}
// The rows of all subcommands come in one span; TakesSetting picks out those of one subcommand.
// Texts marked PICT_TR_NOOP are still untranslated here, so whoever prints them has to look them
// up under the context CliHelp.
std::span<const SettingRow> SettingRows() {
  return kSettings;
}
// Template arguments such as Effect::Emboss are fixed in the run column, so many rows can share
// one template and still hold a plain function. The Color Switch meanings, such as RGB -> RBG,
// carry no translation mark.
std::span<const OperationRow> OperationRows() {
  return kOperations;
}

// Compares the whole name, case included: convert is found, Convert and conv are not. The pointer
// leads into the static table, so the caller must not free it.
const SubcommandRow* FindSubcommand(std::string_view name) {
  for (const SubcommandRow& row : kSubcommands)
    if (row.name == name) return &row;
  // An unknown name gives null, which the caller has to test before reading the row.
  return nullptr;
}

// The name has to come without its argument: rotate is found, rotate=45 is not. Comparing whole
// names also keeps rotate apart from rotate-90, which stands earlier and begins with the same
// letters. The names in kOperations all differ; a second row with a name already used would never
// be found here.
const OperationRow* FindOperation(std::string_view name) {
  for (const OperationRow& row : kOperations)
    if (row.name == name) return &row;
  return nullptr;
}

// Builds the form from the row's pattern, not from a value someone typed: rotate with ANGLE gives
// rotate=ANGLE.
std::string OperationForm(const OperationRow& row) {
  std::string form(row.name);
  // Without this test an operation that takes no argument would end in an equals sign, as in
  // clear= instead of clear.
  if (!row.argument.empty()) {
    form += '=';
    form += row.argument;
  }
  return form;
}

// --allow-damaged lists info, convert and rotation-series, so the answer for it is true for info
// and false for multi-icon. The subcommand's name is not checked against kSubcommands: a row with
// * accepts whatever is passed.
bool TakesSetting(const SettingRow& row, std::string_view subcommand) {
  // The star is compared with the entire field, so it has to stand alone and not beside names. Any
  // other field is a list of words separated by spaces.
  return row.subcommands == "*" || ListsWord(row.subcommands, subcommand);
}

// Option and subcommand both have to fit. For --interlace with animated-gif the loop passes over
// the first --interlace row, which belongs to convert, and returns the later one with its own
// meaning text. The option is compared with its leading dashes, so interlace alone finds nothing.
const SettingRow* FindSetting(std::string_view option, std::string_view subcommand) {
  for (const SettingRow& row : kSettings)
    if (row.option == option && TakesSetting(row, subcommand)) return &row;
  // Null covers two cases: an option that no row has, and one that exists but not for this
  // subcommand, such as --step with convert. A caller that wants to tell them apart has to search
  // SettingRows by option.
  return nullptr;
}

}  // namespace pict::cli
