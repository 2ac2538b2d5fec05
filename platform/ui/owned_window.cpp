#include "platform/ui/owned_window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform::ui {
namespace {

// The window's client area centred over the owner's; the window system adds a frame like
// the owner's round it, which stays within the owner's screen.
void CentreOver(QWidget& window, const QWidget& owner) {
  QRect place(QPoint(), window.size());
  place.moveCenter(owner.geometry().center());
  if (const QScreen* screen = owner.screen()) {
    const QRect frame = owner.frameGeometry();
    const QRect client = owner.geometry();
    const QRect room = screen->availableGeometry().marginsRemoved(
        QMargins(client.left() - frame.left(), client.top() - frame.top(),
                 frame.right() - client.right(), frame.bottom() - client.bottom()));
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
  }
  window.setGeometry(place);
}

}  // namespace

void SetOwner(QWidget& window, QWidget* owner) {
  // The window system links a window to its owner only for a dialog (X11 writes
  // WM_TRANSIENT_FOR for no other type). A new type remakes the native window, so it is
  // set only when it changes.
  const Qt::WindowType type = owner != nullptr ? Qt::Dialog : Qt::Window;
  if (window.windowType() != type) {
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | type);
  }
  window.winId();  // makes the native window that carries the link
  QWindow* ownerHandle = nullptr;
  if (owner != nullptr) {
    owner->winId();
    ownerHandle = owner->windowHandle();
    CentreOver(window, *owner);
  }
  window.windowHandle()->setTransientParent(ownerHandle);
}

}  // namespace platform::ui
