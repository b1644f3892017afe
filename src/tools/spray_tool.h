#pragma once
// The spray: while a button is held, a worker thread scatters about 2,000 dots a second around
// the pointer, in batches of 100 with a 50 ms pause, in the colour of the button that began the
// drag. The release keeps what was sprayed as one history step; a cancel removes it.
//
// The worker never touches the image: it hands each batch of dot positions to the interface
// thread (ToolEnvironment::postWork), which draws and shows them. The pointer's position is the
// one word both threads share, and the release and the cancel wait for the worker to end before
// they draw its last dots and commit or restore.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "tools/drag_tool.h"

namespace pict {

class SprayTool final : public DragTool {
 public:
  SprayTool() : DragTool(false) {}
  ~SprayTool() override;

  void work(ToolEnvironment& env) override;

 private:
  void begin(ToolEnvironment& env, PixelPoint at) override;
  void step(ToolEnvironment& env, PixelPoint at) override;
  void finish(ToolEnvironment& env) override;
  void abandon(ToolEnvironment& env) override;

  void spray(std::stop_token stop, ToolEnvironment& env, uint32_t spraySize, uint32_t seed);
  void stopWorker();
  void storeCentre(PixelPoint p);
  PixelPoint loadCentre() const;

  std::atomic<uint64_t> centre_{0};  // x in the low half, y in the high half
  PixelWord colour_ = 0;

  std::mutex pendingMutex_;
  std::condition_variable_any pause_;
  std::vector<PixelPoint> pending_;  // positions the worker produced, not yet drawn

  // Interface thread only.
  std::vector<PixelPoint> drawn_;  // every dot on the image so far, for the commit's replay
  std::vector<PixelPoint> batch_;
  PixelRect painted_;
  std::jthread worker_;
};

}  // namespace pict
