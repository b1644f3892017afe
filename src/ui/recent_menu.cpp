/*
 * Rebuilds the submenu from the frame's recent files each time it is about to show, and hands a
 * chosen item's path back to the frame.
 */
#include "ui/recent_menu.h"

#include <QAction>
#include <QCoreApplication>

#include "app/recent_files.h"

namespace pict::ui {

void ConnectRecentMenu(QMenu* menu, MainFrame& frame) {
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &frame] {
    menu->clear();
    const std::vector<std::string> files = frame.recentFiles();
    if (files.empty())
      menu->addAction(QCoreApplication::translate("Ui", "No recent pictures"))->setEnabled(false);
    for (size_t i = 0; i < files.size(); ++i) {
      QAction* item = menu->addAction(QString::fromStdString(RecentMenuText(i, files[i])));
      // Each item keeps its own copy, because the list is gone once this handler returns, before
      // the item can be chosen.
      const std::string path = files[i];
      // Queued, so that the menu has closed before a question or a message opens.
      QObject::connect(
          item, &QAction::triggered, menu,
          [&frame, path] {
            frame.openRecentFile(path);
            frame.pumpMessages();
          },
          Qt::QueuedConnection);
    }
  });
}

}  // namespace pict::ui
