// Every Tab stop of every window, in each of its states, as the user meets it with Tab:
// a control that is shown, enabled, has a use on the keyboard and shows that it has the
// focus. A picture area is a stop only where it handles keys (the matrix grids).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/mainwindow/wizard_fixture.h"
#include "tests/windows/walked_windows.h"

namespace {

namespace ui = platform::ui;

// The control that holds the widget: the widget itself or an inner widget of it.
ui::Control* OwnerOf(ui::Form& form, const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    for (ui::Control* control : form.Controls()) {
      if (control->Widget() == widget) {
        return control;
      }
    }
  }
  return nullptr;
}

class TabWalk : public WizardTest, public ::testing::WithParamInterface<WalkedWindow> {
 protected:
  TabWalk() { platform::SetProgramFolder(PELVARON_PROGRAM_FOLDER); }

  struct Stop {
    ui::Control* control;
    bool showsFocus;  // it looks other with the focus than once Tab has moved on
  };

  // Tab until the focus comes back to a stop already met; the stops in their order.
  static std::vector<Stop> Stops(ui::Form& form) {
    std::vector<Stop> stops;
    std::set<const QWidget*> met;
    QImage focused;
    for (std::size_t tab = 0; tab <= form.Controls().size(); ++tab) {
      QTest::keyClick(form.Window()->windowHandle(), Qt::Key_Tab);
      if (!stops.empty() && stops.back().control != nullptr) {
        stops.back().showsFocus = stops.back().control->Widget()->grab().toImage() != focused;
      }
      const QWidget* focus = form.Window()->focusWidget();
      if (focus == nullptr || !met.insert(focus).second) {
        break;
      }
      stops.push_back({OwnerOf(form, focus), false});
      if (stops.back().control != nullptr) {
        focused = stops.back().control->Widget()->grab().toImage();
      }
    }
    return stops;
  }
};

TEST_P(TabWalk, EveryStopIsShownEnabledOfUseOnTheKeyboardAndShowsTheFocus) {
  const WalkedWindow& walked = GetParam();
  std::unique_ptr<ui::Form> form = walked.open(ui);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
  const std::vector<std::function<void(ui::Form&)>> states = StatesOf(walked);
  for (std::size_t s = 0; s < states.size(); ++s) {
    SCOPED_TRACE("state " + std::to_string(s));
    states[s](*form);
    // A state's message box or modal window may leave it inactive, which shows no focus.
    form->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    const std::vector<Stop> stops = Stops(*form);
    EXPECT_FALSE(stops.empty());
    for (const Stop& stop : stops) {
      ASSERT_NE(stop.control, nullptr) << "the focus is on a control";
      const std::string name = stop.control->Name();
      EXPECT_TRUE(stop.control->Widget()->isVisible() && stop.control->Widget()->isEnabled())
          << name;
      if (dynamic_cast<ui::PictureBox*>(stop.control) != nullptr) {
        EXPECT_TRUE(stop.control->KeyDown) << name << " is a picture area without keys";
      }
      EXPECT_TRUE(stop.showsFocus) << name << " shows no focus";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, TabWalk, ::testing::ValuesIn(WalkedWindows()),
                         [](const ::testing::TestParamInfo<WalkedWindow>& info) {
                           return info.param.name;
                         });

}  // namespace
