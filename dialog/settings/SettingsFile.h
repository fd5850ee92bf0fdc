// The print settings kept in a property-list file between runs, so that the
// job ticket stored for a queue persists as the print system would keep it.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"
#include "host/print/PrintHost.h"

// Print settings holding the dictionary of the file at `path`. A file that
// does not exist yet gives empty settings (the first run of a series); a
// folder, a device or a pipe, a file over 64 MiB, a file that is not a
// property list or nests too deeply, and one whose root is not a dictionary
// are refused.
DialogStatus LoadPrintSettings(const std::string& path, Owned<PMPrintSettings>* settings);

// Refuses to save the print settings to `path` when SavePrintSettings would
// (see FindFileToReplace), so that a front end can say so before it acts.
DialogStatus CheckPrintSettingsTarget(const std::string& path);

// Writes the whole print settings to `path` as an XML property list. The
// file is replaced at once: after a failure the old file is as it was.
DialogStatus SavePrintSettings(PMPrintSettings settings, const std::string& path);
