/*
 * A worker thread produces dot positions around a shared centre while the interface thread paints
 * them and keeps a list for the commit. `begin` starts the worker, `step` moves the centre, and
 * `work` drains `pending_`. `finish` and `abandon` join the worker first, so no further dots can
 * arrive while they settle the image.
 */
#include "tools/spray_tool.h"

#include <bit>
#include <chrono>

#include "core/parallel.h"
#include "tools/spray_dots.h"

namespace pict {
namespace {

constexpr int kDotsPerBatch = 100;
constexpr auto kPause = std::chrono::milliseconds(50);
// The worker's counter runs down from the first value and starts again at the second.
constexpr uint32_t kCounterStart = 0x806FFEF2;
// Never reaches the generator: on hitting it the counter is set back to the start value before
// use.
constexpr uint32_t kCounterWrap = 0x806DC11C;

}  // namespace

SprayTool::~SprayTool() {
  stopWorker();
}

void SprayTool::storeCentre(PixelPoint p) {
  // The casts through uint32_t stop a negative x from sign-extending into y's half: (-1, 2) is
  // stored as 0x00000002FFFFFFFF. One atomic word means x and y are always read as a pair.
  centre_.store(uint64_t{static_cast<uint32_t>(p.x)} | uint64_t{static_cast<uint32_t>(p.y)} << 32,
                std::memory_order_relaxed);
}

PixelPoint SprayTool::loadCentre() const {
  const uint64_t c = centre_.load(std::memory_order_relaxed);
  return {static_cast<int32_t>(static_cast<uint32_t>(c)),
          static_cast<int32_t>(static_cast<uint32_t>(c >> 32))};
}

void SprayTool::begin(ToolEnvironment& env, PixelPoint at) {
  storeCentre(at);
  colour_ = env.dragColor();
  drawn_.clear();
  batch_.clear();
  painted_ = {};
  env.setStatusText(kPointerStatusPart, PointText(at));
  // Read before the thread starts; the worker gets its own copies.
  const uint32_t spraySize = env.state().spraySize;
  const uint32_t seed = env.state().sprayMultiplier;
  worker_ = StartThread(
      [this, &env, spraySize, seed](std::stop_token stop) { spray(stop, env, spraySize, seed); });
}

void SprayTool::step(ToolEnvironment& env, PixelPoint at) {
  storeCentre(at);
  env.setStatusText(kPointerStatusPart, PointText(at));
}

void SprayTool::spray(std::stop_token stop, ToolEnvironment& env, uint32_t spraySize,
                      uint32_t seed) {
  uint32_t counter = kCounterStart;
  uint32_t w1 = seed, w2 = seed;
  std::vector<PixelPoint> produced;
  produced.reserve(kDotsPerBatch);
  while (!stop.stop_requested()) {
    produced.clear();
    for (int i = 0; i < kDotsPerBatch; ++i) {
      if (--counter == kCounterWrap) counter = kCounterStart;
      const SprayOffset d = SprayDot(counter, w1, w2, spraySize);
      // The generator's varying inputs: a running mix of the dots it gave and of the counter.
      w1 = std::rotl(w1, 5) ^ (uint32_t(uint16_t(d.dx)) | uint32_t(uint16_t(d.dy)) << 16);
      w2 = std::rotl(w2, 7) + counter;
      if (stop.stop_requested()) break;
      const PixelPoint c = loadCentre();
      produced.push_back({c.x + d.dx, c.y + d.dy});
    }
    std::unique_lock lock(pendingMutex_);
    pending_.insert(pending_.end(), produced.begin(), produced.end());
    lock.unlock();
    // Called with the mutex released, since `work` takes the same one.
    env.postWork();
    lock.lock();
    // The predicate is never true, so only the timeout or a stop request ends the pause; a stop
    // need not wait out the 50 ms.
    pause_.wait_for(lock, stop, kPause, [] { return false; });
  }
}

void SprayTool::work(ToolEnvironment& env) {
  {
    std::lock_guard lock(pendingMutex_);
    // `batch_` is empty here, so the swap also empties `pending_` and holds the lock only briefly.
    batch_.swap(pending_);
  }
  if (batch_.empty() || env.drag().state == DragState::None) {
    batch_.clear();
    return;
  }
  Bitmap32& surface = env.surface();
  PixelRect r;
  for (const PixelPoint& p : batch_) {
    if (!surface.contains(p.x, p.y)) continue;
    surface.at(p.x, p.y) = colour_;
    // Only dots inside the image are kept, which lets `finish` replay them without a bounds check.
    drawn_.push_back(p);
    r = r.united({p.x, p.y, p.x + 1, p.y + 1});
  }
  batch_.clear();
  painted_ = painted_.united(r);
  env.refreshZoomedView(r);
}

void SprayTool::stopWorker() {
  // Makes a second call harmless, as when the destructor runs after a finished drag.
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}

void SprayTool::finish(ToolEnvironment& env) {
  stopWorker();
  // Must precede the restore, because it still adds to `drawn_` and `painted_`.
  work(env);  // the dots the worker made before it stopped
  // The history keeps the image as it was before the spray; the new state holds the dots.
  env.restoreSurface(painted_);
  env.beginEdit();
  Bitmap32& surface = env.surface();
  for (const PixelPoint& p : drawn_) surface.at(p.x, p.y) = colour_;
  env.refreshZoomedView(painted_);
  env.commitSurface(painted_);
  drawn_ = {};
  painted_ = {};
}

void SprayTool::abandon(ToolEnvironment& env) {
  stopWorker();
  {
    std::lock_guard lock(pendingMutex_);
    // Leftover positions would otherwise be painted by the next drag.
    pending_.clear();
  }
  env.restoreSurface(painted_);
  env.refreshZoomedView(painted_);
  drawn_ = {};
  painted_ = {};
}

}  // namespace pict
