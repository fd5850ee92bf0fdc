// PPD options as records of our own.
//
// The core never works on the CUPS structures directly: every PPD main
// keyword it deals with is read into a PPDUIOption holding the option's
// keyword, its display text, the indices of the default and the current
// choice, and one PPDUIChoice per choice. Keywords are decoded as UTF-8,
// display texts in the PPD's LanguageEncoding. All indices are 0-based.
//
// Ownership: a record owns its strings, its choices array and each choice's
// PPDPaperSize. CreatePPDUIOption hands out a heap record that the caller
// frees with DeletePPDUIOption; a record that the caller provides is filled
// by SetupPPDUIOption and emptied with ClearPPDUIOption after every setup.
#pragma once

#include <cstdint>

#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"

// A record counts and indexes its choices in 16 bits: an option with more
// choices than this is refused by every setup, so it cannot be offered.
inline constexpr int kPPDUIOptionMaxChoices = INT16_MAX;
// Whether `option` has at least one choice and no more than a record holds.
inline bool PPDOptionFitsRecord(const ppd_option_t* option) {
  return option != nullptr && option->num_choices > 0 &&
         option->num_choices <= kPPDUIOptionMaxChoices;
}

// Paper dimensions of one "PageSize" choice, in PostScript points as the PPD
// gives them: the paper size, then the imageable area in PMRect order.
struct PPDPaperSize {
  double width;
  double length;
  double top;
  double left;
  double bottom;
  double right;
};

struct PPDUIOption;

struct PPDUIChoice {
  CFStringRef keyword;      // owned; choice keyword (UTF-8)
  CFStringRef alias;        // owned; display text (PPD encoding)
  PPDPaperSize* paperSize;  // owned; "PageSize" only, else null
  PPDUIOption* owner;       // the record holding this choice
};

struct PPDUIOption {
  CFStringRef keyword;  // owned; option main keyword (UTF-8)
  CFStringRef alias;    // owned; option display text (PPD encoding)
  UInt8 conflicted;     // always false; kept for the record's layout
  SInt16 defIndex;      // PPD default choice, 0 when the default names none
  SInt16 curIndex;      // current choice
  SInt16 numChoices;
  PPDUIChoice* choices;  // owned; numChoices entries in PPD order
};

// Fixed-buffer variant: the PPD's bytes, undecoded. The caller provides a
// zeroed record; at most 41 keyword bytes and 123 text bytes are copied.
struct PPDUIOptionTiny;

struct PPDUIChoiceTiny {
  char keyword[42];
  char text[126];
  PPDUIOptionTiny* owner;
};

struct PPDUIOptionTiny {
  char keyword[42];
  char text[126];
  SInt16 defIndex;
  SInt16 curIndex;
  SInt16 numChoices;
  PPDUIChoiceTiny* choices;  // owned
};

// Creation and release.
PPDUIOption* CreatePPDUIOption(ppd_file_t* ppd, const char* keyword);
PPDUIOption* CreatePPDUIOptionWithCFKey(ppd_file_t* ppd, CFStringRef keyword);
bool SetupPPDUIOption(PPDUIOption* option, ppd_file_t* ppd, const char* keyword);
bool SetupPPDPageSize(PPDUIOption* option, ppd_file_t* ppd);
bool SetupPPDUIOptionTiny(PPDUIOptionTiny* option, ppd_file_t* ppd, const char* keyword);
void ClearPPDUIOption(PPDUIOption* option);
void ClearPPDUIOptionTiny(PPDUIOptionTiny* option);
void DeletePPDUIOption(PPDUIOption* option);

// The text encoding of the PPD's display texts (its LanguageEncoding).
void GetCFStringEncodingFromPPD(ppd_file_t* ppd, CFStringEncoding* encoding);

// A PPD keyword or text decoded from `encoding`, as CFStringCreateWithCString
// decodes it. Every encoding that GetCFStringEncodingFromPPD gives, UTF-8
// and ASCII map the ASCII range onto itself, so ASCII text, nearly all that
// PPDs hold, is taken as it is instead of through a converter per string.
Owned<CFStringRef> PPDStringCreate(const char* text, CFStringEncoding encoding);
// A display text as CFStringCreateWithPPDText makes it, ASCII taken as it
// is.
Owned<CFStringRef> PPDDisplayStringCreate(const char* text, const char* fallback);

// Lookups. Strings returned belong to the record. Keyword and display-text
// lookups ignore case and scan from the last choice, so the highest index
// wins among equal strings.
CFStringRef PPDUIOptionGetSelfKey(const PPDUIOption* option);
CFStringRef PPDUIOptionGetSelfAlias(const PPDUIOption* option);
SInt16 PPDUIOptionGetItemCount(const PPDUIOption* option);
SInt16 PPDUIOptionGetDefaultIndex(const PPDUIOption* option);
CFStringRef PPDUIOptionGetDefaultKey(const PPDUIOption* option);
CFStringRef PPDUIOptionGetDefaultAlias(const PPDUIOption* option);
CFStringRef PPDUIOptionIndexToKey(const PPDUIOption* option, CFIndex index);
CFStringRef PPDUIOptionIndexToAlias(const PPDUIOption* option, CFIndex index);
CFIndex PPDUIOptionKeyToIndex(const PPDUIOption* option, CFStringRef choiceKeyword);
CFStringRef PPDUIOptionKeyToAlias(const PPDUIOption* option, CFStringRef choiceKeyword);
CFStringRef PPDUIOptionAliasToKey(const PPDUIOption* option, CFStringRef alias);
