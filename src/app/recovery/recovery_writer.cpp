#include "app/recovery/recovery_writer.h"

#include <new>
#include <system_error>
#include <utility>

#include "core/parallel.h"

namespace pict {

RecoveryWriter::~RecoveryWriter() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void RecoveryWriter::write(ByteBuffer bytes) {
  submit(Request::Write, std::move(bytes));
}

void RecoveryWriter::remove() {
  submit(Request::Remove, {});
}

void RecoveryWriter::submit(Request request, ByteBuffer bytes) {
  {
    std::lock_guard lock(mutex_);
    pending_ = request;
    pendingBytes_ = std::move(bytes);  // a write not yet begun is replaced, and its bytes freed
  }
  changed_.notify_all();
  if (thread_.joinable()) return;
  // No thread to write with, for want of threads or of the memory to start one: the window
  // goes on without a copy, as after a failed write, and nothing waits for this request.
  const auto drop = [this] {
    std::lock_guard lock(mutex_);
    pending_ = Request::None;
    pendingBytes_ = ByteBuffer();
  };
  try {
    thread_ = StartThread([this](std::stop_token stop) { run(stop); });
  } catch (const std::system_error&) {
    drop();
  } catch (const std::bad_alloc&) {
    drop();
  }
}

void RecoveryWriter::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_ == Request::None && !busy_; });
}

void RecoveryWriter::run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, stop, [this] { return pending_ != Request::None; });
    if (pending_ == Request::None) return;  // stopped with nothing left to do
    const Request request = std::exchange(pending_, Request::None);
    ByteBuffer bytes = std::move(pendingBytes_);
    pendingBytes_ = ByteBuffer();
    busy_ = true;
    lock.unlock();
    if (request == Request::Write)
      (void)folder_.write(bytes);  // a failure leaves the copy before it, or none
    else
      folder_.removeCopy();
    bytes = ByteBuffer();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace pict
