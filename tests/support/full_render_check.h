#pragma once
// Checks that what the document's zoomed view shows is what a full re-render of its surface
// shows, pixel for pixel: the region and span refreshes must never leave a stale pixel.

#include <gtest/gtest.h>

#include "document/image_document.h"

namespace pict::testing {

inline void ExpectShowsAFullRender(const ImageDocument& doc) {
  const ZoomRect area = doc.zoomedView().viewport();
  ZoomedView full;
  full.setViewport(area);
  full.render(doc.surface(), doc.zoomShift());
  for (int32_t y = area.y; y < area.y + area.height; ++y)
    for (int32_t x = area.x; x < area.x + area.width; ++x)
      ASSERT_EQ(doc.zoomedView().pixelAt(x, y), full.pixelAt(x, y))
          << "zoom shift " << doc.zoomShift() << " at " << x << "," << y;
}

}  // namespace pict::testing
