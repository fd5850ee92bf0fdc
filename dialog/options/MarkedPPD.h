// libcups answers conflict questions about the choices marked in a PPD. The
// dialog's PPD carries the marks the host made; a question marks other
// choices for a moment and puts the host's marks back afterwards.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialog/explain/CurrentChoices.h"
#include "dialog/explain/Explanations.h"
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

// Marks the PPD's defaults, then each of `choices` (option keyword to
// choice keyword); an option or choice the PPD lacks is passed over.
void MarkChoices(ppd_file_t* ppd, const JobTicket& choices);

// The options that libcups finds in conflict with `choice` of `option` on
// the PPD as it is marked, as reasons: option and choice keywords with the
// PPD's texts, installable options flagged. The option itself is not among
// them.
ChoiceReasons ConflictsWithChoice(ppd_file_t* ppd, const std::string& option,
                                  const std::string& choice);
