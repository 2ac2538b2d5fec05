#pragma once

class QPainter;
class QRect;
class QWidget;

namespace platform::ui {

// The focus mark of a control whose own look does not change with the focus (a picture
// area, a list, a scroll bar's thumb): rect framed in the highlight colour, while the
// widget has the focus.
void DrawFocusMark(QPainter& painter, const QWidget& widget, const QRect& rect);

}  // namespace platform::ui
