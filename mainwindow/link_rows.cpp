/*
 * Helpers shared by the link pages. A LinkRows value bundles one page's row controls, scroll bar
 * and member pointers into CommandRecord, so the same code shows and stores either page. Rows map
 * to records through the scroll value, combos carry their link byte as item data, and each row's
 * ShownCommand decides through Kept and AsciiEdited what counts as an edit.
 */
#include "mainwindow/link_rows.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/messagebox.h"
#include "platform/trim_blanks.h"
#include "project/hex_text.h"

namespace ui = platform::ui;

namespace {

constexpr int kFirstPrintable = 32;
constexpr std::string_view kHexBoxKeys = "0123456789ABCDEF ";

constexpr platform::OleColor kNoCommandColor = 0xE0FFFF;
constexpr platform::OleColor kStatusQueryColor = 0xFFE0FF;
constexpr platform::OleColor kEntryColor = 0xFFFFFF;

}  // namespace

int RecordOfRow(const LinkRows& rows, int row) {
  // Example: on page 2, row 1 is record 2 * kRowsPerPage + 1, counted from zero.
  return rows.scroll.Value() * kRowsPerPage + row;
}

void ShowEntry(const LinkRows& rows, int row) {
  const CommandRecord& record = CmdRecords[RecordOfRow(rows, row)];
  const std::int16_t length = record.*rows.lengthField;
  // Only the first length bytes of the stored field count as the command.
  const std::string command = (record.*rows.commandField).Left(length);
  rows.number[row].SetCaption(std::to_string(RecordOfRow(rows, row) + 1));
  rows.name[row].SetText((record.*rows.nameField).Read());
  ui::TextBox& hex = rows.hex[row];
  // Only the hex digits, in pairs: what else the field holds would leave blanks behind.
  hex.SetText(FormatHex(FilterHexDigits(command, true), false));
  // The compact form of what the box now shows is compared with the stored command and its length,
  // and ShownCommand is told whether they differ.
  const std::string digits = FormatHex(hex.Text(), true);
  rows.shown[row].Show(digits, digits != command || static_cast<int>(command.size()) != length);
  // The same HEX text runs no change handling: the ASCII box is made true here too.
  ShowHexAsAscii(rows, row);
  // A command longer than the box shows from its first byte.
  hex.SetSelStart(0);
  rows.ascii[row].SetSelStart(0);
}

bool EntryEdited(const LinkRows& rows, int row) {
  const CommandRecord& record = CmdRecords[RecordOfRow(rows, row)];
  const std::string digits = FormatHex(rows.hex[row].Text(), true);
  ShownCommand& shown = rows.shown[row];
  // Note comes before Kept is asked; while Kept holds, only a changed trimmed name counts as an
  // edit.
  shown.Note(digits);
  return TrimBlanks(rows.name[row].Text()) != (record.*rows.nameField).Read() ||
         (!shown.Kept() && digits != (record.*rows.commandField).Left(record.*rows.lengthField));
}

void StoreEntry(const LinkRows& rows, int row) {
  CommandRecord& record = CmdRecords[RecordOfRow(rows, row)];
  const std::string digits = FormatHex(rows.hex[row].Text(), true);
  ShownCommand& shown = rows.shown[row];
  shown.Note(digits);
  // A kept command leaves field and length alone; the trimmed name is stored either way.
  if (!shown.Kept()) {
    (record.*rows.commandField).Set(digits);
    record.*rows.lengthField = static_cast<std::int16_t>(digits.size());
  }
  (record.*rows.nameField).Set(TrimBlanks(rows.name[row].Text()));
}

void AddLinkItem(ui::ComboBox& combo, const std::string& text, int data) {
  combo.AddItem(text);
  combo.SetItemData(combo.NewIndex(), data);
}

void AddEntryItem(ui::ComboBox& combo, int entry, const CommandName& name) {
  char number[8];
  // Example: entry 5 gives "05 - " followed by the name.
  std::snprintf(number, sizeof number, "%02d", entry);
  AddLinkItem(combo, std::string(number) + " - " + name.Read(), entry);
}

// Matches the combo order: none at 0, status query at 1, then record k at k + 1, so link 3 selects
// index 4.
int QueryComboIndex(std::uint8_t link) {
  if (link == kLinkNone) {
    return 0;
  }
  return link == kLinkStatusQuery ? 1 : link + 1;
}

platform::OleColor QueryComboColor(int listIndex) {
  // Index 0 is the none item and 1 the status query; EntryComboColor serves combos that have no
  // query item.
  if (listIndex == 0) {
    return kNoCommandColor;
  }
  return listIndex == 1 ? kStatusQueryColor : kEntryColor;
}

platform::OleColor EntryComboColor(int listIndex) {
  return listIndex == 0 ? kNoCommandColor : kEntryColor;
}

bool SelectedLink(const ui::ComboBox& combo, std::uint8_t& link) {
  if (combo.ListIndex() < 0) {
    return false;
  }
  link = static_cast<std::uint8_t>(combo.ItemData(combo.ListIndex()));
  return true;
}

void ReplaceText(ui::TextBox& box, const std::string& text) {
  // Equal text is not set again, so it runs no change handling.
  if (box.Text() != text) {
    box.SetText(text);
  }
}

void MoveOnEnter(int KeyAscii, ui::TextBox& next) {
  if (KeyAscii == ui::vb::KeyReturn) {
    next.SetFocus();
  }
}

void HexBoxKeyPress(const LinkRows& rows, int row, int& KeyAscii) {
  // Enter moves to the next row's name; on the last row it turns the page, wrapping from
  // kLastListPage to 0, and KeyAscii 0 keeps the Enter out of the box.
  if (KeyAscii == ui::vb::KeyReturn) {
    if (row < kRowsPerPage - 1) {
      rows.name[row + 1].SetFocus();
    } else {
      const int page = rows.scroll.Value();
      rows.scroll.SetValue(page == kLastListPage ? 0 : page + 1);
      rows.name[0].SetFocus();
    }
    KeyAscii = 0;
    return;
  }
  // Control codes are the box's own commands (Tab, copy, paste, undo); what they bring
  // in is filtered by the change handling.
  if (KeyAscii < kFirstPrintable) {
    return;
  }
  const bool letter = KeyAscii >= 'a' && KeyAscii <= 'z';
  // Only the checked value is upper-cased; a lower-case key passes as typed.
  const char upper = static_cast<char>(letter ? KeyAscii - ('a' - 'A') : KeyAscii);
  // Example: b becomes B and passes, g becomes G and is dropped, as is any key above 127.
  if (KeyAscii > 127 || kHexBoxKeys.find(upper) == std::string_view::npos) {
    KeyAscii = 0;
  }
}

void FilterHexBox(ui::TextBox& hex) {
  const int caret = hex.SelStart();
  ReplaceText(hex, FilterHexDigits(hex.Text(), false));
  hex.SetSelStart(caret);
}

void ShowHexAsAscii(const LinkRows& rows, int row) {
  ui::TextBox& ascii = rows.ascii[row];
  // Text that is no hex leaves the ASCII box as it was.
  if (const std::optional<std::string> text = HexToAscii(rows.hex[row].Text(), true)) {
    ReplaceText(ascii, *text);
  }
  rows.shown[row].ShowAscii(ascii.Text());
}

void ReformatHexBox(ui::TextBox& hex) {
  ReplaceText(hex, FormatHex(hex.Text(), false));
}

void MarkByteInAscii(const ui::TextBox& hex, ui::TextBox& ascii) {
  const int length = hex.SelLength();
  // Only a selected pair, with or without its blank, marks a character.
  if (length != 2 && length != 3) {
    return;
  }
  // Each pair takes three characters, so SelStart 6 rounds to character 2, the third byte.
  const auto character = static_cast<int>(std::lround(hex.SelStart() / 3.0));
  ascii.SetFocus();
  ascii.SetSelStart(character);
  ascii.SetSelLength(1);
}

// Converting a text left as it was would turn every byte 00 into 7C and an odd last
// digit into a pair, without the user changing anything.
bool AsciiBoxEdited(const LinkRows& rows, int row) {
  const ui::TextBox& ascii = rows.ascii[row];
  ShownCommand& shown = rows.shown[row];
  if (!shown.AsciiEdited(ascii.Text())) {
    return false;
  }
  // The hex box follows the ASCII text, and ShowAscii records that text so it is not taken as an
  // edit again.
  ReplaceText(rows.hex[row], AsciiToHex(ascii.Text(), false));
  shown.ShowAscii(ascii.Text());
  return true;
}

void WarnOfBars(const ui::TextBox& ascii, TextKey warning) {
  if (ascii.Text().find('|') != std::string::npos) {
    platform::MsgBox(LangText[warning], platform::mb::Exclamation | platform::mb::SetForeground,
                     "Hex 00/7C");
  }
}

void ShowPageArrows(const LinkRows& rows) {
  const int page = rows.scroll.Value();
  rows.upDown[0].SetVisible(page != 0);
  rows.upDown[1].SetVisible(page != kLastListPage);
  rows.upDown[0].Refresh();
  rows.upDown[1].Refresh();
}

void PageBy(ui::VScrollBar& scroll, int Index) {
  scroll.SetValue(scroll.Value() + (Index == 0 ? -1 : 1));
}
