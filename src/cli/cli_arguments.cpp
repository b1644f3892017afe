#include "cli/cli_arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/message_text.h"

namespace pict::cli {

const std::vector<std::string> kFormatNames = {"bmp32", "bmp24", "bmp8", "bmp4", "bmp1",  "cur24",
                                               "cur8",  "cur4",  "cur1", "gif",  "ico24", "ico8",
                                               "ico4",  "ico1",  "jpeg", "png"};

const char* const kUsage =
    "usage: pictorine-cli info FILE [--allow-damaged]\n"
    "       pictorine-cli convert INPUT OUTPUT [options]\n"
    "       pictorine-cli rotation-series INPUT OUTPUT.bmp --step DEGREES [--allow-damaged]\n"
    "       pictorine-cli animated-gif OUT.gif FRAME... --delay D [--transparent] [--interlace]\n"
    "       pictorine-cli multi-icon OUT.ico ICON...\n"
    "       pictorine-cli icon-library OUT.icl ICON...\n"
    "       pictorine-cli animated-cursor OUT.ani CURSOR... --rate R [--oscillate]\n"
    "       pictorine-cli --help | --version\n"
    "\n"
    "  --allow-damaged      use what can be read of a damaged or incomplete INPUT (with a\n"
    "                       warning) instead of refusing it\n"
    "\n"
    "convert options:\n"
    "  --format NAME        bmp32 bmp24 bmp8 bmp4 bmp1 cur24 cur8 cur4 cur1 gif\n"
    "                       ico24 ico8 ico4 ico1 jpeg png (default: from OUTPUT's\n"
    "                       extension)\n"
    "  --quality N          JPEG quality, 0 to 100 (default 90)\n"
    "  --sampling S         JPEG sampling, 4:1:1 (default) or 4:4:4\n"
    "  --grey               JPEG in greyscale\n"
    "  --interlace          interlaced GIF\n"
    "  --transparent        GIF with the background colour transparent\n"
    "  --background RRGGBB  background colour (default FFFFFF): the GIF fill and the\n"
    "                       transparent colour of icon and cursor masks\n"
    "  --hotspot X,Y        cursor hot spot (default 0,0)\n"
    "  --op OP              an image operation applied before saving; repeatable\n"
    "  --fill RRGGBB|top-left  background of rotate=ANGLE (default FFFFFF)\n"
    "  --paste-mode MODE    opaque (default) or transparent: how a moved selection and\n"
    "                       paste= put their pixels back (transparent leaves the\n"
    "                       background colour's pixels out)\n"
    "selection operations (--op): select=X,Y,W,H lifts a rectangle, and the operations\n"
    "  after it act on it alone; move=DX,DY; finish pastes it back (saving does too);\n"
    "  crop=X,Y,W,H; canvas=WxH keeps the top-left part and fills new area with the\n"
    "  background colour; clear fills the picture with it; paste=FILE,X,Y puts a picture\n"
    "  over it; redeye=X,Y,W,H corrects red eyes inside the rectangle\n"
    "\n"
    "painting (--op, in image pixels from the top left; each setting applies to the\n"
    "operations after it):\n"
    "  line=X0,Y0,X1,Y1  rectangle=X0,Y0,X1,Y1  ellipse=X0,Y0,X1,Y1\n"
    "  curve=X0,Y0,X3,Y3,X1,Y1,X2,Y2  fill=X,Y  brush=X0,Y0,X1,Y1[,X2,Y2...]\n"
    "  pick=X,Y (the colour of the button)  hotspot=X,Y (for cursor formats)\n"
    "  --foreground RRGGBB  the left button's colour (default 000000); --background is\n"
    "                       the right button's\n"
    "  --button left|right  --line-width 1..5  --fill-style none|same|other\n"
    "  --brush square|backslash|slash  --brush-size 1|3|5|7|9\n"
    "\n"
    "composers (at least two input files; OUT is written whole or not at all):\n"
    "  animated-gif         FRAMEs of any format info reads, one palette; --delay in\n"
    "                       hundredths of a second (1 to 65535); --transparent makes the\n"
    "                       first frame's top-left colour transparent; --interlace\n"
    "  multi-icon           every image of the ICON files in one icon file\n"
    "  icon-library         the ICON files as an NE icon library, each named after its file\n"
    "  animated-cursor      the CURSOR files as frames; --rate in sixtieths of a second per\n"
    "                       step (not 0); --oscillate runs them forward and back\n";

namespace {

Error Usage(const std::string& message) {
  return MakeError(ErrorCode::InvalidArgument, message);
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<PixelWord> ParseColour(const std::string& text) {
  if (text.size() != 6 || !std::all_of(text.begin(), text.end(), ::isxdigit)) return std::nullopt;
  return static_cast<PixelWord>(std::stoul(text, nullptr, 16));
}

std::string Lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool IsPaintSetting(const std::string& a) {
  return a == "--foreground" || a == "--button" || a == "--line-width" || a == "--fill-style" ||
         a == "--brush" || a == "--brush-size";
}

Status ParsePaintSetting(const std::string& a, const std::string& v, PaintSettings& paint) {
  if (a == "--foreground") {
    auto c = ParseColour(v);
    if (!c) return Usage("--foreground takes a colour RRGGBB");
    paint.foreground = *c;
    ++paint.foregroundGiven;
  } else if (a == "--button") {
    if (v != "left" && v != "right") return Usage("--button takes left or right");
    paint.button = v == "left" ? MouseButton::Left : MouseButton::Right;
  } else if (a == "--line-width") {
    auto w = ParseInt(v);
    if (!w || *w < 1 || *w > 5) return Usage("--line-width takes a number from 1 to 5");
    paint.lineWidth = static_cast<uint32_t>(*w);
  } else if (a == "--fill-style") {
    static const std::pair<const char*, FillStyle> kStyles[] = {
        {"none", FillStyle::None}, {"same", FillStyle::Same}, {"other", FillStyle::Other}};
    auto it = std::find_if(std::begin(kStyles), std::end(kStyles),
                           [&](const auto& s) { return v == s.first; });
    if (it == std::end(kStyles)) return Usage("--fill-style takes none, same or other");
    paint.fillStyle = it->second;
  } else if (a == "--brush") {
    static const std::pair<const char*, BrushShape> kShapes[] = {
        {"square", BrushShape::Square},
        {"backslash", BrushShape::Backslash},
        {"slash", BrushShape::Slash}};
    auto it = std::find_if(std::begin(kShapes), std::end(kShapes),
                           [&](const auto& s) { return v == s.first; });
    if (it == std::end(kShapes)) return Usage("--brush takes square, backslash or slash");
    paint.brushShape = it->second;
  } else {  // --brush-size
    auto s = ParseInt(v);
    if (!s || *s < 1 || *s > 9 || *s % 2 == 0) return Usage("--brush-size takes 1, 3, 5, 7 or 9");
    paint.brushSize = static_cast<uint32_t>(*s);
  }
  return Status::Ok();
}

Result<CliCommand> ParseConvert(const std::vector<std::string>& args) {
  CliCommand cmd;
  cmd.kind = CliCommand::Kind::Convert;
  ConvertRequest& r = cmd.convert;
  PaintSettings paint;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--grey")
      r.grey = true;
    else if (a == "--interlace")
      r.interlace = true;
    else if (a == "--transparent")
      r.transparent = true;
    else if (a == "--format" || a == "--quality" || a == "--sampling" || a == "--background" ||
             a == "--hotspot" || a == "--op" || a == "--fill" || a == "--paste-mode" ||
             IsPaintSetting(a)) {
      auto v = value();
      if (!v) return Usage(a + " needs a value");
      if (a == "--format") {
        auto it = std::find(kFormatNames.begin(), kFormatNames.end(), *v);
        if (it == kFormatNames.end()) return Usage("unknown format \"" + *v + "\"");
        r.formatIndex = static_cast<int>(it - kFormatNames.begin()) + 1;
      } else if (a == "--quality") {
        auto q = ParseInt(*v);
        if (!q || *q < 0 || *q > 100) return Usage("--quality takes a number from 0 to 100");
        r.quality = *q;
      } else if (a == "--sampling") {
        if (*v == "4:1:1")
          r.sampling444 = false;
        else if (*v == "4:4:4")
          r.sampling444 = true;
        else
          return Usage("--sampling takes 4:1:1 or 4:4:4");
      } else if (a == "--background") {
        auto c = ParseColour(*v);
        if (!c) return Usage("--background takes a colour RRGGBB");
        r.background = *c;
        paint.background = *c;
        ++paint.backgroundGiven;
      } else if (IsPaintSetting(a)) {
        PICT_TRY(ParsePaintSetting(a, *v, paint));
      } else if (a == "--hotspot") {
        const size_t comma = v->find(',');
        // A missing or unreadable number becomes -1, which the range refuses.
        const int x = comma == std::string::npos ? -1 : ParseInt(v->substr(0, comma)).value_or(-1);
        const int y = comma == std::string::npos ? -1 : ParseInt(v->substr(comma + 1)).value_or(-1);
        if (x < 0 || x > 255 || y < 0 || y > 255)
          return Usage("--hotspot takes X,Y with each from 0 to 255");
        r.hotspotX = x;
        r.hotspotY = y;
      } else if (a == "--op") {
        ConvertOperation op{*v, std::nullopt, paint};
        if (auto parsed = ParsePaintOperation(*v)) {
          if (!parsed->ok()) return parsed->error();
          op.paint = std::move(parsed->value());
        }
        r.operations.push_back(std::move(op));
      } else if (a == "--paste-mode") {
        if (*v != "opaque" && *v != "transparent")
          return Usage("--paste-mode takes opaque or transparent");
        r.transparentPaste = *v == "transparent";
      } else {  // --fill
        if (*v == "top-left") {
          r.fillTopLeft = true;
          r.fill.reset();
        } else if (auto c = ParseColour(*v)) {
          r.fill = *c;
          r.fillTopLeft = false;
        } else {
          return Usage("--fill takes a colour RRGGBB or top-left");
        }
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2) return Usage("convert needs INPUT and OUTPUT");
  r.input = positional[0];
  r.output = positional[1];
  if (r.formatIndex == 0) r.formatIndex = FormatIndexForName(r.output);
  if (r.formatIndex == 0)
    return Usage("cannot tell the format from " + QuotedName(r.output) + ": give --format");
  return cmd;
}

Result<CliCommand> ParseSeries(const std::vector<std::string>& args) {
  CliCommand cmd;
  cmd.kind = CliCommand::Kind::RotationSeries;
  std::vector<std::string> positional;
  std::optional<int> step;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--step") {
      if (i + 1 >= args.size()) return Usage("--step needs a value");
      step = ParseInt(args[++i]);
      if (!step || *step == 0) return Usage("--step takes a whole number of degrees, not 0");
    } else if (args[i].size() > 1 && args[i][0] == '-' && !ParseInt(args[i])) {
      return Usage("unknown option " + args[i]);
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2 || !step)
    return Usage("rotation-series needs INPUT, OUTPUT.bmp and --step");
  cmd.series = {positional[0], positional[1], *step};
  return cmd;
}

Result<CliCommand> ParseCompose(CliCommand::Kind kind, const std::vector<std::string>& args) {
  CliCommand cmd;
  cmd.kind = kind;
  ComposeRequest& r = cmd.compose;
  const bool gif = kind == CliCommand::Kind::AnimatedGif;
  const bool cursor = kind == CliCommand::Kind::AnimatedCursor;
  std::optional<int> delay;
  std::optional<int> rate;
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (gif && a == "--transparent") {
      r.transparent = true;
    } else if (gif && a == "--interlace") {
      r.interlace = true;
    } else if (cursor && a == "--oscillate") {
      r.oscillate = true;
    } else if ((gif && a == "--delay") || (cursor && a == "--rate")) {
      if (i + 1 >= args.size()) return Usage(a + " needs a value");
      (gif ? delay : rate) = ParseInt(args[++i]);
      if (gif && (!delay || *delay < 1 || *delay > 65535))
        return Usage("--delay takes a number of hundredths from 1 to 65535");
      if (cursor && (!rate || *rate == 0))
        return Usage("--rate takes a whole number of sixtieths, not 0");
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() < 3) return Usage(args[0] + " needs OUT and at least two input files");
  if (gif && !delay) return Usage("animated-gif needs --delay");
  if (cursor && !rate) return Usage("animated-cursor needs --rate");
  r.output = positional[0];
  r.inputs.assign(positional.begin() + 1, positional.end());
  r.delay = static_cast<uint16_t>(delay.value_or(0));
  r.rate = rate.value_or(0);
  return cmd;
}

}  // namespace

int FormatIndexForName(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return 0;
  const std::string ext = Lowered(path.substr(dot));
  if (ext == ".bmp") return 2;
  if (ext == ".gif") return 10;
  if (ext == ".jpg" || ext == ".jpeg") return 15;
  if (ext == ".ico") return 11;
  if (ext == ".cur") return 6;
  if (ext == ".png") return 16;
  return 0;
}

namespace {

Result<CliCommand> ParseCommand(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("no command given");
  CliCommand cmd;
  const std::string& verb = args[0];
  if (verb == "--help" || verb == "-h" || verb == "help") {
    cmd.kind = CliCommand::Kind::Help;
    return cmd;
  }
  if (verb == "--version") {
    cmd.kind = CliCommand::Kind::Version;
    return cmd;
  }
  if (verb == "info") {
    if (args.size() != 2) return Usage("info needs exactly one FILE");
    cmd.kind = CliCommand::Kind::Info;
    cmd.info.file = args[1];
    return cmd;
  }
  if (verb == "convert") return ParseConvert(args);
  if (verb == "rotation-series") return ParseSeries(args);
  if (verb == "animated-gif") return ParseCompose(CliCommand::Kind::AnimatedGif, args);
  if (verb == "multi-icon") return ParseCompose(CliCommand::Kind::MultiIcon, args);
  if (verb == "icon-library") return ParseCompose(CliCommand::Kind::IconLibrary, args);
  if (verb == "animated-cursor") return ParseCompose(CliCommand::Kind::AnimatedCursor, args);
  return Usage("unknown command \"" + verb + "\"");
}

}  // namespace

Result<CliCommand> ParseArguments(const std::vector<std::string>& given) {
  // --allow-damaged belongs to every command that reads a picture, wherever it stands.
  std::vector<std::string> args;
  bool allowDamaged = false;
  for (const std::string& a : given) {
    if (a == "--allow-damaged" && !args.empty())
      allowDamaged = true;
    else
      args.push_back(a);
  }
  auto cmd = ParseCommand(args);
  if (cmd.ok()) cmd->allowDamaged = allowDamaged;
  return cmd;
}

}  // namespace pict::cli
