#include "pdecore/constraints/UIConstraintsUpdate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/ppd/PPDMark.h"
#include "pdecore/session/PDECoreTicket.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/OrvoDebug.h"

namespace {

// The choice an option record's curIndex names after setup: the marked
// choice as ppdFindMarkedChoice gives it (of a PickMany option with several
// marked, not necessarily the first in the PPD's order), else the PPD
// default, else the first choice.
const char* PPDCurrentChoice(ppd_file_t* ppd, ppd_option_t* option) {
  if (const ppd_choice_t* marked = PPDMarkedChoiceOf(ppd, option)) return marked->choice;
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
// a pair stands does not matter: it is appended. The array grows by
// doubling from `capacity` (what it is known to hold), so that a pass that
// remembers many choices does not reallocate for each.
CFStringRef CacheChoice(UIConstraintsTicketCacheEntry** cache, int32_t* count, int32_t* capacity,
                        const char* keyword, CFStringRef choice) {
  if (*count >= *capacity) {
    const int32_t wanted = std::max<int32_t>(8, *count * 2);
    auto* grown = static_cast<UIConstraintsTicketCacheEntry*>(
        std::realloc(*cache, wanted * sizeof(UIConstraintsTicketCacheEntry)));
    if (grown == nullptr) return nullptr;
    *cache = grown;
    *capacity = wanted;
  }
  UIConstraintsTicketCacheEntry& entry = (*cache)[*count];
  std::memcpy(entry.keyword, keyword, sizeof entry.keyword);
  entry.choice = CFStringCreateCopy(choice).release();
  *count += 1;
  return entry.choice;
}

// One evaluation's row pass over rows whose keywords and choices are
// numbered. Per keyword it remembers the PPD option and the current choice
// (the ticket's, else the PPD's), the panel's control, the option of the
// control's key and the ticket's present choice; a row is then tested by
// comparing two numbers, and a restriction reads what it needs from the
// memo. A store of the run (seen by the mark that every store makes)
// changes the ticket entry and the marks of the stored option, in any
// spelling, and for a few options the marks of others: what it may have
// changed is resolved again, and every ticket choice is read anew. The
// duplex choice, a ticket choice once found for option1 and the controls
// hold for the run.
class RowPass {
 public:
  RowPass(const UIConstraintsRowKeywords& keywords, ppd_file_t* ppd,
          UIConstraintsTicketCacheEntry** cache, int32_t* cacheCount, PDECoreSession* session)
      : keywords_(keywords),
        memos_(keywords.takeMemos()),
        ppd_(ppd),
        cache_(cache),
        cacheCount_(cacheCount),
        givenCacheCount_(*cacheCount),
        cacheCapacity_(*cacheCount),
        session_(session) {
    // Another evaluation of the same rows is under way further up the
    // stack: this one brings its own memos.
    if (memos_ == nullptr) {
      ownMemos_.resize(size_t(keywords.keywordCount()));
      memos_ = ownMemos_.data();
    }
  }
  ~RowPass() {
    if (ownMemos_.empty()) keywords_.releaseMemos();
  }
  RowPass(const RowPass&) = delete;
  RowPass& operator=(const RowPass&) = delete;

  // Restricts the control of option2 for each of the first `rowCount` rows
  // whose option1 currently has choice1, row by row, or `indexed`, going
  // through the keywords' row index from one row that can act to the next.
  void run(const PPDConstraintRows& rows, int32_t rowCount, PDEControlDataTbl* table,
           OrvoDebug* trace, bool indexed);

 private:
  // Row `i` as the pass takes it: resolves its option1 when that is not
  // resolved, then restricts its option2's control when option1 has choice1.
  // Whether a store made the pass forget what it had resolved.
  bool visit(const PPDConstraintRows& rows, int32_t i, PDEControlDataTbl* table, OrvoDebug* trace);
  // Whether the row's option1 has a settable option and the row's choice1
  // as its current choice.
  bool hasChoice1(const UIConstraintsRowKeywords::RowNumbers& number) const {
    const UIConstraintsKeywordMemo& memo = memos_[number.option1];
    return memo.option != nullptr && number.choice1 >= 0 && number.choice1 == memo.currentChoice;
  }
  // The rows the row-by-row pass acts on, and only those, in the same order.
  void runIndexed(const PPDConstraintRows& rows, int32_t rowCount, PDEControlDataTbl* table,
                  OrvoDebug* trace);
  PDEControlData* control(int32_t i, PDEControlDataTbl* table);
  // After a restriction of option2 of row `i`, which may have stored and
  // marked a choice of it; whether it did.
  bool restricted(int32_t i);
  void resolve(int32_t number, const PPDConstraintRow& row);
  // The ticket's present choice of keyword `number`, or null.
  CFStringRef ticketChoice(int32_t number);
  // The settable option of the key of `entry`, the control of keyword
  // `number`.
  const ppd_option_t* settableKeyOption(int32_t number, const PDEControlData* entry);

  // A restriction's facts about the control of row `row`'s option2.
  class ControlFacts final : public UIConstraintsControlFacts {
   public:
    ControlFacts(RowPass& pass, int32_t row, const PPDConstraintRow& rowData,
                 const PDEControlData* entry)
        : pass_(pass),
          row_(row),
          rowData_(rowData),
          number_(pass.keywords_.option2(row)),
          entry_(entry) {}
    const ppd_option_t* settableOption() override {
      return pass_.settableKeyOption(number_, entry_);
    }
    int32_t choiceIndex(const ppd_option_t* option, const char* choice2) override {
      // The row's own option, as the key nearly always names it, keeps the
      // index found for it.
      if (option == pass_.keywords_.option(number_, pass_.ppd_))
        return pass_.keywords_.choice2Index(row_, choice2, pass_.ppd_);
      return FirstChoiceIndex(option, choice2);
    }
    CFStringRef ticketChoice() override { return pass_.ticketChoice(number_); }
    const NSDisabledReason& rowReason() override {
      return pass_.keywords_.reason(row_, rowData_, pass_.ppd_);
    }

   private:
    RowPass& pass_;
    int32_t row_;
    const PPDConstraintRow& rowData_;
    int32_t number_;
    const PDEControlData* entry_;
  };

  const UIConstraintsRowKeywords& keywords_;
  UIConstraintsKeywordMemo* memos_;
  std::vector<UIConstraintsKeywordMemo> ownMemos_;
  ppd_file_t* ppd_;
  UIConstraintsTicketCacheEntry** cache_;
  int32_t* cacheCount_;
  int32_t givenCacheCount_;
  int32_t cacheCapacity_;  // entries the cache's block holds
  PDECoreSession* session_;
  uint64_t marks_ = PPDMarkCount();
  // Counts the run's stores from 1; a ticket choice read before the
  // present one is stale, and so is the model dictionary.
  uint32_t ticketGeneration_ = 1;
  uint32_t modelFoundIn_ = 0;
  CFDictionaryRef model_ = nullptr;
};

void RowPass::run(const PPDConstraintRows& rows, int32_t rowCount, PDEControlDataTbl* table,
                  OrvoDebug* trace, bool indexed) {
  if (indexed) {
    runIndexed(rows, rowCount, table, trace);
    return;
  }
  const UIConstraintsRowKeywords::RowNumbers* numbers = keywords_.rowNumbers();
  for (int32_t i = 0; i < rowCount; ++i) {
    // A row whose option1 is resolved without its choice1 passes by
    // without a trace.
    if (memos_[numbers[i].option1].resolved && !hasChoice1(numbers[i])) continue;
    visit(rows, i, table, trace);
  }
}

bool RowPass::visit(const PPDConstraintRows& rows, int32_t i, PDEControlDataTbl* table,
                    OrvoDebug* trace) {
  const UIConstraintsRowKeywords::RowNumbers& number = keywords_.rowNumbers()[i];
  if (!memos_[number.option1].resolved) resolve(number.option1, rows[i]);
  if (!hasChoice1(number)) return false;
  const PPDConstraintRow& row = rows[i];
  _DebugLog(trace, "Constraints [%s]:[%s] vs [%s]:[%s]", row.option1, row.choice1, row.option2,
            row.choice2);
  // Without a control here option2 belongs to the other panel or to none.
  PDEControlData* entry = control(i, table);
  if (entry == nullptr) return false;
  ControlFacts facts(*this, i, row, entry);
  if (UIConstraintsRestrictControl(entry, ppd_, &row, session_, facts)) ++ticketGeneration_;
  return restricted(i);
}

// Row by row, a row acts only when its option1's memo is not resolved (the
// row resolves it) or when option1 has the row's choice1; every other row
// is passed over without a trace. Each keyword keeps a cursor at its next
// row that can act: while its memo is not resolved, its next row; once
// resolved, its next row with the current choice, none without a settable
// option or a current choice. The rows are taken from the cursors in row
// order.
void RowPass::runIndexed(const PPDConstraintRows& rows, int32_t rowCount, PDEControlDataTbl* table,
                         OrvoDebug* trace) {
  constexpr int32_t kNoRow = std::numeric_limits<int32_t>::max();
  const int32_t keywordCount = keywords_.keywordCount();
  std::vector<int32_t> next(size_t(keywordCount), kNoRow);
  using Cursor = std::pair<int32_t, int32_t>;  // row, keyword
  std::priority_queue<Cursor, std::vector<Cursor>, std::greater<>> cursors;
  // What a keyword's cursor follows: a choice1, every row of the keyword,
  // or none; and the rows it follows, taken for that.
  constexpr int32_t kEveryRow = -1;
  constexpr int32_t kNoRows = -2;
  std::vector<UIConstraintsRowKeywords::RowSpan> spans(size_t(keywordCount), {nullptr, nullptr});
  std::vector<int32_t> followed(size_t(keywordCount), kNoRows);
  const auto advance = [&](int32_t k, int32_t from) {
    const UIConstraintsKeywordMemo& memo = memos_[k];
    int32_t follows = kEveryRow;
    if (memo.resolved)
      follows = memo.option != nullptr && memo.currentChoice >= 0 ? memo.currentChoice : kNoRows;
    int32_t row = kNoRow;
    if (follows != kNoRows) {
      UIConstraintsRowKeywords::RowSpan& span = spans[size_t(k)];
      if (followed[size_t(k)] != follows) {
        span =
            follows == kEveryRow ? keywords_.rowsOfOption1(k) : keywords_.rowsOfChoice1(k, follows);
        followed[size_t(k)] = follows;
      }
      // The pass never comes back to a row up to `from`.
      span.begin = std::upper_bound(span.begin, span.end, from);
      if (span.begin != span.end) row = *span.begin;
    }
    next[size_t(k)] = row;
    if (row < rowCount) cursors.emplace(row, k);
  };
  for (int32_t k = 0; k < keywordCount; ++k) advance(k, -1);
  while (!cursors.empty()) {
    const auto [i, k] = cursors.top();
    cursors.pop();
    if (next[size_t(k)] != i) continue;  // a cursor moved since, or a repeat
    // A store made the pass forget the memos of what it may have changed:
    // their cursors go to their next rows.
    if (visit(rows, i, table, trace))
      for (int32_t j = 0; j < keywordCount; ++j)
        if (j != k && !memos_[j].resolved) advance(j, i);
    advance(k, i);
  }
}

bool RowPass::restricted(int32_t i) {
  const uint64_t marks = PPDMarkCount();
  if (marks == marks_) return false;
  // A store marks its choice, and only that option's ticket entry and marks
  // change, unless marking it changes other options too.
  marks_ = marks;
  ++ticketGeneration_;
  const int32_t stored = keywords_.option2(i);
  if (PPDMarkChangesOtherOptions(keywords_.keyword(stored))) {
    for (int32_t k = 0; k < keywords_.keywordCount(); ++k) memos_[k].resolved = false;
    return true;
  }
  int32_t k = stored;
  do {
    memos_[k].resolved = false;
    k = keywords_.nextSpelling(k);
  } while (k != stored);
  return true;
}

// The current choice of option1: the run's cached ticket choice, else the
// job ticket's, else the PPD's marked or default choice (for Duplex the
// host's duplex mode). Every row reads and remembers option1's ticket
// choice, also one with an empty choice1, which never applies: later rows
// of the run see that choice even after a restriction has stored a new one.
void RowPass::resolve(int32_t number, const PPDConstraintRow& row) {
  UIConstraintsKeywordMemo& memo = memos_[number];
  if (!memo.duplexResolved) memo.isDuplex = std::strcmp(row.option1, "Duplex") == 0;
  memo.resolved = true;
  memo.currentChoice = -2;
  ppd_option_t* option = keywords_.option(number, ppd_);
  memo.option = IsSettableOption(ppd_, row.option1, option) ? option : nullptr;
  if (memo.option == nullptr) return;
  if (memo.isDuplex) {
    if (!memo.duplexResolved) {
      memo.duplexChoice = DuplexChoice(ppd_, memo.option, session_);
      memo.duplexResolved = true;
    }
    if (memo.duplexChoice == nullptr) {
      memo.option = nullptr;
      return;
    }
  }

  if (memo.ticketChoice == nullptr) {
    // Pairs this pass added are for keywords whose memo holds their choice:
    // only those the caller brought can name this one.
    memo.ticketChoice = CachedChoice(*cache_, givenCacheCount_, row.option1);
    CFStringRef stored = memo.ticketChoice == nullptr ? ticketChoice(number) : nullptr;
    if (stored != nullptr) {
      memo.ticketChoice = CacheChoice(cache_, cacheCount_, &cacheCapacity_, row.option1, stored);
      if (memo.ticketChoice == nullptr) {
        // Without memory to remember it the choice serves this row only.
        memo.currentChoice = keywords_.choiceNumber(stored->utf8());
        memo.resolved = false;
        return;
      }
    }
  }
  if (memo.ticketChoice != nullptr) {
    memo.currentChoice = keywords_.choiceNumber(memo.ticketChoice->utf8());
    return;
  }
  // A ticket miss: the PPD's choice, until the next store of the run. While
  // the ticket cannot be read at all, each row reads it again, so that each
  // failed read is logged as it happens.
  const char* current =
      memo.duplexChoice != nullptr ? memo.duplexChoice : PPDCurrentChoice(ppd_, memo.option);
  memo.currentChoice = keywords_.choiceNumber(current);
  if (model_ == nullptr) memo.resolved = false;
}

CFStringRef RowPass::ticketChoice(int32_t number) {
  UIConstraintsKeywordMemo& memo = memos_[number];
  // A memo is written only while the ticket can be read.
  if (memo.ticketReadIn == ticketGeneration_) return memo.ticket;
  if (modelFoundIn_ != ticketGeneration_) {
    model_ = PDECoreFindModelDictionary(session_);
    modelFoundIn_ = ticketGeneration_;
  }
  CFStringRef keyword = keywords_.keywordString(number);
  if (model_ == nullptr) {
    // Missing: the read that says so, every time, and nothing to remember.
    CFStringRef stored = nullptr;
    if (keyword) PDECustomGetJobTicketPPDDict(session_, keyword, &stored);
    return stored;
  }
  memo.ticketReadIn = ticketGeneration_;
  // PDECustomGetJobTicketPPDDict's read, without finding the model
  // dictionary for each keyword.
  memo.ticket = keyword ? static_cast<CFStringRef>(
                              CFDictionaryGetValueWithType(model_, keyword, kCFValueTypeString))
                        : nullptr;
  return memo.ticket;
}

// The control of keyword `number` has that keyword as its PPD keyword; its
// key is nearly always spelled the same, and then the option looked up
// once per PPD serves.
const ppd_option_t* RowPass::settableKeyOption(int32_t number, const PDEControlData* entry) {
  UIConstraintsKeywordMemo& memo = memos_[number];
  if (!memo.keyOptionResolved) {
    memo.keyOptionResolved = true;
    CFStringRef key = PDEControlDataKey(entry);
    const char* keyword = keywords_.keyword(number);
    char text[41];
    if (StringEqualsText(key, keyword)) {
      memo.keyOption = keywords_.option(number, ppd_);
      memo.keyIsPageOption = IsPageOptionKeyword(keyword);
    } else if (CFStringGetCString(key, text, sizeof text, kCFStringEncodingUTF8)) {
      memo.keyOption = ppdFindOption(ppd_, text);
      memo.keyIsPageOption = IsPageOptionKeyword(text);
    }
  }
  return IsSettableOption(ppd_, memo.keyOption, memo.keyIsPageOption) ? memo.keyOption : nullptr;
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

PDEControlData* RowPass::control(int32_t i, PDEControlDataTbl* table) {
  UIConstraintsKeywordMemo& memo = memos_[keywords_.option2(i)];
  if (!memo.controlResolved) {
    memo.control = ControlOfOption(table, keywords_.keyword(keywords_.option2(i)));
    memo.controlResolved = true;
  }
  return memo.control;
}

}  // namespace

void mEnableALL(PDEControlDataTbl* table) {
  if (table == nullptr) return;
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table); ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    if (entry == nullptr) continue;
    PDEControlDataSetEnabled(entry, true);
    PDEControlDataPopUpSetItemsEnabled(entry, true);
  }
}

int32_t UpdateUIConstraintsPPDArgument(const PPDConstraintRows& rows,
                                       const PPDKeyTableEntry* keyTable, int32_t keyCount,
                                       PDEControlDataTbl* table, PDECoreSession* session) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UpdateUIConstraintsPPDArgument()"));
  UIConstraintsTicketCacheEntry* cache = nullptr;
  int32_t cacheCount = 0;
  const int32_t result = UpdateUIConstraintsPPDImplementArgument(rows, keyTable, keyCount, table,
                                                                 &cache, &cacheCount, session);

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

int32_t UpdateUIConstraintsPPDImplementArgument(const PPDConstraintRows& rows,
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
  const int32_t rowCount = rows.count();
  _DebugLog(trace, "iCstCount =%d ", rowCount);
  // A successful query may still bring no PPD: then there is nothing to
  // evaluate against.
  if (ppd != nullptr && rowCount > 0) {
    // A panel's own filtered block comes with its keywords numbered; rows
    // from elsewhere are numbered for this run.
    PDECoreContext* context = PDECoreGetContextArgument(session);
    const UIConstraintsRowKeywords* keywords =
        context ? UIConstraintsFindRowKeywords(&context->CstList, &rows) : nullptr;
    std::unique_ptr<UIConstraintsRowKeywords> numbered;
    if (keywords == nullptr || keywords->rowCount() < rowCount) {
      numbered = UIConstraintsRowKeywords::Create(rows);
      keywords = numbered.get();
    }
    // A block's own keywords index its rows once for every update; rows
    // numbered for this run alone are taken row by row.
    const bool indexed = numbered == nullptr && rowCount >= kUIConstraintsIndexedRows;
    RowPass(*keywords, ppd, cache, cacheCount, session).run(rows, rowCount, table, trace, indexed);
  }
  FreePPDReference(ppd);
  _LogEnd(trace);
  return noErr;
}
