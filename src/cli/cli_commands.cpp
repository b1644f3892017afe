#include "cli/cli_commands.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "app/composition.h"
#include "app/rotation_series_writer.h"
#include "app/save_encoder.h"
#include "cli/image_operation.h"
#include "core/file_io.h"
#include "core/standalone_operand.h"
#include "document/scroll_view.h"
#include "formats/load_picture.h"

namespace pict::cli {
namespace {

constexpr const char* kProgram = "pictorine-cli";
constexpr const char* kVersion = "pictorine-cli 0.1.0";

const char* KindName(ImageFileKind kind) {
  switch (kind) {
    case ImageFileKind::Bmp: return "BMP";
    case ImageFileKind::Gif: return "GIF";
    case ImageFileKind::Jpeg: return "JPEG";
  }
  return "";
}

int Fail(std::ostream& err, const std::string& file, const Error& e) {
  std::string reason = e.message;
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  err << kProgram << ": " << file << ": " << reason << "\n";
  return 1;
}

Result<LoadedPicture> Load(const std::string& path, PixelWord background) {
  auto bytes = ReadWholeFile(path);
  if (!bytes.ok()) return bytes.error();
  return LoadPicture(bytes.value(), background);
}

int Info(const InfoRequest& r, std::ostream& out, std::ostream& err) {
  auto picture = Load(r.file, 0x00FFFFFF);
  if (!picture.ok()) return Fail(err, r.file, picture.error());
  // The status bar's description without its centring tab.
  const std::string description =
      ImageDescription(picture->pixels.width, picture->pixels.height, picture->bitDepth);
  out << description.substr(1) << " " << KindName(picture->kind) << "\n";
  return 0;
}

int Convert(const ConvertRequest& r, std::ostream& err) {
  auto picture = Load(r.input, r.background);
  if (!picture.ok()) return Fail(err, r.input, picture.error());
  StandaloneOperand image(std::move(picture->pixels));
  OperationContext context{r.fill, r.fillTopLeft};
  for (const std::string& op : r.operations) {
    const Status applied = ApplyOperation(image.operand, op, context);
    if (!applied.ok()) return Fail(err, r.input, applied.error());
  }

  SaveOptions options;
  options.jpeg.quality = r.quality;
  options.jpeg.sampling = r.sampling444 ? JpegSampling::k444 : JpegSampling::k411;
  options.jpeg.greyscale = r.grey;
  options.gif.interlace = r.interlace;
  options.gif.transparent = r.transparent;
  options.background = r.background;
  options.hotspotX = r.hotspotX;
  options.hotspotY = r.hotspotY;
  auto saved = EncodeForSave(image.pixels, static_cast<SaveFormat>(r.formatIndex), options);
  if (!saved.ok()) return Fail(err, r.output, saved.error());
  const Status written = WriteFileAtomically(r.output, saved->bytes);
  if (!written.ok()) return Fail(err, r.output, written.error());
  return 0;
}

int Series(const RotationSeriesRequest& r, std::ostream& out, std::ostream& err) {
  auto picture = Load(r.input, 0x00FFFFFF);
  if (!picture.ok()) return Fail(err, r.input, picture.error());
  auto report = WriteRotationSeries(picture->pixels, r.step, r.output);
  if (!report.ok()) return Fail(err, r.input, report.error());
  for (const std::string& file : report->writtenFiles) out << file << "\n";
  if (report->failedFiles.empty()) return 0;
  for (const Error& e : report->failedFiles) Fail(err, r.output, e);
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

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto command = ParseArguments(args);
  if (!command.ok()) {
    err << kProgram << ": " << command.error().message << "\n" << kUsage;
    return 2;
  }
  switch (command->kind) {
    case CliCommand::Kind::Help: out << kUsage; return 0;
    case CliCommand::Kind::Version: out << kVersion << "\n"; return 0;
    case CliCommand::Kind::Info: return Info(command->info, out, err);
    case CliCommand::Kind::Convert: return Convert(command->convert, err);
    case CliCommand::Kind::RotationSeries: return Series(command->series, out, err);
    case CliCommand::Kind::AnimatedGif:
    case CliCommand::Kind::MultiIcon:
    case CliCommand::Kind::IconLibrary:
    case CliCommand::Kind::AnimatedCursor: return Compose(command->kind, command->compose, err);
  }
  return 2;
}

}  // namespace pict::cli
