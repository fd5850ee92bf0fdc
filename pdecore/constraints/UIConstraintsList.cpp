#include "pdecore/constraints/UIConstraintsList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pdecore/support/OrvoDebug.h"

namespace {

// Exact keyword equality: same length, same bytes, case counts.
bool KeywordEquals(const char (&a)[41], const char (&b)[41]) {
  return std::strncmp(a, b, sizeof a) == 0;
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

}  // namespace

int32_t UIConstraintsPPDInitializeArgument(ppd_file_t* ppd, UIConstraintsList* list) {
  OrvoDebug* trace = OrvoDebug::Start(nullptr, CFSTR("UIConstraintsPPDInitializeArgument()"));
  if (ppd == nullptr || list == nullptr) {
    _ErrorLog(trace, "Invalid Parameter");
    _LogEnd(trace);
    return paramErr;
  }
  const int n = ppd->num_consts;
  if (n > 0) {
    auto* rows = static_cast<PPDConstraintRow*>(std::calloc(n, sizeof(PPDConstraintRow)));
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

  // A row that names several of the panel's keywords is marked once.
  bool marked[kUIConstraintsMaxFilteredRows] = {};
  const int32_t scanned = list->ppdConstT == nullptr
                              ? 0
                              : std::min(list->iNumOfUIConstraints, kUIConstraintsMaxFilteredRows);
  int32_t kept = 0;
  for (int32_t i = 0; i < scanned; ++i) {
    for (int32_t k = 0; k < keyCount; ++k) {
      if (RowNamesKeyword(list->ppdConstT[i], keyTable[k])) {
        marked[i] = true;
        ++kept;
        break;
      }
    }
  }
  if (count != nullptr) *count = kept;
  _DebugLog(trace, "iCstLocalCounts = %d", kept);

  // The block is never null for a live list: a panel without a table skips
  // its whole constraint update, the reset included.
  auto* record =
      static_cast<UIConstraintsListLocalCtrl*>(std::calloc(1, sizeof(UIConstraintsListLocalCtrl)));
  auto* block =
      static_cast<PPDConstraintRow*>(std::calloc(kept > 0 ? kept : 1, sizeof(PPDConstraintRow)));
  if (record == nullptr || block == nullptr) {
    std::free(record);
    std::free(block);
    if (count != nullptr) *count = 0;
    _LogEnd(trace);
    return nullptr;
  }
  record->pLocalConstT = block;
  ChainLocalCtrl(list, record);

  int32_t copied = 0;
  for (int32_t i = 0; i < scanned && copied < kept; ++i) {
    if (marked[i]) block[copied++] = list->ppdConstT[i];
  }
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
    std::free(record->pLocalConstT);
    std::free(record);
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
