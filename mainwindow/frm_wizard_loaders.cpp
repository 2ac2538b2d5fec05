/*
 * Reads project files into the wizard's records and reports each outcome in message boxes.
 * LoadProjectFile replaces the whole project, while LoadDescriptionsFromFile reads into local
 * copies and takes over only the header description and the entry names. ShowRefusedFile and
 * ShowLoadedMessages share the reporting, and IsAutosaveFileExists turns a module's time stamp
 * into a file path inside the autosave folder.
 */
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "mainwindow/frm_wizard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/trim_blanks.h"
#include "project/paths.h"
#include "project/project_file.h"
#include "project/records.h"
#include "texts/text_table.h"

namespace mb = platform::mb;

namespace {

// The time stamp of a module to which no project has been transferred.
constexpr const char* kFactoryStamp = "20060000000000";
// Equals the length of kFactoryStamp.
constexpr std::size_t kStampDigits = 14;

// The module's answer names the file: anything but a stamp's digits could lead out of
// the autosave folder.
bool IsStampText(const std::string& text) {
  // Example: fourteen digits such as 12345678901234 pass; thirteen digits, or any text holding a
  // slash or dot, fail.
  return text.size() == kStampDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void frmWizard::ShowLoadedProject() {
  IsLoading = true;
  RefreshListPages();
  FrameParameter.SetVisible(true);
  FrameList.SetVisible(true);
  FrameParameter.Refresh();
  FrameList.Refresh();
  SideADataOk = true;
  SideBDataOk = true;
  IsLoading = false;
}

void frmWizard::ShowRefusedFile(ProjectFileRead Result, TextKey WrongFileKey,
                                const std::string& Path) {
  // Taken first, since building the text and showing the box could change errno.
  const int error = errno;
  // Only an unreadable file reports the system error under key 607; any other refusal shows the
  // caller's key.
  if (Result == ProjectFileRead::Unreadable) {
    ShowFileError(607, Path, error);
  } else {
    platform::MsgBox(LangText[WrongFileKey], mb::Critical | mb::SetForeground, AppTitle);
  }
}

void frmWizard::ShowFileError(TextKey Key, const std::string& Path, int Error, int Icon) {
  platform::MsgBox(
      LangText[Key] + "\r\n" + platform::PathToText(Path) + "\r\n" + platform::ErrorText(Error),
      Icon | mb::SetForeground, AppTitle, {Path});
}

void frmWizard::ShowLoadedMessages(TextKey LoadedKey, TextKey DescriptionKey,
                                   const std::string& Path) {
  platform::MsgBox(LangText[LoadedKey] + "\r\n" + platform::PathToText(Path),
                   mb::Information | mb::SetForeground, std::nullopt, {Path});
  const std::string description = ProjHeader.FileInfo.Read();
  if (!description.empty()) {
    platform::MsgBox(description, mb::Information | mb::SetForeground, LangText[DescriptionKey]);
  }
}

bool frmWizard::LoadProjectFile(std::string sFile) {
  // A blank name returns before the pointer, the recent list or the records are touched.
  if (TrimBlanks(sFile).empty()) {
    return false;
  }
  SetMousePointer(ui::MousePointer::Hourglass);
  // Listed before reading, so a refused file also enters the recent list.
  AddPathToRecentFiles(sFile);
  const ProjectFileRead read = ReadProjectFile(sFile);
  if (read != ProjectFileRead::Loaded) {
    ShowRefusedFile(read, 614, sFile);
    SetMousePointer(ui::MousePointer::Default);
    return false;
  }
  ShowLoadedProject();
  ShowLoadedMessages(615, 616, sFile);
  SetMousePointer(ui::MousePointer::Default);
  return true;
}

// A copy that is refused leaves the records as they were.
bool frmWizard::LoadDescriptionsFromFile(std::string sFile) {
  if (TrimBlanks(sFile).empty()) {
    return false;
  }
  ProjectHeader header;
  CommandRecordList records;
  const ProjectFileRead read = ReadProjectFile(sFile, header, records);
  if (read != ProjectFileRead::Loaded) {
    ShowRefusedFile(read, 614, sFile);
    return false;
  }
  ProjHeader.FileInfo.Set(header.FileInfo.Read());
  // Only the five name fields are copied; commands, lengths, links and filter matrices stay as
  // they were.
  for (std::size_t i = 0; i < CmdRecords.size(); ++i) {
    CommandRecord& target = CmdRecords[i];
    const CommandRecord& source = records[i];
    target.RxCom1Info = source.RxCom1Info;
    target.TxCom1BackInfo = source.TxCom1BackInfo;
    target.TxCom1Info = source.TxCom1Info;
    target.TxCom2Info = source.TxCom2Info;
    target.RxCom2Info = source.RxCom2Info;
  }
  return true;
}

std::string frmWizard::IsAutosaveFileExists(std::string sDate) {
  // The factory stamp and any text that is no stamp both give an empty string, which callers read
  // as no file.
  if (sDate == kFactoryStamp || !IsStampText(sDate)) {
    return "";
  }
  // Gives ProgramFolder/Autosave/<stamp>.vrx, or an empty string when no such file exists.
  const std::string path =
      PathJoin(PathJoin(platform::ProgramFolder(), "Autosave/"), sDate + ".vrx");
  return FileExists(path) ? path : "";
}
