/*
 * Turns the dialog's print settings into CUPS job options and sends a document to a queue with
 * them. RunPrintStep has to come before CollectJobOptions, which reads the top level of the
 * settings that the panels fill in that step. The list it builds keeps its order and serves two
 * ends: JobOptionWords spells it out for a command line, and SubmitJob hands it to libcups.
 * CheckDocument uses none of this state and can run well ahead of the rest.
 */
#include "dialog/job/PrintJob.h"
#include "dialog/opening/TwoSided.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dialog/opening/UserActions.h"
#include "dialog/options/GeneralSettings.h"
#include "dialog/settings/WholeFile.h"

namespace {

bool HasOption(const JobOptions& options, const std::string& name) {
  return std::any_of(options.begin(), options.end(),
                     [&](const auto& option) { return option.first == name; });
}

// Null both when the settings hold no duplex mode and when the mode has no entry in the two-sided
// table; the caller then adds no "sides" option.
const char* SidesForDuplex(PMPrintSettings settings) {
  SInt32 mode = 0;
  if (!GetHostDuplexMode(settings, &mode)) return nullptr;
  const TwoSided* twoSided = TwoSidedForDuplexMode(mode);
  return twoSided ? twoSided->sides : nullptr;
}

// Whether the PPD's option takes the value: one of its choices, or a custom
// value where the option has a custom form ("Custom.100x200", "{...}").
bool OptionTakes(ppd_file_t* ppd, ppd_option_t* option, const std::string& value) {
  if (ppdFindChoice(option, value.c_str())) return true;
  // A value that is no listed choice needs both the custom spelling and a custom option in the
  // PPD: "Custom.100x200" for an option without one is turned down.
  bool customForm = value.starts_with("Custom.") || value.starts_with("{");
  return customForm && ppdFindCustomOption(ppd, option->keyword);
}

// A word the shell passes on unchanged, quoted when it needs to be.
std::string ShellWord(const std::string& word) {
  bool plain = std::all_of(word.begin(), word.end(), [](unsigned char c) {
    return std::isalnum(c) || std::strchr("=._-+,:/@", c);
  });
  // An empty word must be quoted as '' or the shell would drop it.
  if (plain && !word.empty()) return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so each quote closes the string, adds \' and
  // opens it again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

// The first match wins. The pointer leads into `options`, so it holds only until that vector is
// changed.
const JobOptions::value_type* FindCupsOption(const JobOptions& options, const std::string& name) {
  for (const auto& option : options)
    if (SameCupsName(option.first, name)) return &option;
  return nullptr;
}

void RunPrintStep(PrintDialog& dialog) {
  for (DialogPanel& entry : dialog.panels()) entry.panel->shouldPrint();
}

JobOptions CollectJobOptions(PrintDialog& dialog, std::vector<std::string>* warnings) {
  JobOptions options;
  CFDictionaryRef settings = PMHostPrintSettingsGetDictionary(dialog.settings());
  for (const CFDictionary::Entry& entry : settings->entries()) {
    if (CFGetTypeID(entry.key) != kCFStringTypeID || CFGetTypeID(entry.value) != kCFStringTypeID)
      continue;
    std::string name = CFStringGetUTF8(static_cast<CFStringRef>(entry.key));
    ppd_option_t* option = ppdFindOption(dialog.ppd(), name.c_str());
    // A setting that names no PPD option is passed over without a warning; only a known option
    // with an unusable value earns one.
    if (!option) continue;
    std::string value = CFStringGetUTF8(static_cast<CFStringRef>(entry.value));
    if (OptionTakes(dialog.ppd(), option, value))
      options.emplace_back(name, value);
    else if (warnings)
      warnings->push_back("the job leaves out " + name + "=" + value + ": the PPD's option " +
                          name + " has no choice " + value);
  }

  PMPaper paper = nullptr;
  CFStringRef paperName = nullptr;
  // The paper is asked for only when no entry gave a PageSize, and its name is used only if both
  // calls succeed.
  if (!HasOption(options, "PageSize") &&
      PMGetPageFormatPaper(dialog.pageFormat(), &paper) == noErr &&
      PMPaperGetName(paper, &paperName) == noErr)
    options.emplace_back("PageSize", CFStringGetUTF8(paperName));

  const char* sides = SidesForDuplex(dialog.settings());
  if (sides && !HasOption(options, "sides")) options.emplace_back("sides", sides);
  AddGeneralJobOptions(dialog, &options);
  return options;
}

std::string JobOptionWords(const JobOptions& options) {
  std::string words;
  for (const auto& [name, value] : options) {
    if (!words.empty()) words += ' ';
    // Name and value are quoted together as one word, so a value "a b" for X gives -o 'X=a b'.
    words += "-o " + ShellWord(name + "=" + value);
  }
  return words;
}

DialogStatus CheckDocument(const std::string& path) {
  // Judged before opening: opening a pipe waits for a writer, and a device
  // such as /dev/zero would be sent to the server without end.
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file passes.
  if (stat(path.c_str(), &info) != 0)
    return DialogStatus::Refused("cannot read document " + path + ": " + std::strerror(errno));
  if (std::string why = NotARegularFile(info); !why.empty())
    return DialogStatus::Refused("cannot print " + path + ": " + why);
  // Opening only proves that the file can be read; the stream closes on return, and SubmitJob
  // passes the path on afresh.
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open())
    return DialogStatus::Refused("cannot read document " + path + ": " + std::strerror(errno));
  return DialogStatus::Success();
}

DialogStatus SubmitJob(const std::string& queue, const std::string& path, const JobOptions& options,
                       int* jobID, const std::string& jobName) {
  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  // cupsAddOption replaces an option already in the array, so for a repeated name the last value
  // counts and `count` does not grow.
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  std::string title = jobName.empty() ? std::filesystem::path(path).filename().string() : jobName;
  *jobID = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), path.c_str(), title.c_str(), count,
                          cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  // libcups returns 0 instead of a job ID on failure, and `jobID` is left at 0 then.
  if (*jobID == 0)
    return DialogStatus::Failed("cannot print on queue " + queue + ": " + cupsLastErrorString());
  return DialogStatus::Success();
}
