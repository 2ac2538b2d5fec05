/*
 * Takes excess digits out of a HEX box after an edit, rewriting its text and caret only when
 * WithoutExcessDigits changes the text.
 */
#include "dialogs/hex_box.h"

#include <string>

#include "project/hex_text.h"

void DropExcessDigits(platform::ui::TextBox& hex, const ShownCommand& shown) {
  int caret = hex.SelStart();
  const std::string text = WithoutExcessDigits(hex.Text(), caret, shown.Digits().size());
  if (text != hex.Text()) {
    hex.SetText(text);
    hex.SetSelStart(caret);
  }
}
