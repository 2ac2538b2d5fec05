/*
 * Checks how the help file, the support mail and the web pages are opened, and what box is shown
 * when a file is missing or the opener cannot start. The fixture points the program folder at a
 * temporary folder and sends every message box to a recorder. Tests set the global LanguageID,
 * call a link function, then compare the opener's log or the recorded boxes. TearDown puts back
 * both settings and the language, since the other tests share them.
 */
#include "project/shell_links.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/messagebox.h"
#include "tests/common/fake_opener.h"
#include "tests/common/temp_folder.h"
#include "texts/text_table.h"

namespace {

// Records each message box and answers Ok, so a test can check prompt, style, title and paths
// without any window being shown.
class FakeBoxes : public platform::MessageBoxPresenter {
 public:
  std::vector<platform::MessageBoxCall> calls;
  platform::MsgResult Show(const platform::MessageBoxCall& call) override {
    calls.push_back(call);
    return platform::MsgResult::Ok;
  }
};

// What the fake opener records for one target opened in folder.
std::string OpenedLog(const std::string& target, const std::string& folder) {
  // For example, OpenedLog("x", "/d") gives "1|x|/d|".
  return "1|" + target + "|" + folder + "|";
}

class ShellLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramFolder(program_.path());
    platform::SetMessageBoxPresenter(&boxes_);
  }
  void TearDown() override {
    platform::SetMessageBoxPresenter(nullptr);
    platform::SetProgramFolder("");
    LanguageID = 0;
  }
  // Parent folders are created first so that names under a folder, such as "Help/help_de.htm", can
  // be added; only the file's existence matters, not its text.
  void AddFile(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(program_.File(name)).parent_path());
    ASSERT_TRUE(platform::WriteFileReplacing(program_.File(name), "help"));
  }

  TempFolder program_;
  FakeBoxes boxes_;
  FakeOpener opener_;
};

// Languages 0 and 1 both give the German names. Language 3 uses its number, and its fourth
// candidate is "Help/help_3.pdf" rather than an .htm file.
TEST(HelpFileCandidates, FollowTheLanguageOrder) {
  using Names = std::array<std::string, 4>;
  const Names german{"help_de.pdf", "help_de.chm", "help_de.htm", "Help/help_de.htm"};
  EXPECT_EQ(HelpFileCandidates(0), german);
  EXPECT_EQ(HelpFileCandidates(1), german);
  EXPECT_EQ(HelpFileCandidates(2),
            (Names{"help_en.pdf", "help_en.chm", "help_en.htm", "Help/help_en.htm"}));
  EXPECT_EQ(HelpFileCandidates(3),
            (Names{"help_3.pdf", "help_3.chm", "help_3.htm", "Help/help_3.pdf"}));
}

TEST_F(ShellLinks, HelpOpensTheFirstExistingCandidate) {
  // Both files exist and the .chm file is created first, yet the .pdf is opened because it comes
  // first in the candidate order.
  AddFile("help_de.chm");
  AddFile("help_de.pdf");
  LanguageID = 0;
  ShowHelpFile();
  EXPECT_EQ(opener_.WaitForLog(), OpenedLog(program_.File("help_de.pdf"), program_.path()));
  EXPECT_TRUE(boxes_.calls.empty());
}

TEST_F(ShellLinks, HelpFindsTheFileInTheHelpFolder) {
  AddFile("Help/help_de.htm");
  LanguageID = 1;
  ShowHelpFile();
  EXPECT_EQ(opener_.WaitForLog(), OpenedLog(program_.File("Help/help_de.htm"), program_.path()));
}

TEST_F(ShellLinks, HelpNotFoundShowsTheTextFolderAndFirstName) {
  // This file is not one of language 3's candidates, so all three languages fail and each shows a
  // box.
  AddFile("Help/help_3.htm");
  struct Case {
    int language;
    std::string text;
    std::string first;
  };
  const Case cases[] = {{1, "Hilfe nicht gefunden !", "help_de.pdf"},
                        {2, "Help not found !", "help_en.pdf"},
                        {3, "Hilfe nicht gefunden / Help not found !", "help_3.pdf"}};
  for (const Case& c : cases) {
    LanguageID = c.language;
    ShowHelpFile();
  }
  ASSERT_EQ(boxes_.calls.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The prompt is the language's text, the program folder and the first candidate name,
    // separated by CRLF.
    EXPECT_EQ(boxes_.calls[i].prompt,
              cases[i].text + "\r\n" + program_.path() + "\r\n" + cases[i].first);
    EXPECT_EQ(boxes_.calls[i].style, platform::mb::Information | platform::mb::SetForeground);
    EXPECT_FALSE(boxes_.calls[i].title.has_value());
  }
}

// The box names what could not be opened as the desktop does, in the program's language.
TEST_F(ShellLinks, AnOpenerThatCannotStartIsToldInTheProgramsLanguage) {
  AddFile("help_de.pdf");
  // The Missing opener fails to start with ENOENT, and that error's text closes each prompt.
  FakeOpener missing(FakeOpener::Kind::Missing);
  struct Case {
    int language;
    void (*open)();
    std::string target;
    std::string text;
  };
  // The literal is split after \xF6 so that the following "f" is not read as another hex digit of
  // the escape.
  const Case cases[] = {{1, ShowHelpFile, program_.File("help_de.pdf"),
                         " kann nicht ge\xF6"
                         "ffnet werden:\r\nxdg-open konnte nicht gestartet werden"},
                        {2, OpenDeveloperWebPage, kDeveloperWebAddress,
                         " cannot be opened:\r\nxdg-open could not be started"}};
  for (const Case& c : cases) {
    LanguageID = c.language;
    c.open();
  }
  ASSERT_EQ(boxes_.calls.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(boxes_.calls[i].prompt,
              cases[i].target + cases[i].text + " (No such file or directory).");
    EXPECT_EQ(boxes_.calls[i].style, platform::mb::Critical | platform::mb::SetForeground);
    EXPECT_EQ(boxes_.calls[i].paths, std::vector<std::string>{cases[i].target});
  }
}

TEST_F(ShellLinks, MailCarriesVersionAndLanguageInTheSubject) {
  // Language 4 appears as "Language4" in the subject, and the mail is opened in the current
  // working folder.
  LanguageID = 4;
  SendSupportMail();
  EXPECT_EQ(opener_.WaitForLog(),
            OpenedLog("mailto:support@example.com?subject=VELDRAN Pelvaron (Tramelon) Version "
                      "1.4.155 Language4&body=Hello , ...",
                      std::filesystem::current_path().string()));
}

TEST_F(ShellLinks, MakerPageComesFromTheTextTable) {
  // The entry is cleared at the end so that later tests see it empty; the page is opened with "/"
  // as its folder.
  LangText[650] = "https://maker.example.com/de/";
  OpenMakerWebPage();
  EXPECT_EQ(opener_.WaitForLog(), OpenedLog("https://maker.example.com/de/", "/"));
  LangText[650].clear();
}

}  // namespace
