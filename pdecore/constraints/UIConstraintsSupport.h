// Helpers shared by the constraint evaluation's files.
#pragma once

#include <cstring>
#include <string_view>

#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"

// Case-sensitive equality of a string and NUL-terminated UTF-8 text, as
// CFStringEqualTo with the exact flag gives it, without first making a
// string of the text (this runs for every row of every view update).
inline bool StringEqualsText(CFStringRef string, const char* text) {
  return string != nullptr && string->utf8() == std::string_view(text);
}

// Whether `option`, the PPD's option of `keyword` (or null), is one that an
// option record would set up for; see FindSettableOption.
//
// The PPD option of `keyword` when an option record of it would set up
// (SetupPPDUIOption succeeds): it exists with choices, and "InputSlot",
// "PageSize" and "PageRegion" have a marked choice; else null. The
// evaluation reads the few choice keywords it needs straight from CUPS
// rather than building and clearing a full record, keywords and display
// texts of every choice, for each row of each update.
inline bool IsSettableOption(ppd_file_t* ppd, const char* keyword, const ppd_option_t* option) {
  if (option == nullptr || option->num_choices <= 0) return false;
  const bool pageOption = std::strcmp(keyword, "InputSlot") == 0 ||
                          std::strcmp(keyword, "PageSize") == 0 ||
                          std::strcmp(keyword, "PageRegion") == 0;
  return !pageOption || ppdFindMarkedChoice(ppd, keyword) != nullptr;
}

inline ppd_option_t* FindSettableOption(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  return IsSettableOption(ppd, keyword, option) ? option : nullptr;
}
