#pragma once
// A WindowEnvironment that records what the document and view asked of their windows.

#include <map>
#include <string>

#include "document/window_environment.h"

namespace pict::testing {

struct RecordingEnvironment : WindowEnvironment {
  std::map<int, std::string> status;
  int viewRefreshes = 0;
  int shows = 0;
  int32_t canvasWidth = 0, canvasHeight = 0;
  SelectionLook look;

  void sendStatusText(int part, std::string_view text) override { status[part] = text; }
  void postViewRefresh() override { ++viewRefreshes; }
  void postShowZoomedView() override { ++shows; }
  void moveCanvas(int32_t w, int32_t h) override {
    canvasWidth = w;
    canvasHeight = h;
  }
  SelectionLook selectionLook() const override { return look; }
};

}  // namespace pict::testing
