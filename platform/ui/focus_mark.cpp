/*
 * Frames rect with a two-pixel highlight-coloured pen while the widget has focus, leaving the
 * painter's state as it was.
 */
#include "platform/ui/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace platform::ui {

void DrawFocusMark(QPainter& painter, const QWidget& widget, const QRect& rect) {
  constexpr int kWidth = 2;
  if (!widget.hasFocus()) {
    return;
  }
  painter.save();
  painter.setPen(QPen(widget.palette().color(QPalette::Highlight), kWidth));
  painter.setBrush(Qt::NoBrush);
  // Inset so that the thick line stays within rect.
  painter.drawRect(rect.adjusted(1, 1, -2, -2));
  painter.restore();
}

}  // namespace platform::ui
