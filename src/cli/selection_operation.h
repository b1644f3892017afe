#pragma once
// The batch tool's floating selection: select=X,Y,W,H lifts a rectangle (the part of it on the
// picture; crop= likewise), move=DX,DY drags it, scale=WxH resamples it to a new size as its
// bottom-right handle does, finish pastes it back in the paste mode (as does saving), and while it
// floats every image operation acts on it alone; painting pastes it back first. crop=, canvas=WxH
// (Attributes), clear (Clear Image), paste=FILE,X,Y (an overlay pasted back at once) and
// redeye=X,Y,W,H act as their menu commands and tools do.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/pixel_rect.h"
#include "core/result.h"
#include "core/standalone_operand.h"
#include "document/floating_selection.h"

namespace pict::cli {

struct OperationContext;

// paste=FILE,X,Y: the file to paste and where its top-left corner goes.
struct PasteRequest {
  std::string_view file;
  PixelPoint at;
};
std::optional<PasteRequest> ParsePasteRequest(std::string_view argument);

class BatchSelection {
 public:
  using Loader = std::function<Result<Bitmap32>(const std::string& path)>;

  // `image` is the picture being converted; `load` reads a paste= file.
  BatchSelection(StandaloneOperand& image, SelectionLook look, Loader load)
      : image_(image), look_(look), load_(std::move(load)) {}

  // The paste mode and background as the running operation sees them.
  void setLook(SelectionLook look) { look_ = look; }
  bool floating() const { return selection_.active; }
  // The target of the other operations: the floating selection while there is one.
  Operand& operand();
  // After another operation changed the selection: it is always pasted back.
  void changed();
  // Pastes the floating selection back, if it moved or changed, and ends it.
  void finish();

  Status select(std::string_view rectangle, const char* word);
  Status move(std::string_view offset);
  Status scale(std::string_view size);
  Status crop(std::string_view rectangle);
  Status canvas(std::string_view size);
  Status clear();
  Status paste(std::string_view request);
  Status redEye(std::string_view rectangle);

 private:
  // Moves the floating selection's top-left corner to x,y, keeping it over the picture.
  void placeAt(int64_t x, int64_t y);

  StandaloneOperand& image_;
  SelectionLook look_;
  Loader load_;
  FloatingSelection selection_;
  Operand selectionOperand_;
};

// The selection's operations, for their rows of the table.
Status CheckSelect(std::string_view argument);
Status RunSelect(OperationContext& context, std::string_view argument);
Status CheckMove(std::string_view argument);
Status RunMove(OperationContext& context, std::string_view argument);
Status CheckScale(std::string_view argument);
Status RunScale(OperationContext& context, std::string_view argument);
Status RunFinish(OperationContext& context, std::string_view argument);
Status CheckCrop(std::string_view argument);
Status RunCrop(OperationContext& context, std::string_view argument);
Status CheckCanvas(std::string_view argument);
Status RunCanvas(OperationContext& context, std::string_view argument);
Status RunClear(OperationContext& context, std::string_view argument);
Status CheckPaste(std::string_view argument);
Status RunPaste(OperationContext& context, std::string_view argument);
Status CheckRedEye(std::string_view argument);
Status RunRedEye(OperationContext& context, std::string_view argument);

}  // namespace pict::cli
