#pragma once
// The ATTRIBUTES dialog: the image's width and height, to be set anew. It always shows the
// size of the whole image, whether or not a selection floats.

#include <cstdint>
#include <optional>

#include "app/dialogs/resize_dialog.h"
#include "platform/dialog.h"
#include "platform/platform.h"

namespace pict {

constexpr int kAttributesWidthEdit = kResizeWidthEdit;
constexpr int kAttributesHeightEdit = kResizeHeightEdit;

DialogTemplate AttributesDialogTemplate();

// OK takes both boxes as the resize dialog does: 0 or no number keeps it open without a word, a
// negative size or one over the limits keeps it open with a message, before anything changes.
class AttributesDialog final : public DialogProcedure {
 public:
  AttributesDialog(int32_t width, int32_t height) : width_(width), height_(height) {}

  void onInit(DialogContext& ctx) override;
  void onCommand(DialogContext& ctx, int id) override;
  const std::optional<ResizeRequest>& request() const { return request_; }

 private:
  int32_t width_;
  int32_t height_;
  std::optional<ResizeRequest> request_;
};

std::optional<ResizeRequest> RunAttributesDialog(Platform& platform, int32_t width, int32_t height);

}  // namespace pict
