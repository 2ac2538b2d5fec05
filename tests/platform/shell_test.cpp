#include "platform/shell.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/files.h"
#include "tests/common/fake_opener.h"
#include "tests/common/recorded_boxes.h"

namespace {

TEST(ShellOpen, PassesTheTargetAsOneUninterpretedArgument) {
  FakeOpener opener;
  const std::string target = "mailto:a@example.com?subject=$(touch x); `id` & \"q\" * \u00FC";
  ASSERT_TRUE(platform::ShellOpen(target, opener.folder().path()));
  EXPECT_EQ(opener.WaitForLog(),
            "1|mailto:a@example.com?subject=$(touch x); `id` & \"q\" * \u00FC|" +
                opener.folder().path() + "|");
  EXPECT_FALSE(platform::FileExists(opener.folder().File("x")));
}

// An opener that cannot be started is told with the target and the reason; one that
// started is not waited for, and what it does then is its own to tell.
TEST(ShellOpen, TellsAnOpenerThatCannotStartAndWaitsForNoneThatDid) {
  using Kind = FakeOpener::Kind;
  struct Case {
    Kind kind;
    bool folderExists;
    const char* reason;  // nullptr: it starts
  };
  const Case cases[] = {{Kind::Missing, true, "No such file or directory"},
                        {Kind::NotExecutable, true, "Permission denied"},
                        {Kind::Recording, false, "No such file or directory"},
                        {Kind::Failing, true, nullptr},
                        {Kind::Slow, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    RecordedBoxes boxes;
    FakeOpener opener(c.kind);
    const std::string folder =
        c.folderExists ? opener.folder().path() : opener.folder().File("gone");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::ShellOpen("https://example.com/\u00FC?a=1", folder), c.reason == nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    if (c.reason == nullptr) {
      EXPECT_TRUE(boxes.calls.empty());
      if (c.kind == Kind::Slow) {
        EXPECT_EQ(opener.WaitForLog(), "1|https://example.com/\u00FC?a=1|" + folder + "|");
      }
      continue;
    }
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].prompt,
              "https://example.com/\xFC?a=1 cannot be opened:\r\nxdg-open could not be started (" +
                  std::string(c.reason) + ").");
    EXPECT_EQ(boxes.calls[0].style, platform::mb::Critical | platform::mb::SetForeground);
    EXPECT_FALSE(boxes.calls[0].title.has_value());
    EXPECT_EQ(boxes.calls[0].paths, std::vector<std::string>{"https://example.com/\u00FC?a=1"});
  }
}

}  // namespace
