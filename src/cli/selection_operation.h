#pragma once
// The batch tool's floating selection: select=X,Y,W,H lifts a rectangle, move=DX,DY drags it,
// finish pastes it back in the paste mode (as does saving), and while it floats every other
// operation acts on it alone. crop=, canvas=WxH (Attributes), clear (Clear Image), paste=FILE,X,Y
// (an overlay pasted back at once) and redeye=X,Y,W,H act as their menu commands and tools do.

#include <functional>
#include <optional>
#include <string>

#include "core/result.h"
#include "core/standalone_operand.h"
#include "document/floating_selection.h"

namespace pict::cli {

class BatchSelection {
 public:
  using Loader = std::function<Result<Bitmap32>(const std::string& path)>;

  // `image` is the picture being converted; `load` reads a paste= file.
  BatchSelection(StandaloneOperand& image, SelectionLook look, Loader load)
      : image_(image), look_(look), load_(std::move(load)) {}

  // Runs a selection word; nullopt when `op` is none of them.
  std::optional<Status> apply(const std::string& op);
  // The target of the other operations: the floating selection while there is one.
  Operand& operand();
  // After another operation changed the selection: it is always pasted back.
  void changed();
  // Pastes the floating selection back, if it moved or changed, and ends it.
  void finish();

 private:
  Status select(const std::string& rectangle, const char* word);
  Status move(const std::string& offset);
  Status crop(const std::string& rectangle);
  Status canvas(const std::string& size);
  Status paste(const std::string& request);
  Status redEye(const std::string& rectangle);

  StandaloneOperand& image_;
  SelectionLook look_;
  Loader load_;
  FloatingSelection selection_;
  Operand selectionOperand_;
};

}  // namespace pict::cli
