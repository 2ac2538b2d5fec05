/*
 * Builds and runs the modal editor for one of five command lists in CmdRecords, showing 32 records
 * as four pages of eight rows, each row with a description, an ASCII and a HEX box. The
 * constructor places the controls and connects the handlers. Form_Load styles the boxes and picks
 * the caption, icon and info text by ListKind. It then shows the page holding ListRecordNo, and
 * only after that reads the AscFill setting into chkDesc. ShowPage fills the rows of the page
 * VScroll1 selects, with showingPage_ set while it runs, and Form_Unload writes chkDesc back to
 * AscFill.
 */
#include "dialogs/frm_list.h"

#include <string>

#include "dialogs/frm_asc_code.h"
#include "dialogs/list_fields.h"
#include "dialogs/program_pictures.h"
#include "platform/settings.h"
#include "platform/trim_blanks.h"
#include "project/hex_text.h"
#include "project/program_state.h"
#include "project/records.h"
#include "project/stored_settings.h"
#include "texts/form_texts.h"
#include "texts/text_table.h"

namespace ui = platform::ui;

namespace {

// How the window looks for one ListKind: its caption, which of the four Img1 pictures is made
// visible, and the LangText key of the info line.
struct ListLook {
  const char* caption;
  int icon;  // Img1 index
  TextKey info;
};

// By ListKind 1..5.
constexpr ListLook kListLooks[] = {
    {"Rx-COM 1", 0, 510}, {"List B (copy of C)", 1, 511}, {"Tx-COM 1", 1, 512},
    {"Tx-COM 2", 3, 513}, {"Rx-COM 2", 2, 514},
};

// Each row takes two lines: the description and ASCII line at its top, and the HEX line about 25
// pixels lower.
constexpr int kRowsTop = 56;
constexpr int kRowPitch = 52;
constexpr platform::OleColor kWhite = 0xFFFFFF;

}  // namespace

frmList::frmList() : Form("frmList") {
  SetClientSize(862, 518);
  // Img1 indices 0..3 follow this order; kListLooks picks one per kind, so kinds 2 and 3 share
  // index 1.
  const char* icons[] = {"list_rx_com1.png", "list_tx_com1.png", "list_rx_com2.png",
                         "list_tx_com2.png"};
  // All four icons start hidden; Form_Load shows the one for the list kind.
  for (int i = 0; i <= 3; ++i) {
    Img1[i].Move(10, 10, 40, 32);
    Img1[i].SetPicture(ProgramPicture(icons[i]));
    Img1[i].SetVisible(false);
  }
  lblListInfo.Move(60, 8, 600, 40);
  lblListInfo.SetFontBold(true);
  LayOutRows();
  imgUpDownList[0].Move(834, kRowsTop, 22, 22);
  imgUpDownList[0].SetPicture(ProgramPicture("up.png"));
  imgUpDownList[0].SetVisible(false);  // the editor opens on page 0 unless told otherwise
  // The down arrow ends at the foot of the eight rows: 56 + 8 * 52 - 26 = 446.
  imgUpDownList[1].Move(834, kRowsTop + 8 * kRowPitch - 26, 22, 22);
  imgUpDownList[1].SetPicture(ProgramPicture("down.png"));
  // The scroll bar fills the space between the arrows, from 82 down for 8 * 52 - 56 = 360 pixels;
  // values 0..3 are the four pages, one page per step of either size.
  VScroll1.Move(836, kRowsTop + 26, 18, 8 * kRowPitch - 56);
  VScroll1.SetMin(0);
  VScroll1.SetMax(3);
  VScroll1.SetSmallChange(1);
  VScroll1.SetLargeChange(1);
  chkDesc.Move(36, 484, 520, 22);
  cmdOK.Move(760, 482, 94, 28);
  SetEscapeCloses(true);
  ConnectHandlers();
}

// Row i lies at kRowsTop + i * kRowPitch, so row 7 lies at 56 + 364 = 420; every cmdAscHex button
// gets the same picture.
void frmList::LayOutRows() {
  const ui::Picture chart = ProgramPicture("code_chart.png");
  for (int i = 0; i <= 7; ++i) {
    const int top = kRowsTop + i * kRowPitch;
    lblNumber[i].Move(4, top + 3, 26, 18);
    lblNumber[i].SetAlignment(ui::Alignment::Right);
    lblNumber[i].SetFontBold(true);
    lblInfo[i].Move(36, top + 3, 92, 18);
    txtInfo[i].Move(130, top, 400, 22);
    lblASC[i].Move(542, top + 3, 46, 18);
    txtUserASC[i].Move(590, top, 236, 22);
    lblHEX[i].Move(36, top + 28, 92, 18);
    txtUserHEX[i].Move(130, top + 25, 666, 22);
    cmdAscHex[i].Move(802, top + 24, 24, 24);
    cmdAscHex[i].SetPicture(chart);
  }
}

// The array events pass the row 0..7 as Index.
void frmList::ConnectHandlers() {
  VScroll1.Change = [this] { VScroll1_Change(); };
  imgUpDownList.Click = [this](int Index) { imgUpDownList_Click(Index); };
  txtUserHEX.Change = [this](int Index) { txtUserHEX_Change(Index); };
  txtUserHEX.Edited = [this](int Index) { txtUserHEX_Edited(Index); };
  txtUserHEX.KeyUp = [this](int Index, int& KeyCode, int Shift) {
    txtUserHEX_KeyUp(Index, KeyCode, Shift);
  };
  txtUserHEX.LostFocus = [this](int Index) { txtUserHEX_LostFocus(Index); };
  txtUserHEX.KeyPress = [this](int Index, int& KeyAscii) { txtUserHEX_KeyPress(Index, KeyAscii); };
  txtUserHEX.DblClick = [this](int Index) { txtUserHEX_DblClick(Index); };
  txtUserASC.Edited = [this](int Index) { txtUserASC_Edited(Index); };
  txtUserASC.KeyPress = [this](int Index, int& KeyAscii) { txtUserASC_KeyPress(Index, KeyAscii); };
  txtInfo.KeyPress = [this](int Index, int& KeyAscii) { txtInfo_KeyPress(Index, KeyAscii); };
  txtInfo.Edited = [this](int Index) { txtInfo_Edited(Index); };
  cmdAscHex.Click = [this](int Index) { cmdAscHex_Click(Index); };
  cmdOK.Click = [this] { cmdOK_Click(); };
}

// The first page is shown before chkDesc takes its setting, so it keeps the stored
// descriptions.
void frmList::Form_Load() {
  SetFormTexts(*this, LanguageID == 0);
  for (int i = 0; i <= 7; ++i) {
    txtInfo[i].SetMaxLength(64);
    txtInfo[i].SetForeColor(0x8000);  // green
    // Tab order runs row by row, with description, ASCII and HEX numbered 1, 2, 3 for row 0, up to
    // 24 for row 7's HEX box; the scroll bar is 25 and OK is 26.
    txtInfo[i].SetTabIndex(3 * i + 1);
    // 31 characters, one per pair the HEX box can hold.
    txtUserASC[i].SetMaxLength(31);
    txtUserASC[i].SetForeColor(0x800000);  // dark blue
    txtUserASC[i].SetTabIndex(3 * i + 2);
    txtUserHEX[i].SetMaxLength(93);    // 31 pairs with their blanks
    txtUserHEX[i].SetForeColor(0x80);  // dark red
    txtUserHEX[i].SetTabIndex(3 * i + 3);
    for (ui::TextBox* box : {&txtInfo[i], &txtUserASC[i], &txtUserHEX[i]}) {
      box->SetFontSize(8);
      box->SetBackColor(kWhite);
    }
  }
  VScroll1.SetTabIndex(25);
  cmdOK.SetTabIndex(26);
  // For a ListKind outside 1..5 the window keeps its default caption and shows no icon or info
  // text; FieldsOf gives no fields for it either, so every row shows empty.
  if (ListKind >= 1 && ListKind <= 5) {
    const ListLook& look = kListLooks[ListKind - 1];
    SetCaption(look.caption);
    Img1[look.icon].SetVisible(true);
    lblListInfo.SetCaption(LangText[look.info]);
  }
  // Record 13 opens page 13 / 8 = 1; a number outside 0..31 opens page 0.
  const int page = ListRecordNo >= 0 && ListRecordNo <= 31 ? ListRecordNo / 8 : 0;
  VScroll1.SetValue(page);
  ShowPage();
  // The focused row is the number's place within the page, 13 - 8 = 5. For a number outside the
  // range, such as -1 or 40 on page 0, the row falls outside 0..7 and no box gets the focus.
  const int row = ListRecordNo - 8 * page;
  if (row >= 0 && row <= 7) {
    txtInfo[row].SetFocus();
  }
  // Only a stored "1", or no setting at all, checks the box; any other value unchecks it.
  chkDesc.SetValue(platform::GetSetting(AppTitle, "AscFill", "On", "1") == "1" ? ui::vb::Checked
                                                                               : ui::vb::Unchecked);
}

void frmList::Form_Unload(int&) {
  SaveSettingOrTell(AppTitle, "AscFill", "On", chkDesc.Value() == ui::vb::Checked ? "1" : "0");
}

// A row whose HEX box gets a new command stores it again, which copies the Tx-COM1 list
// into the back answers; a row without command, or one showing the command the row
// showed before, stores nothing. Showing a row renames nothing.
void frmList::ShowPage() {
  SetMousePointer(ui::MousePointer::Hourglass);
  showingPage_ = true;
  for (int i = 0; i <= 7; ++i) {
    // Page 2, row 3 is record 19, numbered 20 on screen.
    const int r = 8 * Page() + i;
    lblNumber[i].SetCaption(std::to_string(r + 1));
    std::string info;
    std::string cmd;
    std::string hex;
    bool kept = false;
    if (const std::optional<ListFields> fields = FieldsOf(CmdRecords[r], ListKind)) {
      info = fields->Info->Read();
      // Only the first Len bytes of the command field are the command.
      cmd = fields->Cmd->Left(*fields->Len);
      // A command not in the editor's own form (lower-case digits, or fewer digits than Len says)
      // is kept: StoreRow then leaves its command and length as they are.
      kept = !IsEditorCommand(*fields->Len, cmd);
      // Only a command that FilterHexDigits leaves whole is shown as pairs; any other leaves hex
      // empty.
      if (FilterHexDigits(cmd, true).size() == cmd.size()) {
        hex = FormatHex(cmd, false);
      }
    }
    txtInfo[i].SetText(info);
    // The text left in this box from the page shown before, compared below to decide whether the
    // row is stored.
    const std::string before = txtUserHEX[i].Text();
    txtUserHEX[i].SetText(hex);
    // A command that is no hex shows as an empty box.
    shown_[i].Show(FormatHex(txtUserHEX[i].Text(), true), kept);
    // The same HEX text runs no change handling: the ASCII box is made true here too.
    ShowAsciiOfRow(i);
    // A command longer than the user can enter shows from its first byte.
    if (cmd.size() > kMaxCommandDigits) {
      txtUserHEX[i].SetSelStart(0);
      txtUserASC[i].SetSelStart(0);
    }
    if (!cmd.empty() && txtUserHEX[i].Text() != before) {
      StoreRow(i);
    }
  }
  showingPage_ = false;
  SetMousePointer(ui::MousePointer::Default);
}

void frmList::VScroll1_Change() {
  // The up arrow is hidden on page 0 and the down arrow on page 3.
  imgUpDownList[0].SetVisible(Page() != 0);
  imgUpDownList[1].SetVisible(Page() != 3);
  ShowPage();
}

void frmList::imgUpDownList_Click(int Index) {
  // Index 0 is the up arrow; a step before page 0 or past page 3 does nothing.
  const int page = Index == 0 ? Page() - 1 : Page() + 1;
  if (page >= 0 && page <= 3) {
    VScroll1.SetValue(page);
  }
}

// After the modal frmAscCode dialog closes, AscCodeResult is read. A blank result, or pairs the
// HEX box already shows, changes nothing. Otherwise the pairs are written and handled like the
// user's own edit, so the description and the record follow.
void frmList::cmdAscHex_Click(int Index) {
  frmAscCode chart;
  chart.ShowModal(this);
  const std::string picked = FormatHex(AscCodeResult, false);
  if (!TrimBlanks(AscCodeResult).empty() && txtUserHEX[Index].Text() != picked) {
    txtUserHEX[Index].SetText(picked);
    txtUserHEX_Edited(Index);
  }
}

void frmList::cmdOK_Click() {
  Unload();
}

// Form_Load reads ListKind and ListRecordNo, so they must be set before this call.
void ShowListEditor(ui::Form* owner) {
  frmList editor;
  editor.ShowModal(owner);
}
