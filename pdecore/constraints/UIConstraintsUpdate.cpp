#include "pdecore/constraints/UIConstraintsUpdate.h"

#include <cstdlib>
#include <cstring>

#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/session/PDECoreTicket.h"
#include "pdecore/support/OrvoDebug.h"

namespace {

// The choice an option record's curIndex names after setup: the marked
// choice, else the PPD default, else the first choice.
const char* PPDCurrentChoice(ppd_file_t* ppd, const ppd_option_t* option) {
  if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option->keyword)) {
    return marked->choice;
  }
  for (int i = 0; i < option->num_choices; ++i) {
    if (std::strcmp(option->choices[i].choice, option->defchoice) == 0) return option->defchoice;
  }
  return option->choices[0].choice;
}

// The choice that the host's duplex mode selects, or null when the mode
// names no choice of the option.
const char* DuplexChoice(ppd_file_t* ppd, const ppd_option_t* option, PDECoreSession* session) {
  // Only curIndex of the record is read and written.
  PPDUIOption record{};
  if (!SetupPPDUIOption_Duplex(&record, ppd, option->keyword, session)) return nullptr;
  return option->choices[record.curIndex].choice;
}

CFStringRef CachedChoice(const UIConstraintsTicketCacheEntry* cache, int32_t count,
                         const char* keyword) {
  for (int32_t i = 0; i < count; ++i) {
    if (std::strcmp(cache[i].keyword, keyword) == 0) return cache[i].choice;
  }
  return nullptr;
}

// Remembers the ticket's choice of `keyword`. Keywords in the cache are
// unique, so where a pair stands does not matter: it is appended.
void CacheChoice(UIConstraintsTicketCacheEntry** cache, int32_t* count, const char* keyword,
                 CFStringRef choice) {
  auto* grown = static_cast<UIConstraintsTicketCacheEntry*>(
      std::realloc(*cache, (*count + 1) * sizeof(UIConstraintsTicketCacheEntry)));
  if (grown == nullptr) return;
  UIConstraintsTicketCacheEntry& entry = grown[*count];
  std::memcpy(entry.keyword, keyword, sizeof entry.keyword);
  entry.choice = CFStringCreateCopy(choice).release();
  *cache = grown;
  *count += 1;
}

// Whether option1 of `row` currently has choice1: the run's cached ticket
// choice, else the job ticket's, else the PPD's marked or default choice
// (for Duplex the host's duplex mode). A row with an empty choice1 never
// applies, yet it reads and remembers option1's ticket choice like any
// other row: later rows of the run see that choice even after a
// restriction has stored a new one.
bool RowApplies(const PPDConstraintRow& row, ppd_file_t* ppd, UIConstraintsTicketCacheEntry** cache,
                int32_t* cacheCount, PDECoreSession* session) {
  const bool hasChoice1 = row.choice1[0] != '\0';
  ppd_option_t* option = FindSettableOption(ppd, row.option1);
  if (option == nullptr) return false;
  const char* ppdChoice = nullptr;
  if (std::strcmp(row.option1, "Duplex") == 0) {
    ppdChoice = DuplexChoice(ppd, option, session);
    if (ppdChoice == nullptr) return false;
  }

  if (CFStringRef cached = CachedChoice(*cache, *cacheCount, row.option1)) {
    return hasChoice1 && StringEqualsText(cached, row.choice1);
  }
  Owned<CFStringRef> keyword = CFStringCreateWithCString(row.option1, kCFStringEncodingUTF8);
  CFStringRef stored = nullptr;
  if (keyword && PDECustomGetJobTicketPPDDict(session, keyword, &stored) == noErr && stored) {
    CacheChoice(cache, cacheCount, row.option1, stored);
    return hasChoice1 && StringEqualsText(stored, row.choice1);
  }
  // An empty choice1 never equals a choice of the PPD.
  if (!hasChoice1) return false;
  if (ppdChoice == nullptr) ppdChoice = PPDCurrentChoice(ppd, option);
  return std::strcmp(ppdChoice, row.choice1) == 0;
}

// The panel's control of `keyword`: the first entry, labels aside, whose
// keyword as the PPD spells it (the spelling of the PPD's rows) is exactly
// `keyword`.
PDEControlData* ControlOfOption(PDEControlDataTbl* table, const char* keyword) {
  const SInt16 count = PDEControlDataTblGetCount(table);
  for (SInt16 i = 0; i < count; ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    CFStringRef key = PDEControlDataPPDKeyword(entry);
    if (key != nullptr && PDEControlDataKind(entry) != SInt32(kPDEControlKindStxt) &&
        StringEqualsText(key, keyword)) {
      return entry;
    }
  }
  return nullptr;
}

}  // namespace

void mEnableALL(PDEControlDataTbl* table) {
  if (table == nullptr) return;
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table); ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    if (entry == nullptr) continue;
    PDEControlDataSetEnabled(entry, true);
    if (PDEControlDataKind(entry) != SInt32(kPDEControlKindPopb)) continue;
    const CFIndex items = PDEControlDataItemGetCount(entry);
    for (CFIndex item = 1; item <= items; ++item) PDEControlDataItemSetEnabled(entry, item, true);
  }
}

int32_t UpdateUIConstraintsPPDArgument(const PPDConstraintRow* rows, int32_t rowCount,
                                       const PPDKeyTableEntry* keyTable, int32_t keyCount,
                                       PDEControlDataTbl* table, PDECoreSession* session) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UpdateUIConstraintsPPDArgument()"));
  UIConstraintsTicketCacheEntry* cache = nullptr;
  int32_t cacheCount = 0;
  const int32_t result = UpdateUIConstraintsPPDImplementArgument(
      rows, rowCount, keyTable, keyCount, table, &cache, &cacheCount, session);

  const SInt16 count = PDEControlDataTblGetCount(table);
  for (SInt16 i = 0; i < count; ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    if (PDEControlDataKind(entry) == SInt32(kPDEControlKindStxt)) continue;
    vDisableBody(entry);
    UIConstraintsPPDDisableRelatedControl(table, entry, keyTable, keyCount);
  }

  for (int32_t i = 0; i < cacheCount; ++i) CFRelease(cache[i].choice);
  std::free(cache);
  _LogEnd(trace);
  return result;
}

int32_t UpdateUIConstraintsPPDImplementArgument(const PPDConstraintRow* rows, int32_t rowCount,
                                                const PPDKeyTableEntry* /*keyTable*/,
                                                int32_t /*keyCount*/, PDEControlDataTbl* table,
                                                UIConstraintsTicketCacheEntry** cache,
                                                int32_t* cacheCount, PDECoreSession* session) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UpdateUIConstraintsPPDImplementArgument()"));
  ppd_file_t* ppd = nullptr;
  if (GetPPDReference(session, &ppd) != noErr) {
    _LogEnd(trace);
    return noErr;
  }
  _DebugLog(trace, "iCstCount =%d ", rowCount);
  // A successful query may still bring no PPD: then there is nothing to
  // evaluate against.
  for (int32_t i = 0; ppd != nullptr && rows != nullptr && i < rowCount; ++i) {
    const PPDConstraintRow& row = rows[i];
    if (!RowApplies(row, ppd, cache, cacheCount, session)) continue;
    _DebugLog(trace, "Constraints [%s]:[%s] vs [%s]:[%s]", row.option1, row.choice1, row.option2,
              row.choice2);
    // Without a control here option2 belongs to the other panel or to none.
    if (PDEControlData* entry = ControlOfOption(table, row.option2)) {
      UIConstraintsPPDDisableSingleControlOrItemArgument(entry, ppd, &row, session);
    }
  }
  FreePPDReference(ppd);
  _LogEnd(trace);
  return noErr;
}
