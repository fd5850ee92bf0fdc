/*
 * Copies a panel's constant key table onto the heap and overwrites each keyword that the PPD knows
 * with the spelling found there.
 */
#include "pdecore/controls/PPDKeyTable.h"

#include <cstdlib>
#include <cstring>

// CreatePPDKeyTableWithPPDSpelling copies a whole field of this size out of the CUPS option, so
// both arrays must be equally long.
static_assert(sizeof(PPDKeyTableEntry::keyword) == sizeof(ppd_option_t::keyword));

PPDKeyTableEntry* CreatePPDKeyTableWithPPDSpelling(const PPDKeyTableEntry* table, ppd_file_t* ppd) {
  if (table == nullptr) return nullptr;
  size_t count = 0;
  while (table[count].keyword[0] != '\0') ++count;
  auto* copy = static_cast<PPDKeyTableEntry*>(std::malloc((count + 1) * sizeof(PPDKeyTableEntry)));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, table, (count + 1) * sizeof(PPDKeyTableEntry));
  for (size_t i = 0; i < count; ++i) {
    if (const ppd_option_t* option = ppdFindOption(ppd, copy[i].keyword))
      std::memcpy(copy[i].keyword, option->keyword, sizeof copy[i].keyword);
  }
  return copy;
}

void DeletePPDKeyTable(PPDKeyTableEntry* table) {
  std::free(table);
}
