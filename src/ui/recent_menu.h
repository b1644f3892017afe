#pragma once
// File > Open Recent, filled from the desktop's list of recent pictures each time it opens, so
// that it shows what this and every other window of the program opened and saved since.

#include <QMenu>

#include "app/main_frame.h"

namespace pict::ui {

// Makes `menu` the Open Recent submenu of `frame`.
void ConnectRecentMenu(QMenu* menu, MainFrame& frame);

}  // namespace pict::ui
