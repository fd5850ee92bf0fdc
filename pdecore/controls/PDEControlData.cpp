// The control data table: creation, release, lookups and entry accessors.
#include "pdecore/controls/PDEControlData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"

namespace {

// The keyword as the PPD's bytes; main keywords hold at most 40 bytes.
PPDUIOption* CreateOptionForKey(ppd_file_t* ppd, CFStringRef key) {
  // 40 bytes and the NUL need 41, so one byte is spare; a key of 42 bytes or more fails the
  // conversion and gets no option record.
  char keyword[42];
  if (!CFStringGetCString(key, keyword, sizeof keyword, kCFStringEncodingUTF8)) return nullptr;
  return CreatePPDUIOption(ppd, keyword);
}

// A pop-up's items are made from the same PPD choices as its option record
// (initializeUI fills the pop-up before the table is made). Where an item's
// title and keyword read the same as the record's choice, the item takes
// the record's strings and lets its own go, so that each text is held once
// per panel rather than twice.
void ShareChoiceStrings(NSPopUpButton* popUp, const PPDUIOption* option) {
  if (option == nullptr) return;
  const CFIndex count = std::min<CFIndex>(option->numChoices, popUp->numberOfItems());
  for (CFIndex i = 0; i < count; ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    const PPDUIChoice& choice = option->choices[i];
    if (CFEqual(item->representedObject(), choice.keyword))
      item->setRepresentedObject(choice.keyword);
    if (CFEqual(item->title(), choice.alias)) item->setTitle(choice.alias);
  }
}

// Gates the string accessors below: entries of other kinds answer null there, whatever their
// fields hold.
bool IsTextKind(UInt32 kind) {
  return kind == kPDEControlKindEtxt || kind == kPDEControlKindEutx;
}

void FillEntry(PDEControlData& entry, const PDEControlDataRow& row, ppd_file_t* ppd) {
  entry.ID = row.ID;
  PDEControlDataSetControl(&entry, row.control);
  entry.kind = UInt32(row.kind);
  entry.key = row.key;
  // Labels carry the keyword of the control they label but no option record.
  if (ppd != nullptr && row.key != nullptr && entry.kind != kPDEControlKindStxt) {
    entry.ppdInfo = CreateOptionForKey(ppd, row.key);
  }
  if (entry.kind == kPDEControlKindPopb) {
    // Item flags are set one by one later; automatic enabling would hide them.
    entry.popUp->setAutoenablesItems(false);
    ShareChoiceStrings(entry.popUp, entry.ppdInfo);
  }
}

}  // namespace

// Overwrites `*table` without looking at it, so a table already held there must be released first.
// Afterwards it is null only when the table itself could not be allocated; bad rows or a failed
// entry array leave an empty table.
void CTblCreate(PDEControlDataTbl** table, const PDEControlDataRow* rows, SInt32 rowCount,
                ppd_file_t* ppd, void* /*unused*/) {
  if (table == nullptr) return;
  auto* created = static_cast<PDEControlDataTbl*>(std::calloc(1, sizeof(PDEControlDataTbl)));
  *table = created;
  if (created == nullptr) return;

  // A table holds at most 32767 entries; a missing row array, or a count
  // outside 1 to 32767, makes it empty rather than a count cut to 16 bits.
  if (rows == nullptr || rowCount <= 0 || rowCount > INT16_MAX) return;
  const SInt16 count = SInt16(rowCount);
  auto* entries = static_cast<PDEControlData*>(std::calloc(size_t(count), sizeof(PDEControlData)));
  if (entries == nullptr) return;
  created->entries = entries;
  // Set only once the entries exist, so every loop bounded by the count finds nothing to visit in
  // a table without an array.
  created->count = count;
  for (SInt16 i = 0; i < count; ++i) FillEntry(entries[i], rows[i], ppd);
}

void CTblRelease(PDEControlDataTbl** table) {
  if (table == nullptr || *table == nullptr) return;
  // Clearing the caller's pointer first makes a second release through it return at the check
  // above. The controls, keys and `data` pointers of the entries are left alone.
  PDEControlDataTbl* released = std::exchange(*table, nullptr);
  for (SInt16 i = 0; i < released->count; ++i) {
    PDEControlData& entry = released->entries[i];
    DeletePPDUIOption(entry.ppdInfo);
    CFRelease(entry.editTextString);
    CFRelease(entry.defString);
    CFRelease(entry.string);
  }
  std::free(released->entries);
  std::free(released);
}

// Gives 0 without a table but -1 when no entry holds the control; the first match wins.
SInt32 CTblGetID(const PDEControlDataTbl* table, const NSObject* control) {
  if (table == nullptr) return 0;
  for (SInt16 i = 0; i < table->count; ++i) {
    if (table->entries[i].control == control) return table->entries[i].ID;
  }
  return -1;
}

SInt16 PDEControlDataTblGetCount(const PDEControlDataTbl* table) {
  return table != nullptr ? table->count : 0;
}

PDEControlData* PDEControlDataGetByIndex(const PDEControlDataTbl* table, CFIndex index) {
  // An empty table has count 0, so each index is refused before the null array is touched.
  if (table == nullptr || index < 0 || index >= table->count) return nullptr;
  return &table->entries[index];
}

PDEControlData* PDEControlDataGetByID(const PDEControlDataTbl* table, SInt32 ID) {
  if (table == nullptr) return nullptr;
  for (SInt16 i = 0; i < table->count; ++i) {
    if (table->entries[i].ID == ID) return &table->entries[i];
  }
  return nullptr;
}

// Refreshes every typed pointer together with `control`. Assigning `control` directly would leave
// the others on the old widget, and FillEntry, for one, reaches the pop-up through `popUp`.
void PDEControlDataSetControl(PDEControlData* entry, NSObject* control) {
  if (entry == nullptr) return;
  entry->control = control;
  entry->view = NS<NSView>(control);
  entry->asControl = NS<NSControl>(control);
  entry->popUp = NS<NSPopUpButton>(control);
  entry->matrix = NS<NSMatrix>(control);
  entry->textField = NS<NSTextField>(control);
}

SInt32 PDEControlDataID(const PDEControlData* entry) {
  return entry ? entry->ID : 0;
}
NSObject* PDEControlDataControl(const PDEControlData* entry) {
  return entry ? entry->control : nullptr;
}
// A null entry gives -1, which a caller must not take for a kind.
SInt32 PDEControlDataKind(const PDEControlData* entry) {
  return entry ? SInt32(entry->kind) : -1;
}
CFStringRef PDEControlDataKey(const PDEControlData* entry) {
  return entry ? entry->key : nullptr;
}
PPDUIOption* PDEControlDataPPDInfo(const PDEControlData* entry) {
  return entry ? entry->ppdInfo : nullptr;
}
// Prefers the spelling in the option record because constraint rows are matched to controls by
// exact comparison: a key differing from the PPD only in case would otherwise miss its rows.
CFStringRef PDEControlDataPPDKeyword(const PDEControlData* entry) {
  if (CFStringRef spelled = PPDUIOptionGetSelfKey(PDEControlDataPPDInfo(entry))) return spelled;
  return PDEControlDataKey(entry);
}
bool PDEControlDataInitEnable(const PDEControlData* entry) {
  return entry && entry->initEnable;
}
SInt32 PDEControlDataMinValue(const PDEControlData* entry) {
  return entry ? entry->minValue : -1;
}
SInt32 PDEControlDataMaxValue(const PDEControlData* entry) {
  return entry ? entry->maxValue : -1;
}
SInt32 PDEControlDataDefValue(const PDEControlData* entry) {
  return entry ? entry->defValue : -1;
}
CFStringRef PDEControlDataDefString(const PDEControlData* entry) {
  return entry && IsTextKind(entry->kind) ? entry->defString : nullptr;
}
SInt32 PDEControlDataValue(const PDEControlData* entry) {
  return entry ? entry->value : -1;
}
// Lends the entry's own string, which CTblRelease releases; keeping it longer takes a retain.
CFMutableStringRef PDEControlDataString(const PDEControlData* entry) {
  return entry && IsTextKind(entry->kind) ? entry->string : nullptr;
}
void* PDEControlDataData(const PDEControlData* entry) {
  return entry ? entry->data : nullptr;
}
