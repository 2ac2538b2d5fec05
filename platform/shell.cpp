#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

void Report(int pipe, int error) {
  [[maybe_unused]] const ssize_t written = write(pipe, &error, sizeof error);
}

}  // namespace

// The opener runs in a grandchild, so that nothing is left for the program to reap; the
// call waits only until it has started: a failed chdir or exec sends its errno through
// the pipe, which a successful exec closes.
int ShellOpen(const std::string& target, const std::string& workingFolder) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    return errno;
  }
  const char* argv[] = {kShellOpener, target.c_str(), nullptr};
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild != 0) {
      if (grandchild < 0) {
        Report(report[1], errno);
      }
      _exit(0);
    }
    if (workingFolder.empty() || chdir(workingFolder.c_str()) == 0) {
      execvp(kShellOpener, const_cast<char* const*>(argv));
    }
    Report(report[1], errno);
    _exit(127);
  }
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  return got == sizeof error ? error : 0;
}

}  // namespace platform
