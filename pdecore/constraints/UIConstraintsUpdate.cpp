#include "pdecore/constraints/UIConstraintsUpdate.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/ppd/PPDMark.h"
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

// Remembers the ticket's choice of `keyword` and gives the remembered copy,
// or null when memory runs out. Keywords in the cache are unique, so where
// a pair stands does not matter: it is appended.
CFStringRef CacheChoice(UIConstraintsTicketCacheEntry** cache, int32_t* count, const char* keyword,
                        CFStringRef choice) {
  auto* grown = static_cast<UIConstraintsTicketCacheEntry*>(
      std::realloc(*cache, (*count + 1) * sizeof(UIConstraintsTicketCacheEntry)));
  if (grown == nullptr) return nullptr;
  UIConstraintsTicketCacheEntry& entry = grown[*count];
  std::memcpy(entry.keyword, keyword, sizeof entry.keyword);
  entry.choice = CFStringCreateCopy(choice).release();
  *cache = grown;
  *count += 1;
  return entry.choice;
}

// What one evaluation has learnt about one option keyword of its rows. The
// PPD option and, on a ticket miss, the PPD's current choice are looked up
// again after any mark (every store of the run marks its choice, and a mark
// may change what is marked or, by the store, what the ticket holds); the
// duplex choice, the ticket's choice once found and the option2 control hold
// for the whole run.
struct KeywordState {
  uint64_t resolvedAt = 0;  // the mark count + 1 when option was looked up
  bool isDuplex = false;
  ppd_option_t* option = nullptr;
  bool ticketMissed = false;            // since resolvedAt
  const char* currentChoice = nullptr;  // on a ticket miss, once needed
  bool duplexResolved = false;
  const char* duplexChoice = nullptr;
  CFStringRef ticketChoice = nullptr;  // held by the run's ticket cache
  bool controlResolved = false;
  PDEControlData* control = nullptr;
};

// One evaluation's row pass over rows whose keywords are numbered.
class RowPass {
 public:
  RowPass(const UIConstraintsRowKeywords& keywords, ppd_file_t* ppd,
          UIConstraintsTicketCacheEntry** cache, int32_t* cacheCount, PDECoreSession* session)
      : keywords_(keywords),
        states_(size_t(keywords.keywordCount())),
        ppd_(ppd),
        cache_(cache),
        cacheCount_(cacheCount),
        session_(session) {}

  // Whether option1 of row `i` currently has choice1: the run's cached
  // ticket choice, else the job ticket's, else the PPD's marked or default
  // choice (for Duplex the host's duplex mode). A row with an empty choice1
  // never applies, yet it reads and remembers option1's ticket choice like
  // any other row: later rows of the run see that choice even after a
  // restriction has stored a new one.
  bool applies(const PPDConstraintRow& row, int32_t i);
  PDEControlData* control(int32_t i, PDEControlDataTbl* table);

 private:
  const UIConstraintsRowKeywords& keywords_;
  std::vector<KeywordState> states_;
  ppd_file_t* ppd_;
  UIConstraintsTicketCacheEntry** cache_;
  int32_t* cacheCount_;
  PDECoreSession* session_;
};

bool RowPass::applies(const PPDConstraintRow& row, int32_t i) {
  const int32_t number = keywords_.option1(i);
  KeywordState& state = states_[number];
  const uint64_t marks = PPDMarkCount() + 1;
  if (state.resolvedAt != marks) {
    if (state.resolvedAt == 0) state.isDuplex = std::strcmp(row.option1, "Duplex") == 0;
    state.resolvedAt = marks;
    state.option = FindSettableOption(ppd_, row.option1);
    state.ticketMissed = false;
    state.currentChoice = nullptr;
  }
  if (state.option == nullptr) return false;
  const bool hasChoice1 = row.choice1[0] != '\0';
  if (state.isDuplex) {
    if (!state.duplexResolved) {
      state.duplexChoice = DuplexChoice(ppd_, state.option, session_);
      state.duplexResolved = true;
    }
    if (state.duplexChoice == nullptr) return false;
  }

  if (state.ticketChoice == nullptr && !state.ticketMissed) {
    state.ticketChoice = CachedChoice(*cache_, *cacheCount_, row.option1);
    CFStringRef keyword = keywords_.keywordString(number);
    CFStringRef stored = nullptr;
    if (state.ticketChoice == nullptr && keyword &&
        PDECustomGetJobTicketPPDDict(session_, keyword, &stored) == noErr && stored) {
      state.ticketChoice = CacheChoice(cache_, cacheCount_, row.option1, stored);
      // Without memory to remember it the choice serves this row only.
      if (state.ticketChoice == nullptr) return hasChoice1 && StringEqualsText(stored, row.choice1);
    }
    state.ticketMissed = state.ticketChoice == nullptr;
  }
  if (state.ticketChoice != nullptr)
    return hasChoice1 && StringEqualsText(state.ticketChoice, row.choice1);
  // An empty choice1 never equals a choice of the PPD.
  if (!hasChoice1) return false;
  if (state.currentChoice == nullptr) {
    state.currentChoice =
        state.duplexChoice ? state.duplexChoice : PPDCurrentChoice(ppd_, state.option);
  }
  return std::strcmp(state.currentChoice, row.choice1) == 0;
}

// The panel's control of `keyword`: the first entry, labels aside.
PDEControlData* ControlOfOption(PDEControlDataTbl* table, const char* keyword) {
  const SInt16 count = PDEControlDataTblGetCount(table);
  for (SInt16 i = 0; i < count; ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    CFStringRef key = PDEControlDataKey(entry);
    if (key != nullptr && PDEControlDataKind(entry) != SInt32(kPDEControlKindStxt) &&
        StringEqualsText(key, keyword)) {
      return entry;
    }
  }
  return nullptr;
}

PDEControlData* RowPass::control(int32_t i, PDEControlDataTbl* table) {
  KeywordState& state = states_[keywords_.option2(i)];
  if (!state.controlResolved) {
    state.control = ControlOfOption(table, keywords_.keyword(keywords_.option2(i)));
    state.controlResolved = true;
  }
  return state.control;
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
  if (ppd != nullptr && rows != nullptr && rowCount > 0) {
    // A panel's own filtered block comes with its keywords numbered; rows
    // from elsewhere are numbered for this run.
    PDECoreContext* context = PDECoreGetContextArgument(session);
    const UIConstraintsRowKeywords* keywords =
        context ? UIConstraintsFindRowKeywords(&context->CstList, rows) : nullptr;
    std::unique_ptr<UIConstraintsRowKeywords> numbered;
    if (keywords == nullptr || keywords->rowCount() < rowCount) {
      numbered = UIConstraintsRowKeywords::Create(rows, rowCount);
      keywords = numbered.get();
    }
    RowPass pass(*keywords, ppd, cache, cacheCount, session);
    for (int32_t i = 0; i < rowCount; ++i) {
      const PPDConstraintRow& row = rows[i];
      if (!pass.applies(row, i)) continue;
      _DebugLog(trace, "Constraints [%s]:[%s] vs [%s]:[%s]", row.option1, row.choice1, row.option2,
                row.choice2);
      // Without a control here option2 belongs to the other panel or to none.
      if (PDEControlData* entry = pass.control(i, table)) {
        UIConstraintsPPDDisableSingleControlOrItemArgument(entry, ppd, &row, session);
      }
    }
  }
  FreePPDReference(ppd);
  _LogEnd(trace);
  return noErr;
}
