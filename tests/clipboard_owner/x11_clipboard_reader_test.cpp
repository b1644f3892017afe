// The bounded X11 clipboard reader against the test owner's broken, hung and slow owners.
// Runs under the Xvfb that run_under_xvfb.sh starts; the caps and limits are small, so that
// every case ends in a fraction of a second.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "ui/x11_clipboard_reader.h"

extern char** environ;

namespace pict::ui {
namespace {

using namespace std::chrono_literals;

// The test owner in one of its modes, from start (it owns the clipboard) to kill.
class Owner {
 public:
  Owner(const std::string& mode, const std::string& file = "") {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{PICTORINE_CLIPBOARD_OWNER, mode};
    if (!file.empty()) words.push_back(file);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char ready[6] = {};
    ready_ = pid_ > 0 && read(out[0], ready, 6) == 6 && std::string(ready, 5) == "ready";
    close(out[0]);
  }
  ~Owner() { stop(); }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

// 1.5 MB that no part boundary can line up with by chance.
std::vector<uint8_t> Payload() {
  std::vector<uint8_t> bytes(1'500'001);
  uint32_t x = 12345;
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
  return bytes;
}

std::string PayloadFile() {
  static const std::string path = [] {
    const std::string p = testing::TempDir() + "clipboard_payload.bin";
    const std::vector<uint8_t> bytes = Payload();
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return p;
  }();
  return path;
}

X11ReadLimits Limits(uint64_t maxBytes) {
  return {maxBytes, 300ms, nullptr, nullptr};
}

TEST(X11ClipboardReader, AnOwnerThatBreaksTheTransferEndsItWithAMessage) {
  struct Case {
    const char* mode;
    bool withFile;
    const char* message;
  };
  const Case cases[] = {
      {"endless", false,
       "The picture on the clipboard is larger than 4 MB, the most Pictorine pastes."},
      {"silent", false, "The program that holds the clipboard did not answer."},
      {"stall", true, "The program that holds the clipboard stopped sending its picture."},
      // A whole picture over the cap is refused before any of it is received.
      {"plain", true,
       "The picture on the clipboard is larger than 1 MB, the most Pictorine pastes."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Owner owner(c.mode, c.withFile ? PayloadFile() : "");
    ASSERT_TRUE(owner.ready());
    auto reader = X11ClipboardReader::Connect(nullptr);
    ASSERT_TRUE(reader);
    std::atomic<uint64_t> bytesRead = 0;
    X11ReadLimits limits = Limits(std::string(c.mode) == "plain" ? 1u << 20 : 4u << 20);
    limits.bytesRead = &bytesRead;
    auto bytes = reader->read("image/png", limits);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error().message, c.message);
    EXPECT_LE(bytesRead.load(), limits.maxBytes);
  }
}

TEST(X11ClipboardReader, ASlowOrPlainOwnerGivesEveryByteAndItsTargets) {
  for (const char* mode : {"slow", "plain"}) {
    SCOPED_TRACE(mode);
    Owner owner(mode, PayloadFile());
    ASSERT_TRUE(owner.ready());
    auto reader = X11ClipboardReader::Connect(nullptr);
    ASSERT_TRUE(reader);
    std::atomic<uint64_t> bytesRead = 0;
    X11ReadLimits limits = Limits(2u << 20);
    limits.bytesRead = &bytesRead;
    auto bytes = reader->read("image/png", limits);
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    ASSERT_TRUE(bytes.value());
    EXPECT_EQ(*bytes.value(), Payload());
    EXPECT_EQ(bytesRead.load(), Payload().size());

    auto refused = reader->read("image/bmp", limits);
    ASSERT_TRUE(refused.ok());
    EXPECT_FALSE(refused.value());
    auto targets = reader->targets(limits);
    ASSERT_TRUE(targets.ok());
    EXPECT_EQ(targets.value(), (std::vector<std::string>{"TARGETS", "image/png"}));
  }
}

TEST(X11ClipboardReader, CancellingEndsAnEndlessTransferAndNoOwnerMeansNoForm) {
  Owner owner("endless");
  ASSERT_TRUE(owner.ready());
  auto reader = X11ClipboardReader::Connect(nullptr);
  ASSERT_TRUE(reader);
  std::atomic<bool> cancelled = false;
  std::atomic<uint64_t> bytesRead = 0;
  std::thread user([&] {
    while (bytesRead.load() < (1u << 20)) std::this_thread::sleep_for(1ms);
    cancelled = true;
  });
  auto bytes = reader->read("image/png", {uint64_t{1} << 40, 5s, &cancelled, &bytesRead});
  user.join();
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error().message, "The paste was cancelled.");

  owner.stop();
  // The server forgets a dead owner only once it has seen its connection close, which on a
  // loaded machine can come after our next request: until then a read meets the silence limit.
  auto none = reader->read("image/png", Limits(1u << 20));
  for (auto deadline = std::chrono::steady_clock::now() + 5s;
       !none.ok() && std::chrono::steady_clock::now() < deadline;) {
    none = reader->read("image/png", Limits(1u << 20));
  }
  ASSERT_TRUE(none.ok()) << none.error().message;
  EXPECT_FALSE(none.value());
  auto targets = reader->targets(Limits(1u << 20));
  ASSERT_TRUE(targets.ok());
  EXPECT_TRUE(targets.value().empty());
}

}  // namespace
}  // namespace pict::ui
