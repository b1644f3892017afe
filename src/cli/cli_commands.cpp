#include "cli/cli_commands.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>
#include <system_error>

#include "app/rotation_series_writer.h"
#include "app/save_encoder.h"
#include "cli/cli_help.h"
#include "cli/image_operation.h"
#include "cli/progress_line.h"
#include "cli/selection_operation.h"
#include "cli/word_list.h"
#include "core/alpha.h"
#include "core/bitmap_header.h"
#include "core/file_io.h"
#include "core/message_text.h"
#include "core/parallel.h"
#include "core/progress.h"
#include "core/standalone_operand.h"
#include "core/translation.h"
#include "core/version.h"
#include "document/image_description.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/load_picture.h"
#include "formats/save_format.h"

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
    case ImageFileKind::AnimatedCursor:
      return "ANI";
    case ImageFileKind::IconLibrary:
      return "ICL";
    case ImageFileKind::Webp:
    case ImageFileKind::WebpLossless:
      return "WebP";
    case ImageFileKind::Tiff:
      return "TIFF";
  }
  return "";
}

// ", 3 frames" after a file that holds several pictures, of which the first was read.
std::string PictureCountText(ImageFileKind kind, uint32_t count) {
  switch (kind) {
    case ImageFileKind::AnimatedCursor:
      return Substitute(count == 1 ? Tr("Cli", ", %1 frame") : Tr("Cli", ", %1 frames"),
                        {std::to_string(count)});
    case ImageFileKind::IconLibrary:
      return Substitute(count == 1 ? Tr("Cli", ", %1 icon") : Tr("Cli", ", %1 icons"),
                        {std::to_string(count)});
    default:
      return "";
  }
}

// A line of `info`: the status bar's description without its centring tab, the kind, the
// number of pictures of a composed file, and whether some pixel is not opaque.
std::string InfoLine(const PictureSize& size, uint16_t shownBitDepth, ImageFileKind kind,
                     uint32_t count, bool transparent) {
  const std::string description = ImageDescription(
      static_cast<int32_t>(size.width), static_cast<int32_t>(size.height), shownBitDepth);
  return description.substr(1) + " " + KindName(kind) + PictureCountText(kind, count) +
         (transparent ? ", alpha" : "") + "\n";
}

std::string ShownName(const std::string& path, bool output) {
  if (path != kStandardStream) return EscapedName(path);
  return output ? kStandardOutputName : kStandardInputName;
}

void SayLine(CliStreams& streams, const std::string& text) {
  const std::lock_guard guard(streams.lock);
  if (streams.progressLine != nullptr) streams.progressLine->clearLocked();
  streams.err << text << "\n" << std::flush;
}

int UsageFailure(CliStreams& streams, const std::string& message) {
  SayLine(streams,
          std::string(kProgram) + ": " + message + "\n" + Tr("Cli", "Try 'pictorine-cli --help'."));
  return 2;
}

// "[ 37/120] name" on a terminal, unless --quiet.
class Progress {
 public:
  Progress(CliStreams& streams, const CliSettings& settings, size_t total)
      : streams_(streams),
        shown_(streams.errIsTerminal && !settings.quiet),
        total_(total),
        width_(std::to_string(total).size()) {}
  void done(const std::string& name) {
    // The count is taken before SayLine locks, so two jobs that finish together get different
    // numbers but may print them in either order.
    const size_t count = ++done_;
    if (!shown_) return;
    std::string number = std::to_string(count);
    // Of 120 files the seventh gets two spaces, width 3 minus 1 digit: "[  7/120]". The min keeps
    // the unsigned difference from wrapping should the count have more digits than the total.
    number.insert(0, width_ - std::min(width_, number.size()), ' ');
    SayLine(streams_, "[" + number + "/" + std::to_string(total_) + "] " + name);
  }

 private:
  CliStreams& streams_;
  bool shown_;
  size_t total_;
  size_t width_;
  std::atomic<size_t> done_{0};
};

// Runs one step of a command. Running out of memory in it ends the command with a message,
// like any other failure of that step.
template <class Step>
auto Guarded(Step step) -> decltype(step()) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return MakeError(ErrorCode::TooLarge, Tr("Message", kOutOfMemoryText.data()));
  }
}

// Reads `path` ("-": standard input); a file is mapped, so that it is decoded where its pages
// lie, with no copy of them. A stream that begins no picture is refused at once rather than read
// to the size limit.
Result<FileContents> ReadInput(const std::string& path, CliStreams& streams) {
  return Guarded([&]() -> Result<FileContents> {
    if (path != kStandardStream) return MapWholeFile(path);
    auto bytes = ReadWholeStream(streams.inputFd, kMaxReadFileBytes,
                                 {kPictureStartBytes, CheckPictureStart});
    if (!bytes.ok()) return bytes.error();
    return FileContents(std::move(bytes.value()));
  });
}

// Decodes the bytes read from `path`. A damaged file that still gave a picture is refused, so
// that a batch never writes what it could not read, unless allowed: then it is used, with a
// warning.
Result<LoadedPicture> Decode(std::span<const uint8_t> bytes, const std::string& path,
                             PixelWord background, const CliSettings& settings,
                             CliStreams& streams) {
  auto picture = Guarded([&]() -> Result<LoadedPicture> { return LoadPicture(bytes, background); });
  if (!picture.ok() || !picture->damaged) return picture;
  if (!settings.allowDamaged) {
    return MakeError(ErrorCode::Malformed,
                     Tr("Cli",
                        "The file is damaged or incomplete; give --allow-damaged to use what "
                        "could be read"));
  }
  SayLine(streams, std::string(kProgram) + ": " + ShownName(path, false) + ": " +
                       Tr("Cli",
                          "warning: The file is damaged or incomplete; parts of the picture may "
                          "be missing"));
  return picture;
}

Result<LoadedPicture> Load(const std::string& path, PixelWord background,
                           const CliSettings& settings, CliStreams& streams) {
  const auto file = ReadInput(path, streams);
  if (!file.ok()) return file.error();
  return Decode(file->bytes(), path, background, settings, streams);
}

// The folder that a batch writes into is checked once, before any picture is read: otherwise
// each file would be decoded only to fail with the same message.
bool OutputFolderUsable(const std::filesystem::path& folder, CliStreams& streams) {
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    SayLine(streams, std::string(kProgram) + ": " +
                         Substitute(Tr("Cli", "The folder %1 does not exist"),
                                    {QuotedName(folder.string())}));
    return false;
  }
  if (error || !std::filesystem::is_directory(status)) {
    const auto reason = error ? error : std::make_error_code(std::errc::not_a_directory);
    FailFile(streams, folder.string(), true, MakeError(ErrorCode::Io, reason.message()));
    return false;
  }
  return true;
}

SaveOptions SaveOptionsOf(const CliSettings& s) {
  SaveOptions options;
  options.jpeg.quality = s.quality;
  options.jpeg.sampling = s.sampling444 ? JpegSampling::k444 : JpegSampling::k411;
  options.jpeg.greyscale = s.grey;
  options.gif.interlace = s.interlace;
  options.gif.transparent = s.transparent;
  options.background = s.background;
  options.hotspotX = s.hotspotX;
  options.hotspotY = s.hotspotY;
  return options;
}

bool Given(const CliCommand& command, std::string_view option) {
  return std::any_of(command.given.begin(), command.given.end(),
                     [&](const SettingRow* row) { return row->option == option; });
}

// A cursor saved as a cursor keeps where it points, as in the window, unless --hotspot or
// hotspot= sets it. A hot spot that the reader moved onto the picture is said once.
void KeepCursorHotSpot(const CliCommand& command, const std::string& input,
                       const LoadedPicture& picture, SaveOptions& options, CliStreams& streams) {
  const auto format = static_cast<SaveFormat>(command.settings.formatIndex);
  const bool cursor =
      picture.kind == ImageFileKind::Cursor || picture.kind == ImageFileKind::AnimatedCursor;
  if (!cursor || InfoOf(format).kind != SaveKind::Cursor || Given(command, "--hotspot")) return;
  options.hotspotX = picture.hotspotX;
  options.hotspotY = picture.hotspotY;
  if (!picture.fileHotspot) return;
  const auto point = [](int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  };
  SayLine(streams, std::string(kProgram) + ": " + ShownName(input, false) + ": " +
                       Substitute(Tr("Cli",
                                     "warning: The cursor's hot spot %1 lies off its %2 x %3 "
                                     "picture; it is saved at %4"),
                                  {point(picture.fileHotspot->x, picture.fileHotspot->y),
                                   std::to_string(picture.pixels.width),
                                   std::to_string(picture.pixels.height),
                                   point(picture.hotspotX, picture.hotspotY)}));
}

// A BMP whose rows are opaque, saved with no operation as a BMP at 32 or 24 bits, goes from its
// mapped file to the new one band by band, with no picture in memory. Nothing when the input or
// the format is another: the usual way then reads it, and reports what is wrong with it.
std::optional<int> RewriteBmpFile(const CliCommand& command, const std::string& input,
                                  const std::string& output, CliStreams& streams) {
  const CliSettings& s = command.settings;
  const SaveFormatInfo& info = InfoOf(static_cast<SaveFormat>(s.formatIndex));
  if (!command.operations.empty() || input == kStandardStream || output == kStandardStream ||
      info.kind != SaveKind::Bitmap || (info.bitsPerPixel != 24 && info.bitsPerPixel != 32))
    return std::nullopt;
  auto file = Guarded([&] { return MapWholeFile(input); });
  if (!file.ok()) return std::nullopt;
  const std::span<const uint8_t> bytes = file->bytes();
  if (DetectImageFormat(bytes) != ImageFileKind::Bmp) return std::nullopt;
  auto layout = ReadBmpLayout(bytes);
  if (!layout.ok() || !BmpRowsAreOpaque(layout.value()) ||
      !CheckBmpRowsFit(bytes.subspan(kBitmapFileHeaderSize), layout.value(), kBmpFileWording).ok())
    return std::nullopt;
  const Status written = Guarded([&] {
    return WriteFileAtomically(
        output,
        [&](const ByteSink& sink) {
          return RewriteBmp(bytes, layout.value(), info.bitsPerPixel, sink);
        },
        SyncPolicyOf(s));
  });
  if (!written.ok()) return FailFile(streams, output, true, written.error());
  return 0;
}

// `line`, when given, shows each stage of the work on the terminal.
int ConvertOne(const CliCommand& command, const std::string& input, const std::string& output,
               CliStreams& streams, ProgressLine* line = nullptr) {
  if (const std::optional<int> rewritten = RewriteBmpFile(command, input, output, streams))
    return *rewritten;
  const CliSettings& s = command.settings;
  const ScopedProgress progress(line != nullptr ? &line->token() : nullptr);
  const auto stage = [line](std::string what) {
    if (line != nullptr) line->beginStage(std::move(what));
  };
  stage("reading");
  auto picture = Load(input, s.background, s, streams);
  if (!picture.ok()) return FailFile(streams, input, false, picture.error());
  SaveOptions options = SaveOptionsOf(s);
  const bool hotSpotOperation =
      std::any_of(command.operations.begin(), command.operations.end(),
                  [](const OperationStep& step) { return step.word.starts_with("hotspot="); });
  if (!hotSpotOperation) KeepCursorHotSpot(command, input, picture.value(), options, streams);
  StandaloneOperand image(std::move(picture->pixels));
  // paste=FILE reads FILE as INPUT is read.
  OperationContext context(image, [&](const std::string& path) -> Result<Bitmap32> {
    auto pasted = Load(path, context.settings->background, s, streams);
    PICT_TRY(pasted);
    return std::move(pasted->pixels);
  });
  for (const OperationStep& step : command.operations) {
    stage(step.word);
    const Status applied =
        Guarded([&] { return ApplyOperation(context, step.word, step.settings); });
    if (applied.ok()) continue;
    if (context.usageError)
      return UsageFailure(streams, Substitute(Tr("Cli", "operation %1: %2"),
                                              {QuotedName(step.word), applied.error().message}));
    return FailFile(streams, input, false, applied.error());
  }
  // Saving finishes the selection, pasting it back.
  context.selection.finish();
  if (context.hotSpot) {
    options.hotspotX = context.hotSpot->x;
    options.hotspotY = context.hotSpot->y;
  }
  const auto format = static_cast<SaveFormat>(s.formatIndex);
  stage("writing");
  if (output != kStandardStream && SavesInPieces(image.pixels, format)) {
    const Status written = Guarded([&] {
      return WriteFileAtomically(
          output, [&](const ByteSink& sink) { return WriteForSave(image.pixels, format, sink); },
          SyncPolicyOf(s));
    });
    if (!written.ok()) return FailFile(streams, output, true, written.error());
    return 0;
  }
  auto saved = Guarded([&] { return EncodeForSave(image.pixels, format, options); });
  if (!saved.ok()) return FailFile(streams, output, true, saved.error());
  const Status written = WriteOutput(output, saved->bytes, s, streams);
  if (!written.ok()) return FailFile(streams, output, true, written.error());
  if (saved->transparencyReplaced) {
    SayLine(streams, std::string(kProgram) + ": " + ShownName(output, true) + ": " +
                         Tr("Cli",
                            "warning: The picture's transparency is replaced by the background "
                            "colour"));
  }
  return 0;
}

// A setting for another kind of file than the one written would be dropped without a word: it
// is named once, before any file is converted.
void WarnOfSettingsForOtherFormats(const CliCommand& command, CliStreams& streams) {
  const std::string_view format = FormatName(command.settings.formatIndex);
  std::vector<std::string_view> ignored;
  for (const SettingRow* row : command.given) {
    if (!row->formats.empty() && !ListsWord(row->formats, format) &&
        std::find(ignored.begin(), ignored.end(), row->option) == ignored.end())
      ignored.push_back(row->option);
  }
  if (ignored.empty()) return;
  SayLine(streams, std::string(kProgram) + ": " +
                       Substitute(Tr("Cli", "warning: writing %1 ignores %2"),
                                  {format, JoinedNames(ignored)}));
}

// Each INPUT into --output-dir, --jobs of them at once. The workers are shared among the
// jobs, so that N jobs use no more threads than one.
int ConvertIntoFolder(const CliCommand& command, CliStreams& streams) {
  const std::vector<std::string>& inputs = command.files;
  const unsigned limit = WorkerLimit();
  // More jobs than inputs would leave some idle, and more jobs than workers would leave some with
  // a share of zero below.
  const auto jobs =
      static_cast<unsigned>(std::min<size_t>({command.settings.jobs, inputs.size(), limit}));
  Progress progress(streams, command.settings, inputs.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false}, misused{false};
  ForEachBlock(jobs, jobs, [&](size_t job) {
    // The remainder goes to the first jobs, one worker each: a limit of 8 over 3 jobs gives 8 / 3
    // = 2 with 2 left over, so the shares are 3, 3 and 2, again 8 in all.
    const ScopedThreadWorkerLimit share(limit / jobs + (job < limit % jobs ? 1 : 0));
    // The shared counter gives an index to one job alone, and a job that finishes early takes the
    // next input. A job ends at its first index past the list.
    for (size_t i = next++; i < inputs.size(); i = next++) {
      const std::string& input = inputs[i];
      const std::string output =
          OutputInFolder(command.settings.outputDir, input, command.settings.formatIndex);
      const int status = ConvertOne(command, input, output, streams);
      // A failure does not end the loop, so the remaining inputs are still converted. Status 2
      // sets both flags, and the return below looks at `misused` first.
      if (status == 2) misused = true;
      if (status != 0) failed = true;
      progress.done(EscapedName(input));
    }
  });
  // An operation that one picture shows to be wrong is still a usage error.
  return misused ? 2 : failed ? 1 : 0;
}

// Holds a worker limit for as long as a command runs. The destructor puts the earlier setting
// back, also when an exception passes, so a later RunCli in the same process does not inherit this
// one's limit. Zero threads means that no limit was asked for.
class ThreadLimitForCommand {
 public:
  explicit ThreadLimitForCommand(unsigned threads) : previous_(WorkerLimitSetting()) {
    if (threads > 0) SetWorkerLimit(threads);
  }
  ~ThreadLimitForCommand() { SetWorkerLimit(previous_); }
  ThreadLimitForCommand(const ThreadLimitForCommand&) = delete;
  ThreadLimitForCommand& operator=(const ThreadLimitForCommand&) = delete;

 private:
  unsigned previous_;
};

int RunCommand(const std::vector<std::string>& args, CliStreams& streams) {
  unsigned threads = 0;
  if (streams.threadsVariable && *streams.threadsVariable) {
    const auto n = ParseWorkerLimit(streams.threadsVariable);
    if (!n)
      return UsageFailure(streams,
                          Tr("Cli", "PICTORINE_THREADS takes a whole number from 1 to 1024"));
    threads = *n;
  }
  auto command = ParseArguments(args);
  if (!command.ok()) return UsageFailure(streams, command.error().message);
  switch (command->kind) {
    case CliCommand::Kind::Help:
      if (command->subcommand)
        WriteSubcommandHelp(streams.out, *command->subcommand);
      else
        WriteHelp(streams.out);
      return 0;
    case CliCommand::Kind::Version:
      streams.out << kProgram << " " << kPictorineVersion << "\n";
      return 0;
    case CliCommand::Kind::ManPage:
      WriteManPage(streams.out);
      return 0;
    case CliCommand::Kind::BashCompletion:
      WriteBashCompletion(streams.out);
      return 0;
    case CliCommand::Kind::Run:
      break;
  }
  if (command->settings.threads > 0) threads = command->settings.threads;
  const ThreadLimitForCommand limit(threads);
  return command->subcommand->run(*command, streams);
}

}  // namespace

int FailFile(CliStreams& streams, const std::string& path, bool output, const Error& e) {
  SayLine(streams,
          std::string(kProgram) + ": " + ShownName(path, output) + ": " + ReasonClause(e.message));
  return 1;
}

SyncPolicy SyncPolicyOf(const CliSettings& settings) {
  return settings.noSync ? SyncPolicy::Never : SyncPolicy::WhenReplacing;
}

Status WriteOutput(const std::string& path, std::span<const uint8_t> bytes,
                   const CliSettings& settings, CliStreams& streams) {
  if (path != kStandardStream) return WriteFileAtomically(path, bytes, SyncPolicyOf(settings));
  if (streams.outputFd >= 0) return WriteToDescriptor(streams.outputFd, bytes);
  const std::lock_guard guard(streams.lock);
  streams.out.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
  streams.out.flush();
  if (!streams.out) return MakeError(ErrorCode::Io, Tr("Cli", "The output could not be written"));
  return Status::Ok();
}

namespace {

// The line of `info` for one file: from its headers where they settle it, else from its
// decoded picture.
Result<std::string> InfoLineOf(const std::string& file, const CliSettings& settings,
                               CliStreams& streams) {
  // A BMP's rows are the bulk of it and need not be read. Anything else, or a head that does
  // not settle it, is read whole.
  constexpr size_t kHeadBytes = size_t{64} << 10;
  if (file != kStandardStream) {
    const auto head = ReadFileHead(file, kHeadBytes);
    const auto facts = head.ok() ? PictureFactsFromHead(head->bytes, head->fileSize) : std::nullopt;
    if (facts) return InfoLine(facts->header.size, facts->header.bitDepth, facts->kind, 1, false);
  }
  const auto contents = ReadInput(file, streams);
  if (!contents.ok()) return contents.error();
  const std::span<const uint8_t> bytes = contents->bytes();
  if (const auto facts = PictureFactsFromHeaders(bytes)) {
    return InfoLine(facts->header.size, facts->header.bitDepth, facts->kind, 1, false);
  }
  // GIF's opaque background: a picture whose own pixels are opaque stays so.
  const auto picture = Decode(bytes, file, 0x00FFFFFF, settings, streams);
  if (!picture.ok()) return picture.error();
  const Bitmap32& pixels = picture->pixels;
  return InfoLine({pixels.width, pixels.height}, ShownBitDepth(pixels, picture->bitDepth),
                  picture->kind, picture->pictureCount, HasTransparency(pixels));
}

}  // namespace

int RunInfo(const CliCommand& command, CliStreams& streams) {
  int status = 0;
  for (const std::string& file : command.files) {
    const auto line = InfoLineOf(file, command.settings, streams);
    if (!line.ok()) {
      status = FailFile(streams, file, false, line.error());
      continue;
    }
    const std::lock_guard guard(streams.lock);
    streams.out << line.value() << std::flush;
  }
  return status;
}

int RunConvert(const CliCommand& command, CliStreams& streams) {
  WarnOfSettingsForOtherFormats(command, streams);
  if (!command.settings.outputDir.empty()) {
    if (!OutputFolderUsable(command.settings.outputDir, streams)) return 1;
    return ConvertIntoFolder(command, streams);
  }
  const std::string& input = command.files[0];
  ProgressLine line(streams, std::string(kProgram) + ": " + ShownName(input, false),
                    streams.errIsTerminal && !command.settings.quiet);
  return ConvertOne(command, input, command.files[1], streams, &line);
}

int RunRotationSeries(const CliCommand& command, CliStreams& streams) {
  const std::string& input = command.files[0];
  const std::filesystem::path folder = std::filesystem::path(command.files[1]).parent_path();
  if (!OutputFolderUsable(folder.empty() ? "." : folder, streams)) return 1;
  auto picture = Load(input, 0x00FFFFFF, command.settings, streams);
  if (!picture.ok()) return FailFile(streams, input, false, picture.error());
  std::optional<Progress> progress;
  const SeriesProgress onWritten = [&](const std::string& path, size_t, size_t total) {
    if (!progress) progress.emplace(streams, command.settings, total);
    progress->done(EscapedName(path));
  };
  auto report = Guarded([&] {
    return WriteRotationSeries(picture->pixels, *command.settings.step, command.files[1],
                               WorkerCount(), onWritten, SyncPolicyOf(command.settings));
  });
  if (!report.ok()) return FailFile(streams, input, false, report.error());
  for (const std::string& file : report->writtenFiles) streams.out << file << "\n";
  if (report->failedFiles.empty()) return 0;
  for (const FailedFile& failed : report->failedFiles)
    FailFile(streams, failed.path, true, failed.error);
  return 1;
}

int RunCli(const std::vector<std::string>& args, CliStreams& streams) {
  try {
    return RunCommand(args, streams);
  } catch (const std::bad_alloc&) {
    SayLine(streams, std::string(kProgram) + ": " + Tr("Message", kOutOfMemoryText.data()));
  } catch (const std::system_error& e) {
    // Mostly a thread that could not be started: out of the same resources as memory.
    SayLine(streams, std::string(kProgram) + ": " + TextOfSystemError(e));
  }
  return 1;
}

// threadsVariable stays null in these streams, so PICTORINE_THREADS has no effect through this
// overload.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliStreams streams(out, err);
  return RunCli(args, streams);
}

}  // namespace pict::cli
