/*
 * FormWindow is a Form's top-level widget, and passes close, mouse moves, key presses and
 * activation to the form's handlers. Form keeps every registered item in items_, and the controls
 * also in tabSequence_, whose order sets Qt's tab chain. Load runs Form_Load once. Show and
 * ShowModal load first and stop if Form_Load unloaded the form. Unload lets Form_Unload cancel,
 * else hides. ShowModal runs a nested event loop that Hide quits. Under a dialog interceptor it
 * lets the interceptor answer, then unloads.
 */
#include "platform/ui/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/shown_text.h"

namespace platform::ui {

FormWindow::FormWindow(Form& form) : form_(form) {
  setMouseTracking(true);
  // Closing only hides; the Form deletes the window in its destructor.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // When Form_Unload cancels, the close event is ignored and the window stays open.
  if (form_.Unload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  // Moves over a control that passes them up are the control's, not the form's.
  if (event->buttons() == Qt::NoButton && childAt(event->position().toPoint()) != nullptr) {
    return;
  }
  form_.Form_MouseMove(ButtonBits(event->buttons()), ShiftState(event->modifiers()),
                       static_cast<float>(event->position().x()),
                       static_cast<float>(event->position().y()));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  int keyCode = VirtualKeyCode(event->key());
  const int shift = ShiftState(event->modifiers());
  // Return and Escape are offered as dialog keys first, with no target control, so Form_KeyDown
  // runs only for keys they do not take.
  if (keyCode != 0 && !form_.TakeDialogKey(keyCode, shift, nullptr, event->isAutoRepeat())) {
    form_.Form_KeyDown(keyCode, shift);
  }
}

bool FormWindow::event(QEvent* event) {
  // Activation of a form that is not loaded raises no Activate.
  if (event->type() == QEvent::WindowActivate && form_.IsLoaded()) {
    form_.Form_Activate();
  }
  return QWidget::event(event);
}

Form::Form(std::string name) : name_(std::move(name)) {
  // The application must exist before any widget is created.
  EnsureApplication();
  window_ = new FormWindow(*this);
  window_->setObjectName(QString::fromStdString(name_));
  window_->setAutoFillBackground(true);
  SetBackColor(backColor_);
}

Form::~Form() {
  delete window_;
}

void Form::Form_MouseMove(int, int, float, float) {}
void Form::Form_KeyDown(int&, int) {}

void Form::Register(NamedItem& item) {
  items_.push_back(&item);
  // Only controls enter the tab sequence, in the order they register.
  if (auto* control = dynamic_cast<Control*>(&item)) {
    tabSequence_.push_back(control);
  }
}

void Form::Unregister(NamedItem& item) {
  items_.erase(std::remove(items_.begin(), items_.end(), &item), items_.end());
  tabSequence_.erase(std::remove(tabSequence_.begin(), tabSequence_.end(), &item),
                     tabSequence_.end());
}

int Form::TabPosition(const Control& control) const {
  auto it = std::find(tabSequence_.begin(), tabSequence_.end(), &control);
  // Positions are 1-based; a control not in the sequence gives 0.
  return it == tabSequence_.end() ? 0 : static_cast<int>(it - tabSequence_.begin()) + 1;
}

void Form::SetTabPosition(Control& control, int position) {
  auto it = std::find(tabSequence_.begin(), tabSequence_.end(), &control);
  if (it == tabSequence_.end()) {
    return;
  }
  tabSequence_.erase(it);
  // Out-of-range positions are clamped: with four controls, moving one to 9 leaves three, clamps
  // to 4 and puts it last; 0 or less puts it first.
  const int place = std::clamp(position, 1, static_cast<int>(tabSequence_.size()) + 1) - 1;
  tabSequence_.insert(tabSequence_.begin() + place, &control);
  // The whole Qt tab chain is relinked pair by pair in the new order.
  for (std::size_t i = 1; i < tabSequence_.size(); ++i) {
    QWidget::setTabOrder(tabSequence_[i - 1]->Widget(), tabSequence_[i]->Widget());
  }
}

bool Form::TakeDialogKey(int KeyCode, int Shift, const Control* target, bool repeated) {
  // Only Return and Escape are taken, with or without Shift; with Ctrl or Alt they pass on.
  if ((KeyCode != vb::KeyReturn && KeyCode != vb::KeyEscape) ||
      (Shift & (vb::CtrlMask | vb::AltMask)) != 0) {
    return false;
  }
  // Return on a command button presses that button, not the default one.
  if (KeyCode == vb::KeyReturn && dynamic_cast<const CommandButton*>(target) != nullptr) {
    return false;
  }
  // The first default or cancel button in registration order takes the key.
  for (Control* control : Controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button != nullptr &&
        (KeyCode == vb::KeyReturn ? button->IsDefault() : button->IsCancel())) {
      // A held key is still consumed but clicks only once.
      if (!repeated) {
        button->PerformClick();
      }
      return true;
    }
  }
  // Without a cancel button, Escape closes the window, which goes through Unload.
  if (KeyCode == vb::KeyEscape && escapeCloses_) {
    if (!repeated) {
      window_->close();
    }
    return true;
  }
  return false;
}

NamedItem* Form::FindItem(std::string_view name, int index) const {
  for (NamedItem* item : items_) {
    // Returns the first item, in registration order, whose name and index both match.
    if (item->Name() == name && item->Index() == index) {
      return item;
    }
  }
  return nullptr;
}

Control* Form::FindControl(std::string_view name, int index) const {
  // An item that is not a control gives nullptr.
  return dynamic_cast<Control*>(FindItem(name, index));
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> controls;
  for (NamedItem* item : items_) {
    if (auto* control = dynamic_cast<Control*>(item)) {
      controls.push_back(control);
    }
  }
  return controls;
}

bool Form::SetControlText(std::string_view control, int index, TextProperty,
                          const std::string& text) {
  NamedItem* item = FindItem(control, index);
  if (item == nullptr) {
    return false;
  }
  item->SetCaption(text);  // a text box's caption is its text
  return true;
}

std::string Form::Caption() const {
  return caption_;
}
void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  // The stored caption stays as given; only the window title goes through ShownAsWindowTitle.
  window_->setWindowTitle(ShownAsWindowTitle(caption));
}

void Form::Load() {
  if (loaded_) {
    return;
  }
  // Set before Form_Load, so a Load inside it returns at once and an Unload inside it really
  // unloads.
  loaded_ = true;
  Form_Load();
}

void Form::Show(Form* owner) {
  Load();
  if (!loaded_) {
    return;  // Form_Load unloaded it
  }
  if (!window_->isVisible()) {
    // The owner changes only while the window is hidden.
    SetOwner(*window_, owner != nullptr ? owner->Window() : nullptr);
  }
  window_->show();
  // The focus shows from the start, not only once Tab or an access key has moved it: the
  // user always sees where a key goes. Showing a window clears this.
  window_->setAttribute(Qt::WA_KeyboardFocusChange);
  window_->raise();
  window_->activateWindow();
}

void Form::ShowModal(Form* owner) {
  Load();
  if (!loaded_) {
    return;
  }
  if (DialogInterceptor* interceptor = CurrentDialogInterceptor()) {
    // The interceptor answers in place of a nested loop. Afterwards the form is unloaded, or
    // hidden if Form_Unload cancels, so it never stays open.
    modalAnswered_ = true;
    Show(owner);
    interceptor->AnswerModalForm(*this);
    if (loaded_ && !Unload()) {
      Hide();
    }
    modalAnswered_ = false;
    return;
  }
  // Modality is set before the window is shown, so it takes effect.
  window_->setWindowModality(Qt::ApplicationModal);
  Show(owner);
  QEventLoop loop;
  modalLoop_ = &loop;
  // A window that is not visible would leave nothing to quit the loop.
  if (window_->isVisible()) {
    loop.exec();
  }
  modalLoop_ = nullptr;
  window_->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
  window_->hide();
  // Hiding a modal form ends its loop, and ShowModal returns.
  if (modalLoop_ != nullptr) {
    modalLoop_->quit();
  }
}

bool Form::Unload() {
  // A form that is not loaded is only hidden; Form_Unload does not run.
  if (!loaded_) {
    Hide();
    return true;
  }
  int Cancel = 0;
  Form_Unload(Cancel);
  // Cancelling keeps the form loaded and visible.
  if (Cancel != 0) {
    return false;
  }
  loaded_ = false;
  Hide();
  return true;
}

bool Form::Visible() const {
  return window_->isVisible();
}

void Form::SetClientSize(int width, int height) {
  // The fixed size stops the user from resizing; a zero or negative size becomes 1.
  window_->setFixedSize(std::max(width, 1), std::max(height, 1));
}

int Form::ClientWidth() const {
  return window_->width();
}
int Form::ClientHeight() const {
  return window_->height();
}
int Form::Left() const {
  return window_->x();
}
int Form::Top() const {
  return window_->y();
}
void Form::Move(int left, int top) {
  window_->move(left, top);
}

void Form::SetBackColor(OleColor color) {
  backColor_ = color;
  QColor back;
  // A colour that does not translate is still stored, but the palette is left unchanged.
  if (ToQColor(color, back)) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, back);
    window_->setPalette(palette);
  }
}

// The hourglass shows at once over the window and every control in it, as that of a
// long handler must, but not over a message box or another window opened meanwhile.
void Form::SetMousePointer(MousePointer pointer) {
  pointer_ = pointer;
  // The wait cursor covers the window and every control, so ApplyPointer is not used for it.
  if (pointer == MousePointer::Hourglass) {
    waitCursor_.Show(*window_);
    return;
  }
  waitCursor_.Restore();
  ApplyPointer(*window_, pointer, mouseIcon_);
  for (Control* control : Controls()) {
    // Each control shows its own pointer again once the hourglass is gone.
    control->ShowPendingPointer();
  }
}

void Form::SetMouseIcon(const Cursor& icon) {
  mouseIcon_ = icon;
  // During the hourglass the icon is only stored; it shows once the pointer changes.
  if (pointer_ != MousePointer::Hourglass) {
    ApplyPointer(*window_, pointer_, mouseIcon_);
  }
}

void Form::Refresh() {
  window_->repaint();
}

void Form::PopupMenu(Menu& menu) {
  int chosen = -1;
  if (DialogInterceptor* interceptor = CurrentDialogInterceptor()) {
    chosen = interceptor->AnswerPopupMenu(menu);
  } else {
    QMenu popup(window_);
    const auto& items = menu.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Hidden items are left out, but each action keeps its index in Items(): with item 1 hidden,
      // choosing the second entry gives 2.
      if (!items[i]->Visible()) {
        continue;
      }
      QAction* action = popup.addAction(ShownAsMenuItem(items[i]->Caption()));
      action->setEnabled(items[i]->Enabled());
      // Only checked items are made checkable, so unchecked ones show no check mark.
      action->setCheckable(items[i]->Checked());
      action->setChecked(items[i]->Checked());
      action->setData(static_cast<int>(i));
    }
    if (QAction* action = popup.exec(QCursor::pos())) {
      chosen = action->data().toInt();
    }
  }
  const auto& items = menu.Items();
  // A dismissed menu leaves chosen at -1, and an index outside the items is ignored.
  if (chosen < 0 || chosen >= static_cast<int>(items.size())) {
    return;
  }
  MenuItem* item = items[static_cast<std::size_t>(chosen)];
  // Checked again because an interceptor's answer may name a hidden or disabled item.
  if (item->Visible() && item->Enabled() && item->Click) {
    item->Click();
  }
}

QWidget* Form::Window() const {
  return window_;
}
QWidget* Form::ChildArea() {
  return window_;
}

}  // namespace platform::ui
