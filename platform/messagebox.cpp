/*
 * Routes every MsgBox call to a presenter set at run time; with none set, the call returns at once
 * with a declining answer.
 */
#include "platform/messagebox.h"

#include <utility>

namespace platform {
namespace {

MessageBoxPresenter*& Presenter() {
  static MessageBoxPresenter* presenter = nullptr;
  return presenter;
}

MsgResult UnansweredResult(int style) {
  // Example: YesNo gives No, OkCancel and YesNoCancel give Cancel, anything else Ok.
  switch (style & mb::ButtonMask) {
    case mb::YesNo:
      return MsgResult::No;
    case mb::OkCancel:
    case mb::YesNoCancel:
      return MsgResult::Cancel;
    default:
      return MsgResult::Ok;
  }
}

}  // namespace

void SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
  Presenter() = presenter;
}

MsgResult MsgBox(const std::string& prompt, int style, std::optional<std::string> title,
                 std::vector<std::string> paths) {
  if (Presenter() == nullptr) {
    return UnansweredResult(style);
  }
  return Presenter()->Show({prompt, style, std::move(title), std::move(paths)});
}

}  // namespace platform
