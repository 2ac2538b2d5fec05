/*
 * Builds a fake xdg-open in a temporary folder and puts that folder on PATH for the object's
 * lifetime; the destructor restores the old PATH. The recording script writes to a temporary log
 * and then renames it, so WaitForLog finds either no log or a complete one.
 */
#include "tests/common/fake_opener.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/files.h"

FakeOpener::FakeOpener(Kind kind) : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
  // printf repeats its format for each argument, so the count, every argument and the working
  // folder each get a trailing bar.
  const std::string record = "printf '%s|' \"$#\" \"$@\" \"$(pwd)\" > " + folder_.File("log.tmp") +
                             "\nmv " + folder_.File("log.tmp") + " " + folder_.File("log") + "\n";
  const std::string opener = folder_.File("xdg-open");
  if (kind == Kind::Failing) {
    // A link to /bin/false starts, exits with failure and writes no log.
    std::filesystem::create_symlink("/bin/false", opener);
  } else if (kind != Kind::Missing) {
    platform::WriteFileReplacing(
        opener, std::string("#!/bin/sh\n") + (kind == Kind::Slow ? "sleep 2\n" : "") + record);
    // Mode 0644 leaves the script on PATH but not runnable.
    chmod(opener.c_str(), kind == Kind::NotExecutable ? 0644 : 0755);
  }
  // Only this folder where no opener may be found elsewhere.
  const bool alone = kind == Kind::Missing || kind == Kind::NotExecutable;
  // For Missing and NotExecutable, PATH holds only this folder, so no real xdg-open elsewhere can
  // be found.
  setenv("PATH", (alone ? folder_.path() : folder_.path() + ":" + oldPath_).c_str(), 1);
}

FakeOpener::~FakeOpener() {
  setenv("PATH", oldPath_.c_str(), 1);
}

std::string FakeOpener::WaitForLog() const {
  std::string log;
  // Polls every 10 ms, 500 times at most (about five seconds), and stops at the first successful
  // read of up to 1 MiB.
  for (int i = 0; i < 500 && !platform::ReadFileBytes(folder_.File("log"), log, 1 << 20); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return log;
}
