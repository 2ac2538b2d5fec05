/*
 * Shows the program's message boxes with Qt. The style bits pick the icon and the buttons, and the
 * prompt has each named path put in its displayed form. The box runs modally over the active
 * window, and the button Qt returns maps back to a MsgResult.
 */
#include "platform/ui/message_box_presenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/files.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_support.h"
#include "platform/ui/shown_text.h"

namespace platform::ui {
namespace {

QMessageBox::Icon IconOf(int style) {
  // Only the icon bits count; any value outside the four listed gives no icon.
  switch (style & platform::mb::IconMask) {
    case platform::mb::Critical:
      return QMessageBox::Critical;
    case platform::mb::Question:
      return QMessageBox::Question;
    case platform::mb::Exclamation:
      return QMessageBox::Warning;
    case platform::mb::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(int style) {
  // Every other button value, OK alone included, gets a single OK button.
  switch (style & platform::mb::ButtonMask) {
    case platform::mb::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::mb::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case platform::mb::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

platform::MsgResult ResultOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return platform::MsgResult::Yes;
    case QMessageBox::No:
      return platform::MsgResult::No;
    case QMessageBox::Cancel:
      return platform::MsgResult::Cancel;
    // Any button other than Yes, No or Cancel counts as OK.
    default:
      return platform::MsgResult::Ok;
  }
}

// Each path the prompt names as text shows as the file system names it.
QString ShownPrompt(const platform::MessageBoxCall& call) {
  QString prompt = ShownText(call.prompt);
  for (const std::string& path : call.paths) {
    // The text form is run through ShownText, as the prompt is, so that the two match; replace
    // changes every occurrence.
    prompt.replace(ShownText(platform::PathToText(path)), PathToQt(path));
  }
  return prompt;
}

}  // namespace

platform::MsgResult QtMessageBoxPresenter::Show(const platform::MessageBoxCall& call) {
  // A call without a title falls back to DefaultTitle.
  const std::string title = call.title ? *call.title : DefaultTitle();
  QMessageBox box(IconOf(call.style), ShownAsWindowTitle(title), ShownPrompt(call),
                  ButtonsOf(call.style), QApplication::activeWindow());
  // The prompt is plain text, so any markup in it shows literally.
  box.setTextFormat(Qt::PlainText);
  if (call.style & platform::mb::SetForeground) {
    // In front of every window, also of other programs, and active once it shows.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // This fires once exec has started its loop and shown the box. The box lives on the stack
    // until exec returns, so capturing it by reference holds.
    QTimer::singleShot(0, &box, [&box] {
      box.raise();
      box.activateWindow();
    });
  }
  // exec blocks until a button is pressed.
  return ResultOf(box.exec());
}

}  // namespace platform::ui
