// The print step: every panel's last word, the job's options as the print
// settings now carry them, and the job sent to CUPS.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"

// Option name and value, in the order they go to the server.
using JobOptions = std::vector<std::pair<std::string, std::string>>;

// Whether two option names (or values, or destination names) are the same
// to CUPS, which compares them regardless of the case of ASCII letters, as
// its own _cups_strcasecmp does whatever the locale. Names that differ in
// length never compare equal, even regardless of case. Like strcasecmp on
// the names as C strings, the comparison ends at a NUL. Asked many times a
// change, so inline: most names differ in length or in their first letters.
inline bool SameCupsName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    if (x == y) {
      if (x == 0) return true;
      continue;
    }
    const unsigned folded = x | 0x20u;
    if (folded != (y | 0x20u) || folded - 'a' > 'z' - 'a') return false;
  }
  return true;
}

// The option named `name` (regardless of case, as CUPS finds it), or null.
const JobOptions::value_type* FindCupsOption(const JobOptions& options, const std::string& name);

// Calls shouldPrint on every panel: the panels copy their job ticket to the
// top level of the print settings.
void RunPrintStep(PrintDialog& dialog);

// The job's options: every top-level string entry of the print settings
// that names an option of the PPD and one of its choices (or a custom value
// of an option that takes one), then the page size of the document paper and
// the two-sided mode of the host's duplex setting, unless the entries
// already named them, and the General tab's settings as CUPS options. An entry whose choice the PPD
// lacks (a ticket from an older PPD, a file edited by hand) is left out, and `warnings`, when
// given, receives a line naming option and choice; the entry itself stays.
JobOptions CollectJobOptions(PrintDialog& dialog, std::vector<std::string>* warnings = nullptr);

// The options as words that lp accepts: -o KEY=VALUE ...
std::string JobOptionWords(const JobOptions& options);

// Refuses a document that cannot be read or is not a regular file (a
// folder, a device, a pipe), before anything is printed.
DialogStatus CheckDocument(const std::string& path);

// Prints the document on the queue with the options; `jobID` receives the
// server's job ID. The job is named `jobName`, else the document's file name.
DialogStatus SubmitJob(const std::string& queue, const std::string& path, const JobOptions& options,
                       int* jobID, const std::string& jobName = "");
