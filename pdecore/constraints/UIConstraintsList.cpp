#include "pdecore/constraints/UIConstraintsList.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "pdecore/support/OrvoDebug.h"

namespace {

// A local control record with the keywords of the block it tracks. The
// record comes first, so that a record of the chain leads back to it.
struct FilteredBlock {
  UIConstraintsListLocalCtrl record;
  UIConstraintsRowKeywords* keywords;
};
static_assert(std::is_standard_layout_v<FilteredBlock>);

FilteredBlock* BlockOfRecord(UIConstraintsListLocalCtrl* record) {
  return reinterpret_cast<FilteredBlock*>(record);
}

// Exact keyword equality: same length, same bytes, case counts. The first
// bytes are compared inline, so that most rows cost no call.
bool KeywordEquals(const char (&a)[41], const char (&b)[41]) {
  return a[0] == b[0] && std::strncmp(a, b, sizeof a) == 0;
}

bool RowNamesKeyword(const PPDConstraintRow& row, const PPDKeyTableEntry& entry) {
  return KeywordEquals(entry.keyword, row.option1) || KeywordEquals(entry.keyword, row.option2);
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

bool KeptForTable(const PPDConstraintRow& row, const PPDKeyTableEntry* keyTable, int32_t keyCount) {
  for (int32_t k = 0; k < keyCount; ++k) {
    if (RowNamesKeyword(row, keyTable[k])) return true;
  }
  return false;
}

std::string_view KeywordView(const char (&keyword)[41]) {
  return std::string_view(keyword, strnlen(keyword, sizeof keyword));
}

}  // namespace

std::unique_ptr<UIConstraintsRowKeywords> UIConstraintsRowKeywords::Create(
    const PPDConstraintRow* rows, int32_t count) {
  auto made = std::make_unique<UIConstraintsRowKeywords>();
  std::unordered_map<std::string_view, int32_t> numbers;
  std::unordered_map<std::string, int32_t> spellings;  // lower case -> first number
  const auto number = [&](const char(&keyword)[41]) {
    auto [found, added] = numbers.emplace(KeywordView(keyword), made->keywordCount());
    if (added) {
      made->keywords_.push_back(keyword);
      made->strings_.push_back(CFStringCreateWithCString(keyword, kCFStringEncodingUTF8));
      std::string lower(KeywordView(keyword));
      for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      made->spellings_.push_back(spellings.emplace(lower, found->second).first->second);
    }
    return found->second;
  };
  const auto choiceNumber = [&](const char(&choice)[41]) {
    if (choice[0] == '\0') return -1;
    return made->choices_.emplace(KeywordView(choice), int32_t(made->choices_.size()))
        .first->second;
  };
  made->option1_.reserve(count);
  made->option2_.reserve(count);
  made->choice1_.reserve(count);
  for (int32_t i = 0; rows != nullptr && i < count; ++i) {
    made->option1_.push_back(number(rows[i].option1));
    made->option2_.push_back(number(rows[i].option2));
    made->choice1_.push_back(choiceNumber(rows[i].choice1));
  }
  return made;
}

int32_t UIConstraintsRowKeywords::choiceNumber(std::string_view text) const {
  auto found = choices_.find(text);
  return found == choices_.end() ? -2 : found->second;
}

UIConstraintsKeywordMemo* UIConstraintsRowKeywords::takeMemos() const {
  if (memosTaken_) return nullptr;
  memosTaken_ = true;
  memos_.assign(keywords_.size(), UIConstraintsKeywordMemo{});
  return memos_.data();
}

const UIConstraintsRowKeywords* UIConstraintsFindRowKeywords(const UIConstraintsList* list,
                                                             const PPDConstraintRow* rows) {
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
  const int n = ppd->num_consts;
  if (n > 0) {
    // Every byte is copied over at once: no need to zero the block first.
    auto* rows = static_cast<PPDConstraintRow*>(std::malloc(n * sizeof(PPDConstraintRow)));
    if (rows != nullptr) {
      // A second initialisation replaces the copy instead of leaking it.
      std::free(list->ppdConstT);
      std::memcpy(rows, ppd->consts, n * sizeof(PPDConstraintRow));
      list->iNumOfUIConstraints = n;
      list->ppdConstT = rows;
    }
  }
  _DebugLog(trace, "iNumOfUIConstraints = %d", list->iNumOfUIConstraints);
  _LogEnd(trace);
  return noErr;
}

PPDConstraintRow* CreateUIConstrainstPPDListForEveryUserPaneArgument(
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
  // is kept once. The rows are scanned twice, counting and then copying,
  // rather than holding a mark per row.
  const PPDConstraintRow* all = list->ppdConstT;
  const int32_t scanned = all == nullptr ? 0 : list->iNumOfUIConstraints;
  int32_t kept = 0;
  for (int32_t i = 0; i < scanned; ++i) {
    if (KeptForTable(all[i], keyTable, keyCount)) ++kept;
  }
  if (count != nullptr) *count = kept;
  _DebugLog(trace, "iCstLocalCounts = %d", kept);

  // The block is never null for a live list: a panel without a table skips
  // its whole constraint update, the reset included. Every kept row is
  // copied over, so it is not zeroed first.
  auto* made = new (std::nothrow) FilteredBlock{};
  auto* block =
      static_cast<PPDConstraintRow*>(std::malloc((kept > 0 ? kept : 1) * sizeof(PPDConstraintRow)));
  if (made == nullptr || block == nullptr) {
    delete made;
    std::free(block);
    if (count != nullptr) *count = 0;
    _LogEnd(trace);
    return nullptr;
  }
  int32_t copied = 0;
  for (int32_t i = 0; i < scanned && copied < kept; ++i) {
    if (KeptForTable(all[i], keyTable, keyCount)) block[copied++] = all[i];
  }
  made->keywords = UIConstraintsRowKeywords::Create(block, kept).release();
  made->record.pLocalConstT = block;
  ChainLocalCtrl(list, &made->record);
  _LogEnd(trace);
  return block;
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
    // The filtered block goes with the record that tracks it; nothing else
    // frees it, and the panel drops its pointer right after this call.
    FilteredBlock* block = BlockOfRecord(record);
    delete block->keywords;
    std::free(record->pLocalConstT);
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
  if (list->ppdConstT != nullptr) {
    std::free(list->ppdConstT);
    list->ppdConstT = nullptr;
    list->iNumOfUIConstraints = 0;
  }
  _LogEnd(trace);
  return noErr;
}
