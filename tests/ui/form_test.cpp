/*
 * Exercises a form's lifecycle and its window behaviour under the test harness: Load and Unload
 * with cancel, setting control texts by name and index, dialogs centred over an owner, popup menus
 * and modal forms answered from queued harness actions, tab order, ending the program, mouse
 * pointers, and the screen-size and clipboard helpers. frmSample counts Form_Load and Form_Unload
 * calls, copies cancelUnload into Unload's Cancel and records the index of the menu item chosen.
 * The harness queues stand in for the user, so popup and modal calls return without waiting.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/ui/testing/ui_harness.h"
#include "platform/ui/ui.h"
#include "tests/ui/gallery_form.h"

namespace platform::ui {
namespace {

class frmSample : public Form {
 public:
  frmSample() : Form("frmSample") {
    SetClientSize(200, 120);
    // Stores the index of the menu item whose Click ran; -1 means none ran.
    mnuLanguageList.Click = [this](int Index) { chosen = Index; };
  }
  int loads = 0;
  int unloads = 0;
  // Copied into Cancel on every unload; a nonzero value keeps the form loaded.
  int cancelUnload = 0;
  int chosen = -1;
  Frame Frame1{*this, "Frame1"};
  CommandButton cmdOK{Frame1, "cmdOK"};
  Label lblInfo{*this, "lblInfo"};
  ControlArray<TextBox> txtInfo{Frame1, "txtInfo", 0, 2};
  Menu mnuLanguage{*this, "mnuLanguage"};
  ControlArray<MenuItem> mnuLanguageList{mnuLanguage, "mnuLanguageList", 0, 2};

 protected:
  void Form_Load() override { ++loads; }
  void Form_Unload(int& Cancel) override {
    ++unloads;
    Cancel = cancelUnload;
  }
};

class FormTest : public ::testing::Test {
 protected:
  testing::UiHarness harness;
  frmSample form;
};

TEST_F(FormTest, LoadRunsOnceUntilUnloadAndCancelKeepsTheForm) {
  form.Show();
  // A second Show of a loaded form does not load it again.
  form.Show();
  EXPECT_EQ(form.loads, 1);
  form.cancelUnload = 1;
  // The close runs Form_Unload, which cancels, so the form stays loaded and visible.
  testing::CloseWindow(form);
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(form.Visible());
  form.cancelUnload = 0;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.Visible());
  form.Show();
  EXPECT_EQ(form.loads, 2);
  // One unload for the cancelled close and one for the Unload that succeeded.
  EXPECT_EQ(form.unloads, 2);
}

TEST_F(FormTest, CaptionTableFindsControlsByNameAndIndex) {
  platform::FormTextTarget& target = form;
  EXPECT_EQ(target.FormName(), "frmSample");
  EXPECT_TRUE(target.SetControlText("cmdOK", -1, TextProperty::Caption, "&Ok"));
  EXPECT_TRUE(target.SetControlText("txtInfo", 2, TextProperty::Text, "Beschreibung"));
  EXPECT_TRUE(target.SetControlText("mnuLanguageList", 1, TextProperty::Caption, "English"));
  // An index past UBound 2, and an index given for a control that is not an array, are both
  // refused; -1 addresses a single control.
  EXPECT_FALSE(target.SetControlText("txtInfo", 3, TextProperty::Text, "x"));
  EXPECT_FALSE(target.SetControlText("cmdOK", 0, TextProperty::Caption, "x"));
  EXPECT_EQ(form.cmdOK.Caption(), "&Ok");
  EXPECT_EQ(form.txtInfo[2].Text(), "Beschreibung");
  EXPECT_EQ(form.mnuLanguageList[1].Caption(), "English");
  EXPECT_EQ(form.FindControl("txtInfo", 1), &form.txtInfo[1]);
}

// A form shown with an owner is a dialog of it, centred over it and kept on the screen;
// shown without one it is a window of its own again.
TEST_F(FormTest, AFormShownWithAnOwnerIsItsDialogCentredOverIt) {
  frmSample owner;
  owner.SetClientSize(400, 300);
  owner.Show();
  const QRect screen = owner.Window()->screen()->availableGeometry();
  // One owner position near the top-left and one near the bottom-right, where centring the form
  // over the 400 by 300 owner would leave the screen.
  for (const QPoint at :
       {screen.topLeft() + QPoint(50, 40), screen.bottomRight() - QPoint(99, 49)}) {
    owner.Move(at.x(), at.y());
    form.Show(&owner);
    EXPECT_TRUE(testing::IsDialogOf(form, owner));
    const QRect placed = form.Window()->geometry();
    EXPECT_TRUE(screen.contains(placed));
    // Centres are compared only when the owner lies wholly on the screen; otherwise only
    // containment is checked.
    if (screen.contains(owner.Window()->geometry())) {
      EXPECT_EQ(placed.center(), owner.Window()->geometry().center());
    }
    form.Unload();
  }
  // After Unload, a Show without an owner makes it a top-level window again with no transient
  // parent.
  form.Show();
  EXPECT_EQ(form.Window()->windowType(), Qt::Window);
  EXPECT_EQ(form.Window()->windowHandle()->transientParent(), nullptr);
}

TEST_F(FormTest, PopupMenuRunsTheChosenItemOnly) {
  harness.QueuePopupMenuAnswer(2);
  form.PopupMenu(form.mnuLanguage);
  EXPECT_EQ(form.chosen, 2);
  form.chosen = -1;
  // With item 1 disabled, the queued answer 1 runs nothing, and the next popup, having no answer,
  // is dismissed.
  form.mnuLanguageList[1].SetEnabled(false);
  harness.QueuePopupMenuAnswer(1);
  form.PopupMenu(form.mnuLanguage);
  form.PopupMenu(form.mnuLanguage);  // unanswered: dismissed
  EXPECT_EQ(form.chosen, -1);
  // Every popup is recorded by menu name, whether it was answered or not.
  EXPECT_EQ(harness.PopupMenus(),
            (std::vector<std::string>{"mnuLanguage", "mnuLanguage", "mnuLanguage"}));
}

TEST_F(FormTest, ModalFormIsAnsweredAndUnloadedWithoutAWait) {
  frmSample dialog;
  // Runs on the shown form in place of a user; ShowModal then unloads the form before it returns.
  harness.QueueModalFormAction([](Form& shown) {
    auto& sample = static_cast<frmSample&>(shown);
    sample.txtInfo[0].SetText("typed");
  });
  dialog.ShowModal(&form);
  EXPECT_EQ(dialog.txtInfo[0].Text(), "typed");
  EXPECT_FALSE(dialog.IsLoaded());
  dialog.ShowModal(&form);  // no action queued
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(harness.ModalForms(), (std::vector<std::string>{"frmSample", "frmSample"}));
}

TEST_F(FormTest, TabIndexMovesTheControlAndShiftsTheOthers) {
  EXPECT_EQ(form.cmdOK.TabIndex(), 2);  // after Frame1
  // Moving txtInfo(2) to 1 shifts the controls from 1 on up by one: Frame1 to 2 and cmdOK to 3.
  form.txtInfo[2].SetTabIndex(1);
  EXPECT_EQ(form.txtInfo[2].TabIndex(), 1);
  EXPECT_EQ(form.Frame1.TabIndex(), 2);
  EXPECT_EQ(form.cmdOK.TabIndex(), 3);
  form.Frame1.SetTabIndex(99);  // past the end: last
  // 6 is the highest index, so the form has seven tab stops.
  EXPECT_EQ(form.Frame1.TabIndex(), 6);
}

TEST_F(FormTest, EndProgramIsOnlyRecordedUnderTheHarness) {
  // Under the harness EndProgram only sets a flag, and ClearRecords resets it.
  EXPECT_FALSE(harness.ProgramEnded());
  EndProgram();
  EXPECT_TRUE(harness.ProgramEnded());
  harness.ClearRecords();
  EXPECT_FALSE(harness.ProgramEnded());
}

// The pointer the window system shows over a control of a shown form.
Qt::CursorShape PointerOver(Form& form, Control& control) {
  // Moves the pointer 8 pixels into the control, mapped to window coordinates, then reads the
  // cursor shape the window reports.
  QTest::mouseMove(form.Window()->windowHandle(),
                   control.Widget()->mapTo(form.Window(), QPoint(8, 8)));
  return form.Window()->windowHandle()->cursor().shape();
}

// The hourglass of a long handler shows at once over its window and every control in
// it; a message box or a window opened meanwhile shows its own pointers.
TEST(FormPointer, HourglassShowsOverItsFormOnly) {
  testing::UiHarness harness;
  frmGallery form;
  frmGallery other;
  form.Show();
  other.Show();
  form.cmdOK.SetMouseIcon(Cursor::Hand());
  form.cmdOK.SetMousePointer(MousePointer::Custom);
  form.SetMousePointer(MousePointer::Hourglass);
  form.SetMousePointer(MousePointer::Hourglass);  // twice, then one Default restores
  // The hourglass is set on the form, not as an application-wide override cursor, so the other
  // window keeps its own pointers.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  for (Control* control :
       {static_cast<Control*>(&form.txtNotes), static_cast<Control*>(&form.cmdOK),
        static_cast<Control*>(&form.lblInfo)}) {
    EXPECT_EQ(PointerOver(form, *control), Qt::WaitCursor) << control->Name();
  }
  EXPECT_EQ(PointerOver(other, other.txtNotes), Qt::IBeamCursor);
  EXPECT_EQ(PointerOver(other, other.lblInfo), Qt::ArrowCursor);
  // A pointer set meanwhile shows once the hourglass ends.
  form.lblInfo.SetMouseIcon(Cursor::Hand());
  form.lblInfo.SetMousePointer(MousePointer::Custom);
  EXPECT_EQ(PointerOver(form, form.lblInfo), Qt::WaitCursor);
  form.SetMousePointer(MousePointer::Default);
  EXPECT_EQ(PointerOver(form, form.txtNotes), Qt::IBeamCursor);
  EXPECT_EQ(PointerOver(form, form.txtName), Qt::IBeamCursor);
  EXPECT_EQ(PointerOver(form, form.cmdOK), Qt::PointingHandCursor);
  EXPECT_EQ(PointerOver(form, form.lblInfo), Qt::PointingHandCursor);
  EXPECT_EQ(PointerOver(form, form.chkOn), Qt::ArrowCursor);
  form.cmdOK.SetMousePointer(MousePointer::Default);
  // Back at Default, cmdOK no longer carries its own cursor.
  EXPECT_FALSE(form.cmdOK.Widget()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(FormTest, ScreenSizeCanBeOverridden) {
  // The override replaces the real size until std::nullopt restores the screen's own.
  SetScreenSizeOverride(ScreenSize{800, 600});
  EXPECT_EQ(GetScreenSize().width, 800);
  EXPECT_EQ(GetScreenSize().height, 600);
  SetScreenSizeOverride(std::nullopt);
  EXPECT_GT(GetScreenSize().width, 0);
}

TEST_F(FormTest, ClipboardCarriesWindows1252Text) {
  // The Windows-1252 bytes pass through the system clipboard and come back unchanged.
  SetClipboardText(
      "Gr\xFC\xDF"
      "e \x80");
  EXPECT_EQ(ClipboardText(),
            "Gr\xFC\xDF"
            "e \x80");
}

}  // namespace
}  // namespace platform::ui
