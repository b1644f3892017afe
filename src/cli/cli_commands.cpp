#include "cli/cli_commands.h"

#include <algorithm>
#include <memory>
#include <new>
#include <ostream>
#include <system_error>

#include "app/composition.h"
#include "app/rotation_series_writer.h"
#include "app/save_encoder.h"
#include "cli/image_operation.h"
#include "cli/paint_operation.h"
#include "cli/selection_operation.h"
#include "core/file_io.h"
#include "core/message_text.h"
#include "core/standalone_operand.h"
#include "core/version.h"
#include "document/image_description.h"
#include "formats/load_picture.h"

namespace pict::cli {
namespace {

constexpr const char* kProgram = "pictorine-cli";

const char* KindName(ImageFileKind kind) {
  switch (kind) {
    case ImageFileKind::Bmp:
      return "BMP";
    case ImageFileKind::Gif:
      return "GIF";
    case ImageFileKind::Jpeg:
      return "JPEG";
    case ImageFileKind::Png:
      return "PNG";
    case ImageFileKind::Icon:
      return "ICO";
    case ImageFileKind::Cursor:
      return "CUR";
  }
  return "";
}

// "pictorine-cli: x.bmp: No such file or directory": the one line of a failed command.
int Fail(std::ostream& err, const std::string& file, const Error& e) {
  err << kProgram << ": " << EscapedName(file) << ": " << ReasonClause(e.message) << "\n";
  return 1;
}

// Runs one step of a command. Running out of memory in it ends the command with a message,
// like any other failure of that step.
template <class Step>
auto Guarded(Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, std::string(kOutOfMemoryText));
  }
}

// Reads and decodes `path`. A damaged file that still gave a picture is refused, so that a
// batch never writes what it could not read, unless `allowDamaged`: then it is used, with a
// warning.
Result<LoadedPicture> Load(const std::string& path, PixelWord background, bool allowDamaged,
                           std::ostream& err) {
  auto picture = Guarded([&]() -> Result<LoadedPicture> {
    auto bytes = ReadWholeFile(path);
    if (!bytes.ok()) return bytes.error();
    return LoadPicture(bytes.value(), background);
  });
  if (!picture.ok() || !picture->damaged) return picture;
  if (!allowDamaged) {
    return MakeError(ErrorCode::Malformed,
                     "The file is damaged or incomplete; give --allow-damaged to use what "
                     "could be read");
  }
  err << kProgram << ": " << EscapedName(path)
      << ": warning: The file is damaged or incomplete; parts of the picture may be missing\n";
  return picture;
}

int Info(const InfoRequest& r, bool allowDamaged, std::ostream& out, std::ostream& err) {
  auto picture = Load(r.file, 0x00FFFFFF, allowDamaged, err);
  if (!picture.ok()) return Fail(err, r.file, picture.error());
  // The status bar's description without its centring tab.
  const std::string description =
      ImageDescription(picture->pixels.width, picture->pixels.height, picture->bitDepth);
  out << description.substr(1) << " " << KindName(picture->kind) << "\n";
  return 0;
}

int Convert(const ConvertRequest& r, bool allowDamaged, std::ostream& err) {
  auto picture = Load(r.input, r.background, allowDamaged, err);
  if (!picture.ok()) return Fail(err, r.input, picture.error());
  StandaloneOperand image(std::move(picture->pixels));
  OperationContext context{r.fill, r.fillTopLeft};
  BatchSelection selection(image, {r.transparentPaste, r.background},
                           [&](const std::string& path) -> Result<Bitmap32> {
                             auto pasted = Load(path, r.background, allowDamaged, err);
                             PICT_TRY(pasted);
                             return std::move(pasted->pixels);
                           });
  // The two colours as the operations so far left them: the picker changes them too.
  PaintSettings colours;
  int32_t hotspotX = r.hotspotX, hotspotY = r.hotspotY;
  for (const ConvertOperation& op : r.operations) {
    if (!op.paint) {
      const Status applied = Guarded([&]() -> Status {
        if (auto handled = selection.apply(op.text)) return *handled;
        const Status done = ApplyOperation(selection.operand(), op.text, context);
        if (done.ok()) selection.changed();
        return done;
      });
      if (!applied.ok()) return Fail(err, r.input, applied.error());
      continue;
    }
    // Painting on the canvas pastes a floating selection back first, as a press does.
    selection.finish();
    PaintSettings settings = op.settings;
    if (settings.foregroundGiven != colours.foregroundGiven) {
      colours.foreground = settings.foreground;
      colours.foregroundGiven = settings.foregroundGiven;
    }
    if (settings.backgroundGiven != colours.backgroundGiven) {
      colours.background = settings.background;
      colours.backgroundGiven = settings.backgroundGiven;
    }
    settings.foreground = colours.foreground;
    settings.background = colours.background;
    auto outcome = Guarded([&] { return ApplyPaintOperation(image.pixels, *op.paint, settings); });
    if (!outcome.ok()) {
      if (outcome.error().code != ErrorCode::InvalidArgument)
        return Fail(err, r.input, outcome.error());
      err << kProgram << ": " << outcome.error().message << "\n";
      return 2;  // a usage error, known only once the picture's size is
    }
    image.showResult();
    colours.foreground = outcome->settings.foreground;
    colours.background = outcome->settings.background;
    if (outcome->hotSpot) {
      hotspotX = outcome->hotSpot->x;
      hotspotY = outcome->hotSpot->y;
    }
  }
  // Saving finishes the selection, pasting it back.
  selection.finish();

  SaveOptions options;
  options.jpeg.quality = r.quality;
  options.jpeg.sampling = r.sampling444 ? JpegSampling::k444 : JpegSampling::k411;
  options.jpeg.greyscale = r.grey;
  options.gif.interlace = r.interlace;
  options.gif.transparent = r.transparent;
  options.background = r.background;
  options.hotspotX = hotspotX;
  options.hotspotY = hotspotY;
  auto saved = Guarded(
      [&] { return EncodeForSave(image.pixels, static_cast<SaveFormat>(r.formatIndex), options); });
  if (!saved.ok()) return Fail(err, r.output, saved.error());
  const Status written = WriteFileAtomically(r.output, saved->bytes);
  if (!written.ok()) return Fail(err, r.output, written.error());
  return 0;
}

int Series(const RotationSeriesRequest& r, bool allowDamaged, std::ostream& out,
           std::ostream& err) {
  auto picture = Load(r.input, 0x00FFFFFF, allowDamaged, err);
  if (!picture.ok()) return Fail(err, r.input, picture.error());
  auto report = Guarded([&] { return WriteRotationSeries(picture->pixels, r.step, r.output); });
  if (!report.ok()) return Fail(err, r.input, report.error());
  for (const std::string& file : report->writtenFiles) out << file << "\n";
  if (report->failedFiles.empty()) return 0;
  for (const FailedFile& failed : report->failedFiles) Fail(err, failed.path, failed.error);
  return 1;
}

std::unique_ptr<Composition> MakeComposition(CliCommand::Kind kind, const ComposeRequest& r) {
  switch (kind) {
    case CliCommand::Kind::AnimatedGif:
      return ComposeAnimatedGif({r.delay, r.transparent, r.interlace}, 0x00FFFFFF);
    case CliCommand::Kind::MultiIcon:
      return ComposeMultiIcon();
    case CliCommand::Kind::IconLibrary:
      return ComposeIconLibrary();
    default:
      return ComposeAnimatedCursor(
          {r.oscillate ? CursorSequence::Oscillate : CursorSequence::Loop, r.rate});
  }
}

int Compose(CliCommand::Kind kind, const ComposeRequest& r, std::ostream& err) {
  const std::unique_ptr<Composition> composition = MakeComposition(kind, r);
  for (const std::string& input : r.inputs) {
    const Status added = composition->addFile(input);
    if (!added.ok()) return Fail(err, input, added.error());
  }
  Result<std::vector<uint8_t>> bytes = composition->finish();
  if (!bytes.ok()) return Fail(err, r.output, bytes.error());
  const Status written = WriteFileAtomically(r.output, bytes.value());
  if (!written.ok()) return Fail(err, r.output, written.error());
  return 0;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto command = ParseArguments(args);
  if (!command.ok()) {
    err << kProgram << ": " << command.error().message << "\n" << kUsage;
    return 2;
  }
  switch (command->kind) {
    case CliCommand::Kind::Help:
      out << kUsage;
      return 0;
    case CliCommand::Kind::Version:
      out << kProgram << " " << kPictorineVersion << "\n";
      return 0;
    case CliCommand::Kind::Info:
      return Info(command->info, command->allowDamaged, out, err);
    case CliCommand::Kind::Convert:
      return Convert(command->convert, command->allowDamaged, err);
    case CliCommand::Kind::RotationSeries:
      return Series(command->series, command->allowDamaged, out, err);
    case CliCommand::Kind::AnimatedGif:
    case CliCommand::Kind::MultiIcon:
    case CliCommand::Kind::IconLibrary:
    case CliCommand::Kind::AnimatedCursor:
      return Compose(command->kind, command->compose, err);
  }
  return 2;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return RunCommand(args, out, err);
  } catch (const std::bad_alloc&) {
    err << kProgram << ": " << kOutOfMemoryText << "\n";
  } catch (const std::system_error& e) {
    // Mostly a thread that could not be started: out of the same resources as memory.
    err << kProgram << ": " << TextOfSystemError(e) << "\n";
  }
  return 1;
}

}  // namespace pict::cli
