#pragma once
// Checks a dialog template's controls, in order, against a table of ids, kinds, texts and
// rectangles in dialog units.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "platform/dialog.h"

namespace pict::testing {

struct ExpectedControl {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;
};

inline void ExpectControls(const DialogTemplate& t,
                           std::initializer_list<ExpectedControl> expected) {
  ASSERT_EQ(t.controls.size(), expected.size()) << t.name;
  size_t i = 0;
  for (const ExpectedControl& e : expected) {
    const ControlTemplate& c = t.controls[i];
    EXPECT_EQ(std::tie(c.id, c.kind, c.text, c.x, c.y, c.cx, c.cy),
              std::make_tuple(e.id, e.kind, std::string(e.text), e.x, e.y, e.cx, e.cy))
        << t.name << " control " << i;
    ++i;
  }
}

}  // namespace pict::testing
