#pragma once
// The thread that writes the window's recovery copy, so that writing and flushing a large
// picture never holds up painting. The interface thread hands it a whole file's bytes, or asks
// for the copy to go; only the newest request counts, so that a removal after a write always
// leaves no copy, and a write that fails is dropped without a word: the window carries on
// without a copy.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/recovery/recovery_folder.h"
#include "core/large_buffer.h"

namespace pict {

class RecoveryWriter {
 public:
  explicit RecoveryWriter(RecoveryFolder& folder) : folder_(folder) {}
  // Carries out the request in hand and the one waiting, then ends the thread.
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  void write(ByteBuffer bytes);
  void remove();
  // Returns once every request has been carried out (the tests' and the shutdown's wait).
  void waitUntilIdle();

 private:
  enum class Request { None, Write, Remove };
  void submit(Request request, ByteBuffer bytes);
  void run(std::stop_token stop);

  RecoveryFolder& folder_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  Request pending_ = Request::None;
  ByteBuffer pendingBytes_;
  bool busy_ = false;
  std::jthread thread_;  // last: it ends before the state it reads
};

}  // namespace pict
