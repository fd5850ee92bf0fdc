// The print settings a user keeps between runs of a dialog: one property-list
// file in the user's preferences folder.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"

// <preferences folder>/qlseries/PrintSettings.plist, with the preferences
// folder as the host's folder lookup gives it ($XDG_CONFIG_HOME, else
// $HOME/.config); empty when the user has none.
std::string UserPrintSettingsPath();

// Every panel saves its values into the print settings, which are then
// written to `path`; the file's folder is made when it is missing.
DialogStatus SaveDialogSettings(PrintDialog& dialog, const std::string& path);
