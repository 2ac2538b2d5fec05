#include "platform/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/messagebox.h"

namespace platform {
namespace {

constexpr const char* kOpener = "xdg-open";

void Report(int pipe, int error) {
  [[maybe_unused]] const ssize_t written = write(pipe, &error, sizeof error);
}

// Starts the opener in a grandchild, so that nothing is left for the program to reap,
// and waits only until it has started: a failed chdir or exec sends its errno through
// the pipe, which a successful exec closes. 0 once the opener runs, else the errno.
int StartOpener(const std::string& target, const std::string& workingFolder) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    return errno;
  }
  const char* argv[] = {kOpener, target.c_str(), nullptr};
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
      execvp(kOpener, const_cast<char* const*>(argv));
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

}  // namespace

bool ShellOpen(const std::string& target, const std::string& workingFolder) {
  const int error = StartOpener(target, workingFolder);
  if (error == 0) {
    return true;
  }
  MsgBox(PathToText(target) + " cannot be opened:\r\n" + kOpener + " could not be started (" +
             ErrorText(error) + ").",
         mb::Critical | mb::SetForeground, std::nullopt, {target});
  return false;
}

}  // namespace platform
