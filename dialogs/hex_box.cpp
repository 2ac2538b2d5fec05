#include "dialogs/hex_box.h"

#include <string>

#include "project/hex_text.h"

void DropExcessDigits(platform::ui::TextBox& hex) {
  int caret = hex.SelStart();
  const std::string text = WithoutExcessDigits(hex.Text(), caret);
  if (text != hex.Text()) {
    hex.SetText(text);
    hex.SetSelStart(caret);
  }
}
