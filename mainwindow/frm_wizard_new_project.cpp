/*
 * Starts a new project after the user confirms, refreshes the parameter and link pages, and shows
 * where the autosave folder lies.
 */
#include "mainwindow/frm_wizard.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "project/paths.h"
#include "project/records.h"
#include "texts/text_table.h"

void frmWizard::ConnectNewProjectHandlers() {
  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdShowAutosave.Click = [this] { cmdShowAutosave_Click(); };
}

void frmWizard::cmdNew_Click() {
  // Any answer but Yes, including the No returned when no presenter is set, leaves the project
  // untouched.
  if (platform::MsgBox(LangText[538] + "\r\n" + LangText[539],
                       platform::mb::YesNo | platform::mb::Question | platform::mb::SetForeground,
                       AppTitle) != platform::MsgResult::Yes) {
    return;
  }
  // IsLoading stays true from the reset until every page is redrawn.
  IsLoading = true;
  SetNewProjectValues();
  SideADataOk = true;
  SideBDataOk = true;
  RefreshListPages();
  FrameParameter.SetVisible(true);
  FrameList.SetVisible(true);
  FrameParameter.Refresh();
  FrameList.Refresh();
  IsLoading = false;
}

// The folder need not exist yet: it is made by the first autosave.
void frmWizard::cmdShowAutosave_Click() {
  const std::string folder = PathJoin(platform::ProgramFolder(), "Autosave") + "/";
  platform::MsgBox(platform::PathToText(folder),
                   platform::mb::Information | platform::mb::SetForeground,
                   AppTitle + " - AutosaveDiretory", {folder});
}

void frmWizard::RefreshListPages() {
  // COM1 parameters and links come before those of COM2.
  ShowCom1Parameters();
  ShowLinkPage1();
  ShowCom2Parameters();
  ShowLinkPage2();
}
