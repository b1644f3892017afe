#pragma once
// The window environment of a document that no window shows: the batch tool's canvas and the
// benchmarks. Status texts and repaint requests go nowhere.

#include <cstdint>
#include <string_view>

#include "document/window_environment.h"

namespace pict {

struct HeadlessWindow final : WindowEnvironment {
  // How a floating selection is shown and pasted back.
  SelectionLook look;

  void sendStatusText(int, std::string_view) override {}
  void postViewRefresh() override {}
  void postShowZoomedView() override {}
  void moveCanvas(int32_t, int32_t) override {}
  SelectionLook selectionLook() const override { return look; }
};

}  // namespace pict
