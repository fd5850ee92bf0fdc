// Pieces of a front end's command line that mean the same in every front
// end: KEY=CHOICE words, the current printer, and the dialog's language.
#pragma once

#include <string>
#include <vector>

#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/UserActions.h"

// "KEY=CHOICE" into its parts; the choice may be empty, the key may not.
bool SplitKeyChoice(const std::string& text, KeyChoice* out);

// Every text of `option` (its name, for the message) split as above and
// appended to `out`; the first text that is no KEY=CHOICE is refused.
DialogStatus SplitKeyChoices(const std::string& option, const std::vector<std::string>& texts,
                             std::vector<KeyChoice>* out);

// The printer ID a PPD file stands for: its name without ".ppd" or ".ppd.gz".
std::string PrinterIDForPPD(const std::string& path);

// The current printer's ID: the one given, else the queue's name, else the
// one the PPD file stands for.
std::string DefaultPrinterID(const std::string& given, const std::string& queue,
                             const std::string& ppdPath);

// Refuses a printer ID that is not valid UTF-8: the job ticket is kept under
// the ID as a string, which such bytes cannot make.
DialogStatus CheckPrinterID(const std::string& id);

// Runs a front end's `run` (its main), so that running out of memory ends
// it with a message naming `program` and exit status 1, not an abort.
int RunFrontEnd(const char* program, int (*run)(int, char**), int argc, char** argv);

// Makes `language` (empty: the environment's) the language of the PPD's texts
// and of the bundles' strings. Must run before libcups is first asked
// anything, since libcups settles its language once.
void SetDialogLanguage(const std::string& language);
