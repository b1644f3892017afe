/*
 * Runs each picture operation twice over the same noise, once normally and once while thread
 * starts are made to fail, and demands equal pixels. The operations sit in a table of callables
 * that share one signature, so a single loop drives them all. The reference comes from the same
 * code with the same worker count, which means the test shows independence from the number of
 * started threads, not that the picture itself is right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "core/standalone_operand.h"
#include "imageops/color_adjust/color_adjustment.h"
#include "imageops/colorized/colorized_filters.h"
#include "imageops/float_image/float_image.h"
#include "imageops/float_image/write_back.h"
#include "imageops/resize/resize_operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "support/thread_start_failures.h"

namespace pict {
namespace {

constexpr unsigned kWorkers = 6;

RotationSettings Angle(const std::string& text) {
  RotationSettings s;
  s.rotationAngleText = text;
  s.rotationBackground = 0x00204060;
  return s;
}

struct OperationCase {
  const char* name;
  std::function<Status(Operand&)> run;
};

// The operations that split their rows among threads must give the same picture when the
// system starts fewer of them than asked for, or none.
TEST(OperationWithFewThreads, GivesTheSamePictureAsWithEveryThread) {
  Bitmap32 picture(640, 480);
  std::mt19937 random(5);
  for (auto& p : picture.pixels) p = random() & kColorMask;
  const OperationCase cases[] = {
      {"rotate", [](Operand& o) { return RotateByAngle(o, Angle("-33.3"), kWorkers); }},
      {"reduce", [](Operand& o) { return ResizeOperandTo(o, 301, 203, kWorkers); }},
      {"enlarge", [](Operand& o) { return ResizeOperandTo(o, 1000, 700, kWorkers); }},
      {"edge colorized",
       [](Operand& o) {
         // The float image is a separate copy of the work, so a failed build has to be turned into
         // a Status here, and the filtered result reaches the operand only through the write-back.
         auto image = BuildFloatImage(*o.pixels, kWorkers);
         if (!image) return Status(image.error());
         EdgeColorized(image.value(), kWorkers);
         return WriteBackFloatImage(image.value(), *o.pixels, kWorkers);
       }},
      {"colour adjustment",
       [](Operand& o) {
         // No status is taken from this call, so a shortage that harmed it would show only in the
         // pixel comparison below.
         ApplyColorAdjustments(
             *o.pixels, {"0.6", "0.45", "0.53", "0.47", "0.61", "0.67", "0.25", "1.2"}, kWorkers);
         return Status::Ok();
       }},
  };
  for (const OperationCase& c : cases) {
    // Operations change their operand, so the reference and every shortage start from a fresh one.
    // The reference must run before the failures below are in force.
    StandaloneOperand expected(picture);
    ASSERT_TRUE(c.run(expected.operand).ok()) << c.name;
    for (const ThreadStartShortage& shortage : kThreadStartShortages) {
      // Lives until the end of this pass, so the shortage covers the whole run and is gone before
      // the next reference is made.
      const ScopedThreadStartFailures failures(kEveryLaterStart, shortage.started);
      StandaloneOperand actual(picture);
      const Status status = c.run(actual.operand);
      ASSERT_TRUE(status.ok()) << c.name << " with " << shortage.name << ": "
                               << status.error().message;
      EXPECT_TRUE(actual.pixels == expected.pixels) << c.name << " with " << shortage.name;
    }
  }
}

}  // namespace
}  // namespace pict
