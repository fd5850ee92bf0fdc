// PPD queries answered as property values.
#include "pdecore/ppd/PPDQueries.h"

#include <cstring>

#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/support/CFHelpers.h"

namespace {

Owned<CFStringRef> CreateASCIIString(const char* bytes) {
  return CFStringCreateWithCString(bytes, kCFStringEncodingASCII);
}

// A keyword string as the PPD's bytes. Main keywords hold at most 40 bytes;
// one byte more is accepted here, and the PPD simply has no such option.
bool GetKeywordBytes(CFStringRef keyword, char (&bytes)[42]) {
  // The buffer includes the terminator, so up to 41 bytes fit; a longer keyword makes the
  // conversion fail, and the callers then return null without asking the PPD.
  return CFStringGetCString(keyword, bytes, sizeof bytes, kCFStringEncodingUTF8);
}

const ppd_group_t* FindInstallableOptionsGroup(const ppd_file_t* ppd) {
  for (int i = 0; i < ppd->num_groups; ++i) {
    if (std::strcmp(ppd->groups[i].name, "InstallableOptions") == 0) return &ppd->groups[i];
  }
  return nullptr;
}

// Sets `key` to the ASCII text of `bytes`; a field that does not decode is
// left out.
void SetASCIIValue(CFMutableDictionaryRef dictionary, CFStringRef key, const char* bytes) {
  Owned<CFStringRef> value = CreateASCIIString(bytes);
  if (value) CFDictionarySetValue(dictionary, key, value);
}

}  // namespace

Owned<CFStringRef> PDECustomGetPPDDefaultItemByCStringKey(ppd_file_t* ppd, const char* keyword) {
  const ppd_option_t* option = ppdFindOption(ppd, keyword);
  if (option == nullptr) return nullptr;
  // The default is handed out as the PPD states it, without checking that a choice of that name
  // exists.
  return CreateASCIIString(option->defchoice);
}

Owned<CFStringRef> PDECustomGetPPDDefaultItem(ppd_file_t* ppd, CFStringRef keyword) {
  char bytes[42];
  if (!GetKeywordBytes(keyword, bytes)) return nullptr;
  return PDECustomGetPPDDefaultItemByCStringKey(ppd, bytes);
}

Owned<CFStringRef> PDECustomGetPPDAliasItem(CFStringRef keyword, CFStringRef choiceKeyword,
                                            ppd_file_t* ppd) {
  char bytes[42];
  if (!GetKeywordBytes(keyword, bytes)) return nullptr;

  PPDUIOption option = {};
  Owned<CFStringRef> alias;
  if (SetupPPDUIOption(&option, ppd, bytes)) {
    for (SInt16 i = 0; i < option.numChoices; ++i) {
      // The first match ends the search here, whereas PPDUIOptionKeyToAlias scans from the last
      // choice, so the two can differ when a choice keyword occurs twice.
      if (CFStringEqualTo(option.choices[i].keyword, choiceKeyword, false)) {
        // The record's own string goes away with ClearPPDUIOption below, so the caller gets a
        // copy.
        alias = CFStringCreateCopy(option.choices[i].alias);
        break;
      }
    }
  }
  // Needed after a failed setup too: an InputSlot, PageSize or PageRegion option without a marked
  // choice is reported as a failure only after the record has been filled.
  ClearPPDUIOption(&option);
  return alias;
}

Owned<CFDictionaryRef> CreatePPDInstallableOptionDict(ppd_file_t* ppd) {
  if (ppd == nullptr) return nullptr;
  const ppd_group_t* group = FindInstallableOptionsGroup(ppd);
  if (group == nullptr || group->num_options <= 0) return nullptr;

  Owned<CFMutableDictionaryRef> installed = CFDictionaryCreateMutable();
  if (!installed) return nullptr;
  // Options of subgroups are not installable options.
  for (int i = 0; i < group->num_options; ++i) {
    const ppd_option_t& option = group->options[i];
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword);
    Owned<CFStringRef> key = CreateASCIIString(option.keyword);
    // Without a marked choice the PPD's default stands in, so an option that nobody has marked
    // still gets an entry.
    Owned<CFStringRef> value = CreateASCIIString(marked ? marked->choice : option.defchoice);
    // Either string may fail to decode; the option is then left out while the others are kept.
    if (key && value) CFDictionarySetValue(installed, key, value);
  }
  return installed;
}

Owned<CFArrayRef> CreatePPDConstraintsArray(ppd_file_t* ppd) {
  if (ppd == nullptr || ppd->num_consts <= 0) return nullptr;

  Owned<CFMutableArrayRef> pairs = CFArrayCreateMutable();
  if (!pairs) return nullptr;
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& constraint = ppd->consts[i];
    Owned<CFMutableDictionaryRef> pair = CFDictionaryCreateMutable();
    // A pair that cannot be created is skipped, so the array may hold fewer entries than
    // num_consts and its indices need not match the PPD's rows.
    if (!pair) continue;
    SetASCIIValue(pair, CFSTR("option1"), constraint.option1);
    SetASCIIValue(pair, CFSTR("choice1"), constraint.choice1);
    SetASCIIValue(pair, CFSTR("option2"), constraint.option2);
    SetASCIIValue(pair, CFSTR("choice2"), constraint.choice2);
    CFArrayAppendValue(pairs, pair);
  }
  return pairs;
}
