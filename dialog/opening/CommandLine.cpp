/*
 * Helpers for a front end's start: they split KEY=CHOICE arguments, settle and check the printer
 * ID, set the language and turn memory exhaustion into an exit code. DefaultPrinterID only picks
 * an ID; CheckPrinterID has to be called separately to learn whether it converts to a string.
 */
#include "dialog/opening/CommandLine.h"

#include <filesystem>
#include <iostream>
#include <new>

#include "dialog/opening/DialogPPD.h"
#include "host/foundation/NSBundle.h"

bool SplitKeyChoice(const std::string& text, KeyChoice* out) {
  size_t equals = text.find('=');
  // Only the first equals sign splits: A=B=C gives the key A and the choice B=C. "A=" is accepted
  // with an empty choice, while "=B" is refused.
  if (equals == std::string::npos || equals == 0) return false;
  *out = {text.substr(0, equals), text.substr(equals + 1)};
  return true;
}

DialogStatus SplitKeyChoices(const std::string& option, const std::vector<std::string>& texts,
                             std::vector<KeyChoice>* out) {
  for (const std::string& text : texts) {
    KeyChoice keyChoice;
    // Pairs before the refused text have already been appended and stay in `out`.
    if (!SplitKeyChoice(text, &keyChoice))
      return DialogStatus::Refused(option + " \"" + text + "\": expected KEY=CHOICE");
    out->push_back(keyChoice);
  }
  return DialogStatus::Success();
}

std::string PrinterIDForPPD(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  // The order lets two endings come off in one pass: office.ppd.gz loses .gz, then .ppd, and
  // leaves office. A name that is nothing but a suffix is kept, so the ID does not become empty.
  for (const char* suffix : {".gz", ".ppd", ".PPD"}) {
    size_t length = std::char_traits<char>::length(suffix);
    if (name.size() > length && name.compare(name.size() - length, length, suffix) == 0)
      name.erase(name.size() - length);
  }
  return name;
}

std::string DefaultPrinterID(const std::string& given, const std::string& queue,
                             const std::string& ppdPath) {
  if (!given.empty()) return given;
  if (!queue.empty()) return queue;
  return PrinterIDForPPD(ppdPath);
}

DialogStatus CheckPrinterID(const std::string& id) {
  if (CFStringCreateWithUTF8(id)) return DialogStatus::Success();
  // The ID as it can be shown: its bytes beyond ASCII in hexadecimal.
  std::string shown;
  // Unsigned, so that the shift gives a digit index from 0 to 15: the byte 0xe9 is shown as \xe9.
  // Control characters are written the same way.
  for (unsigned char c : id) {
    static const char kDigits[] = "0123456789abcdef";
    if (c >= ' ' && c < 0x7f)
      shown += static_cast<char>(c);
    else
      shown += std::string("\\x") + kDigits[c >> 4] + kDigits[c & 0xf];
  }
  return DialogStatus::Refused("printer ID \"" + shown +
                               "\" is not valid UTF-8: give another with --printer");
}

int RunFrontEnd(const char* program, int (*run)(int, char**), int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Only bad_alloc is handled here; other exceptions pass on to the caller.
    std::cerr << program
              << ": out of memory: the PPD or the settings need more memory than this process "
                 "may use\n";
    return static_cast<int>(DialogExit::kFailure);
  }
}

void SetDialogLanguage(const std::string& language) {
  SetPPDLanguage(language);
  // An empty language leaves the bundle's current one in place, though SetPPDLanguage receives it
  // all the same.
  if (!language.empty()) NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(language));
}
