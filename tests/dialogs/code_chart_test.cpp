/*
 * Tests the frmAscCode chart: its 256-entry list, how each click on an item adds the hex code to
 * Text1 and the character to Text2, and that only Ok hands the codes back to the list editor's
 * row. To test a modal chart, a test queues an action with ui.QueueModalFormAction before the
 * click that opens it, and that action runs while the chart is open.
 */
#include "dialogs/frm_asc_code.h"
#include "tests/dialogs/list_editor_fixture.h"

namespace {

TEST_F(ListEditorTest, ChartListsEveryCodeInOrderAndStartsEmptyAtEveryOpening) {
  frmAscCode chart;
  // Two openings of one form check that Show rebuilds the list and clears the collected codes each
  // time.
  for (int opening = 0; opening < 2; ++opening) {
    chart.Show();
    ASSERT_EQ(chart.List1.ListCount(), 256);
    // A caption is the code in hex without a leading zero, a blank, then the character or a
    // control name: 10 gives "A LF".
    EXPECT_EQ(chart.List1.List(0), "0 NUL");
    EXPECT_EQ(chart.List1.List(10), "A LF");
    EXPECT_EQ(chart.List1.List(31), "1F US");
    // Code 32 shows the blank itself, so its caption ends in two blanks.
    EXPECT_EQ(chart.List1.List(32), "20  ");
    EXPECT_EQ(chart.List1.List(65), "41 A");
    EXPECT_EQ(chart.List1.List(255), "FF \xFF");
    // Each item's data holds its own code.
    EXPECT_EQ(chart.List1.ItemData(200), 200);
    EXPECT_EQ(chart.Text1.Text(), "");
    ClickItem(chart.List1, 66);
    EXPECT_EQ(chart.Text1.Text(), "42");
    // CmdHex[0] unloads the chart, so the next pass opens it afresh.
    uitest::ClickControl(chart.CmdHex[0]);
    EXPECT_FALSE(chart.IsLoaded());
  }
  // The captions are checked once, after the last opening.
  EXPECT_EQ(chart.Caption(), "Hex/ASCII Character Codes ");
  EXPECT_EQ(chart.CmdHex[1].Caption(), "Kopieren");
}

// The list takes the focus when the chart opens: that chooses no code.
TEST_F(ListEditorTest, FocusOnTheListCollectsNothing) {
  frmAscCode chart;
  chart.Show();
  chart.List1.SetFocus();
  // Processing the focus event shows that focus alone selects no item.
  uitest::ProcessEvents();
  EXPECT_EQ(chart.Text1.Text(), "");
  EXPECT_EQ(chart.List1.ListIndex(), -1);
}

TEST_F(ListEditorTest, CodesCollectedInTheChartGoIntoTheRowOnOk) {
  frmList& w = Open(1);
  // This runs inside the modal chart that the click on cmdAscHex[4] below opens.
  ui.QueueModalFormAction([&w](ui::Form& form) {
    auto& chart = static_cast<frmAscCode&>(form);
    EXPECT_TRUE(uitest::IsDialogOf(chart, w));
    for (int code : {0, 10, 65}) {
      ClickItem(chart.List1, code);
    }
    EXPECT_EQ(chart.Text1.Text(), "000A41");
    // Byte 00 is a real NUL in Text2, so the expected string is built with an explicit length of
    // 3.
    EXPECT_EQ(chart.Text2.Text(), std::string("\0\nA", 3));
    uitest::ClickControl(chart.CmdHex[2]);
  });
  uitest::ClickControl(w.cmdAscHex[4]);
  ASSERT_EQ(ui.ModalForms(), std::vector<std::string>{"frmAscCode"});
  EXPECT_EQ(AscCodeResult, "000A41");
  // The row's HEX box gets pairs, and its ASCII box shows 00 as a bar.
  EXPECT_EQ(w.txtUserHEX[4].Text(), "00 0A 41");
  EXPECT_EQ(w.txtUserASC[4].Text(), "|\nA");
  EXPECT_EQ(Command(4, 1), "000A41");
}

TEST_F(ListEditorTest, TheSameCodeClickedTwiceIsCollectedTwice) {
  frmAscCode chart;
  chart.Show();
  ClickItem(chart.List1, 65);
  ClickItem(chart.List1, 65);
  EXPECT_EQ(chart.Text1.Text(), "4141");
  EXPECT_EQ(chart.Text2.Text(), "AA");
}

// Abbrechen, Kopieren and the close box hand nothing back, not even the codes of an
// earlier Ok; Kopieren puts the codes on the clipboard.
TEST_F(ListEditorTest, LeavingTheChartWithoutOkLeavesTheRowAlone) {
  // Exits 0 and 1 press CmdHex buttons; -1 closes the window.
  for (int exit : {0, 1, -1}) {
    SCOPED_TRACE(exit);
    // Each pass resets the row, the stored result and the clipboard, so a leftover "FF" from an
    // earlier Ok would show up in the checks.
    SetEntry(0, 1, "12", "");
    AscCodeResult = "FF";
    ui::SetClipboardText("before");
    frmList& w = Open(1);
    ui.QueueModalFormAction([exit](ui::Form& form) {
      auto& chart = static_cast<frmAscCode&>(form);
      ClickItem(chart.List1, 0);
      ClickItem(chart.List1, 65);
      if (exit < 0) {
        uitest::CloseWindow(chart);
      } else {
        uitest::ClickControl(chart.CmdHex[exit]);
      }
      EXPECT_FALSE(chart.IsLoaded());
    });
    uitest::ClickControl(w.cmdAscHex[0]);
    EXPECT_EQ(AscCodeResult, "");
    EXPECT_EQ(w.txtUserHEX[0].Text(), "12");
    EXPECT_EQ(Command(0, 1), "12");
    // Only Kopieren changes the clipboard, with the codes clicked in this pass.
    EXPECT_EQ(ui::ClipboardText(), exit == 1 ? "0041" : "before");
  }
}

}  // namespace
