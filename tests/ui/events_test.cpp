/*
 * Drives the controls of one small form to pin down which events fire, in what order and with what
 * values: for values set from code, for keys, the mouse, focus and the context menu, and for
 * paste, drop and input-method text. Each test gets a fresh EventsTest fixture. In it the
 * UiHarness is declared before the form, so it is built first and destroyed last. Handlers are
 * assigned as lambdas that count or record calls. An action is then driven, and the counts and
 * texts are compared. The table tests run each row on both the single-line and the multi-line text
 * box, resetting text, focus and caret first.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/qt_support.h"
#include "platform/ui/testing/ui_harness.h"
#include "platform/ui/ui.h"

namespace platform::ui {
namespace {

// Gives every control its own spot on a 400 by 200 client area, so that mouse, drop and
// middle-click positions hit a known control.
class EventForm : public Form {
 public:
  EventForm() : Form("frmEvents") {
    SetClientSize(400, 200);
    txtName.Move(10, 10, 120, 22);
    picGrid.Move(10, 40, 100, 100);
    Combo1.Move(140, 10, 80, 22);
    VScroll1.Move(230, 10, 17, 60);
    // Rows sit 30 pixels apart: index 3 starts at y = 10 + 90 = 100 and ends at 122, inside the
    // client area.
    for (int i = 0; i <= 3; ++i) {
      txtInfo[i].Move(260, 10 + 30 * i, 120, 22);
    }
    txtNotes.Move(140, 80, 100, 40);
    List1.Move(140, 130, 100, 40);
    lblInfo.Move(260, 130, 100, 20);
  }
  TextBox txtName{*this, "txtName"};
  CheckBox chkOn{*this, "chkOn"};
  ComboBox Combo1{*this, "Combo1"};
  VScrollBar VScroll1{*this, "VScroll1"};
  PictureBox picGrid{*this, "picGrid"};
  ControlArray<TextBox> txtInfo{*this, "txtInfo", 0, 3};
  // The box the tests use as the multi-line one.
  TextBox txtNotes{*this, "txtNotes", -1, true};
  Label lblInfo{*this, "lblInfo"};
  ListBox List1{*this, "List1"};
};

class EventsTest : public ::testing::Test {
 protected:
  // Declared before form, so it is constructed first and destroyed after the form's controls.
  testing::UiHarness harness;
  EventForm form;
};

TEST_F(EventsTest, ValuesSetFromCodeFireTheirHandlerOnce) {
  int changes = 0, clicks = 0, comboClicks = 0, scrolls = 0;
  form.txtName.Change = [&] { ++changes; };
  form.chkOn.Click = [&] { ++clicks; };
  form.Combo1.Click = [&] { ++comboClicks; };
  form.VScroll1.Change = [&] { ++scrolls; };
  // Two items give SetListIndex(1) a valid index to select.
  form.Combo1.AddItem("9600");
  form.Combo1.AddItem("19200");

  // Each setter changes its value once, so each counter must end at exactly 1.
  form.txtName.SetText("abc");
  form.chkOn.SetValue(vb::Checked);
  form.Combo1.SetListIndex(1);
  // SetMax and SetValue together must raise exactly one Change; Max is raised first so that 3 lies
  // in the range.
  form.VScroll1.SetMax(7);
  form.VScroll1.SetValue(3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(comboClicks, 1);
  EXPECT_EQ(scrolls, 1);

  // Setting the value a control already holds is no change.
  form.txtName.SetText("abc");
  form.Combo1.SetListIndex(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(comboClicks, 1);
}

TEST_F(EventsTest, MultiLineTextFromCodeFiresChangeOnce) {
  int changes = 0;
  form.txtNotes.Change = [&] { ++changes; };
  // The \r\n break must come back unchanged from Text(), and setting the same string again is no
  // change.
  form.txtNotes.SetText("Zeile 1\r\nZeile 2");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.txtNotes.Text(), "Zeile 1\r\nZeile 2");
  form.txtNotes.SetText("Zeile 1\r\nZeile 2");
  EXPECT_EQ(changes, 1);
}

TEST_F(EventsTest, OverlongTextsFromCodeAreKeptWhole) {
  // 10000 bytes, far past the limit of 31 set below.
  const std::string huge(10000, 'A');
  form.lblInfo.Move(10, 10, 100, 20);
  form.lblInfo.SetCaption(huge);
  EXPECT_EQ(form.lblInfo.Caption(), huge);
  for (TextBox* box : {&form.txtName, &form.txtNotes}) {
    // The limit binds only what the user brings in; text set from code keeps all its bytes.
    box->SetMaxLength(31);
    box->SetText(huge);
    EXPECT_EQ(box->Text(), huge);
  }
}

// Puts text on the system clipboard and pastes it with Ctrl+V, as a user would.
void Paste(TextBox& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  testing::PressKey(box, 'V', vb::CtrlMask);
}

void Backspace(TextBox& box) {
  testing::PressKey(box, 8);
}

void Undo(TextBox& box) {
  testing::PressKey(box, 'Z', vb::CtrlMask);
}

// Nothing to paste: Qt would end the program on it in a multi-line box.
void EmptyTheClipboard() {
  // The clipboard takes ownership of the new, empty QMimeData, so it offers no text at all.
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

// The limit counts each character the user brings in once, as the byte it becomes; a box
// that holds more never grows, and an undo brings back what it held.
TEST_F(EventsTest, TheLimitCutsWhatTheUserBringsInAndNothingToPasteIsNoEdit) {
  // One scenario: the text set from code, the user's action, the text expected afterwards and the
  // number of Edited events.
  struct LimitCase {
    const char* name;
    std::string text;  // set from code, the caret at its end
    std::function<void(TextBox&)> edit;
    std::string result;
    int edits;  // a refused one is none
  };
  // Two UTF-16 units in a QString but one character; forty of them giving 31 '?' shows that the
  // limit counts characters, not units.
  const QString emoji = QStringLiteral("\U0001F600");
  // Exactly the limit, so any added character is refused; over is nine past it, so the user may
  // shrink it but not grow it.
  const std::string full(31, 'A');
  const std::string over(40, 'A');
  const LimitCase kCases[] = {
      {"a letter into a full box", full, [](TextBox& box) { testing::TypeText(box, "B"); }, full,
       0},
      {"Backspace, then a letter, over the limit", over,
       [](TextBox& box) {
         // 40 A's become 39; the B is then refused because 39 still exceeds 31, so only the
         // Backspace counts as an edit.
         Backspace(box);
         testing::TypeText(box, "B");
       },
       std::string(39, 'A'), 1},
      {"a paste over a selection, over the limit", over,
       [](TextBox& box) {
         // Selects the first two A's; taking all of XYZ would grow the 40-byte text, so only XY
         // replaces them and the length stays 40.
         box.SetSelStart(0);
         box.SetSelLength(2);
         Paste(box, QStringLiteral("XYZ"));
       },
       "XY" + std::string(38, 'A'), 1},
      {"forty emoji", "", [&](TextBox& box) { Paste(box, emoji.repeated(40)); },
       std::string(31, '?'), 1},
      {"Undo of a cut paste", "",
       [&](TextBox& box) {
         // The cut paste leaves 31 '?' and Undo empties the box again; each is one edit, hence 2.
         Paste(box, emoji.repeated(40));
         Undo(box);
       },
       "", 2},
      {"Undo of a Backspace over the limit", over,
       [](TextBox& box) {
         // Backspace leaves 39, and Undo restores all 40 even though that exceeds the limit.
         Backspace(box);
         Undo(box);
       },
       over, 2},
      {"Ctrl+V of nothing", "abc",
       [](TextBox& box) {
         EmptyTheClipboard();
         testing::PressKey(box, 'V', vb::CtrlMask);
       },
       "abc", 0},
      {"context menu Paste of nothing", "abc",
       [](TextBox& box) {
         EmptyTheClipboard();
         testing::ChooseFromContextMenu(box, "Paste");
       },
       "abc", 0},
  };
  // Waits for the window to become active before any key or paste is sent; the ASSERT ends the
  // test if it never does.
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
  for (TextBox* box : {&form.txtName, &form.txtNotes}) {
    // Set once per box; it holds for every row.
    box->SetMaxLength(31);
    for (const LimitCase& row : kCases) {
      SCOPED_TRACE(std::string(box->Name()) + ": " + row.name);
      // A row's result is replaced by the next row's text, so rows do not depend on each other.
      box->SetText(row.text);
      box->SetFocus();
      box->SetSelStart(static_cast<int>(row.text.size()));
      int edits = 0;
      // Attached only after the setup, so the SetText above is never counted.
      box->Edited = [&] { ++edits; };
      row.edit(*box);
      EXPECT_EQ(box->Text(), row.result);
      // Compares what the widget displays with the expected bytes converted by ToQt, so display
      // and Text() must agree.
      EXPECT_EQ(testing::TextShown(*box), ToQt(row.result));
      EXPECT_EQ(edits, row.edits);
      // Detached before the captured edits counter goes out of scope at the end of the iteration.
      box->Edited = nullptr;
    }
  }
}

TEST_F(EventsTest, ListIndexOutOfRangeIsRefusedWithoutAnEvent) {
  int comboClicks = 0, listClicks = 0;
  form.Combo1.Click = [&] { ++comboClicks; };
  form.List1.Click = [&] { ++listClicks; };
  form.Combo1.AddItem("9600");
  form.Combo1.AddItem("19200");
  form.Combo1.SetItemData(1, 19200);
  form.List1.AddItem("A");
  EXPECT_EQ(form.Combo1.ListIndex(), -1);  // adding selects nothing
  // Index 2 is one past the last of two items, and -2 lies below the -1 that means none; both are
  // refused and leave ListIndex at -1.
  EXPECT_FALSE(form.Combo1.SetListIndex(2));
  EXPECT_FALSE(form.Combo1.SetListIndex(-2));
  EXPECT_FALSE(form.List1.SetListIndex(1));
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
  EXPECT_EQ(comboClicks + listClicks, 0);
  // Reading an index out of range gives an empty string and 0 instead of failing.
  EXPECT_EQ(form.Combo1.List(5), "");
  EXPECT_EQ(form.Combo1.ItemData(5), 0);
  EXPECT_EQ(form.Combo1.ItemData(1), 19200);
  EXPECT_TRUE(form.Combo1.SetListIndex(1));
  EXPECT_EQ(form.Combo1.Text(), "19200");
  form.Combo1.Clear();  // emptying the list is no click
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
  EXPECT_EQ(form.Combo1.ListCount(), 0);
  // The one click comes from SetListIndex(1); the refused indices and Clear added none.
  EXPECT_EQ(comboClicks, 1);
}

TEST_F(EventsTest, ArrayHandlersReceiveTheIndex) {
  std::vector<int> changed;
  // The array handler gets the index of the member that changed, in the order of the changes.
  form.txtInfo.Change = [&](int Index) { changed.push_back(Index); };
  form.txtInfo[2].SetText("x");
  form.txtInfo[0].SetText("y");
  EXPECT_EQ(changed, (std::vector<int>{2, 0}));
  EXPECT_EQ(form.txtInfo.LBound(), 0);
  EXPECT_EQ(form.txtInfo.UBound(), 3);
  // 4 lies past UBound 3, so the indexer throws.
  EXPECT_THROW(form.txtInfo[4], std::out_of_range);
}

TEST_F(EventsTest, KeyPressCanSwallowOrChangeTheKey) {
  form.Show();
  int changes = 0;
  form.txtName.Change = [&] { ++changes; };
  // The key arrives by reference: setting it to 0 drops the key, and changing it types the new
  // value; subtracting 32 turns ASCII a-z into A-Z.
  form.txtName.KeyPress = [](int& KeyAscii) {
    if (KeyAscii == 'x') {
      KeyAscii = 0;
    } else if (KeyAscii >= 'a' && KeyAscii <= 'z') {
      KeyAscii -= 32;
    }
  };
  testing::TypeText(form.txtName, "x");
  EXPECT_EQ(form.txtName.Text(), "");
  EXPECT_EQ(changes, 0);
  // The x is dropped and a and b arrive as A and B, so two Changes; the dropped x earlier raised
  // none.
  testing::TypeText(form.txtName, "axb");
  EXPECT_EQ(form.txtName.Text(), "AB");
  EXPECT_EQ(changes, 2);
}

TEST_F(EventsTest, KeyDownAndKeyUpGetVirtualKeyCodes) {
  form.Show();
  std::vector<int> down, up;
  // Packs code and shift into one number: key 40 with Shift gives 40 * 10 + 1 = 401, so ShiftMask
  // is 1 here.
  form.picGrid.KeyDown = [&](int& KeyCode, int Shift) { down.push_back(KeyCode * 10 + Shift); };
  // Each press gives one KeyDown and then one KeyUp for the same code.
  form.picGrid.KeyUp = [&](int& KeyCode, int) { up.push_back(KeyCode); };
  testing::PressKey(form.picGrid, 37);
  testing::PressKey(form.picGrid, 40, vb::ShiftMask);
  testing::PressKey(form.picGrid, 32);
  EXPECT_EQ(down, (std::vector<int>{370, 401, 320}));
  EXPECT_EQ(up, (std::vector<int>{37, 40, 32}));
}

TEST_F(EventsTest, KeyPressSeesWindows1252Bytes) {
  form.Show();
  std::vector<int> keys;
  // The handler sees the Windows-1252 byte, not the Unicode code point, and the text stores those
  // same bytes.
  form.txtName.KeyPress = [&](int& KeyAscii) { keys.push_back(KeyAscii); };
  testing::TypeText(form.txtName, "\xE4\x80");  // a umlaut, euro sign
  EXPECT_EQ(keys, (std::vector<int>{0xE4, 0x80}));
  EXPECT_EQ(form.txtName.Text(), "\xE4\x80");
}

TEST_F(EventsTest, PictureBoxMouseEventsCarryButtonShiftAndPosition) {
  form.Show();
  std::vector<std::string> seen;
  // Builds a handler that logs the event, the button, the shift state and the whole-pixel position
  // as one string, such as down1/2@5,6.
  auto record = [&](const char* what) {
    return [&seen, what](int Button, int Shift, float X, float Y) {
      seen.push_back(std::string(what) + std::to_string(Button) + "/" + std::to_string(Shift) +
                     "@" + std::to_string(static_cast<int>(X)) + "," +
                     std::to_string(static_cast<int>(Y)));
    };
  };
  form.picGrid.MouseDown = record("down");
  form.picGrid.MouseMove = record("move");
  form.picGrid.MouseUp = record("up");
  testing::MouseMoveTo(form.picGrid, 0, 5, 6);  // the pointer arrives before the press
  // Drops the arrival move, so only the press, the drag and the release are compared.
  seen.clear();
  // Ctrl held gives Shift 2 on the press; the move and the release are sent without modifiers and
  // report 0.
  testing::MousePress(form.picGrid, vb::LeftButton, 5, 6, vb::CtrlMask);
  testing::MouseMoveTo(form.picGrid, vb::LeftButton, 50, 60);
  testing::MouseRelease(form.picGrid, vb::LeftButton, 50, 60);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "down1/2@5,6");
  EXPECT_EQ(seen[1], "move1/0@50,60");
  EXPECT_EQ(seen[2], "up1/0@50,60");
}

TEST_F(EventsTest, CheckBoxClickComesBeforeUpWhichSeesTheNewValue) {
  form.chkOn.Move(10, 150, 120, 24);
  form.Show();
  std::vector<std::string> seen;
  auto value = [&] { return std::to_string(form.chkOn.Value()); };
  form.chkOn.Click = [&] { seen.push_back("click" + value()); };
  form.chkOn.MouseUp = [&](int, int, float, float) { seen.push_back("mouseup" + value()); };
  form.chkOn.KeyUp = [&](int& KeyCode, int) {
    seen.push_back("keyup" + std::to_string(KeyCode) + "/" + value());
  };
  // The click ticks the box: Click and then MouseUp both see 1.
  testing::ClickControl(form.chkOn);
  // Space clears it again: Click first, then KeyUp 32 seeing 0.
  testing::PressKey(form.chkOn, 32);
  // A letter does not toggle; only KeyUp 65 arrives, and the value is still 0.
  testing::PressKey(form.chkOn, 'A');
  // Released away from the box: no change, the release is still reported.
  testing::MousePress(form.chkOn, vb::LeftButton, 5, 12);
  // x 200 lies past the box's 120-pixel width.
  testing::MouseRelease(form.chkOn, vb::LeftButton, 200, 12);
  EXPECT_EQ(seen, (std::vector<std::string>{"click1", "mouseup1", "click0", "keyup32/0",
                                            "keyup65/0", "mouseup0"}));
}

TEST_F(EventsTest, FocusMovesFromCodeAndRaisesFocusEvents) {
  form.Show();
  int got = 0, lost = 0;
  form.txtInfo[1].GotFocus = [&] { ++got; };
  form.txtInfo[1].LostFocus = [&] { ++lost; };
  form.txtInfo[1].SetFocus();
  // Runs pending events so that the focus change has taken effect before HasFocus is checked.
  testing::ProcessEvents();
  EXPECT_TRUE(form.txtInfo[1].HasFocus());
  form.txtName.SetFocus();
  testing::ProcessEvents();
  EXPECT_FALSE(form.txtInfo[1].HasFocus());
  EXPECT_EQ(got, 1);
  EXPECT_EQ(lost, 1);
}

// Value 2 shows the box greyed, unlike 0 and 1; the user only ticks and clears it.
TEST_F(EventsTest, GreyedCheckBoxShowsAsSuchAndTheUserTicksOrClearsIt) {
  form.chkOn.Move(10, 150, 120, 24);
  form.Show();
  std::vector<QImage> looks;
  // Grabs the widget's pixels at each value; the Grayed image must differ from both of the others.
  for (int value : {vb::Unchecked, vb::Checked, vb::Grayed}) {
    form.chkOn.SetValue(value);
    EXPECT_EQ(form.chkOn.Value(), value);
    looks.push_back(form.chkOn.Widget()->grab().toImage());
  }
  EXPECT_NE(looks[2], looks[0]);
  EXPECT_NE(looks[2], looks[1]);
  std::vector<int> seen;
  form.chkOn.Click = [&] { seen.push_back(form.chkOn.Value()); };
  // Starting from Grayed, a click gives 1, the next 0, Space 1 and a click 0; the user never
  // returns the box to 2.
  testing::ClickControl(form.chkOn);
  testing::ClickControl(form.chkOn);
  testing::PressKey(form.chkOn, 32);
  testing::ClickControl(form.chkOn);
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
}

struct UserEdit {
  const char* name;
  // Given the focused box holding "abc" with the caret at its end; a typed "d" before
  // the edit counts as the row's preparation.
  bool typeFirst;
  // result holds the bytes the box must contain afterwards, and the last Edited call must see
  // them.
  std::function<void(TextBox&)> edit;
  const char* result;
};

// sendEvent delivers the commit to the widget at once, with no key events.
void CommitFromInputMethod(TextBox& box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(box.Widget(), &commit);
}

void ChooseItem(TextBox& box, const char* item) {
  // Fails the test, naming the item, when ChooseFromContextMenu returns false.
  EXPECT_TRUE(testing::ChooseFromContextMenu(box, item)) << item;
}

void ChooseAll(TextBox& box, const char* item) {
  // Selects the whole text first, so that the next item acts on all of it.
  ChooseItem(box, "Select All");
  ChooseItem(box, item);
}

// Rows with typeFirst start from abcd, so Undo returns to abc and Redo to abcd. Paste,
// middle-click and drop turn each character Windows-1252 lacks into one '?', while an input-method
// commit drops such characters.
const UserEdit kUserEdits[] = {
    {"typing", false, [](TextBox& box) { testing::TypeText(box, "d"); }, "abcd"},
    {"context menu Paste over all", false,
     [](TextBox& box) {
       SetClipboardText("XY");
       ChooseAll(box, "Paste");
     },
     "XY"},
    {"context menu Cut of all", false, [](TextBox& box) { ChooseAll(box, "Cut"); }, ""},
    {"context menu Delete of all", false, [](TextBox& box) { ChooseAll(box, "Delete"); }, ""},
    {"context menu Undo", true, [](TextBox& box) { ChooseItem(box, "Undo"); }, "abc"},
    {"context menu Redo", true,
     [](TextBox& box) {
       ChooseItem(box, "Undo");
       ChooseItem(box, "Redo");
     },
     "abcd"},
    {"middle-click paste", false,
     [](TextBox& box) { testing::MiddleClickPaste(box, "XY", box.Width() - 4, 6); }, "abcXY"},
    {"drop", false, [](TextBox& box) { testing::DropText(box, "XY", box.Width() - 4, 6); },
     "abcXY"},
    {"input method", false,
     [](TextBox& box) { CommitFromInputMethod(box, QStringLiteral("\u00e9")); }, "abc\xE9"},
    // Characters that Windows-1252 lacks: what the box shows is what its text holds.
    {"context menu Paste of Cyrillic and an emoji", false,
     [](TextBox& box) {
       // Each character Windows-1252 lacks, the emoji included, becomes one '?', and a character
       // the code page has keeps its byte.
       QGuiApplication::clipboard()->setText(QStringLiteral("\u041f\u0440\u0438 \U0001F600\u20ac"));
       ChooseItem(box, "Paste");
     },
     "abc??? ?\x80"},
    {"Undo of such a paste", false,
     [](TextBox& box) {
       // Ctrl+V adds one '?', and Undo from the menu removes it, back to abc.
       QGuiApplication::clipboard()->setText(QStringLiteral("\u0416"));
       testing::PressKey(box, 'V', vb::CtrlMask);
       ChooseItem(box, "Undo");
     },
     "abc"},
    {"middle-click of them", false,
     [](TextBox& box) {
       // Two characters outside Windows-1252, the emoji among them, give two '?'.
       testing::MiddleClickPasteUnicode(box, QStringLiteral("\u0414\U0001F600"), box.Width() - 4,
                                        6);
     },
     "abc??"},
    {"drop of them", false,
     [](TextBox& box) {
       testing::DropUnicodeText(box, QStringLiteral("x\u0416y"), box.Width() - 4, 6);
     },
     "abcx?y"},
    {"input method with them", false,
     [](TextBox& box) { CommitFromInputMethod(box, QStringLiteral("\u0416\u00e9\U0001F600")); },
     "abc\xE9"},
};

// Single line and multi-line alike; the program's own texts, also one set by the Change
// handler of the user's edit, are no edits. The context menu takes no focus.
TEST_F(EventsTest, EditedComesForEveryUserEditAndNeverForSetText) {
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
  for (TextBox* box : {&form.txtName, &form.txtNotes}) {
    for (const UserEdit& row : kUserEdits) {
      SCOPED_TRACE(std::string(box->Name()) + ": " + row.name);
      std::vector<std::string> edited;
      int lost = 0;
      // Records the text at each Edited, so the last entry shows what the user's edit left behind.
      box->Edited = [&] { edited.push_back(box->Text()); };
      box->LostFocus = [&] { ++lost; };  // a context menu keeps the user in the box
      box->SetText("abc");
      box->SetFocus();
      box->SetSelStart(3);
      // The typed d is preparation: edited is cleared after it, so only the row's own edit is
      // checked.
      if (row.typeFirst) {
        testing::TypeText(*box, "d");
      }
      edited.clear();
      row.edit(*box);
      EXPECT_EQ(box->Text(), row.result);
      EXPECT_EQ(testing::TextShown(*box), ToQt(row.result));
      // Stops the row when no Edited came, since back() below needs at least one entry.
      ASSERT_FALSE(edited.empty());
      EXPECT_EQ(edited.back(), row.result);
      EXPECT_EQ(lost, 0);
      edited.clear();
      // Text set from code must add no Edited.
      box->SetText("set by the program");
      EXPECT_TRUE(edited.empty());
      // Detached before edited and lost go out of scope.
      box->Edited = nullptr;
      box->LostFocus = nullptr;
    }
  }
  std::vector<std::string> edited;
  form.txtName.Edited = [&] { edited.push_back(form.txtName.Text()); };
  // Change rewrites the text in uppercase through SetText. That must raise no second Edited, and
  // the single Edited already sees A, so it runs after Change.
  form.txtName.Change = [&] {
    std::string upper = form.txtName.Text();
    for (char& c : upper) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    form.txtName.SetText(upper);
  };
  form.txtName.SetText("");
  testing::TypeText(form.txtName, "a");
  EXPECT_EQ(edited, std::vector<std::string>{"A"});
}

// Alt presses access keys and types nothing, nor does a key whose character Windows-1252
// lacks; Ctrl+Alt is AltGr on some keyboards and types what Windows-1252 has.
TEST_F(EventsTest, KeysTypeOnlyWhatTheCodePageHasAndNothingWithAlt) {
  form.Show();
  struct Key {
    const char* name;
    QString character;
    int shift;
    const char* typed;
  };
  // typed is what the key adds after ab. A row that types nothing expects no KeyPress and no
  // Edited; one that types a byte expects one of each.
  const Key kKeys[] = {
      {"Cyrillic letter", QStringLiteral("\u0414"), 0, ""},
      {"emoji", QStringLiteral("\U0001F600"), 0, ""},
      {"Alt+a", QStringLiteral("a"), vb::AltMask, ""},
      {"Shift+Alt+A", QStringLiteral("A"), vb::AltMask | vb::ShiftMask, ""},
      {"Alt+Tab", QStringLiteral("\t"), vb::AltMask, ""},
      {"Ctrl+Alt+Tab", QStringLiteral("\t"), vb::AltMask | vb::CtrlMask, ""},
      {"Alt+Return", QStringLiteral("\r"), vb::AltMask, ""},
      {"AltGr as Ctrl+Alt", QStringLiteral("\u20ac"), vb::AltMask | vb::CtrlMask, "\x80"},
      {"umlaut", QStringLiteral("\u00e4"), 0, "\xE4"},
  };
  for (TextBox* box : {&form.txtName, &form.txtNotes}) {
    for (const Key& key : kKeys) {
      SCOPED_TRACE(std::string(box->Name()) + ": " + key.name);
      std::vector<int> pressed;
      int edits = 0;
      box->KeyPress = [&](int& KeyAscii) { pressed.push_back(KeyAscii); };
      box->Edited = [&] { ++edits; };
      box->SetText("ab");
      box->SetFocus();
      box->SetSelStart(2);
      testing::TypeCharacter(*box, key.character, key.shift);
      EXPECT_EQ(box->Text(), "ab" + std::string(key.typed));
      EXPECT_EQ(edits, *key.typed == 0 ? 0 : 1);
      EXPECT_EQ(pressed.size(), *key.typed == 0 ? 0u : 1u);
      box->KeyPress = nullptr;
      box->Edited = nullptr;
    }
  }
}

// The focused box of a window that is destroyed loses its focus on the way; its
// handler would find the form half gone.
TEST_F(EventsTest, AControlBeingDestroyedRaisesNothing) {
  // On the heap, so the form can be destroyed mid-test while one of its boxes has focus.
  auto doomed = std::make_unique<EventForm>();
  doomed->Show();
  int lost = 0;
  // An array handler covers every member, txtInfo(3) among them.
  doomed->txtInfo.LostFocus = [&lost](int) { ++lost; };
  doomed->txtInfo[3].SetFocus();
  testing::ProcessEvents();
  ASSERT_TRUE(doomed->txtInfo[3].HasFocus());
  // Destroys the form and its controls while txtInfo(3) still has focus.
  doomed.reset();
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace platform::ui
