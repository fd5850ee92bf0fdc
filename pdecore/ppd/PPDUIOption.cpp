// PPD option records: building them from the parsed PPD, releasing them, and
// the conversions between choice index, choice keyword and display text.
#include "pdecore/ppd/PPDUIOption.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "pdecore/ppd/PPDMark.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/PPDText.h"

namespace {

// Keywords are plain UTF-8 text; display texts come in the PPD's encoding.
CFStringRef CreateKeywordString(const char* bytes) {
  return PPDStringCreate(bytes, kCFStringEncodingUTF8).release();
}

CFStringRef CreateTextString(const char* bytes, CFStringEncoding encoding) {
  return PPDStringCreate(bytes, encoding).release();
}

bool IsASCII(const char* text) {
  for (; *text != '\0'; ++text)
    if (static_cast<unsigned char>(*text) >= 0x80) return false;
  return true;
}

bool MapsASCIIToItself(CFStringEncoding encoding) {
  switch (encoding) {
    case kCFStringEncodingMacRoman:
    case kCFStringEncodingMacJapanese:
    case kCFStringEncodingISOLatin1:
    case kCFStringEncodingWindowsLatin1:
    case kCFStringEncodingASCII:
    case kCFStringEncodingUTF8:
      return true;
    default:
      return false;
  }
}

// Case counts here, unlike in ppdFindOption: a caller passing "pagesize" still gets the option,
// but neither the marked-choice rule nor the paper sizes, which both test the caller's spelling.
bool IsExactly(const char* keyword, const char* literal) {
  return std::strcmp(keyword, literal) == 0;
}

// Records whose current choice must come from a marked choice: with none
// marked, the setup reports failure.
bool NeedsMarkedChoice(const char* keyword) {
  return IsExactly(keyword, "InputSlot") || IsExactly(keyword, "PageSize") ||
         IsExactly(keyword, "PageRegion");
}

// The option with at least one choice, or null. An option with more choices
// than a record counts is refused: a wrapped count would leave choices
// unreleased and unreachable.
ppd_option_t* FindOptionWithChoices(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  // Keeps the later SInt16 casts exact: 40000 choices would turn into -25536, and loops over the
  // record would then see none.
  return PPDOptionFitsRecord(option) ? option : nullptr;
}

// Copies at most `limit` bytes of a NUL-terminated field, without adding a
// terminator: the destination is zeroed by the caller.
template <size_t N>
void CopyBytes(char* destination, const char (&source)[N], size_t limit) {
  // The callers' limits stay below the buffer sizes, 41 of 42 and 123 of 126 bytes, so a zero byte
  // is left at the end as terminator. The source size bounds the scan in a field that has none.
  std::memcpy(destination, source, strnlen(source, std::min(N, limit)));
}

bool IsValidIndex(const PPDUIOption* option, CFIndex index) {
  return option != nullptr && option->choices != nullptr && index >= 0 &&
         index < option->numChoices;
}

// Index of the last choice whose field (keyword or alias) equals `text`,
// ignoring case; -1 when none does.
CFIndex FindLastChoice(const PPDUIOption* option, CFStringRef text,
                       CFStringRef PPDUIChoice::*field) {
  if (option == nullptr || option->choices == nullptr || text == nullptr) return -1;
  // Scanning down makes the highest index win: with the keywords A, B, a and the text "A", i
  // starts at 2 and 2 is returned, not 0.
  for (CFIndex i = option->numChoices - 1; i >= 0; --i) {
    if (CFStringEqualTo(option->choices[i].*field, text, false)) return i;
  }
  return -1;
}

}  // namespace

void GetCFStringEncodingFromPPD(ppd_file_t* ppd, CFStringEncoding* encoding) {
  if (encoding == nullptr) return;
  *encoding = kCFStringEncodingMacRoman;
  if (ppd == nullptr || ppd->lang_encoding == nullptr) return;

  static constexpr struct {
    const char* name;
    CFStringEncoding encoding;
  } kLanguageEncodings[] = {
      {"ISOLatin1", kCFStringEncodingISOLatin1},
      {"WindowsANSI", kCFStringEncodingWindowsLatin1},
      {"JIS83-RKSJ", kCFStringEncodingMacJapanese},
      {"UTF-8", kCFStringEncodingUTF8},
      {"UTF8", kCFStringEncodingUTF8},
  };
  // The names are matched exactly, case included; another LanguageEncoding keeps the MacRoman set
  // above.
  for (const auto& entry : kLanguageEncodings) {
    if (IsExactly(ppd->lang_encoding, entry.name)) {
      *encoding = entry.encoding;
      return;
    }
  }
}

Owned<CFStringRef> PPDStringCreate(const char* text, CFStringEncoding encoding) {
  if (text != nullptr && MapsASCIIToItself(encoding) && IsASCII(text))
    encoding = kCFStringEncodingASCII;
  return CFStringCreateWithCString(text, encoding);
}

Owned<CFStringRef> PPDDisplayStringCreate(const char* text, const char* fallback) {
  // ASCII is whole UTF-8, so the decoding there would succeed on all of it.
  if (text != nullptr && IsASCII(text))
    return CFStringCreateWithCString(text, kCFStringEncodingASCII);
  // `fallback` can matter only on this path, for a null text or one with bytes above 0x7F.
  return CFStringCreateWithPPDText(text, fallback);
}

// SetupPPDUIOption once the option of `keyword` is found.
static bool SetupFromOption(PPDUIOption* option, ppd_file_t* ppd, ppd_option_t* ppdOption,
                            const char* keyword) {
  auto* choices =
      static_cast<PPDUIChoice*>(std::calloc(size_t(ppdOption->num_choices), sizeof(PPDUIChoice)));
  if (choices == nullptr) return false;
  // Old pointers are overwritten, not released, so a record that was filled before must be cleared
  // before it is set up again.
  option->choices = choices;

  CFStringEncoding encoding;
  GetCFStringEncodingFromPPD(ppd, &encoding);
  option->keyword = CreateKeywordString(ppdOption->keyword);
  option->alias = CreateTextString(ppdOption->text, encoding);
  option->numChoices = SInt16(ppdOption->num_choices);
  option->defIndex = -1;
  option->curIndex = -1;

  const ppd_choice_t* marked = PPDMarkedChoiceOf(ppd, ppdOption);
  for (int i = 0; i < ppdOption->num_choices; ++i) {
    const ppd_choice_t& source = ppdOption->choices[i];
    PPDUIChoice& choice = choices[i];
    // The choice points back at the record's address, so a filled record must not be moved while
    // its choices' owner is in use.
    choice.owner = option;
    choice.keyword = CreateKeywordString(source.choice);
    choice.alias = CreateTextString(source.text, encoding);
    choice.paperSize = nullptr;
    if (IsExactly(ppdOption->defchoice, source.choice)) option->defIndex = SInt16(i);
    // The marked choice is compared by keyword, not by pointer, so among choices with the same
    // keyword the last index is kept.
    if (marked != nullptr && IsExactly(marked->choice, source.choice)) option->curIndex = SInt16(i);
  }
  if (option->defIndex == -1) option->defIndex = 0;

  bool result = true;
  // Must follow the defIndex correction, since the current choice falls back on it: if the default
  // names no choice and nothing is marked, both become 0. For InputSlot, PageSize and PageRegion
  // the result is then false although the record is filled, so the caller must still clear it.
  if (option->curIndex == -1) {
    option->curIndex = option->defIndex;
    result = !NeedsMarkedChoice(keyword);
  }
  // The result is ignored: without matching sizes the setup still counts, and the choices keep a
  // null paperSize, which PPDPaperSizeFindAdjustedPMRect skips.
  if (IsExactly(keyword, "PageSize")) SetupPPDPageSize(option, ppd);
  return result;
}

bool SetupPPDUIOption(PPDUIOption* option, ppd_file_t* ppd, const char* keyword) {
  if (option == nullptr) return false;
  ppd_option_t* ppdOption = FindOptionWithChoices(ppd, keyword);
  if (ppdOption == nullptr) return false;
  return SetupFromOption(option, ppd, ppdOption, keyword);
}

bool SetupPPDPageSize(PPDUIOption* option, ppd_file_t* ppd) {
  if (option == nullptr || ppd == nullptr || option->choices == nullptr) return false;
  if (!CFStringEqualTo(option->keyword, CFSTR("PageSize"), false)) return false;
  // Pairing by position makes sense only with equal counts; with 12 sizes and 11 choices, none
  // gets a size here.
  if (ppd->num_sizes != option->numChoices) return false;

  // Sizes pair with choices by position, as the PPD lists them.
  for (int i = 0; i < ppd->num_sizes; ++i) {
    PPDUIChoice& choice = option->choices[i];
    if (choice.paperSize == nullptr) {
      choice.paperSize = static_cast<PPDPaperSize*>(std::calloc(1, sizeof(PPDPaperSize)));
      // One failed allocation leaves that choice without a size while the function still returns
      // true, so readers must check paperSize.
      if (choice.paperSize == nullptr) continue;
    }
    // The initializers follow PPDPaperSize's field order, top before left; reordering either side
    // alone would mix up the edges.
    const ppd_size_t& size = ppd->sizes[i];
    *choice.paperSize = {size.width, size.length, size.top, size.left, size.bottom, size.right};
  }
  return true;
}

bool SetupPPDUIOptionTiny(PPDUIOptionTiny* option, ppd_file_t* ppd, const char* keyword) {
  if (option == nullptr) return false;
  ppd_option_t* ppdOption = FindOptionWithChoices(ppd, keyword);
  if (ppdOption == nullptr) return false;
  // Unlike the full record, this one refuses an option with an empty display text.
  if (ppdOption->keyword[0] == '\0' || ppdOption->text[0] == '\0') return false;

  auto* choices = static_cast<PPDUIChoiceTiny*>(
      std::calloc(size_t(ppdOption->num_choices), sizeof(PPDUIChoiceTiny)));
  if (choices == nullptr) return false;
  option->choices = choices;

  CopyBytes(option->keyword, ppdOption->keyword, 41);
  CopyBytes(option->text, ppdOption->text, 123);
  option->numChoices = SInt16(ppdOption->num_choices);
  option->defIndex = -1;
  option->curIndex = -1;

  const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword);
  for (int i = 0; i < ppdOption->num_choices; ++i) {
    const ppd_choice_t& source = ppdOption->choices[i];
    PPDUIChoiceTiny& choice = choices[i];
    choice.owner = option;
    CopyBytes(choice.keyword, source.choice, 41);
    CopyBytes(choice.text, source.text, 123);
    if (IsExactly(ppdOption->defchoice, source.choice)) option->defIndex = SInt16(i);
    if (marked != nullptr && IsExactly(marked->choice, source.choice)) option->curIndex = SInt16(i);
  }
  if (option->defIndex == -1) option->defIndex = 0;
  // A missing mark is no failure here, not even for PageSize or InputSlot, where SetupFromOption
  // reports one.
  if (option->curIndex == -1) option->curIndex = option->defIndex;
  return true;
}

PPDUIOption* CreatePPDUIOption(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* ppdOption = FindOptionWithChoices(ppd, keyword);
  if (ppdOption == nullptr) return nullptr;
  auto* option = static_cast<PPDUIOption*>(std::calloc(1, sizeof(PPDUIOption)));
  if (option == nullptr) return nullptr;
  if (!SetupFromOption(option, ppd, ppdOption, keyword)) {
    // A failed setup may have left strings and choices in the record, so all of it is released. An
    // InputSlot option without a marked choice ends up here.
    DeletePPDUIOption(option);
    return nullptr;
  }
  return option;
}

PPDUIOption* CreatePPDUIOptionWithCFKey(ppd_file_t* ppd, CFStringRef keyword) {
  // PPD main keywords are at most 40 bytes.
  char bytes[41];
  // The buffer also holds the terminator, so a keyword of 41 bytes fails to convert and gives null
  // rather than a shortened name that might match another option.
  if (!CFStringGetCString(keyword, bytes, sizeof bytes, kCFStringEncodingUTF8)) return nullptr;
  return CreatePPDUIOption(ppd, bytes);
}

void ClearPPDUIOption(PPDUIOption* option) {
  if (option == nullptr) return;
  // The field is nulled before the release, so the record keeps no pointer to a string it no
  // longer owns.
  CFRelease(std::exchange(option->keyword, nullptr));
  CFRelease(std::exchange(option->alias, nullptr));
  if (option->choices != nullptr && option->numChoices > 0) {
    for (SInt16 i = 0; i < option->numChoices; ++i) {
      PPDUIChoice& choice = option->choices[i];
      CFRelease(choice.keyword);
      CFRelease(choice.alias);
      std::free(choice.paperSize);
    }
    std::free(option->choices);
    // numChoices and the indices keep their old values; the null array is what stops IsValidIndex
    // and FindLastChoice from reading choices after this.
    option->choices = nullptr;
  }
}

void ClearPPDUIOptionTiny(PPDUIOptionTiny* option) {
  if (option == nullptr) return;
  if (option->choices != nullptr && option->numChoices > 0) {
    // One block holds everything, since the choices' texts sit in fixed buffers inside it.
    std::free(option->choices);
    option->choices = nullptr;
  }
}

void DeletePPDUIOption(PPDUIOption* option) {
  if (option == nullptr) return;
  // Strings handed out by the lookups belong to the record and must not be used after this unless
  // retained.
  ClearPPDUIOption(option);
  std::free(option);
}

CFStringRef PPDUIOptionGetSelfKey(const PPDUIOption* option) {
  return option != nullptr ? option->keyword : nullptr;
}

CFStringRef PPDUIOptionGetSelfAlias(const PPDUIOption* option) {
  return option != nullptr ? option->alias : nullptr;
}

SInt16 PPDUIOptionGetItemCount(const PPDUIOption* option) {
  return option != nullptr ? option->numChoices : 0;
}

SInt16 PPDUIOptionGetDefaultIndex(const PPDUIOption* option) {
  return option != nullptr ? option->defIndex : 0;
}

CFStringRef PPDUIOptionGetDefaultKey(const PPDUIOption* option) {
  return option != nullptr ? PPDUIOptionIndexToKey(option, option->defIndex) : nullptr;
}

CFStringRef PPDUIOptionGetDefaultAlias(const PPDUIOption* option) {
  return option != nullptr ? PPDUIOptionIndexToAlias(option, option->defIndex) : nullptr;
}

CFStringRef PPDUIOptionIndexToKey(const PPDUIOption* option, CFIndex index) {
  return IsValidIndex(option, index) ? option->choices[index].keyword : nullptr;
}

CFStringRef PPDUIOptionIndexToAlias(const PPDUIOption* option, CFIndex index) {
  return IsValidIndex(option, index) ? option->choices[index].alias : nullptr;
}

CFIndex PPDUIOptionKeyToIndex(const PPDUIOption* option, CFStringRef choiceKeyword) {
  return FindLastChoice(option, choiceKeyword, &PPDUIChoice::keyword);
}

CFStringRef PPDUIOptionKeyToAlias(const PPDUIOption* option, CFStringRef choiceKeyword) {
  // FindLastChoice gives -1 for an unknown or null keyword, which IsValidIndex rejects, so the
  // answer is then null.
  return PPDUIOptionIndexToAlias(option,
                                 FindLastChoice(option, choiceKeyword, &PPDUIChoice::keyword));
}

// Display texts need not be unique: if choices 1 and 4 both read "Plain", the keyword of choice 4
// comes back, so going from keyword to text and back can change the choice.
CFStringRef PPDUIOptionAliasToKey(const PPDUIOption* option, CFStringRef alias) {
  return PPDUIOptionIndexToKey(option, FindLastChoice(option, alias, &PPDUIChoice::alias));
}
