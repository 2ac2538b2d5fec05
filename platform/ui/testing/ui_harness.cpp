/*
 * Lets tests stand in for the user. A UiHarness answers message boxes, file dialogs, popup menus
 * and modal forms from queues, taking each answer in order and recording every request. An empty
 * queue gives a default answer. The free functions feed synthetic key, mouse, wheel, paste and
 * drop input to controls the way the window system would: through the QWindow while the window is
 * shown, else straight to the widget at the point. The harness must be made before any
 * QApplication exists for the offscreen platform to apply.
 */
#include "platform/ui/testing/ui_harness.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/containers.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt_support.h"

namespace platform::ui::testing {
namespace {

// Used when no answer is queued: YesNo gives No, OkCancel and YesNoCancel give Cancel, and all
// other boxes give OK.
platform::MsgResult UnansweredResult(int style) {
  switch (style & platform::mb::ButtonMask) {
    case platform::mb::YesNo:
      return platform::MsgResult::No;
    case platform::mb::OkCancel:
    case platform::mb::YesNoCancel:
      return platform::MsgResult::Cancel;
    default:
      return platform::MsgResult::Ok;
  }
}

template <class T>
bool TakeFront(std::deque<T>& queue, T& value) {
  if (queue.empty()) {
    return false;
  }
  value = std::move(queue.front());
  queue.pop_front();
  return true;
}

}  // namespace

UiHarness::UiHarness() {
  if (QCoreApplication::instance() == nullptr) {
    // The platform plugin is chosen when the application is made, so this has effect only before
    // then. The 0 argument keeps any QT_QPA_PLATFORM already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  EnsureApplication();
  // From here on, message boxes and dialogs reach this harness until the destructor resets both
  // hooks to null.
  platform::SetMessageBoxPresenter(this);
  SetDialogInterceptor(this);
}

UiHarness::~UiHarness() {
  platform::SetMessageBoxPresenter(nullptr);
  SetDialogInterceptor(nullptr);
}

void UiHarness::QueueMessageBoxAnswer(platform::MsgResult answer) {
  messageBoxAnswers_.push_back(answer);
}
void UiHarness::QueueFileDialogAnswer(const std::string& path) {
  // Queued paths are kept as UTF-8; code-page paths are converted here, and Unicode ones are
  // stored as given.
  fileDialogAnswers_.push_back(platform::Cp1252ToUtf8(path));
}
void UiHarness::QueueFileDialogUnicodeAnswer(std::string path) {
  fileDialogAnswers_.push_back(std::move(path));
}
void UiHarness::QueuePopupMenuAnswer(int position) {
  popupMenuAnswers_.push_back(position);
}
void UiHarness::QueueModalFormAction(std::function<void(Form&)> action) {
  modalFormActions_.push_back(std::move(action));
}

int UiHarness::PendingAnswers() const {
  // Counts answers queued but not yet taken, so a test can check that each one was used.
  return static_cast<int>(messageBoxAnswers_.size() + fileDialogAnswers_.size() +
                          popupMenuAnswers_.size() + modalFormActions_.size());
}

void UiHarness::ClearRecords() {
  // Only the records are cleared; queued answers remain.
  messageBoxes_.clear();
  fileDialogs_.clear();
  popupMenus_.clear();
  modalForms_.clear();
  programEnded_ = false;
}

platform::MsgResult UiHarness::Show(const platform::MessageBoxCall& call) {
  // The title is recorded after defaulting, with the button and icon bits split out of the style.
  messageBoxes_.push_back({call.prompt, call.title ? *call.title : DefaultTitle(),
                           call.style & platform::mb::ButtonMask,
                           call.style & platform::mb::IconMask, call.style, call.paths});
  platform::MsgResult answer = UnansweredResult(call.style);
  TakeFront(messageBoxAnswers_, answer);
  return answer;
}

std::string UiHarness::AnswerFileDialog(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  std::string answer;
  // With nothing queued, the dialog gets an empty string.
  TakeFront(fileDialogAnswers_, answer);
  return answer;
}

int UiHarness::AnswerPopupMenu(const Menu& menu) {
  popupMenus_.push_back(menu.Name());
  int answer = -1;
  // With nothing queued, the answer is -1.
  TakeFront(popupMenuAnswers_, answer);
  return answer;
}

void UiHarness::AnswerModalForm(Form& form) {
  modalForms_.push_back(form.Name());
  std::function<void(Form&)> action;
  // A queued empty function uses up its turn and does nothing.
  if (TakeFront(modalFormActions_, action) && action) {
    action(form);
  }
}

void ProcessEvents() {
  // Runs a single pass over pending events.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString LabelShows(const QLabel& label) {
  // AutoText counts as markup only when Qt::mightBeRichText says so. Markup is turned into plain
  // text; for example, "<b>Hi</b>" gives "Hi".
  const bool markup = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (!markup) {
    return label.text();
  }
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

QWidget* ShownTipWindow(int waitMs) {
  // Polls every 10 ms. With waitMs 25 it checks at 0, 10, 20 and 30 ms, then gives up; with 0 it
  // checks once.
  for (int waited = 0;; waited += 10) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowType() == Qt::ToolTip && widget->isVisible()) {
        return widget;
      }
    }
    if (waited >= waitMs) {
      return nullptr;
    }
    // qWait processes events, so the tip can appear meanwhile.
    QTest::qWait(10);
  }
}

QString TextShown(const TextBox& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box.Widget())) {
    return line->text();
  }
  // A multi-line box has its line breaks turned into CR LF; for example, "a\nb" gives "a\r\nb".
  return qobject_cast<const QPlainTextEdit*>(box.Widget())
      ->toPlainText()
      .replace(QChar('\n'), QStringLiteral("\r\n"));
}

bool SaveScreenshot(Form& form, const std::string& pngPath) {
  // Pending paints are done first, so the grab shows the current state.
  ProcessEvents();
  return form.Window()->grab().save(QString::fromStdString(pngPath), "PNG");
}

namespace {

// Keys go to the widget that has the focus inside the control (a picture box's surface).
QWidget* KeyTarget(Control& control) {
  QWidget* widget = control.Widget();
  return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

// The release goes where the keyboard focus is by then: a press whose handler moved
// the focus has its release arrive at the control that now has it; one that closed the
// window, at the focus of the window shown that has it, if any.
void SendKey(Control& control, int qtKey, int shift, const QString& text) {
  QWidget* target = KeyTarget(control);
  QWidget* window = target->window();
  // The focus and visibility before the press are compared with those after it.
  QWidget* focusBefore = window->focusWidget();
  const bool shownBefore = window->isVisible();
  QKeyEvent press(QEvent::KeyPress, qtKey, Modifiers(shift), text);
  QCoreApplication::sendEvent(target, &press);
  // The window closed only if it was shown before and is hidden now.
  const bool closed = shownBefore && !window->isVisible();
  QWidget* focusAfter = closed ? QApplication::focusWidget() : window->focusWidget();
  // If the press closed the window and no shown window has the focus, no release is sent.
  if (closed && (focusAfter == nullptr || !focusAfter->window()->isVisible())) {
    return;
  }
  // The release follows the focus only if it moved; otherwise it goes to the pressed widget.
  QWidget* releaseTarget = focusAfter != nullptr && focusAfter != focusBefore ? focusAfter : target;
  QKeyEvent release(QEvent::KeyRelease, qtKey, Modifiers(shift), text);
  QCoreApplication::sendEvent(releaseTarget, &release);
}

// As the window system reports mouse input, sharing Qt Test's button state and clock so
// that harness and QTest input can be mixed. Two clicks are never a double click.
void SendThroughWindow(QWindow& window, QEvent::Type type, Qt::MouseButton button, QPoint at,
                       Qt::KeyboardModifiers modifiers) {
  // This shares Qt Test's held-button state, so a press sent here and a release sent by QTest
  // agree.
  Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
  if (type == QEvent::MouseButtonPress) {
    held |= button;
  } else if (type == QEvent::MouseButtonRelease) {
    held &= ~Qt::MouseButtons(button);
  } else {
    // A move carries no button of its own but still reports the held ones.
    button = Qt::NoButton;
  }
  QTest::lastMouseTimestamp += 1;
  qt_handleMouseEvent(&window, at, window.mapToGlobal(at), held, button, type, modifiers,
                      QTest::lastMouseTimestamp);
  if (type == QEvent::MouseButtonRelease) {
    // Advancing the clock by the double-click interval after each release puts the next press out
    // of range of a double click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  }
  // Delivers the event queued on the window.
  QCoreApplication::processEvents();
}

// Mouse events go to the widget under the point, as the window system delivers them:
// through the window while it is shown (with the mouse grabbed from press to release),
// else straight to the widget at that point.
void SendMouse(Control& control, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons, int x, int y, int shift) {
  QWidget* widget = control.Widget();
  // ClientOrigin shifts the point into a picture box's contents.
  const QPoint local = ClientOrigin(control) + QPoint(x, y);
  QWidget* window = widget->window();
  if (window->isVisible() && window->windowHandle() != nullptr) {
    SendThroughWindow(*window->windowHandle(), type, button, widget->mapTo(window, local),
                      Modifiers(shift));
    return;
  }
  // Hidden window: the deepest child at the point, or the control itself.
  QWidget* target = widget->childAt(local);
  if (target == nullptr) {
    target = widget;
  }
  const QPointF at = target->mapFrom(widget, local);
  QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Modifiers(shift));
  QCoreApplication::sendEvent(target, &event);
}

// A check box reacts only over its box and caption: click the middle of the box.
QPoint ClickPoint(QWidget& widget) {
  auto* box = qobject_cast<QCheckBox*>(&widget);
  if (box == nullptr) {
    // Other controls are clicked at (2,2), just inside their top-left corner.
    return {2, 2};
  }
  QStyleOptionButton option;
  option.initFrom(box);
  return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
}

Qt::MouseButtons HeldButtons(int buttons) {
  Qt::MouseButtons held = Qt::NoButton;
  // The bits 1, 2 and 4 map to left, right and middle; for example, 3 gives left and right held.
  for (int bit : {1, 2, 4}) {
    if (buttons & bit) {
      held |= QtButton(bit);
    }
  }
  return held;
}

// The item by its text without the access mark and the shortcut shown after a tab.
QAction* ItemOf(const QMenu& menu, const std::string& text) {
  for (QAction* action : menu.actions()) {
    // Compares the text before any tab with its ampersands removed; for example, "&Open\tCtrl+O"
    // matches "Open".
    if (action->text().section(QChar('\t'), 0, 0).remove(QChar('&')) ==
        QString::fromStdString(text)) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

void TypeText(Control& control, const std::string& text) {
  for (char byte : text) {
    // Each byte is converted from the code page on its own. The key is the upper-case character,
    // so 'a' sends key 65 with text "a", while '\r' sends Return.
    const QString character = ToQt(std::string(1, byte));
    const QChar upper = character.isEmpty() ? QChar() : character[0].toUpper();
    const int key = byte == '\r' ? static_cast<int>(Qt::Key_Return) : upper.unicode();
    SendKey(control, key, 0, byte == '\r' ? QStringLiteral("\r") : character);
  }
}

void PressKey(Control& control, int keyCode, int shift) {
  QString text;
  // Only Return, Backspace and Space carry text; every other key sends none.
  if (keyCode == 13) {
    text = QStringLiteral("\r");
  } else if (keyCode == 8) {
    text = QString(QChar(8));
  } else if (keyCode == 32) {
    text = QStringLiteral(" ");
  }
  // QtKey gives Key_unknown for codes it does not list.
  SendKey(control, QtKey(keyCode), shift, text);
}

void TypeCharacter(Control& control, const QString& character, int shift) {
  const char32_t first = character.toUcs4().value(0);
  // An empty string gives code 0; a character beyond one UTF-16 unit gets Key_unknown.
  const int key = first < 0x10000 ? QChar(static_cast<char16_t>(first)).toUpper().unicode()
                                  : static_cast<int>(Qt::Key_unknown);
  SendKey(control, key, shift, character);
}

// As the window system reports it, the wheel propagates to the parents while no widget
// takes it: through the window while it is shown, which finds the widget under the
// point, else straight to the widget at that point.
void TurnWheel(Control& control, int angleDelta) {
  QWidget* widget = control.Widget();
  QWidget* window = widget->window();
  const QPoint inWindow = widget->mapTo(window, widget->rect().center());
  QObject* receiver = window->windowHandle();
  QPointF at = inWindow;
  // A hidden window, or one without a native handle, gets the event at the deepest child under the
  // point, with the point mapped into it.
  if (!window->isVisible() || receiver == nullptr) {
    QWidget* target = window->childAt(inWindow);
    receiver = target != nullptr ? target : window;
    at = static_cast<QWidget*>(receiver)->mapFrom(window, at);
  }
  QWheelEvent wheel(at, window->mapToGlobal(QPointF(inWindow)), QPoint(), QPoint(0, angleDelta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // Marked spontaneous, so Qt handles it as input from the window system.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QCoreApplication::sendEvent(receiver, &wheel);
  QCoreApplication::processEvents();
}

void ClickControl(Control& control) {
  // Clicks with the left button at the point on the widget that takes the keys.
  const QPoint point = ClickPoint(*KeyTarget(control));
  MousePress(control, 1, point.x(), point.y());
  MouseRelease(control, 1, point.x(), point.y());
}

void MousePress(Control& control, int button, int x, int y, int shift) {
  // A press reports its own button as held; a release reports none held.
  SendMouse(control, QEvent::MouseButtonPress, QtButton(button), QtButton(button), x, y, shift);
}

void MouseMoveTo(Control& control, int buttons, int x, int y, int shift) {
  SendMouse(control, QEvent::MouseMove, Qt::NoButton, HeldButtons(buttons), x, y, shift);
}

void MouseRelease(Control& control, int button, int x, int y, int shift) {
  SendMouse(control, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton, x, y, shift);
}

bool ChooseFromContextMenu(Control& box, const std::string& item, int x, int y) {
  // The menu wait can last up to 10 s; activation polls continue for up to 100 rounds at 5 ms
  // each.
  constexpr int kMenuWaitMs = 10000;  // a loaded machine may be slow to bring the menu
  constexpr int kActivationPolls = 100;
  bool chosen = false;
  int polls = 0;
  QTimer poll;
  poll.setInterval(5);
  // The menu runs its own event loop: look for it from there. The window system
  // activates the menu's window after showing it; an item chosen before that activation
  // arrives lets it land once the menu is gone, and it takes the focus from the box.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr ||
        (QGuiApplication::focusWindow() != menu->windowHandle() && ++polls < kActivationPolls)) {
      return;
    }
    poll.stop();
    QAction* action = ItemOf(*menu, item);
    if (action == nullptr || !action->isEnabled()) {
      // A missing or disabled item closes the menu and leaves chosen false.
      menu->close();
      return;
    }
    chosen = true;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  });
  poll.start();
  // The right-button press and release open the box's context menu.
  MousePress(box, 2, x, y);
  MouseRelease(box, 2, x, y);
  // The window system may bring the menu's event after the click.
  static_cast<void>(QTest::qWaitFor([&] { return !poll.isActive(); }, kMenuWaitMs));
  return chosen;
}

void MiddleClickPaste(Control& box, const std::string& text, int x, int y) {
  MiddleClickPasteUnicode(box, ToQt(text), x, y);
}

void MiddleClickPasteUnicode(Control& box, const QString& text, int x, int y) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Where the system has a selection clipboard, the middle click pastes the text itself; elsewhere
  // the paste is done by hand below.
  const bool selection = clipboard->supportsSelection();
  if (selection) {
    clipboard->setText(text, QClipboard::Selection);
  }
  MousePress(box, 4, x, y);
  MouseRelease(box, 4, x, y);
  if (selection) {
    return;
  }
  if (auto* line = qobject_cast<QLineEdit*>(box.Widget())) {
    // Deselecting keeps the insertion from replacing selected text.
    line->deselect();
    line->setCursorPosition(line->cursorPositionAt({x, y}));
    line->insert(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box.Widget())) {
    // cursorForPosition takes viewport coordinates, so the point is mapped from the edit into its
    // viewport.
    edit->setTextCursor(edit->cursorForPosition(edit->viewport()->mapFrom(edit, QPoint(x, y))));
    edit->insertPlainText(text);
  }
}

void DropText(Control& control, const std::string& text, int x, int y) {
  DropUnicodeText(control, ToQt(text), x, y);
}

void DropUnicodeText(Control& control, const QString& text, int x, int y) {
  QWidget* widget = control.Widget();
  const QPoint local = ClientOrigin(control) + QPoint(x, y);
  QWidget* target = widget->childAt(local) != nullptr ? widget->childAt(local) : widget;
  const QPoint at = target->mapFrom(widget, local);
  QMimeData data;
  data.setText(text);
  // Enter, move and drop arrive in order as in a real drag; the mime data on the stack outlives
  // all three.
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  // Runs whatever the drop queued.
  ProcessEvents();
}

QPoint ClientOrigin(const Control& control) {
  // Only a picture box is offset, by its contents rectangle's top-left; every other control uses
  // (0,0).
  if (dynamic_cast<const PictureBox*>(&control) == nullptr) {
    return {0, 0};
  }
  return static_cast<const QFrame*>(control.Widget())->contentsRect().topLeft();
}

void CloseWindow(Form& form) {
  form.Window()->close();
}

bool IsDialogOf(const Form& window, const Form& owner) {
  const QWindow* handle = window.Window()->windowHandle();
  // True only for a Dialog-type window with a native handle whose transient parent is the owner's
  // window handle.
  return window.Window()->windowType() == Qt::Dialog && handle != nullptr &&
         handle->transientParent() == owner.Window()->windowHandle();
}

}  // namespace platform::ui::testing
