/*
 * Keeps the RecentFiles list with the newest entry first and mirrors it into a registered menu.
 * Menu() holds the single pointer that SetRecentFileMenu sets; until then RefreshRecentFileMenu
 * does nothing, and AddToRecentFiles calls it after every change. Paths that PathFitsText rejects
 * are never listed; a message about them shows only while UnlistedPathTold is false.
 */
#include "project/recent_files.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/messagebox.h"
#include "project/paths.h"
#include "project/program_state.h"
#include "texts/text_table.h"

namespace {

// The longest menu caption; ShortenPath cuts longer paths.
constexpr int kMenuPathLength = 50;
constexpr TextKey kUnlistedPathText = 619;

// A function-local static, so the pointer is null until SetRecentFileMenu runs.
RecentFileMenu*& Menu() {
  static RecentFileMenu* menu = nullptr;
  return menu;
}

}  // namespace

void SetRecentFileMenu(RecentFileMenu* menu) {
  Menu() = menu;
}

void AddToRecentFiles(const std::string& sFile) {
  // An entry already listed is blanked, and the blanks move to the end with the others kept in
  // order, so the shift below drops that blank instead of the oldest entry: [A,B,C,D] plus C gives
  // [C,A,B,D].
  const auto match = std::find(RecentFiles.begin(), RecentFiles.end(), sFile);
  if (match != RecentFiles.end()) {
    match->clear();
    std::stable_partition(RecentFiles.begin(), RecentFiles.end(),
                          [](const std::string& entry) { return !entry.empty(); });
  }
  // The last entry falls off, and slot 0 is then overwritten.
  std::shift_right(RecentFiles.begin(), RecentFiles.end(), 1);
  RecentFiles[0] = sFile;
  RefreshRecentFileMenu();
}

void AddPathToRecentFiles(const std::string& path) {
  if (platform::PathFitsText(path)) {
    AddToRecentFiles(platform::PathToText(path));
    return;
  }
  if (!UnlistedPathTold) {
    UnlistedPathTold = true;
    platform::MsgBox(LangText[kUnlistedPathText] + "\r\n" + platform::PathToText(path),
                     platform::mb::Exclamation | platform::mb::SetForeground, AppTitle, {path});
  }
}

std::string ShortenPath(const std::string& sPath, int MaxLen) {
  // A negative MaxLen counts as 0.
  if (sPath.size() <= static_cast<std::size_t>(std::max(MaxLen, 0))) {
    return sPath;
  }
  // Six characters are reserved for the three head characters and "...".
  const std::size_t tailLength = static_cast<std::size_t>(std::max(MaxLen - 6, 0));
  const std::string head = sPath.substr(0, 3) + "...";
  const std::size_t searchFrom = sPath.size() - std::min(tailLength, sPath.size());
  // The search starts at position Len - n counted from 1, one before the tail proper.
  const std::size_t slash = sPath.find('/', searchFrom == 0 ? 0 : searchFrom - 1);
  // Cutting at a slash keeps whole names: "/home/user/projects/file.cfg" with MaxLen 20 searches
  // from index 13, finds the slash at 19 and gives "/ho.../file.cfg".
  if (slash != std::string::npos) {
    return head + sPath.substr(slash);
  }
  return head + sPath.substr(searchFrom);
}

void RefreshRecentFileMenu() {
  RecentFileMenu* menu = Menu();
  if (menu == nullptr) {
    return;
  }
  // First every item except item 0 is hidden and every caption is cleared, so an entry gone since
  // the last refresh leaves no stale item; item 0 stays visible even when it is empty.
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (i != 0) {
      menu->SetItemVisible(i, false);
    }
    menu->SetItemCaption(i, "");
  }
  for (int i = 0; i < kRecentFileCount; ++i) {
    const std::string& entry = RecentFiles[static_cast<std::size_t>(i)];
    // Only entries whose file still exists are shown, each at its own slot index, so hidden gaps
    // can lie between shown items.
    if (!entry.empty() && FileExists(platform::TextToPath(entry))) {
      menu->SetItemVisible(i, true);
      menu->SetItemCaption(i, ShortenPath(entry, kMenuPathLength));
    }
  }
}
