#include "platform/shell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include "platform/files.h"
#include "tests/common/fake_opener.h"
#include "tests/common/recorded_boxes.h"

namespace {

TEST(ShellOpen, PassesTheTargetAsOneUninterpretedArgument) {
  FakeOpener opener;
  const std::string target = "mailto:a@example.com?subject=$(touch x); `id` & \"q\" * \u00FC";
  ASSERT_EQ(platform::ShellOpen(target, opener.folder().path()), 0);
  EXPECT_EQ(opener.WaitForLog(),
            "1|mailto:a@example.com?subject=$(touch x); `id` & \"q\" * \u00FC|" +
                opener.folder().path() + "|");
  EXPECT_FALSE(platform::FileExists(opener.folder().File("x")));
}

// The call gives the reason an opener cannot be started and leaves the telling to its
// caller; one that started is not waited for, and what it does then is its own to tell.
TEST(ShellOpen, GivesTheReasonAnOpenerCannotStartAndWaitsForNoneThatDid) {
  using Kind = FakeOpener::Kind;
  struct Case {
    Kind kind;
    bool folderExists;
    int error;  // 0: it starts
  };
  const Case cases[] = {{Kind::Missing, true, ENOENT},
                        {Kind::NotExecutable, true, EACCES},
                        {Kind::Recording, false, ENOENT},
                        {Kind::Failing, true, 0},
                        {Kind::Slow, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    RecordedBoxes boxes;
    FakeOpener opener(c.kind);
    const std::string folder =
        c.folderExists ? opener.folder().path() : opener.folder().File("gone");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::ShellOpen("https://example.com/\u00FC?a=1", folder), c.error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(boxes.calls.empty());
    if (c.kind == Kind::Slow) {
      EXPECT_EQ(opener.WaitForLog(), "1|https://example.com/\u00FC?a=1|" + folder + "|");
    }
  }
}

}  // namespace
