#pragma once

#include <string>

namespace platform {

// The desktop's default handler for documents, web addresses and mailto: links.
inline constexpr const char* kShellOpener = "xdg-open";

// Hands a document, web address or mailto: link to kShellOpener, started directly
// without a shell so that no character of target is interpreted. Both are passed on as
// they stand: a path in the file system's bytes, an address in UTF-8. workingFolder may
// be empty. The handler runs detached, and the call returns once it has started: 0, or
// the errno why it could not be started (no opener, a working folder that cannot be
// entered). What the caller tells of a failure is its own.
int ShellOpen(const std::string& target, const std::string& workingFolder);

}  // namespace platform
