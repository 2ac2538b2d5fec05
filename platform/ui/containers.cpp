/*
 * Builds two container controls on Qt widgets: a Frame on a titled group box, and a PictureBox
 * that nests a drawing Surface inside a bordered QFrame. The Surface keeps an off-screen RGB
 * image. The PictureCanvas draws into that image, and its callback schedules a repaint, which
 * copies the image to the screen. PictureBox calls FitSurface before it hands out the canvas,
 * draws a picture or copies the image. This gives the surface its real size, and makes the image
 * cover it, even while the control is hidden.
 */
#include "platform/ui/containers.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/focus_mark.h"
#include "platform/ui/picture_canvas.h"
#include "platform/ui/qt_support.h"

namespace platform::ui {

Frame::Frame(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QGroupBox) {
  box_ = static_cast<QGroupBox*>(Widget());
  ClickOnRelease();
  MarkContainer();
}

void Frame::SetCaption(const std::string& caption) {
  box_->setTitle(ToQt(caption));
}
std::string Frame::Caption() const {
  return FromQt(box_->title());
}

// The drawing surface inside the border; it holds the child controls.
class PictureBox::Surface : public QWidget {
 public:
  Surface() {
    // Starts at one pixel; GrowImage enlarges it once the widget has a size.
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(background_);
  }
  QImage& Image() { return image_; }
  void SetBackground(const QColor& color) { background_ = color; }
  void Clear() {
    image_.fill(background_);
    update();
  }
  // The image covers the whole surface; it keeps what was drawn beyond a shrunk edge.
  void GrowImage() {
    // The image only grows: an 80×60 image on a surface resized to 100×40 becomes 100×60, keeping
    // the lower 20 rows drawn before.
    if (width() <= image_.width() && height() <= image_.height()) {
      return;
    }
    QImage grown(std::max(width(), image_.width()), std::max(height(), image_.height()),
                 QImage::Format_RGB32);
    grown.fill(background_);
    // The old pixels land in the top-left corner, and the new area keeps the background colour.
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    // The painter is ended before grown is copied into image_, so no drawing is still open on it.
    painter.end();
    // The image is replaced by assignment, so the reference that Image() returns stays the same
    // object.
    image_ = grown;
  }

 protected:
  // A tab stop's focus mark is drawn over the image, never into it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Parts of a larger image beyond the widget are clipped.
    painter.drawImage(0, 0, image_);
    DrawFocusMark(painter, *this, rect());
  }
  void resizeEvent(QResizeEvent*) override { GrowImage(); }
  // Accepted here so that they do not reach the picture box's parents a second time.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
  void keyPressEvent(QKeyEvent* event) override { event->accept(); }
  void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }

 private:
  QImage image_;
  QColor background_ = Qt::white;
};

namespace {

class PictureFrame : public QFrame {
 public:
  // Parenting the surface makes the frame own and delete it.
  explicit PictureFrame(QWidget* surface) : surface_(surface) { surface->setParent(this); }
  QWidget* SurfaceWidget() const { return surface_; }

 protected:
  // contentsRect excludes the border, so the surface always sits inside it.
  void resizeEvent(QResizeEvent*) override { surface_->setGeometry(contentsRect()); }

 private:
  QWidget* surface_;
};

}  // namespace

PictureBox::PictureBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new PictureFrame(new Surface)) {
  // Both casts hold only because the constructor's widget is a PictureFrame built around a
  // Surface.
  surface_ = static_cast<Surface*>(static_cast<PictureFrame*>(Widget())->SurfaceWidget());
  InitColors(vbButtonText, vbButtonFace);
  // Focus given to the control goes to the surface, where the focus mark is drawn and key events
  // arrive.
  Widget()->setFocusProxy(surface_);
  ListenTo(surface_, surface_);
  ClickOnRelease();
  MarkContainer();
  // The callback schedules a repaint after the canvas draws into the surface's image.
  canvas_ = std::make_unique<PictureCanvas>(surface_->Image(), [this] { surface_->update(); });
  // ApplyColors uses canvas_, so it can only run once the canvas exists.
  ApplyColors();
}

PictureBox::~PictureBox() = default;

QWidget* PictureBox::ChildArea() {
  return surface_;
}

// A hidden widget gets its resize events only when shown; drawing must not wait.
void PictureBox::FitSurface() const {
  // Called directly, because a hidden widget may receive no resize event to grow its image.
  surface_->setGeometry(static_cast<QFrame*>(Widget())->contentsRect());
  surface_->GrowImage();
}

// The canvas draws with the control's current font.
platform::Canvas& PictureBox::Canvas() {
  FitSurface();
  const QFont font = Widget()->font();
  // Starting from the canvas's own font keeps any fields not set here.
  CanvasFont canvasFont = canvas_->Font();
  canvasFont.name = FromQt(font.family());
  canvasFont.pixelHeight =
      font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96 / 72 + 0.5);
  canvasFont.bold = font.bold();
  canvasFont.italic = font.italic();
  canvasFont.underline = font.underline();
  canvas_->SetFont(canvasFont);
  return *canvas_;
}

void PictureBox::SetTabStop(bool tabStop) {
  surface_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::Cls() {
  surface_->Clear();
}

void PictureBox::SetPicture(const Picture& picture) {
  picture_ = picture;
  // The surface is fitted first, so the picture goes into a full-size image; areas outside the
  // picture keep what was drawn before.
  FitSurface();
  QPainter painter(&surface_->Image());
  painter.drawImage(0, 0, picture.Image());
  painter.end();
  surface_->update();
}

QImage PictureBox::Image() const {
  FitSurface();
  // The image may be larger than the surface after a shrink, so only the visible part is copied.
  return surface_->Image().copy(0, 0, surface_->width(), surface_->height());
}

void PictureBox::SetBorderStyle(int style) {
  auto* frame = static_cast<QFrame*>(Widget());
  // Style 1 gives a one-pixel plain box, and any other value gives no border.
  frame->setFrameStyle(style == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  frame->setLineWidth(1);
  // The frame's size does not change here, so no resize event would move the surface to the new
  // contents rectangle.
  surface_->setGeometry(frame->contentsRect());
}

int PictureBox::ScaleWidth() const {
  // Scale is in pixels of the surface, without the border.
  return surface_->width();
}
int PictureBox::ScaleHeight() const {
  return surface_->height();
}

void PictureBox::ApplyColors() {
  QColor back;
  // A colour that does not translate leaves the background and the drawing untouched.
  if (ToQColor(BackColor(), back)) {
    surface_->SetBackground(back);
    surface_->Clear();  // a new background colour clears the surface
  }
  std::uint32_t fore = 0;
  if (platform::OleTranslateColor(ForeColor(), fore)) {
    canvas_->SetTextColor(fore);
  }
}

}  // namespace platform::ui
