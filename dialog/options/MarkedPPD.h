// libcups answers conflict questions about the choices marked in a PPD. The
// dialog's PPD carries the marks the host made; a question marks other
// choices for a moment and puts the host's marks back afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialog/explain/Explanations.h"
#include "dialog/options/ChoicesInForce.h"
#include "host/print/cups_ppd.h"

class ScopedPPDMarks {
 public:
  // Remembers the choices marked in `ppd` now.
  explicit ScopedPPDMarks(ppd_file_t* ppd);
  // Marks them again over the defaults.
  ~ScopedPPDMarks();
  ScopedPPDMarks(const ScopedPPDMarks&) = delete;
  ScopedPPDMarks& operator=(const ScopedPPDMarks&) = delete;

 private:
  ppd_file_t* ppd_;
  std::vector<std::pair<std::string, std::string>> marked_;
};

// Marks each option name's choice in order, as ppdMarkOption marks them one
// after the other, but with one conflict check for each run of names that
// cupsMarkOptions marks as they are: libcups checks every constraint after
// each ppdMarkOption, which on a PPD with many constraints costs more than
// all else. An option or choice the PPD lacks is passed over.
using NameChoice = std::pair<const char*, const char*>;
void MarkInOrder(ppd_file_t* ppd, const std::vector<NameChoice>& marks);

// Marks the PPD's defaults, then each of `choices` (option keyword to
// choice keyword); an option or choice the PPD lacks is passed over.
void MarkChoices(ppd_file_t* ppd, const JobTicket& choices);

// Whether libcups finds `choice` of `option` in conflict with the other
// marked choices (ppdConflicts on the PPD with the choice marked besides
// them); the choice stays marked.
bool ChoiceConflicts(ppd_file_t* ppd, ppd_option_t* option, const char* choice);

// The choices of other options that cupsGetConflicts names against
// `choice` of `option` on the PPD as marked: every option of every
// constraint that would be active, those that have nothing to do with the
// option included.
using NamedChoices = std::vector<std::pair<std::string, std::string>>;
NamedChoices CupsConflicts(ppd_file_t* ppd, const char* option, const char* choice);

// Of `candidates` (from CupsConflicts), those that libcups finds in
// conflict with `choice` of `option` by themselves: each is marked with the
// choice over the PPD's defaults, and kept when ppdConflicts then flags both
// options. When none is kept (a constraint of three options), all are. As
// reasons: option and choice keywords with the PPD's texts, installable
// options flagged. Leaves the PPD marked otherwise: callers keep their marks
// with a ScopedPPDMarks.
ChoiceReasons ReasonsOfConflict(ppd_file_t* ppd, ppd_option_t* option, const char* choice,
                                const NamedChoices& candidates);
