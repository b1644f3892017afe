#include "ui/qt_clipboard_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <exception>
#include <new>
#include <system_error>

#include "core/parallel.h"

namespace pict::ui {
namespace {

// How often the status bar hears of the bytes received.
constexpr int kProgressIntervalMs = 100;

// Holds back the user's input while a read runs; Escape sets the cancel flag.
class InputHold : public QObject {
 public:
  explicit InputHold(std::atomic<bool>& cancelled) : cancelled_(cancelled) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) cancelled_ = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

 private:
  std::atomic<bool>& cancelled_;
};

}  // namespace

void RunClipboardRead(const std::function<void(const std::atomic<bool>& cancelled,
                                               std::atomic<uint64_t>& bytesRead)>& read,
                      const ClipboardProgress& progress) {
  std::atomic<bool> cancelled = false;
  std::atomic<uint64_t> bytesRead = 0;
  QEventLoop loop;
  QTimer ticks;
  uint64_t shown = 0;
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    const uint64_t now = bytesRead.load();
    if (now != shown) progress(shown = now);
  });
  std::exception_ptr failure;
  std::jthread worker;
  try {
    worker = StartThread([&] {
      try {
        read(cancelled, bytesRead);
      } catch (...) {
        failure = std::current_exception();  // rethrown on the interface thread
      }
      // Queued, so that a read done before the loop starts still ends it.
      QMetaObject::invokeMethod(
          &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread to read on: the read's own cap and silence limit still bound the wait.
    read(cancelled, bytesRead);
    return;
  } catch (const std::bad_alloc&) {
    read(cancelled, bytesRead);
    return;
  }
  InputHold hold(cancelled);
  QCoreApplication::instance()->installEventFilter(&hold);
  ticks.start(kProgressIntervalMs);
  loop.exec();
  // The loop also ends when the program quits: the read then stops at its next look.
  cancelled = true;
  worker.join();
  QCoreApplication::instance()->removeEventFilter(&hold);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace pict::ui
