/*
 * Implements the image, shape and vertical scroll-bar controls on Qt widgets. Image shows its
 * Picture in a QLabel, sized to the picture unless stretched. Shape is drawn by a private widget
 * that reads the Shape's fields on every paint, so its setters only store a value and ask for a
 * repaint. VScrollBar wraps a focusable QScrollBar whose accessors forward to Qt, and raises
 * Change whenever Qt reports a new value.
 */
#include "platform/ui/graphics.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/ui/focus_mark.h"
#include "platform/ui/qt_support.h"

namespace platform::ui {

Image::Image(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QLabel) {
  // The widget handed to Control above is the QLabel made there, so this cast always holds.
  label_ = static_cast<QLabel*>(Widget());
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ClickOnRelease();
}

void Image::SetPicture(const Picture& picture) {
  picture_ = picture;
  // The label takes the picture's size only when not stretched; for example, a 32x16 picture
  // resizes it to 32x16. An empty picture leaves the size as it was.
  if (!stretch_ && !picture.IsEmpty()) {
    label_->resize(picture.Width(), picture.Height());
  }
  // Show applies both the scaling mode and the pixmap, so every setter ends in the same state.
  Show();
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  Show();
}

void Image::Show() {
  // With stretch set, QLabel scales the pixmap to fill the label's whole size.
  label_->setScaledContents(stretch_);
  label_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

class ShapeWidget : public QWidget {
 public:
  // Mouse events pass through this widget to whatever lies beneath it.
  ShapeWidget() { setAttribute(Qt::WA_TransparentForMouseEvents); }
  void SetShape(const Shape* shape) { shape_ = shape; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (shape_ == nullptr) {
      return;
    }
    QPainter painter(this);
    QColor fill;
    // ToQColor fails for a value that names no colour; the shape is then left unfilled.
    if (shape_->filled_ && ToQColor(shape_->fillColor_, fill)) {
      painter.fillRect(rect(), fill);
    }
    QColor border;
    // A border colour that names no colour draws no border at all.
    if (!ToQColor(shape_->borderColor_, border)) {
      return;
    }
    // The border lies inside the rectangle, as wide as BorderWidth.
    const int width = shape_->borderWidth_;
    // Four bands along the edges: for width 3 on a 100x50 widget, rows 0-2 and 47-49 and columns
    // 0-2 and 97-99. The corners are painted twice in the same colour.
    painter.fillRect(0, 0, this->width(), width, border);
    painter.fillRect(0, height() - width, this->width(), width, border);
    painter.fillRect(0, 0, width, height(), border);
    painter.fillRect(this->width() - width, 0, width, height(), border);
  }

 private:
  const Shape* shape_ = nullptr;
};

Shape::Shape(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new ShapeWidget) {
  // The widget keeps a pointer back to this Shape and reads its fields each time it paints.
  static_cast<ShapeWidget*>(Widget())->SetShape(this);
}

void Shape::SetBorderColor(OleColor color) {
  borderColor_ = color;
  Widget()->update();
}

void Shape::SetBorderWidth(int width) {
  // Values below 1, zero and negatives included, become 1.
  borderWidth_ = std::max(width, 1);
  Widget()->update();
}

void Shape::SetFillColor(OleColor color) {
  fillColor_ = color;
  Widget()->update();
}

void Shape::SetFilled(bool filled) {
  filled_ = filled;
  Widget()->update();
}

namespace {

// A tab stop: Up, Down, PageUp and PageDown step it (Qt's own keys of a slider), and
// while it has the focus its thumb is framed in the highlight colour.
class FocusScrollBar : public QScrollBar {
 public:
  // StrongFocus makes the bar a stop for both Tab and clicks.
  FocusScrollBar() : QScrollBar(Qt::Vertical) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Qt draws the bar first; the mark then goes over the thumb rectangle that the style reports.
    QScrollBar::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    QPainter painter(this);
    DrawFocusMark(
        painter, *this,
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this));
  }
};

}  // namespace

VScrollBar::VScrollBar(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new FocusScrollBar) {
  auto* bar = static_cast<QScrollBar*>(Widget());
  // The range is 0 to 32767 until SetMin or SetMax change it.
  bar->setRange(0, 32767);
  bar->setPageStep(1);
  // valueChanged fires for user input and for SetValue alike, so both raise Change.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { RaiseChange(); });
}

namespace {
QScrollBar* Bar(const Control& control) {
  return static_cast<QScrollBar*>(control.Widget());
}
}  // namespace

int VScrollBar::Min() const {
  return Bar(*this)->minimum();
}
void VScrollBar::SetMin(int value) {
  // QAbstractSlider moves the maximum and the value as needed to keep the range valid.
  Bar(*this)->setMinimum(value);
}
int VScrollBar::Max() const {
  return Bar(*this)->maximum();
}
void VScrollBar::SetMax(int value) {
  Bar(*this)->setMaximum(value);
}
int VScrollBar::Value() const {
  return Bar(*this)->value();
}
bool VScrollBar::SetValue(int value) {
  // An out-of-range value is refused rather than clamped; with Min 0 and Max 10, SetValue(11)
  // returns false and the value stays.
  if (value < Min() || value > Max()) {
    return false;
  }
  Bar(*this)->setValue(value);
  return true;
}
void VScrollBar::SetSmallChange(int step) {
  Bar(*this)->setSingleStep(step);
}
void VScrollBar::SetLargeChange(int step) {
  Bar(*this)->setPageStep(step);
}

}  // namespace platform::ui
