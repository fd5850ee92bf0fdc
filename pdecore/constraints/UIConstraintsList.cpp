#include "pdecore/constraints/UIConstraintsList.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pdecore/constraints/UIConstraintsSupport.h"
#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/support/OrvoDebug.h"

namespace {

// A local control record with the filtered block it tracks and the block's
// keywords. The block is a run of the PPD's own rows, or the pointers
// (`scattered`, made for it) to kept rows spread through the PPD's list.
// The record comes first, so that a record of the chain leads back to it.
struct FilteredBlock {
  UIConstraintsListLocalCtrl record;
  PPDConstraintRows rows;
  const PPDConstraintRow** scattered;
  UIConstraintsRowKeywords* keywords;
};
static_assert(std::is_standard_layout_v<FilteredBlock>);

FilteredBlock* BlockOfRecord(UIConstraintsListLocalCtrl* record) {
  return reinterpret_cast<FilteredBlock*>(record);
}

size_t KeywordLength(const char (&keyword)[41]) {
  return strnlen(keyword, sizeof keyword);
}

// Exact keyword equality (same length, same bytes, case counts) with a
// `known` keyword whose length is known: its bytes and its terminator are
// compared at once, without scanning `keyword` first, and the first bytes
// inline, so that most rows cost no call.
bool IsKeyword(const char (&keyword)[41], const char* known, size_t knownLength) {
  return keyword[0] == known[0] &&
         std::memcmp(keyword, known, std::min(knownLength + 1, sizeof keyword)) == 0;
}

// Appends `record` to the list's chain of local control records.
void ChainLocalCtrl(UIConstraintsList* list, UIConstraintsListLocalCtrl* record) {
  record->pThis = record;
  record->pNext = nullptr;
  if (list->pTopOfLocalCtrl == nullptr) {
    list->pTopOfLocalCtrl = record;
    list->iNumOfLocalAlloc = 1;
    return;
  }
  UIConstraintsListLocalCtrl* last = list->pTopOfLocalCtrl;
  for (int32_t step = 1; step < list->iNumOfLocalAlloc && last->pNext != nullptr; ++step) {
    last = last->pNext;
  }
  last->pNext = record;
  record->pPrev = last;
  list->iNumOfLocalAlloc += 1;
}

// The keywords of a key table. PPDs list the rows of one option together,
// so the answer for the keyword asked about last is kept and most rows cost
// one comparison.
class KeyTableKeywords {
 public:
  KeyTableKeywords(const PPDKeyTableEntry* keyTable, int32_t keyCount) : keyTable_(keyTable) {
    for (int32_t k = 0; k < keyCount; ++k) lengths_.push_back(KeywordLength(keyTable[k].keyword));
  }

  bool contain(const char (&keyword)[41]) {
    if (last_ != nullptr && IsKeyword(keyword, *last_, lastLength_)) return lastFound_;
    last_ = &keyword;
    lastLength_ = KeywordLength(keyword);
    lastFound_ = false;
    for (size_t k = 0; k < lengths_.size() && !lastFound_; ++k)
      lastFound_ =
          lengths_[k] == lastLength_ && IsKeyword(keyword, keyTable_[k].keyword, lastLength_);
    return lastFound_;
  }

 private:
  const PPDKeyTableEntry* keyTable_;
  std::vector<size_t> lengths_;
  const char (*last_)[41] = nullptr;
  size_t lastLength_ = 0;
  bool lastFound_ = false;
};

std::string_view KeywordView(const char (&keyword)[41]) {
  return std::string_view(keyword, strnlen(keyword, sizeof keyword));
}

uint32_t TextHash(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Keywords that differ only in case hash and compare equal.
struct CaselessHash {
  size_t operator()(std::string_view text) const {
    size_t hash = 14695981039346656037u;  // FNV-1a
    for (char c : text)
      hash = (hash ^ size_t(std::tolower(static_cast<unsigned char>(c)))) * 1099511628211u;
    return hash;
  }
};
struct CaselessEqual {
  bool operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
  }
};

// The keyword as a string; null when it is not UTF-8.
Owned<CFStringRef> KeywordString(const char (&keyword)[41]) {
  return PPDStringCreate(keyword, kCFStringEncodingUTF8);
}

}  // namespace

std::unique_ptr<UIConstraintsRowKeywords> UIConstraintsRowKeywords::Create(
    const PPDConstraintRows& rows) {
  const int32_t count = rows.count();
  auto made = std::make_unique<UIConstraintsRowKeywords>();
  TextNumbers numbers;
  std::vector<size_t> lengths;  // of each numbered keyword
  const auto number = [&](const char(&keyword)[41]) {
    const std::string_view text = KeywordView(keyword);
    bool added = false;
    const int32_t found = numbers.add(text, &added);
    if (added) {
      made->keywords_.push_back(&keyword);
      lengths.push_back(text.size());
    }
    return found;
  };
  size_t choiceLength = 0;  // of the row before's choice1
  const auto choiceNumber = [&](const char(&choice)[41]) {
    const std::string_view text = KeywordView(choice);
    choiceLength = text.size();
    bool added = false;
    return text.empty() ? -1 : made->choices_.add(text, &added);
  };
  made->rows_.reserve(size_t(count > 0 ? count : 0));
  // PPDs list the rows of one pair of options together, often both ways
  // round: a keyword equal to either of the row before takes its number
  // without hashing, and so does a choice1 equal to the one before.
  const auto keywordNumber = [&](const char(&keyword)[41], const PPDConstraintRow* before,
                                 const RowNumbers* last) {
    if (before != nullptr) {
      if (IsKeyword(keyword, before->option1, lengths[size_t(last->option1)])) return last->option1;
      if (IsKeyword(keyword, before->option2, lengths[size_t(last->option2)])) return last->option2;
    }
    return number(keyword);
  };
  for (int32_t i = 0; i < count; ++i) {
    const PPDConstraintRow& row = rows[i];
    const PPDConstraintRow* before = i > 0 ? &rows[i - 1] : nullptr;
    const RowNumbers* last = i > 0 ? &made->rows_.back() : nullptr;
    RowNumbers entry;
    entry.option1 = keywordNumber(row.option1, before, last);
    entry.option2 = keywordNumber(row.option2, before, last);
    entry.choice1 = before && IsKeyword(row.choice1, before->choice1, choiceLength)
                        ? last->choice1
                        : choiceNumber(row.choice1);
    made->rows_.push_back(entry);
  }
  return made;
}

size_t UIConstraintsRowKeywords::TextNumbers::slotOf(std::string_view text, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.number < 0 || (slot.hash == hash && slot.text == text)) return i;
  }
}

int32_t UIConstraintsRowKeywords::TextNumbers::add(std::string_view text, bool* added) {
  // The first table holds four texts: most blocks name a few options and
  // choices, and the table lives as long as the block.
  if (size_t(count_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(std::max<size_t>(8, slots_.size() * 2)));
    for (const Slot& slot : old)
      if (slot.number >= 0) slots_[slotOf(slot.text, slot.hash)] = slot;
  }
  const uint32_t hash = TextHash(text);
  Slot& slot = slots_[slotOf(text, hash)];
  *added = slot.number < 0;
  if (*added) slot = Slot{text, hash, count_++};
  return slot.number;
}

int32_t UIConstraintsRowKeywords::TextNumbers::find(std::string_view text) const {
  if (slots_.empty()) return -1;
  return slots_[slotOf(text, TextHash(text))].number;
}

CFStringRef UIConstraintsRowKeywords::keywordString(int32_t number) const {
  if (strings_.empty()) {
    strings_.resize(keywords_.size());
    stringMade_.assign(keywords_.size(), false);
  }
  if (!stringMade_[number]) {
    strings_[number] = KeywordString(*keywords_[number]);
    stringMade_[number] = true;
  }
  return strings_[number].get();
}

int32_t UIConstraintsRowKeywords::nextSpelling(int32_t number) const {
  if (nextSpellings_.empty()) {
    // Keyword in any case -> its first number; each later spelling joins
    // the ring of the first.
    std::unordered_map<std::string_view, int32_t, CaselessHash, CaselessEqual> first;
    nextSpellings_.resize(keywords_.size());
    for (int32_t k = 0; k < keywordCount(); ++k) {
      const int32_t ring = first.try_emplace(KeywordView(*keywords_[k]), k).first->second;
      nextSpellings_[k] = ring == k ? k : std::exchange(nextSpellings_[ring], k);
    }
  }
  return nextSpellings_[number];
}

void UIConstraintsRowKeywords::sortRows() const {
  // Counted out by option1, which keeps row order within each keyword.
  const size_t keywords = keywords_.size();
  option1Starts_.assign(keywords + 1, 0);
  choiceStarts_.assign(keywords + 1, 0);
  for (const RowNumbers& row : rows_) {
    ++option1Starts_[size_t(row.option1) + 1];
    if (row.choice1 >= 0) ++choiceStarts_[size_t(row.option1) + 1];
  }
  for (size_t k = 0; k < keywords; ++k) {
    option1Starts_[k + 1] += option1Starts_[k];
    choiceStarts_[k + 1] += choiceStarts_[k];
  }
  byOption1_.resize(rows_.size());
  std::vector<int32_t> filled(option1Starts_.begin(), option1Starts_.end() - 1);
  for (int32_t i = 0; i < rowCount(); ++i)
    byOption1_[size_t(filled[size_t(rows_[size_t(i)].option1)]++)] = i;
  // Then each keyword's rows with a choice1 are counted out by choice1, in
  // the order of the choices' numbers, again keeping row order. A keyword
  // has few distinct choices, so only those are put in order.
  byChoice1_.resize(size_t(choiceStarts_[keywords]));
  std::vector<int32_t> place(size_t(choices_.size()), 0);  // a count, then the next place
  std::vector<int32_t> present;
  for (size_t k = 0; k < keywords; ++k) {
    const int32_t* first = byOption1_.data() + option1Starts_[k];
    const int32_t* last = byOption1_.data() + option1Starts_[k + 1];
    present.clear();
    for (const int32_t* row = first; row != last; ++row) {
      const int32_t choice = rows_[size_t(*row)].choice1;
      if (choice >= 0 && place[size_t(choice)]++ == 0) present.push_back(choice);
    }
    std::sort(present.begin(), present.end());
    int32_t at = choiceStarts_[k];
    for (int32_t choice : present) at += std::exchange(place[size_t(choice)], at);
    for (const int32_t* row = first; row != last; ++row) {
      const int32_t choice = rows_[size_t(*row)].choice1;
      if (choice >= 0) byChoice1_[size_t(place[size_t(choice)]++)] = *row;
    }
    for (int32_t choice : present) place[size_t(choice)] = 0;
  }
}

UIConstraintsRowKeywords::RowSpan UIConstraintsRowKeywords::rowsOfOption1(int32_t number) const {
  if (option1Starts_.empty()) sortRows();
  return {byOption1_.data() + option1Starts_[size_t(number)],
          byOption1_.data() + option1Starts_[size_t(number) + 1]};
}

UIConstraintsRowKeywords::RowSpan UIConstraintsRowKeywords::rowsOfChoice1(int32_t number,
                                                                          int32_t choice) const {
  if (option1Starts_.empty()) sortRows();
  const int32_t* first = byChoice1_.data() + choiceStarts_[size_t(number)];
  const int32_t* last = byChoice1_.data() + choiceStarts_[size_t(number) + 1];
  const auto choiceOf = [&](int32_t row) { return rows_[size_t(row)].choice1; };
  const int32_t* begin =
      std::partition_point(first, last, [&](int32_t row) { return choiceOf(row) < choice; });
  const int32_t* end =
      std::partition_point(begin, last, [&](int32_t row) { return choiceOf(row) == choice; });
  return {begin, end};
}

int32_t UIConstraintsRowKeywords::choiceNumber(std::string_view text) const {
  const int32_t found = choices_.find(text);
  return found < 0 ? -2 : found;
}

void UIConstraintsRowKeywords::keepFor(const ppd_file_t* ppd) const {
  if (optionsOf_ == ppd) return;
  optionsOf_ = ppd;
  options_.assign(keywords_.size(), nullptr);
  optionLookedUp_.assign(keywords_.size(), false);
  choice2Indices_.clear();
  reasonOfRow_.clear();
  reasons_.clear();
  reasonNumbers_.clear();
}

ppd_option_t* UIConstraintsRowKeywords::option(int32_t number, ppd_file_t* ppd) const {
  keepFor(ppd);
  if (!optionLookedUp_[number]) {
    options_[number] = ppdFindOption(ppd, *keywords_[number]);
    optionLookedUp_[number] = true;
  }
  return options_[number];
}

const NSDisabledReason& UIConstraintsRowKeywords::reason(int32_t row,
                                                         const PPDConstraintRow& rowData,
                                                         ppd_file_t* ppd) const {
  const RowNumbers& numbers = rows_[size_t(row)];
  keepFor(ppd);
  if (reasonOfRow_.empty()) reasonOfRow_.assign(rows_.size(), -1);
  int32_t& made = reasonOfRow_[size_t(row)];
  if (made < 0) {
    const int64_t key = (int64_t(numbers.option1) << 32) | uint32_t(numbers.choice1);
    auto [number, added] = reasonNumbers_.try_emplace(key, int32_t(reasons_.size()));
    if (added) {
      const bool installable = IsInstallableOption(ppd, option(numbers.option1, ppd));
      reasons_.push_back(
          NSDisabledReason::Constraint(rowData.option1, rowData.choice1, installable));
    }
    made = number->second;
  }
  return reasons_[size_t(made)];
}

int32_t UIConstraintsRowKeywords::choice2Index(int32_t row, const char* choice2,
                                               ppd_file_t* ppd) const {
  // The option itself is needed only for an index not yet looked up.
  keepFor(ppd);
  if (choice2Indices_.empty()) choice2Indices_.assign(rows_.size(), -2);
  int32_t& index = choice2Indices_[size_t(row)];
  if (index == -2) index = FirstChoiceIndex(option(option2(row), ppd), choice2);
  return index;
}

UIConstraintsKeywordMemo* UIConstraintsRowKeywords::takeMemos() const {
  if (memosTaken_) return nullptr;
  memosTaken_ = true;
  memos_.assign(keywords_.size(), UIConstraintsKeywordMemo{});
  return memos_.data();
}

const UIConstraintsRowKeywords* UIConstraintsFindRowKeywords(const UIConstraintsList* list,
                                                             const PPDConstraintRows* rows) {
  if (list == nullptr || rows == nullptr) return nullptr;
  UIConstraintsListLocalCtrl* record = list->pTopOfLocalCtrl;
  for (int32_t step = 0; record != nullptr && step < list->iNumOfLocalAlloc; ++step) {
    if (record->pLocalConstT == rows) return BlockOfRecord(record)->keywords;
    record = record->pNext;
  }
  return nullptr;
}

int32_t UIConstraintsPPDInitializeArgument(ppd_file_t* ppd, UIConstraintsList* list) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UIConstraintsPPDInitializeArgument()"));
  if (ppd == nullptr || list == nullptr) {
    _ErrorLog(trace, "Invalid Parameter");
    _LogEnd(trace);
    return paramErr;
  }
  // The PPD's own rows are read in place: the host keeps the PPD for the
  // panel's whole life, and the rows are never changed after parsing. A
  // copy would cost each panel 164 bytes per row of the PPD, most of which
  // it then filters out.
  if (ppd->num_consts > 0 && ppd->consts != nullptr) {
    list->iNumOfUIConstraints = ppd->num_consts;
    list->ppdConstT = reinterpret_cast<PPDConstraintRow*>(ppd->consts);
  }
  _DebugLog(trace, "iNumOfUIConstraints = %d", list->iNumOfUIConstraints);
  _LogEnd(trace);
  return noErr;
}

const PPDConstraintRows* CreateUIConstrainstPPDListForEveryUserPaneArgument(
    const PPDKeyTableEntry* keyTable, int32_t* count, UIConstraintsList* list) {
  OrvoDebug* trace =
      OrvoDebug::Start(nullptr, CFSTR("CreateUIConstrainstPPDListForEveryUserPaneArgument()"));
  if (list == nullptr) {
    _ErrorLog(trace, "Invalid Parameter");
    _LogEnd(trace);
    return nullptr;
  }

  int32_t keyCount = 0;
  while (keyTable != nullptr && keyTable[keyCount].keyword[0] != '\0') ++keyCount;

  // Every row takes part; a row that names several of the panel's keywords
  // is kept once.
  PPDConstraintRow* all = list->ppdConstT;
  const int32_t scanned = all == nullptr ? 0 : list->iNumOfUIConstraints;
  KeyTableKeywords asOption1(keyTable, keyCount);
  KeyTableKeywords asOption2(keyTable, keyCount);
  std::vector<int32_t> keptRows;
  for (int32_t i = 0; i < scanned; ++i) {
    if (asOption1.contain(all[i].option1) || asOption2.contain(all[i].option2))
      keptRows.push_back(i);
  }
  const int32_t kept = int32_t(keptRows.size());
  if (count != nullptr) *count = kept;
  _DebugLog(trace, "iCstLocalCounts = %d", kept);

  // The block is never null for a live list: a panel without a table skips
  // its whole constraint update, the reset included. Its rows are read in
  // place: when the kept rows are one run of the PPD's list (often all of
  // it), that run is the block; otherwise it points at each kept row.
  auto* made = new (std::nothrow) FilteredBlock{};
  const bool scatteredRows = kept > 0 && keptRows.back() - keptRows.front() != kept - 1;
  const auto** scattered = scatteredRows ? static_cast<const PPDConstraintRow**>(std::malloc(
                                               keptRows.size() * sizeof(PPDConstraintRow*)))
                                         : nullptr;
  if (made == nullptr || (scatteredRows && scattered == nullptr)) {
    delete made;
    std::free(scattered);
    if (count != nullptr) *count = 0;
    _LogEnd(trace);
    return nullptr;
  }
  for (int32_t k = 0; scatteredRows && k < kept; ++k) scattered[k] = &all[keptRows[k]];
  made->scattered = scattered;
  made->rows = scatteredRows ? PPDConstraintRows(scattered, kept)
                             : PPDConstraintRows(kept > 0 ? all + keptRows.front() : all, kept);
  made->keywords = UIConstraintsRowKeywords::Create(made->rows).release();
  made->record.pLocalConstT = &made->rows;
  ChainLocalCtrl(list, &made->record);
  _LogEnd(trace);
  return &made->rows;
}

int32_t ReleaseUIConstrainstPPDListForEveryUserPaneArgument(UIConstraintsList* list) {
  OrvoDebug* trace =
      OrvoDebug::Start(nullptr, CFSTR("ReleaseUIConstrainstPPDListForEveryUserPaneArgument()"));
  if (list == nullptr) {
    _ErrorLog(trace, "Invalid Parameter");
    _LogEnd(trace);
    return noErr;
  }
  UIConstraintsListLocalCtrl* record = list->pTopOfLocalCtrl;
  for (int32_t freed = 0; record != nullptr && freed < list->iNumOfLocalAlloc; ++freed) {
    UIConstraintsListLocalCtrl* next = record->pNext;
    // A filtered block made for its record goes with it; nothing else frees
    // it, and the panel drops its pointer right after this call.
    FilteredBlock* block = BlockOfRecord(record);
    delete block->keywords;
    std::free(block->scattered);
    delete block;
    record = next;
  }
  list->pTopOfLocalCtrl = nullptr;
  list->iNumOfLocalAlloc = 0;
  _LogEnd(trace);
  return noErr;
}

int32_t UIConstraintsPPDFinalize(UIConstraintsList* list) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UIConstraintsPPDFinalize()"));
  if (list == nullptr) {
    _ErrorLog(trace, "Invalid Parameter");
    _LogEnd(trace);
    return paramErr;
  }
  // The rows are the PPD's own: they are let go of, not freed.
  list->ppdConstT = nullptr;
  list->iNumOfUIConstraints = 0;
  _LogEnd(trace);
  return noErr;
}
