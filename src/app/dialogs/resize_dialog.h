#pragma once
// The RESIZE dialog: shows the current size and asks for a new width and height, each on its
// own (there is no aspect lock).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kResizeWidthEdit = 3072;
constexpr int kResizeHeightEdit = 3073;
constexpr int kResizeCurrentSizeText = 3074;

DialogTemplate ResizeDialogTemplate();

// "640  x  480  pixels": the size with two blanks around the x and before the word.
std::string CurrentSizeText(int32_t width, int32_t height);

struct ResizeRequest {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const ResizeRequest&) const = default;
};

// Reads the width and height boxes (kResizeWidthEdit, kResizeHeightEdit) as OK does: nullopt
// keeps the dialog open, with a message box under `caption` for a negative or oversized size.
std::optional<ResizeRequest> ReadRequestedSize(DialogContext& ctx, const char* caption);

// OK reads both boxes as signed whole numbers. A box that reads as 0, or as no number, keeps
// the dialog open without a word; a negative size or one over the image limits keeps it open
// with a message box saying why. Cancel and Close end it with 0.
class ResizeDialog final : public DialogProcedure {
 public:
  ResizeDialog(int32_t width, int32_t height) : width_(width), height_(height) {}

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;

  // The size confirmed with OK; nothing before that or after a cancel.
  const std::optional<ResizeRequest>& request() const { return request_; }

 private:
  void confirm(DialogContext& ctx);

  int32_t width_;
  int32_t height_;
  std::optional<ResizeRequest> request_;
};

// Shows RESIZE for a picture of width x height and returns the confirmed size, or nullopt when
// the user cancelled.
std::optional<ResizeRequest> RunResizeDialog(Platform& platform, int32_t width, int32_t height);

}  // namespace pict
