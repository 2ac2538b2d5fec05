/*
 * Drives the wizard window's help button, mail and web labels and language flag through the
 * WizardTest fixture, then checks what reached a FakeOpener, the recorded message boxes and the
 * stored settings. Each click runs while a FakeOpener is in scope. Its WaitForLog returns the line
 * the opener recorded, and OpenedLog builds the expected line. Boxes and popup menus are never
 * shown: answers are queued on ui beforehand and consumed in the order the boxes appear. The
 * fixture records each box, so tests clear the records between phases.
 */
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/settings.h"
#include "project/program_state.h"
#include "tests/common/fake_opener.h"
#include "tests/mainwindow/wizard_fixture.h"
#include "texts/text_table.h"

namespace {

using platform::MsgResult;
namespace mb = platform::mb;
namespace testing = platform::ui::testing;

// What the fake opener records for one target opened in folder.
std::string OpenedLog(const std::string& target, const std::string& folder) {
  // The line is a leading 1, the target and the working folder, each ended by a bar; target "a" in
  // folder "/p" gives "1|a|/p|".
  return "1|" + target + "|" + folder + "|";
}

// Creates any missing subfolders named in name first, so "Help/help_en.htm" lands in a new Help
// folder.
void AddFile(const std::string& folder, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(platform::WriteFileReplacing(path.string(), "<html></html>"));
}

class LinksTest : public WizardTest {};

// Each row sets a language and the files present in the program folder, and names the one the help
// button must open. For language 0, help_de.pdf wins over help_de.chm and the Help page. Language
// 1 takes Help/help_de.htm even with help_en.pdf present. Language 3 takes help_3.chm, then
// Help/help_3.pdf, and with neither the box names help_3.pdf.
TEST_F(LinksTest, HelpOpensTheFirstFileOfTheLanguage) {
  frmWizard& w = Start();
  struct Case {
    int language;
    std::vector<std::string> present;
    std::string opened;  // "" = none: the not-found box
  };
  const Case cases[] = {
      {0, {"help_de.chm", "help_de.pdf", "Help/help_de.htm"}, "help_de.pdf"},
      {1, {"Help/help_de.htm", "help_en.pdf"}, "Help/help_de.htm"},
      {2, {"Help/help_en.htm", "help_en.htm", "help_de.pdf"}, "help_en.htm"},
      {2, {"Help/help_en.htm"}, "Help/help_en.htm"},
      {3, {"help_3.chm", "Help/help_3.pdf"}, "help_3.chm"},
      {3, {"Help/help_3.pdf"}, "Help/help_3.pdf"},
      {3, {"Help/help_3.htm", "help_de.pdf", "help_en.pdf"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SCOPED_TRACE(c.opened);
    // A folder name a shell would take apart must reach the opener whole.
    TempFolder root;
    // The not-found rows also check that no file x appeared in the temp root, which would mean
    // part of the name had run as a command.
    const std::string folder = root.File("it's $(touch x) & \"co\"; `y`");
    for (const std::string& name : c.present) {
      AddFile(folder, name);
    }
    platform::SetProgramFolder(folder);
    // The handler reads LanguageID when clicked, so each row can change it without restarting the
    // window.
    LanguageID = static_cast<std::int16_t>(c.language);
    // Cleared so the box count below holds only this row's boxes.
    ui.ClearRecords();
    FakeOpener opener;
    testing::ClickControl(w.CmdHelp);
    if (c.opened.empty()) {
      ASSERT_EQ(ui.MessageBoxes().size(), 1u);
      EXPECT_EQ(ui.MessageBoxes()[0].text,
                "Hilfe nicht gefunden / Help not found !\r\n" + folder + "\r\nhelp_3.pdf");
      EXPECT_EQ(ui.MessageBoxes()[0].icon, mb::Information);
      EXPECT_FALSE(std::filesystem::exists(root.File("x")));
    } else {
      // The target is the folder and the relative name joined by a slash, and the opener runs in
      // the program folder itself.
      EXPECT_EQ(opener.WaitForLog(), OpenedLog(folder + "/" + c.opened, folder));
      EXPECT_TRUE(ui.MessageBoxes().empty());
    }
  }
}

// Uses the real program folder, so this fails if the German or English help page is missing there;
// languages 1 and 2 pick help_de and help_en.
TEST_F(LinksTest, HelpPagesShipForGermanAndEnglish) {
  platform::SetProgramFolder(PELVARON_PROGRAM_FOLDER);
  frmWizard& w = Start();
  for (int language : {1, 2}) {
    LanguageID = static_cast<std::int16_t>(language);
    FakeOpener opener;
    w.CmdHelp_Click();
    const std::string page = language == 1 ? "Help/help_de.htm" : "Help/help_en.htm";
    EXPECT_EQ(opener.WaitForLog(), OpenedLog(std::string(PELVARON_PROGRAM_FOLDER) + "/" + page,
                                             PELVARON_PROGRAM_FOLDER));
  }
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

// Language 4 appears as "Language4" in the subject, and this opener runs in the process's current
// folder rather than the program folder.
TEST_F(LinksTest, MailLinkCarriesVersionAndLanguageAsOneArgument) {
  frmWizard& w = Start();
  LanguageID = 4;
  FakeOpener opener;
  testing::ClickControl(w.lblEmail);
  // The title's brackets and blanks are passed on as they stand.
  EXPECT_EQ(opener.WaitForLog(),
            OpenedLog("mailto:support@example.com?subject=VELDRAN Pelvaron (Tramelon) Version "
                      "1.4.155 Language4&body=Hello , ...",
                      std::filesystem::current_path().string()));
}

TEST_F(LinksTest, WebLinksOpenTheirAddressesUnchanged) {
  frmWizard& w = Start();
  {
    // Text entry 650 is the address lblWeb opens; it is replaced with one full of shell characters
    // to show it arrives as one unchanged argument. Both web links run in "/".
    LangText[650] = "https://maker.example.com/?a=1&b='$(id)'|x";
    FakeOpener opener;
    testing::ClickControl(w.lblWeb);
    EXPECT_EQ(opener.WaitForLog(), OpenedLog("https://maker.example.com/?a=1&b='$(id)'|x", "/"));
  }
  {
    FakeOpener opener;
    testing::ClickControl(w.lblWebQm);
    EXPECT_EQ(opener.WaitForLog(), OpenedLog("https://dev.example.com/", "/"));
  }
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

// "?" and each link tell an opener that cannot be started, naming what it was to open;
// one that starts and then fails is the desktop's to tell. The program runs on.
TEST_F(LinksTest, AnOpenerThatCannotStartIsToldOneThatFailsIsNot) {
  frmWizard& w = Start();
  AddFile(program.path(), "Help/help_en.htm");
  LanguageID = 2;
  // Clicks in the same order as the four expected targets below.
  const auto clickAll = [&w] {
    for (ui::Control* link :
         std::initializer_list<ui::Control*>{&w.CmdHelp, &w.lblEmail, &w.lblWeb, &w.lblWebQm}) {
      testing::ClickControl(*link);
    }
  };
  {
    FakeOpener missing(FakeOpener::Kind::Missing);
    clickAll();
  }
  // The box's wording is the shell call's own; here each handler's target is named.
  const std::string targets[] = {program.path() + "/Help/help_en.htm", "mailto:", LangText[650],
                                 "https://dev.example.com/"};
  ASSERT_EQ(ui.MessageBoxes().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // rfind at position 0 checks that the text starts with the target; the mail box names only
    // "mailto:", not the whole address.
    EXPECT_EQ(ui.MessageBoxes()[i].text.rfind(targets[i], 0), 0u) << ui.MessageBoxes()[i].text;
  }
  ui.ClearRecords();
  {
    FakeOpener failing(FakeOpener::Kind::Failing);
    clickAll();
  }
  EXPECT_TRUE(ui.MessageBoxes().empty());
  // The window is still loaded after both rounds, so neither kind of failure ends the program.
  EXPECT_TRUE(w.IsLoaded());
}

// A popup answer of -1 closes the menu without a choice, so no box appears and no ID is written;
// "none" is only the default returned for a missing key.
TEST_F(LinksTest, FlagOpensTheLanguageMenu) {
  WriteLanguageFile(kTwoLanguageFile);
  frmWizard& w = Start();
  ui.QueuePopupMenuAnswer(-1);
  testing::ClickControl(w.imgFlag);
  ASSERT_EQ(ui.PopupMenus().size(), 1u);
  EXPECT_EQ(ui.PopupMenus()[0], "mnuLanguage");
  EXPECT_TRUE(ui.MessageBoxes().empty());
  EXPECT_EQ(platform::GetSetting("Appname", "Language", "ID", "none"), "none");
}

// Menu answer 2 picks the third entry and stores ID 3. The handler then shows the Ok note and the
// quit question, answered No. The recent-file list is stored as well, even though the program goes
// on.
TEST_F(LinksTest, ChoosingALanguageStoresItAndAsksToEnd) {
  WriteLanguageFile(kTwoLanguageFile);
  RecentFiles.fill("");
  frmWizard& w = Start();
  ASSERT_EQ(w.cmdNew.Caption(), "New");
  RecentFiles[0] = "/data/a.vrx";
  ui.QueuePopupMenuAnswer(2);
  ui.QueueMessageBoxAnswer(MsgResult::Ok);
  ui.QueueMessageBoxAnswer(MsgResult::No);
  testing::ClickControl(w.imgFlag);

  ASSERT_EQ(ui.MessageBoxes().size(), 2u);
  EXPECT_EQ(ui.MessageBoxes()[0].title, "Spache/Language");
  EXPECT_EQ(
      ui.MessageBoxes()[0].text,
      platform::Utf8ToCp1252("Anwendung beenden zum übernehmen/close Application to refresh !"));
  EXPECT_EQ(ui.MessageBoxes()[0].icon, mb::Information);
  EXPECT_EQ(ui.MessageBoxes()[1].text, "Do you really want to quit?");
  EXPECT_EQ(platform::GetSetting("Appname", "Language", "ID", ""), "3");
  EXPECT_EQ(platform::GetSetting(AppTitle, "RecentFileList", "0", ""), "/data/a.vrx");
  // No: the window stays, in the old language.
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_FALSE(ui.ProgramEnded());
  // Language and captions stay as they were, so a new choice only takes effect at the next start.
  EXPECT_EQ(LanguageID, 2);
  EXPECT_EQ(w.cmdNew.Caption(), "New");

  // Yes ends the program with the latest choice stored.
  ui.ClearRecords();
  ui.QueueMessageBoxAnswer(MsgResult::Ok);
  ui.QueueMessageBoxAnswer(MsgResult::Yes);
  // Index 4 stores ID 5, one more than the index, as with 2 and 3 above; Yes then unloads the
  // window.
  w.mnuLanguageList_Click(4);
  EXPECT_EQ(platform::GetSetting("Appname", "Language", "ID", ""), "5");
  EXPECT_FALSE(w.IsLoaded());
}

}  // namespace
