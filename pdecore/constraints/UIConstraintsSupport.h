// Helpers shared by the constraint evaluation's files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "host/appkit/NSDisabledReasons.h"
#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"

struct PDEControlData;
struct PDECoreSession;
struct PPDConstraintRow;

// Case-sensitive equality of a string and NUL-terminated UTF-8 text, as
// CFStringEqualTo with the exact flag gives it, without first making a
// string of the text (this runs for every row of every view update).
inline bool StringEqualsText(CFStringRef string, const char* text) {
  return string != nullptr && string->utf8() == std::string_view(text);
}

// Whether `keyword` is exactly one of the options that an option record
// sets up for only while they have a marked choice.
inline bool IsPageOptionKeyword(const char* keyword) {
  return std::strcmp(keyword, "InputSlot") == 0 || std::strcmp(keyword, "PageSize") == 0 ||
         std::strcmp(keyword, "PageRegion") == 0;
}

// Whether `option`, the PPD's option of a keyword (or null), is one that an
// option record would set up for (SetupPPDUIOption succeeds): it exists
// with choices, and when the keyword is a page option (`pageOption`) it has
// a marked choice. The evaluation reads the few choice keywords it needs
// straight from CUPS rather than building and clearing a full record,
// keywords and display texts of every choice, for each row of each update.
inline bool IsSettableOption(ppd_file_t* ppd, const ppd_option_t* option, bool pageOption) {
  if (option == nullptr || option->num_choices <= 0) return false;
  return !pageOption || ppdFindMarkedChoice(ppd, option->keyword) != nullptr;
}

inline bool IsSettableOption(ppd_file_t* ppd, const char* keyword, const ppd_option_t* option) {
  return IsSettableOption(ppd, option, IsPageOptionKeyword(keyword));
}

// The PPD option of `keyword` when an option record of it would set up,
// else null.
inline ppd_option_t* FindSettableOption(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  return IsSettableOption(ppd, keyword, option) ? option : nullptr;
}

// The index of the first choice of `option` (or null) whose keyword is
// exactly `choice`, or -1.
inline int32_t FirstChoiceIndex(const ppd_option_t* option, const char* choice) {
  for (int i = 0; option != nullptr && i < option->num_choices; ++i)
    if (std::strcmp(option->choices[i].choice, choice) == 0) return i;
  return -1;
}

// Whether `option` (or null) is one of the PPD's installable options: an
// option directly in the first group named "InstallableOptions".
inline bool IsInstallableOption(const ppd_file_t* ppd, const ppd_option_t* option) {
  for (int g = 0; option != nullptr && g < ppd->num_groups; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    if (std::strcmp(group.name, "InstallableOptions") != 0) continue;
    return option >= group.options && option < group.options + group.num_options;
  }
  return false;
}

// What restricting a control reads besides the control itself, asked for
// only when needed: the row pass answers from what its run already knows,
// a single restriction looks it up.
class UIConstraintsControlFacts {
 public:
  // The PPD option of the control's key (its text of at most 40 bytes)
  // when an option record of it would set up (FindSettableOption), else
  // null.
  virtual const ppd_option_t* settableOption() = 0;
  // FirstChoiceIndex of `option`, the settable option, and `choice2`.
  virtual int32_t choiceIndex(const ppd_option_t* option, const char* choice2) = 0;
  // The job ticket's choice under the control's PPD keyword, or null when
  // the ticket holds none. Valid until the next store.
  virtual CFStringRef ticketChoice() = 0;
  // The reason the restricting row records on what it disables: its
  // option1 and choice1, and whether option1 is an installable option
  // (IsInstallableOption).
  // Lent until the restriction ends.
  virtual const NSDisabledReason& rowReason() = 0;

 protected:
  ~UIConstraintsControlFacts() = default;
};

// UIConstraintsPPDDisableSingleControlOrItemArgument reading the control's
// option and ticket choice through `facts`. True when it stored a choice in
// the job ticket.
bool UIConstraintsRestrictControl(PDEControlData* entry, ppd_file_t* ppd,
                                  const PPDConstraintRow* row, PDECoreSession* session,
                                  UIConstraintsControlFacts& facts);
