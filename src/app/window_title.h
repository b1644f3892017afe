#pragma once
// The main window's title: the picture's file name, marked while it has unsaved changes, then
// the program's name, as the desktop's other editors show it.

#include <string>
#include <string_view>

namespace pict {

// "sunset.bmp - Pictorine", "*sunset.bmp - Pictorine", or "Untitled - Pictorine" for a picture
// that has no file yet. `path` may name folders; only its last part is shown.
std::string WindowTitle(std::string_view path, bool modified);

}  // namespace pict
