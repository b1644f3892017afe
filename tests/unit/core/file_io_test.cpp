// Whole-file reads and atomic saves: what a save leaves on disk, through links and over files
// with their own rights, and the reasons a failure carries.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/file_io.h"
#include "core/message_text.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pict-io-" + std::to_string(::getpid()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Text(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  size_t Entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  static constexpr uint8_t kBytes[] = {'n', 'e', 'w'};
  fs::path dir_;
};

TEST_F(AtomicWrite, ReplacesTargetAndLeavesNoTemporaryFile) {
  const std::string target = Path("a.bin");
  Put(target, "old");
  ASSERT_TRUE(WriteFileAtomically(target, kBytes).ok());
  EXPECT_EQ(Text(target), "new");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicWrite, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(dir_ / "real");
  const std::string target = Path("real/picture.bmp");
  Put(target, "old");
  ::chmod(target.c_str(), 0640);
  fs::create_symlink("real/picture.bmp", dir_ / "relative");  // resolved against its folder
  fs::create_symlink("relative", dir_ / "chain");
  ASSERT_TRUE(WriteFileAtomically(Path("chain"), kBytes).ok());
  EXPECT_TRUE(fs::is_symlink(dir_ / "chain"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "relative"));
  EXPECT_EQ(Text(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), {}), 1);
}

TEST_F(AtomicWrite, DanglingLinkCreatesItsTargetWhereTheFolderExists) {
  fs::create_symlink(dir_ / "made.bmp", dir_ / "dangling");
  ASSERT_TRUE(WriteFileAtomically(Path("dangling"), kBytes).ok());
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling"));
  EXPECT_EQ(Text(Path("made.bmp")), "new");

  fs::create_symlink(dir_ / "gone" / "x.bmp", dir_ / "nowhere");
  const Status refused = WriteFileAtomically(Path("nowhere"), kBytes);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "The folder \"" + Path("gone") + "\" does not exist");
  EXPECT_TRUE(fs::is_symlink(dir_ / "nowhere"));
}

// A crash of the system may lose a new file but never the old contents of a replaced one,
// unless the caller gives up that promise (Never).
TEST_F(AtomicWrite, OnlyAReplacedFileWaitsForTheDiskUnlessEverySaveMust) {
  Put(Path("old.bmp"), "old");
  fs::create_symlink("old.bmp", dir_ / "to-old");
  fs::create_symlink("made.bmp", dir_ / "to-new");
  struct Case {
    const char* name;
    SyncPolicy sync;
    uint64_t flushes;  // the file's and its folder's
  };
  for (const Case& c :
       {Case{"new.bmp", SyncPolicy::WhenReplacing, 0}, Case{"to-new", SyncPolicy::WhenReplacing, 0},
        Case{"old.bmp", SyncPolicy::WhenReplacing, 2}, Case{"to-old", SyncPolicy::WhenReplacing, 2},
        Case{"always.bmp", SyncPolicy::Always, 2}, Case{"always.bmp", SyncPolicy::Always, 2},
        Case{"old.bmp", SyncPolicy::Never, 0}, Case{"to-old", SyncPolicy::Never, 0}}) {
    const uint64_t before = SaveSyncCount();
    ASSERT_TRUE(WriteFileAtomically(Path(c.name), kBytes, c.sync).ok()) << c.name;
    EXPECT_EQ(SaveSyncCount() - before, c.flushes) << c.name;
    EXPECT_EQ(Text(Path(c.name)), "new") << c.name;
  }
  EXPECT_TRUE(fs::is_symlink(dir_ / "to-new"));
  EXPECT_EQ(Entries(), 6u);  // old, made, new, always and the two links: no temporary file
}

TEST_F(AtomicWrite, LinkLoopIsRefused) {
  fs::create_symlink("b", dir_ / "a");
  fs::create_symlink("a", dir_ / "b");
  const Status refused = WriteFileAtomically(Path("a"), kBytes);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "Too many levels of symbolic links");
}

TEST_F(AtomicWrite, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const std::string target = Path("owned.bmp");
  Put(target, "old");
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(WriteFileAtomically(target, kBytes).ok());
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
}

TEST_F(AtomicWrite, FailuresCarryOnlyTheReason) {
  const Status missingFolder = WriteFileAtomically(Path("missing/a.bin"), kBytes);
  ASSERT_FALSE(missingFolder.ok());
  EXPECT_EQ(missingFolder.error().code, ErrorCode::Io);
  EXPECT_EQ(missingFolder.error().message, "The folder \"" + Path("missing") + "\" does not exist");

  const auto missingFile = ReadWholeFile(Path("nope.bmp"));
  ASSERT_FALSE(missingFile.ok());
  EXPECT_EQ(missingFile.error().message, "No such file or directory");
  const auto folder = ReadWholeFile(dir_.string());
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().message, "Is a directory");
}

TEST_F(AtomicWrite, FifoIsReadWithoutWaitingAndWrittenIntoAsAStream) {
  const std::string fifo = Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // No writer has it open: a blocking open would wait here for ever.
  const auto read = ReadWholeFile(fifo);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message, "Not a regular file (a FIFO)");

  const Status unread = WriteFileAtomically(fifo, kBytes);
  ASSERT_FALSE(unread.ok());
  EXPECT_EQ(unread.error().message, "No process is reading from the FIFO");

  // With a reader, the bytes reach it and the FIFO stays a FIFO.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(WriteFileAtomically(fifo, kBytes).ok());
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 3);
  ::close(reader);
  EXPECT_EQ(std::string(got), "new");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Entries(), 1u);
}

// Standard input as a picture: read to its end through a pipe, within the same limit as a file,
// in the order it came through blocks of several sizes.
TEST_F(AtomicWrite, StreamsAreReadToTheirEndWithinTheLimit) {
  IgnoreSignalsOfFailedWrites();  // the writer of a refused stream then sees EPIPE
  struct Case {
    size_t bytes;
    uint64_t limit;
    bool fits;
  };
  for (const Case& c :
       {Case{0, 10, true}, Case{10, 10, true}, Case{11, 10, false}, Case{200000, 200000, true},
        Case{200001, 200000, false}, Case{(size_t{20} << 20) + 3, uint64_t{32} << 20, true}}) {
    std::vector<uint8_t> bytes(c.bytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::thread writer([&] {
      (void)WriteToDescriptor(ends[1], bytes);
      ::close(ends[1]);
    });
    const auto read = ReadWholeStream(ends[0], c.limit);
    ::close(ends[0]);  // a writer still blocked on a refused stream gets EPIPE
    writer.join();
    ASSERT_EQ(read.ok(), c.fits) << c.bytes;
    if (c.fits)
      EXPECT_TRUE(read.value() == bytes) << c.bytes;
    else
      EXPECT_EQ(read.error().message, "The file is too large to open");
  }
}

// A stream whose first bytes are refused is not read on: the writer, still writing, sees the
// pipe close. A stream shorter than the bytes asked for is checked at its end.
TEST_F(AtomicWrite, StreamsWhoseStartIsRefusedEndAtOnce) {
  IgnoreSignalsOfFailedWrites();
  std::vector<std::vector<uint8_t>> seen;
  const StreamStartCheck start{4, [&](std::span<const uint8_t> first) -> Status {
                                 seen.emplace_back(first.begin(), first.end());
                                 if (first.empty() || first[0] != 'P')
                                   return MakeError(ErrorCode::Unsupported, "not ours");
                                 return Status::Ok();
                               }};
  struct Case {
    std::vector<uint8_t> bytes;
    size_t repeats;  // times the bytes are written, to show how far the stream is read
    size_t start;    // bytes the check sees
    bool ok;
  };
  for (const Case& c :
       {Case{{'P', 'I', 'C', 'T', '!'}, 1, 4, true}, Case{{'P', 'I'}, 1, 2, true},
        Case{{}, 1, 0, false}, Case{std::vector<uint8_t>(1 << 16, 0), 4096, 4, false}}) {
    seen.clear();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    size_t written = 0;
    std::thread writer([&] {
      for (size_t k = 0; k < c.repeats && WriteToDescriptor(ends[1], c.bytes).ok(); ++k)
        written += c.bytes.size();
      ::close(ends[1]);
    });
    const auto read = ReadWholeStream(ends[0], uint64_t{1} << 30, start);
    ::close(ends[0]);
    writer.join();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + c.start));
    ASSERT_EQ(read.ok(), c.ok);
    if (c.ok) {
      EXPECT_TRUE(read.value() == c.bytes);
    } else {
      EXPECT_EQ(read.error().message, "not ours");
    }
    // 256 MiB offered; the pipe holds far less than a block more than was read.
    EXPECT_LT(written, size_t{16} << 20);
  }
}

TEST_F(AtomicWrite, DirectoriesAreRefusedAndLeftAlone) {
  fs::create_directories(dir_ / "folder" / "inside");
  fs::create_symlink("folder", dir_ / "link");
  for (const char* name : {"folder", "link"}) {
    const Status refused = WriteFileAtomically(Path(name), kBytes);
    ASSERT_FALSE(refused.ok()) << name;
    EXPECT_EQ(refused.error().message, "Is a directory") << name;
  }
  EXPECT_TRUE(fs::exists(dir_ / "folder" / "inside"));
  EXPECT_EQ(Entries(), 2u);
}

TEST_F(AtomicWrite, LongestNameTheFileSystemTakesCanBeSaved) {
  const std::string name(255, 'n');
  ASSERT_TRUE(WriteFileAtomically(Path(name), kBytes).ok());
  EXPECT_EQ(Text(Path(name)), "new");
  EXPECT_EQ(Entries(), 1u);
}

// Large files are read in blocks of 2 MiB on several threads: every byte must land at its own
// offset, around the block edges too, and the size limit holds as before.
TEST_F(AtomicWrite, FilesAreReadWholeWithinTheLimit) {
  constexpr size_t kBlock = size_t{2} << 20;
  struct Case {
    size_t bytes;
    uint64_t limit;
    bool fits;
  };
  for (const Case& c :
       {Case{0, 10, true}, Case{10, 10, true}, Case{11, 10, false},
        Case{kBlock - 1, kMaxReadFileBytes, true}, Case{kBlock, kMaxReadFileBytes, true},
        Case{5 * kBlock + 3, kMaxReadFileBytes, true}, Case{3 * kBlock, 3 * kBlock, true},
        Case{3 * kBlock + 1, 3 * kBlock, false}}) {
    std::vector<uint8_t> bytes(c.bytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i ^ (i >> 12));
    const std::string path = Path("in.bin");
    ASSERT_TRUE(WriteFileAtomically(path, bytes).ok());
    const auto read = ReadWholeFile(path, c.limit);
    ASSERT_EQ(read.ok(), c.fits) << c.bytes;
    if (c.fits)
      EXPECT_TRUE(read.value() == bytes) << c.bytes;
    else
      EXPECT_EQ(read.error().message, "The file is too large to open");
  }
}

// A file that ends before the size it was opened with (one that shrank while it was read, or a
// kernel file that claims a page) gives the bytes it has.
TEST_F(AtomicWrite, FileEndingBeforeItsSizeIsReadToItsEnd) {
  const std::string path = "/sys/kernel/mm/transparent_hugepage/enabled";
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) GTEST_SKIP() << "no " << path;
  const std::string text = Text(path);
  ASSERT_LT(text.size(), static_cast<size_t>(st.st_size));
  const auto read = ReadWholeFile(path);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(std::string(read->begin(), read->end()), text);
}

TEST_F(AtomicWrite, CharacterDevicesAreReadAsNotRegular) {
  const auto zero = ReadWholeFile("/dev/zero");
  ASSERT_FALSE(zero.ok());
  EXPECT_EQ(zero.error().message, "Not a regular file (a character device)");
}

// A mapped file gives the bytes a read gives, within the same limit and with the same refusals;
// a kernel file that claims more than it holds is read, not mapped.
TEST_F(AtomicWrite, MappedFilesHoldWhatAReadGives) {
  for (const size_t bytes : {size_t{0}, size_t{1}, size_t{5} << 20}) {
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 ^ (i >> 9));
    const std::string path = Path("in.bin");
    ASSERT_TRUE(WriteFileAtomically(path, data).ok());
    auto mapped = MapWholeFile(path);
    ASSERT_TRUE(mapped.ok()) << bytes;
    const FileContents moved = std::move(mapped.value());
    EXPECT_TRUE(std::equal(moved.bytes().begin(), moved.bytes().end(), data.begin(), data.end()))
        << bytes;
  }
  EXPECT_EQ(MapWholeFile(Path("in.bin"), 10).error().message, "The file is too large to open");
  EXPECT_EQ(MapWholeFile(dir_.string()).error().message, "Is a directory");
  EXPECT_EQ(MapWholeFile(Path("missing")).error().message, "No such file or directory");
  const std::string kernelFile = "/sys/kernel/mm/transparent_hugepage/enabled";
  if (::access(kernelFile.c_str(), R_OK) == 0) {
    const auto read = MapWholeFile(kernelFile);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(std::string(read->bytes().begin(), read->bytes().end()), Text(kernelFile));
  }
}

// A file handed over in pieces is saved whole; a writer that fails part way leaves the old
// file as it was and nothing beside it.
TEST_F(AtomicWrite, FilesWrittenInPiecesAreSavedWholeOrNotAtAll) {
  const std::string path = Path("out.txt");
  Put(path, "old");
  const auto pieces = [](bool failAtEnd) {
    return [failAtEnd](const ByteSink& sink) -> Status {
      for (const char* piece : {"one ", "two ", "three"}) {
        PICT_TRY(
            sink.write(std::span(reinterpret_cast<const uint8_t*>(piece), std::strlen(piece))));
      }
      if (failAtEnd) return MakeError(ErrorCode::Io, "No space left on device");
      return Status::Ok();
    };
  };
  const Status failed = WriteFileAtomically(path, pieces(true), SyncPolicy::Never);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "No space left on device");
  EXPECT_EQ(Text(path), "old");
  EXPECT_EQ(Entries(), 1u);
  ASSERT_TRUE(WriteFileAtomically(path, pieces(false), SyncPolicy::Never).ok());
  EXPECT_EQ(Text(path), "one two three");
  EXPECT_EQ(Entries(), 1u);
}

TEST(MessageText, NamesAreEscapedAndReasonsFitTheirPlace) {
  EXPECT_EQ(EscapedName("a\nb\tc\\d\x01\x7F"
                        "e"),
            "a\\nb\\tc\\\\d\\x01\\x7Fe");
  EXPECT_EQ(QuotedName("x.bmp"), "\"x.bmp\"");
  EXPECT_EQ(ReasonClause("The file is damaged.\nTry again."), "The file is damaged. Try again");
  EXPECT_EQ(ReasonSentence("No such file or directory"), "No such file or directory.");
  EXPECT_EQ(ReasonSentence("Done."), "Done.");
}

}  // namespace
}  // namespace pict
