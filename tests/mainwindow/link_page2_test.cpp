/*
 * Tests for the wizard's two command link pages, driven through the LinkPageTest fixture. Each
 * test opens a page with OpenLinkPage and seeds the CmdRecords table, calling ShowLinkPage1 or
 * ShowLinkPage2 so the seeded values reach the rows. It then sends clicks, keys and pastes, and
 * checks both the visible boxes and the stored record bytes. The fixture also records message
 * boxes, the clipboard and queued file dialog answers, which the tests inspect. Command and
 * SetCommand treat the hex field and its length field as one value.
 */
#include <QFontMetrics>
#include <QTest>
#include <string>
#include <utility>

#include "platform/messagebox.h"
#include "project/hex_text.h"
#include "project/project_file.h"
#include "project/records.h"
#include "tests/mainwindow/link_fixture.h"
#include "tests/mainwindow/sample_project.h"
#include "texts/text_table.h"

namespace mb = platform::mb;

namespace {

// Expected combo backgrounds, compared only for equality: yellow marks the empty link, pink marks
// the 255 item, and white marks everything else.
constexpr platform::OleColor kYellow = 0xE0FFFF;
constexpr platform::OleColor kPink = 0xFFE0FF;
constexpr platform::OleColor kWhite = 0xFFFFFF;

// The stored command as its length field counts it.
std::string Command(const CommandRecord& record) {
  // Counts hex digits, not bytes: a field holding "4142" with length 2 gives "41".
  return record.RxCom1Cmd.Left(record.RxCom1Len);
}

// Sets the length to the digit count, so "0041" stores length 4.
void SetCommand(CommandRecord& record, const std::string& digits) {
  record.RxCom1Cmd.Set(digits);
  record.RxCom1Len = static_cast<std::int16_t>(digits.size());
}

// Has no members of its own; it only gives these tests their own suite name on the shared fixture.
class LinkPage2Test : public LinkPageTest {};

TEST_F(LinkPage2Test, ShowsEachLinkWithItsItemAndColour) {
  frmWizard& w = OpenLinkPage(2);
  NameEveryEntry();
  struct Case {
    std::uint8_t back, trans;
    int backIndex;
    platform::OleColor backColor;
    int transIndex;
    platform::OleColor transColor;
  };
  // Each case has two stored link bytes, then the expected list index and colour for each box. In
  // the back-answer list, byte 0 sits at index 0, byte 255 at index 1, and byte n at index n+1, so
  // 32 lands at 33. The transfer list has no 255 item, so byte n sits at index n. A byte with no
  // item (33 or 40 in the back list, 40 or 255 in the transfer list) gives -1.
  const Case cases[] = {
      {0, 0, 0, kYellow, 0, kYellow},     {255, 1, 1, kPink, 1, kWhite},
      {1, 32, 2, kWhite, 32, kWhite},     {32, 31, 33, kWhite, 31, kWhite},
      {40, 40, -1, kWhite, -1, kWhite},   {33, 33, -1, kWhite, -1, kWhite},
      {254, 255, -1, kWhite, -1, kWhite},
  };
  for (const Case& c : cases) {
    // Tags each failure with the back-answer byte, since the loop would otherwise hide which case
    // broke.
    SCOPED_TRACE(int{c.back});
    CmdRecords[2].BackAnswerNo = c.back;
    CmdRecords[2].TransToNo = c.trans;
    w.ShowLinkPage1();
    EXPECT_EQ(w.cmbBackAnswer[2].ListIndex(), c.backIndex);
    EXPECT_EQ(w.cmbBackAnswer[2].BackColor(), c.backColor);
    EXPECT_EQ(w.cmbTransTo[2].ListIndex(), c.transIndex);
    EXPECT_EQ(w.cmbTransTo[2].BackColor(), c.transColor);
    // Showing the page must not rewrite a link byte, even one with no item.
    EXPECT_EQ(CmdRecords[2].BackAnswerNo, c.back);
    EXPECT_EQ(CmdRecords[2].TransToNo, c.trans);
  }
  const ui::ComboBox& back = w.cmbBackAnswer[2];
  const ui::ComboBox& trans = w.cmbTransTo[2];
  // The back-answer list holds the empty item, the 255 item and 32 entries; the transfer list
  // lacks the 255 item.
  ASSERT_EQ(back.ListCount(), 34);
  ASSERT_EQ(trans.ListCount(), 33);
  ASSERT_FALSE(LangText[610].empty());
  EXPECT_EQ(back.List(0), LangText[610] + " ");
  EXPECT_EQ(back.List(1), LangText[611]);
  EXPECT_EQ(back.List(2), "01 - Quittung 1");
  EXPECT_EQ(back.List(33), "32 - Quittung 32");
  EXPECT_EQ(trans.List(0), LangText[610] + " ");
  EXPECT_EQ(trans.List(1), "01 - Weiter an Anlage 1");
  EXPECT_EQ(trans.List(32), "32 - Tx2 32");
  // ItemData maps each index back to the byte it stores, which inverts the case table above.
  EXPECT_EQ(back.ItemData(0), 0);
  EXPECT_EQ(back.ItemData(1), 255);
  EXPECT_EQ(back.ItemData(2), 1);
  EXPECT_EQ(back.ItemData(33), 32);
  EXPECT_EQ(trans.ItemData(32), 32);
}

// Hostile fields among them: NUL bytes, letters that are no hex digits, lengths beyond
// the field at both ends, link bytes without item.
TEST_F(LinkPage2Test, PagingBothPagesChangesNoByteOfTheRecords) {
  frmWizard& w = OpenLinkPage(2);
  FillProject();
  NameEveryEntry();
  // Row 3 stays all NUL with a length beyond the field, and row 4 holds letters that are not hex
  // digits.
  CmdRecords[3].RxCom1Cmd = CommandText{};
  CmdRecords[3].RxCom1Len = 254;
  CmdRecords[4].RxCom1Cmd.Set("ZZZZ");
  CmdRecords[4].RxCom1Len = 4;
  // Rows 5 and 6 get lengths below zero and above the field.
  CmdRecords[5].RxCom1Len = -3;
  CmdRecords[6].RxCom2Len = 300;
  // Row 7 gets link bytes with no matching item.
  CmdRecords[7].BackAnswerNo = 40;
  CmdRecords[7].TransToNo = 77;
  CmdRecords[8].TransTo2No = 99;
  CmdRecords[9].RxCom2Cmd.Set("4a4b");
  CmdRecords[9].RxCom2Len = 4;
  CmdRecords[10].RxCom1Info.bytes.fill('\0');
  // Redraws the list pages so they pick up the values seeded after the page opened.
  w.RefreshListPages();
  // Snapshots are taken after the redraw, so only paging and hovering can make the later
  // comparisons fail.
  const CommandRecordList before = CmdRecords;
  const ProjectHeader header = ProjHeader;

  // Eight pages of four rows cover the 32 records, which is why the last page ends on "32".
  for (int page = 0; page <= 7; ++page) {
    ASSERT_EQ(w.VScroll1.Value(), page);
    for (int r = 0; r <= 3; ++r) {
      for (ui::Control* control :
           std::initializer_list<ui::Control*>{&w.txtInfo[r], &w.txtUserASC[r], &w.txtUserHEX[r],
                                               &w.lblNumber[r], &w.picListgrp[r]}) {
        MoveMouseOver(*control);
      }
    }
    // imgUpDownList[1] moves down one page. It is not clicked on the last page, so the ASSERT on
    // the next pass keeps matching page.
    if (page < 7) {
      QTest::mouseClick(w.imgUpDownList[1].Widget(), Qt::LeftButton, {}, QPoint(8, 8));
    }
  }
  EXPECT_EQ(w.lblNumber[3].Caption(), "32");
  Navigate(1);
  // Gives VScroll2 the focus so that PageDown pages the second page's list.
  ClickInto(w.VScroll2);
  for (int page = 0; page <= 7; ++page) {
    ASSERT_EQ(w.VScroll2.Value(), page);
    for (int r = 0; r <= 3; ++r) {
      MoveMouseOver(w.txtUserHEX2[r]);
      // The second page's row pictures are picListgrp 4 to 7.
      MoveMouseOver(w.picListgrp[4 + r]);
    }
    QTest::keyClick(w.VScroll2.Widget(), Qt::Key_PageDown);
  }
  // Compares whole record tables, so any byte rewritten by showing or hovering fails here.
  EXPECT_TRUE(CmdRecords == before);
  EXPECT_TRUE(ProjHeader == header);
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(LinkPage2Test, FieldsThatHoldNoHexShowAnEmptyBoxAndStayUntilEdited) {
  frmWizard& w = OpenLinkPage(2);
  CmdRecords[0].RxCom1Cmd = CommandText{};  // never set: NUL bytes
  CmdRecords[0].RxCom1Len = 254;
  CmdRecords[1].RxCom1Cmd.Set("ZZZZ");
  CmdRecords[1].RxCom1Len = 4;
  w.ShowLinkPage1();
  const CommandRecordList before = CmdRecords;
  for (int r = 0; r <= 1; ++r) {
    EXPECT_EQ(FormatHex(w.txtUserHEX[r].Text(), true), "");
    EXPECT_EQ(w.txtUserASC[r].Text(), "");
  }
  // Editing only the name must store the name and leave the unreadable command field untouched.
  ClickInto(w.txtInfo[0]);
  Type("x");
  EXPECT_TRUE(CmdRecords[1] == before[1]);
  EXPECT_TRUE(Command(CmdRecords[0]) == Command(before[0])) << "kept while the box is not edited";
  EXPECT_EQ(CmdRecords[0].RxCom1Info.Read(), "x");
  // Typing into the hex box replaces the unreadable field with what the box shows.
  ClickInto(w.txtUserHEX[0]);
  Type("41");
  EXPECT_EQ(Command(CmdRecords[0]), "41");
}

// A command longer than the user can enter (read back from a module, or from a file)
// shows whole. Passing through its row, naming it or linking it keeps it, and one whose
// length field exceeds the field, as stored; deleting a digit stores what the box shows,
// and the box that held more then grows by no typed digit.
TEST_F(LinkPage2Test, ACommandLongerThanTheBoxStaysWholeUntilItsDigitsChange) {
  // digits80 is forty "4A" pairs, 40 bytes of 'J'. digits254 repeats the sixteen hex digits and is
  // cut to 254.
  std::string digits80, digits254;
  for (int i = 0; i < 40; ++i) {
    digits80 += "4A";
  }
  while (digits254.size() < 254) {
    digits254 += "0123456789ABCDEF";
  }
  digits254.resize(254);
  for (const int page : {2, 3}) {
    SCOPED_TRACE(page);
    frmWizard& w = OpenLinkPage(page);
    const bool page2 = page == 2;
    // Picks the first or second command field, so the same steps run on page 2 and page 3.
    const auto slot = [page2](CommandRecord& record) {
      return page2 ? std::pair{&record.RxCom1Cmd, &record.RxCom1Len}
                   : std::pair{&record.RxCom2Cmd, &record.RxCom2Len};
    };
    auto& name = page2 ? w.txtInfo : w.txtInfo2;
    auto& ascii = page2 ? w.txtUserASC : w.txtUserASC2;
    auto& hex = page2 ? w.txtUserHEX : w.txtUserHEX2;
    ui::ComboBox& link = page2 ? w.cmbBackAnswer[0] : w.cmbTransTo2[0];
    slot(CmdRecords[0]).first->Set(digits80);
    *slot(CmdRecords[0]).second = 80;
    slot(CmdRecords[1]).first->Set(digits254);
    *slot(CmdRecords[1]).second = 300;  // an answer of more than 127 bytes
    page2 ? w.ShowLinkPage1() : w.ShowLinkPage2();
    ASSERT_EQ(hex[0].Text(), FormatHex(digits80, false));
    EXPECT_EQ(ascii[0].Text(), std::string(40, 'J'));
    EXPECT_EQ(hex[1].Text(), FormatHex(digits254, false));

    // Passing through the boxes, naming the row, picking a link and moving the caret must leave
    // both long commands as stored.
    ClickInto(hex[0]);
    ClickInto(name[0]);
    Type("n");
    PickNextItem(link);
    ClickInto(hex[1]);
    ClickInto(ascii[1]);
    PressKey(Qt::Key_Left);
    ClickInto(name[1]);
    EXPECT_EQ(slot(CmdRecords[0]).first->Left(80), digits80);
    EXPECT_EQ(*slot(CmdRecords[0]).second, 80);
    EXPECT_EQ(slot(CmdRecords[1]).first->Raw(), digits254);
    EXPECT_EQ(*slot(CmdRecords[1]).second, 300);
    EXPECT_EQ((page2 ? CmdRecords[0].RxCom1Info : CmdRecords[0].RxCom2Info).Read(), "n");
    // The item after the initial empty one stores 255 in both lists.
    EXPECT_EQ(page2 ? CmdRecords[0].BackAnswerNo : CmdRecords[0].TransTo2No, 255);

    // Backspace drops the 80th digit, so 79 digits are stored. The typed "5" is not added, because
    // the box held more than its limit. The trailing lone "4" shows as byte 04 after 39 'J'.
    ClickInto(hex[0]);
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Backspace);
    Type("5");
    EXPECT_EQ(slot(CmdRecords[0]).first->Left(79), digits80.substr(0, 79));
    EXPECT_EQ(*slot(CmdRecords[0]).second, 79);
    EXPECT_EQ(ascii[0].Text(), std::string(39, 'J') + "\x04");
  }
}

TEST_F(LinkPage2Test, TypingHexStoresEveryKey) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtUserHEX[1]);
  Type("4");
  EXPECT_EQ(Command(CmdRecords[1]), "4");
  EXPECT_EQ(CmdRecords[1].RxCom1Len, 1);
  // A single digit shows no character yet.
  EXPECT_EQ(w.txtUserASC[1].Text(), "");
  Type("1");
  EXPECT_EQ(Command(CmdRecords[1]), "41");
  EXPECT_EQ(CmdRecords[1].RxCom1Len, 2);
  EXPECT_EQ(w.txtUserASC[1].Text(), "A");
  // Letters that are not hex digits and punctuation are refused, so the box keeps "41".
  Type("gx!.");
  EXPECT_EQ(w.txtUserHEX[1].Text(), "41");
  ClickInto(w.txtInfo[1]);
  EXPECT_EQ(w.txtUserHEX[1].Text(), "41");

  ClickInto(w.txtUserHEX[2]);
  // The blank is kept in the box but not stored, and letters are shown upper case.
  Type("ab c");
  EXPECT_EQ(w.txtUserHEX[2].Text(), "AB C");
  EXPECT_EQ(Command(CmdRecords[2]), "ABC");
  // An odd final digit becomes a byte of its own: "ABC" gives AB and 0C.
  EXPECT_EQ(w.txtUserASC[2].Text(), "\xAB\x0C");
  PressKey(Qt::Key_Backspace);
  EXPECT_EQ(Command(CmdRecords[2]), "AB");
  // The caret stays where it was when a letter is made upper case.
  PressKey(Qt::Key_Home);
  Type("f");
  EXPECT_EQ(w.txtUserHEX[2].Text(), "FAB ");
  Type("0");
  EXPECT_EQ(w.txtUserHEX[2].Text(), "F0AB ");
  EXPECT_EQ(Command(CmdRecords[2]), "F0AB");
  // Leaving the box regroups the digits into pairs. The length still counts 4 digits.
  ClickInto(w.txtInfo[0]);
  EXPECT_EQ(w.txtUserHEX[2].Text(), "F0 AB");
  EXPECT_EQ(CmdRecords[2].RxCom1Len, 4);
}

TEST_F(LinkPage2Test, TypingAsciiStoresItsHex) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtUserASC[0]);
  Type("A");
  // While typing in the ASCII box, the hex box shows a trailing blank; leaving it drops the blank,
  // as the last check shows.
  EXPECT_EQ(w.txtUserHEX[0].Text(), "41 ");
  EXPECT_EQ(Command(CmdRecords[0]), "41");
  EXPECT_EQ(CmdRecords[0].RxCom1Len, 2);
  // Typing in the middle keeps the caret there.
  Type("C");
  PressKey(Qt::Key_Left);
  Type("B");
  EXPECT_EQ(w.txtUserASC[0].Text(), "ABC");
  EXPECT_EQ(Command(CmdRecords[0]), "414243");
  ClickInto(w.txtUserHEX[0]);
  ClickInto(w.txtInfo[0]);
  EXPECT_EQ(w.txtUserHEX[0].Text(), "41 42 43");
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

// The warning comes with every edit of an ASCII text that holds a "|"; keys that leave
// the text as it was convert nothing.
TEST_F(LinkPage2Test, AVerticalBarWarnsAtEveryEditOfTheAsciiText) {
  frmWizard& w = OpenLinkPage(2);
  SetCommand(CmdRecords[0], "0041");
  w.ShowLinkPage1();
  // Byte 00 is shown as "|", so the text reads "|A".
  EXPECT_EQ(w.txtUserASC[0].Text(), "|A");
  ClickInto(w.txtUserASC[0]);
  PressKey(Qt::Key_End);
  EXPECT_TRUE(ui.MessageBoxes().empty());
  EXPECT_EQ(Command(CmdRecords[0]), "0041");
  // Typing converts the shown "|" to byte 7C, which gives 7C4142, and raises the warning.
  Type("B");
  ASSERT_EQ(ui.MessageBoxes().size(), 1u);
  EXPECT_EQ(ui.MessageBoxes()[0].text, LangText[608]);
  EXPECT_EQ(ui.MessageBoxes()[0].title, "Hex 00/7C");
  EXPECT_EQ(ui.MessageBoxes()[0].icon, mb::Exclamation);
  EXPECT_TRUE(ui.MessageBoxes()[0].style & mb::SetForeground);
  EXPECT_EQ(Command(CmdRecords[0]), "7C4142");
  // Caret and modifier keys do not change the text, so they neither warn nor convert.
  PressKey(Qt::Key_Left);
  PressKey(Qt::Key_Shift);
  PressKey(Qt::Key_Control);
  EXPECT_EQ(ui.MessageBoxes().size(), 1u);
  // Backspace is an edit, so it warns again and stores 7C42.
  PressKey(Qt::Key_Backspace);
  EXPECT_EQ(ui.MessageBoxes().size(), 2u);
  EXPECT_EQ(Command(CmdRecords[0]), "7C42");
  // Enter moves on without a conversion.
  PressKey(Qt::Key_Return);
  EXPECT_EQ(ui.MessageBoxes().size(), 2u);
  EXPECT_TRUE(w.txtUserHEX[0].HasFocus());
  EXPECT_EQ(w.txtUserHEX[0].Text(), "7C 42");
}

// Coming into the ASCII box by Tab converts nothing: byte 00 stays 00.
TEST_F(LinkPage2Test, TabbingThroughARowChangesNoCommand) {
  frmWizard& w = OpenLinkPage(2);
  SetCommand(CmdRecords[0], "0041");
  w.ShowLinkPage1();
  ClickInto(w.txtInfo[0]);
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(w.txtUserASC[0].HasFocus());
  PressKey(Qt::Key_Tab);
  EXPECT_TRUE(w.txtUserHEX[0].HasFocus());
  PressKey(Qt::Key_Tab);
  // Tabbing out of the hex box must not reformat or convert the 00 byte.
  EXPECT_FALSE(w.txtUserHEX[0].HasFocus());
  EXPECT_EQ(Command(CmdRecords[0]), "0041");
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

// Every character key reaches the record, the last one typed included.
TEST_F(LinkPage2Test, PunctuationAndUmlautsTypedAsAsciiAreStored) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtUserASC[0]);
  // These key codes match their Latin-1 characters, so the umlaut is stored as byte DC.
  for (const int key : {Qt::Key_Exclam, Qt::Key_At, Qt::Key_Udiaeresis}) {
    QTest::sendKeyEvent(QTest::Click, w.txtUserASC[0].Widget(), static_cast<Qt::Key>(key),
                        QString(QChar(key)), Qt::NoModifier);
  }
  EXPECT_EQ(w.txtUserASC[0].Text(), "!@\xDC");
  EXPECT_EQ(Command(CmdRecords[0]), "2140DC");
}

// Copy and paste keys work in the HEX box; what they bring in is filtered.
TEST_F(LinkPage2Test, ClipboardKeysWorkInTheHexBox) {
  frmWizard& w = OpenLinkPage(2);
  SetCommand(CmdRecords[0], "4142");
  w.ShowLinkPage1();
  ClickInto(w.txtUserHEX[0]);
  // As the window system gives them: the control character as the key's text.
  QTest::sendKeyEvent(QTest::Click, w.txtUserHEX[0].Widget(), Qt::Key_A, QChar(1),
                      Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, w.txtUserHEX[0].Widget(), Qt::Key_C, QChar(3),
                      Qt::ControlModifier);
  EXPECT_EQ(platform::ui::ClipboardText(), "41 42");
  ClickInto(w.txtUserHEX[1]);
  // The pasted dash is dropped and the letters are made upper case.
  platform::ui::SetClipboardText("0d-0a");
  QTest::sendKeyEvent(QTest::Click, w.txtUserHEX[1].Widget(), Qt::Key_V, QChar(0x16),
                      Qt::ControlModifier);
  EXPECT_EQ(w.txtUserHEX[1].Text(), "0D0A");
  EXPECT_EQ(Command(CmdRecords[1]), "0D0A");
}

// Enter walks name, ASCII and HEX box, then the next row, and from the last row of the
// last page back to the first page.
TEST_F(LinkPage2Test, EnterWalksTheRowsAndPages) {
  frmWizard& w = OpenLinkPage(2);
  // Page 6 shows records 24 to 27, so row 2 is record 26.
  w.VScroll1.SetValue(6);
  ClickInto(w.txtInfo[2]);
  Type("Licht");
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(w.txtUserASC[2].HasFocus());
  Type("AB");
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(w.txtUserHEX[2].HasFocus());
  EXPECT_EQ(w.txtUserHEX[2].Text(), "41 42");
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(w.txtInfo[3].HasFocus());
  EXPECT_EQ(CmdRecords[26].RxCom1Info.Read(), "Licht");
  EXPECT_EQ(Command(CmdRecords[26]), "4142");
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(w.txtUserHEX[3].HasFocus());
  Type("7");
  // Return in the hex box of a page's last row moves on to row 0 of the next page.
  PressKey(Qt::Key_Return);
  EXPECT_EQ(w.VScroll1.Value(), 7);
  EXPECT_TRUE(w.txtInfo[0].HasFocus());
  EXPECT_EQ(Command(CmdRecords[27]), "7");

  // From the last row of page 7, Return wraps to page 0, where the up image is hidden.
  ClickInto(w.txtUserHEX[3]);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(w.VScroll1.Value(), 0);
  EXPECT_EQ(w.lblNumber[0].Caption(), "1");
  EXPECT_TRUE(w.txtInfo[0].HasFocus());
  EXPECT_FALSE(w.imgUpDownList[0].Visible());
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(LinkPage2Test, PickingNoBackAnswerClearsTheQueryFilter) {
  frmWizard& w = OpenLinkPage(2);
  CmdRecords[1].BackAnswerNo = 3;
  CmdRecords[1].Filter1Matrix[0] = 1;
  CmdRecords[1].Filter1Matrix[31] = 1;
  w.ShowLinkPage1();
  const MatrixRow filter = CmdRecords[1].Filter1Matrix;
  ui::ComboBox& back = w.cmbBackAnswer[1];
  ClickInto(back);
  PickNextItem(back);
  EXPECT_EQ(CmdRecords[1].BackAnswerNo, 4);
  EXPECT_EQ(CmdRecords[1].Filter1Matrix, filter);
  // Home picks index 0, the empty link. That choice, and only that one in this test, clears
  // Filter1Matrix.
  QTest::keyClick(back.Widget(), Qt::Key_Home);
  EXPECT_EQ(back.ListIndex(), 0);
  EXPECT_EQ(CmdRecords[1].BackAnswerNo, 0);
  EXPECT_EQ(CmdRecords[1].Filter1Matrix, MatrixRow{});
  EXPECT_EQ(back.BackColor(), kYellow);
  // Restores the filter, so the next step can show that picking 255 keeps it.
  CmdRecords[1].Filter1Matrix = filter;
  PickNextItem(back);
  EXPECT_EQ(CmdRecords[1].BackAnswerNo, 255);
  EXPECT_EQ(CmdRecords[1].Filter1Matrix, filter);
  EXPECT_EQ(back.BackColor(), kPink);

  ui::ComboBox& trans = w.cmbTransTo[1];
  // Two picks from the empty item reach transfer byte 2, and the filter stays.
  PickNextItem(trans);
  PickNextItem(trans);
  EXPECT_EQ(CmdRecords[1].TransToNo, 2);
  EXPECT_EQ(trans.BackColor(), kWhite);
  EXPECT_EQ(CmdRecords[1].Filter1Matrix, filter);
}

TEST_F(LinkPage2Test, ALinkByteWithoutItemIsKeptWhenTheRowIsStored) {
  frmWizard& w = OpenLinkPage(2);
  CmdRecords[0].BackAnswerNo = 40;
  CmdRecords[0].TransToNo = 40;
  CmdRecords[0].Filter1Matrix[5] = 1;
  w.ShowLinkPage1();
  ClickInto(w.txtInfo[0]);
  // Storing the row after a name edit must not rewrite link bytes that have no item, nor the
  // filter.
  Type("Pumpe");
  EXPECT_EQ(CmdRecords[0].RxCom1Info.Read(), "Pumpe");
  EXPECT_EQ(CmdRecords[0].BackAnswerNo, 40);
  EXPECT_EQ(CmdRecords[0].TransToNo, 40);
  EXPECT_EQ(CmdRecords[0].Filter1Matrix[5], 1);
}

TEST_F(LinkPage2Test, APasteIsCutToTheBoxLimit) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtInfo[0]);
  // The name box keeps 64 characters and the ASCII box keeps 31.
  Paste(std::string(10000, 'n'));
  EXPECT_EQ(CmdRecords[0].RxCom1Info.Read(), std::string(64, 'n'));
  ClickInto(w.txtUserASC[1]);
  Paste(std::string(10000, 'a'));
  EXPECT_EQ(w.txtUserASC[1].Text(), std::string(31, 'a'));
  EXPECT_EQ(Command(CmdRecords[1]), AsciiToHex(std::string(31, 'a'), true));
  ClickInto(w.txtUserHEX[2]);
  std::string pairs;
  while (pairs.size() < 10000) {
    pairs += "4f ";
  }
  Paste(pairs);
  // The hex box keeps 93 characters, which is 31 pairs with blanks, so 62 digits are stored.
  EXPECT_EQ(w.txtUserHEX[2].Text().size(), 93u);
  EXPECT_EQ(Command(CmdRecords[2]), FormatHex(pairs.substr(0, 93), true));
  EXPECT_EQ(CmdRecords[2].RxCom1Len, 62);
  // Pasted text that is no hex keeps only its digits and blanks.
  ClickInto(w.txtUserHEX[3]);
  // The tab and the non-hex letters are dropped.
  Paste("41 zz\t42 xy");
  EXPECT_EQ(w.txtUserHEX[3].Text(), "41 42 ");
  EXPECT_EQ(Command(CmdRecords[3]), "4142");
}

TEST_F(LinkPage2Test, PagingStopsAtBothEnds) {
  frmWizard& w = OpenLinkPage(2);
  // On the first page only the down image shows, and clicking up does nothing.
  EXPECT_FALSE(w.imgUpDownList[0].Visible());
  EXPECT_TRUE(w.imgUpDownList[1].Visible());
  w.imgUpDownList_Click(0);
  EXPECT_EQ(w.VScroll1.Value(), 0);
  QTest::mouseClick(w.imgUpDownList[1].Widget(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w.VScroll1.Value(), 1);
  // Page 1 starts at record 5, since each page holds four rows.
  EXPECT_EQ(w.lblNumber[0].Caption(), "5");
  EXPECT_TRUE(w.imgUpDownList[0].Visible());
  EXPECT_TRUE(w.imgUpDownList[1].Visible());
  w.VScroll1.SetValue(7);
  EXPECT_TRUE(w.imgUpDownList[0].Visible());
  EXPECT_FALSE(w.imgUpDownList[1].Visible());
  EXPECT_EQ(w.lblNumber[3].Caption(), "32");
  // On the last page the down click does nothing and the list stays on records 29 to 32.
  w.imgUpDownList_Click(1);
  EXPECT_EQ(w.VScroll1.Value(), 7);
  EXPECT_EQ(w.lblNumber[3].Caption(), "32");
  QTest::mouseClick(w.imgUpDownList[0].Widget(), Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_EQ(w.VScroll1.Value(), 6);
}

TEST_F(LinkPage2Test, DoubleClickOnAPairMarksItsCharacter) {
  frmWizard& w = OpenLinkPage(2);
  SetCommand(CmdRecords[0], "414243");
  w.ShowLinkPage1();
  ui::TextBox& hex = w.txtUserHEX[0];
  ClickInto(hex);
  // Aims inside the second pair "42": past "41 4" by 3 pixels.
  const int x = QFontMetrics(hex.Widget()->font()).horizontalAdvance("41 4") + 3;
  DoubleClickAt(hex, x);
  EXPECT_TRUE(w.txtUserASC[0].HasFocus());
  // The double-click moves the focus to the ASCII box and selects character 1, "B".
  EXPECT_EQ(w.txtUserASC[0].SelStart(), 1);
  EXPECT_EQ(w.txtUserASC[0].SelText(), "B");
}

// The window goes while a box it would reformat on leaving has the focus.
TEST_F(LinkPage2Test, ClosingWithTheFocusInAHexBoxIsSafe) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtUserHEX[3]);
  Type("414");
  // Destroys the window while the hex box has the focus. The odd-length "414" typed so far stays
  // stored.
  wizard.reset();
  EXPECT_EQ(Command(CmdRecords[3]), "414");
}

// What a user typed on both pages is what a saved project file carries.
TEST_F(LinkPage2Test, TypedRowsReachTheSavedFile) {
  frmWizard& w = OpenLinkPage(2);
  ClickInto(w.txtInfo[1]);
  Type("Tor auf");
  // Return moves from the name box to the ASCII box, so "T1" is stored as 5431.
  PressKey(Qt::Key_Return);
  Type("T1");
  // The first pick after the empty item stores 255.
  PickNextItem(w.cmbBackAnswer[1]);
  Navigate(1);
  // On the second page, row 3 of the first screen is record 3.
  ClickInto(w.txtUserHEX2[3]);
  Type("0d0a");
  PickNextItem(w.cmbTransTo2[3]);
  // Two picks from the empty item pass 255 and reach transfer byte 1.
  PickNextItem(w.cmbTransTo2[3]);
  const std::string path = program.File("typed.vrx");
  // The queued answer stands in for the file dialog, so the save writes to path.
  ui.QueueFileDialogAnswer(path);
  w.cmdLoadSave[1].PerformClick();
  ProjectHeader header;
  CommandRecordList records;
  // Reads the file back on its own, so these checks cover what was written to disk.
  ASSERT_EQ(ReadProjectFile(path, header, records), ProjectFileRead::Loaded);
  EXPECT_EQ(records[1].RxCom1Info.Read(), "Tor auf");
  EXPECT_EQ(Command(records[1]), "5431");
  EXPECT_EQ(records[1].BackAnswerNo, 255);
  EXPECT_EQ(records[3].RxCom2Cmd.Left(records[3].RxCom2Len), "0D0A");
  EXPECT_EQ(records[3].TransTo2No, 1);
}

}  // namespace
