/*
 * Makes cursors and applies them to widgets. ApplyPointer maps a MousePointer to a Qt shape, or to
 * the given custom cursor. WaitCursor puts the wait cursor on a window and all its present
 * descendants. It records, for each widget, whether that widget had its own cursor. Restore then
 * sets those cursors back or unsets them.
 */
#include "platform/ui/cursor.h"

#include <QPixmap>

#include "platform/ui/picture.h"

namespace platform::ui {

Cursor Cursor::Hand() {
  return Cursor(QCursor(Qt::PointingHandCursor));
}

Cursor Cursor::FromFile(const std::string& path, int hotX, int hotY) {
  const QPixmap image = QPixmap::fromImage(ReadImageFile(path));
  // A file that yields no image gives the arrow.
  if (image.isNull()) {
    return Cursor(QCursor(Qt::ArrowCursor));
  }
  return Cursor(QCursor(image, hotX, hotY));
}

void ApplyPointer(QWidget& widget, MousePointer pointer, const Cursor& icon) {
  switch (pointer) {
    case MousePointer::Default:
      widget.unsetCursor();
      break;
    case MousePointer::Arrow:
      widget.setCursor(Qt::ArrowCursor);
      break;
    case MousePointer::IBeam:
      widget.setCursor(Qt::IBeamCursor);
      break;
    case MousePointer::Hourglass:
      widget.setCursor(Qt::WaitCursor);
      break;
    case MousePointer::Custom:
      widget.setCursor(icon.Get());
      break;
  }
}

void WaitCursor::Show(QWidget& window) {
  // A second Show before Restore would record wait cursors as the widgets' own.
  if (shown_) {
    return;
  }
  shown_ = true;
  // Widgets created after this keep their usual cursor.
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    // A widget without its own cursor inherits its parent's, so Restore unsets it instead of
    // fixing one.
    const bool own = widget->testAttribute(Qt::WA_SetCursor);
    kept_.push_back({widget, own, own ? widget->cursor() : QCursor()});
    widget->setCursor(Qt::WaitCursor);
  }
}

void WaitCursor::Restore() {
  for (const Kept& kept : kept_) {
    if (kept.widget == nullptr) {
      continue;
    }
    if (kept.own) {
      kept.widget->setCursor(kept.cursor);
    } else {
      kept.widget->unsetCursor();
    }
  }
  kept_.clear();
  shown_ = false;
}

}  // namespace platform::ui
