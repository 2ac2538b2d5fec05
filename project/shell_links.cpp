/*
 * Opens help files, web pages and a support mail through the desktop's opener. Each public call
 * chooses its target from LanguageID and the text table, and each one ends in OpenTarget, which
 * calls platform::ShellOpen and shows OpenerFailedText when the call returns nonzero. Addresses
 * first pass through OpenAddress, which converts them from Windows-1252 to UTF-8; file paths reach
 * OpenTarget unchanged. IDs 0 and 1 count as German and 2 as English; any other ID gets mixed or
 * numbered texts.
 */
#include "project/shell_links.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "project/paths.h"
#include "project/version.h"
#include "texts/text_table.h"

namespace {

constexpr TextKey kMakerWebAddressText = 650;
// The working folder passed along with web addresses.
const std::string kWebWorkingFolder = "/";

bool IsGerman(int languageId) {
  return languageId == 0 || languageId == 1;
}

std::string HelpNotFoundText(int languageId) {
  if (IsGerman(languageId)) {
    return "Hilfe nicht gefunden !";
  }
  // ID 2 gets English; any other ID gets both languages on one line.
  return languageId == 2 ? "Help not found !" : "Hilfe nicht gefunden / Help not found !";
}

std::string MailLanguageSuffix(int languageId) {
  if (IsGerman(languageId)) {
    return " DE";
  }
  // Other IDs name themselves in the subject: ID 7 gives " Language7".
  return languageId == 2 ? " EN" : " Language" + std::to_string(languageId);
}

// The text table has no text for an opener that cannot be started.
std::string OpenerFailedText(const std::string& shownTarget, const std::string& reason) {
  const std::string opener = platform::kShellOpener;
  if (IsGerman(LanguageID)) {
    // The German literal is written in UTF-8 and converted to Windows-1252 to match the program's
    // other texts.
    return shownTarget + platform::Utf8ToCp1252(" kann nicht geöffnet werden:\r\n") + opener +
           " konnte nicht gestartet werden (" + reason + ").";
  }
  return shownTarget + " cannot be opened:\r\n" + opener + " could not be started (" + reason +
         ").";
}

// target is a path in the file system's bytes or an address in UTF-8; the box names it
// as the desktop does.
void OpenTarget(const std::string& target, const std::string& workingFolder) {
  const int error = platform::ShellOpen(target, workingFolder);
  // Only a nonzero return counts as a failed start; what the opened program does afterwards is not
  // seen here.
  if (error != 0) {
    platform::MsgBox(OpenerFailedText(platform::PathToText(target), platform::ErrorText(error)),
                     platform::mb::Critical | platform::mb::SetForeground, std::nullopt, {target});
  }
}

// Addresses are the program's text; the handler takes UTF-8.
void OpenAddress(const std::string& address, const std::string& workingFolder) {
  // This is the only conversion step, so OpenTarget gets UTF-8 for addresses and file-system bytes
  // for paths.
  OpenTarget(platform::Cp1252ToUtf8(address), workingFolder);
}

}  // namespace

std::array<std::string, 4> HelpFileCandidates(int languageId) {
  // IDs 0, 1 and 2 share one pattern, with base "help_de" or "help_en"; the array order is the
  // order ShowHelpFile searches, pdf first.
  if (IsGerman(languageId) || languageId == 2) {
    const std::string base = IsGerman(languageId) ? "help_de" : "help_en";
    return {base + ".pdf", base + ".chm", base + ".htm", "Help/" + base + ".htm"};
  }
  // Other languages look for a pdf, not an htm, in the Help folder.
  const std::string base = "help_" + std::to_string(languageId);
  // ID 3, for example, gives help_3.pdf, help_3.chm, help_3.htm and Help/help_3.pdf.
  return {base + ".pdf", base + ".chm", base + ".htm", "Help/" + base + ".pdf"};
}

void ShowHelpFile() {
  const std::string folder = platform::ProgramFolder();
  const auto candidates = HelpFileCandidates(LanguageID);
  // The first candidate present in the program folder is opened with that folder as the working
  // folder; the others are not tried, even if opening fails.
  for (const std::string& name : candidates) {
    const std::string path = PathJoin(folder, name);
    if (FileExists(path)) {
      OpenTarget(path, folder);
      return;
    }
  }
  // When no candidate exists, the box names the folder and only the first candidate.
  platform::MsgBox(
      HelpNotFoundText(LanguageID) + "\r\n" + platform::PathToText(folder) + "\r\n" + candidates[0],
      platform::mb::Information | platform::mb::SetForeground, std::nullopt, {folder});
}

void OpenMakerWebPage() {
  OpenAddress(LangText[kMakerWebAddressText], kWebWorkingFolder);
}

void OpenDeveloperWebPage() {
  OpenAddress(kDeveloperWebAddress, kWebWorkingFolder);
}

void SendSupportMail() {
  const std::string subject =
      AppTitle + " Version " + ProgramVersionText() + MailLanguageSuffix(LanguageID);
  const std::string body =
      IsGerman(LanguageID) ? "Sehr geehrte Damen und Herren, ..." : "Hello , ...";
  // Subject and body are joined into the address as they stand; OpenAddress converts the whole
  // address, and an empty working folder is passed.
  OpenAddress("mailto:" + kSupportMailAddress + "?subject=" + subject + "&body=" + body, "");
}
