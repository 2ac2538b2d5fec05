#pragma once

#include <string>

#include "tests/common/temp_folder.h"

// A stand-in xdg-open, first on PATH while it lives, that records its arguments and
// working folder as "count|arg1|...|folder|". Other kinds stand for an opener that
// cannot be started (none on PATH, or one that is not executable), one that fails once
// started, and one that records only after two seconds.
class FakeOpener {
 public:
  enum class Kind { Recording, Missing, NotExecutable, Failing, Slow };
  explicit FakeOpener(Kind kind = Kind::Recording);
  ~FakeOpener();
  FakeOpener(const FakeOpener&) = delete;
  FakeOpener& operator=(const FakeOpener&) = delete;

  // The record of the call, once the opener has run (a few seconds at most); "" when
  // it was not started.
  std::string WaitForLog() const;
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::string oldPath_;
};
