/*
 * Finds the user's settings file and saves a dialog into it. The panels must save first, since
 * only the values they put into the dialog's print settings reach the file.
 */
#include "dialog/settings/UserSettings.h"

#include <filesystem>

#include "dialog/settings/SettingsFile.h"
#include "host/foundation/SystemServices.h"

std::string UserPrintSettingsPath() {
  FSRef folder;
  if (FSFindFolder(kUserDomain, kPreferencesFolderType, kCreateFolder, &folder) != noErr) return "";
  return (std::filesystem::path(folder.path) / "qlseries" / "PrintSettings.plist").string();
}

DialogStatus SaveDialogSettings(PrintDialog& dialog, const std::string& path) {
  if (path.empty()) return DialogStatus::Failed("there is no preferences folder to save into");
  for (DialogPanel& entry : dialog.panels()) entry.panel->saveValuesAndReturnError(nullptr);
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent folder; nothing is made for it and `error` stays clear.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error)
    return DialogStatus::Failed("cannot make folder " + folder.string() + ": " + error.message());
  return SavePrintSettings(dialog.settings(), path);
}
