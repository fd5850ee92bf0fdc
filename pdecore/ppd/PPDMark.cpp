#include "pdecore/ppd/PPDMark.h"

#include <strings.h>

#include <atomic>
#include <cstring>

namespace {

std::atomic<uint64_t> markCount{0};

}  // namespace

bool PPDMarkChangesOtherOptions(const char* keyword) {
  for (const char* special :
       {"PageSize", "PageRegion", "InputSlot", "ManualFeed", "AP_D_InputSlot"})
    if (strcasecmp(keyword, special) == 0) return true;
  return false;
}

void PPDMarkChoice(ppd_file_t* ppd, const char* keyword, const char* choice) {
  markCount.fetch_add(1, std::memory_order_relaxed);
  if (ppd == nullptr || keyword == nullptr || choice == nullptr) return;
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  if (option == nullptr) return;
  // Already marked, exactly as ppdIsMarked compares, without its own lookup.
  const ppd_choice_t* marked = PPDMarkedChoiceOf(ppd, option);
  if (marked != nullptr && std::strcmp(marked->choice, choice) == 0) return;
  if (PPDMarkChangesOtherOptions(keyword) || strncasecmp(choice, "Custom.", 7) == 0 ||
      (option->ui != PPD_UI_PICKONE && option->ui != PPD_UI_BOOLEAN)) {
    ppdMarkOption(ppd, keyword, choice);
    return;
  }
  ppd_choice_t* chosen = ppdFindChoice(option, choice);
  if (chosen == nullptr) return;
  // ppd->marked holds one choice per option, ordered by option keyword, so
  // finding the new choice finds the option's marked one.
  if (auto* old = static_cast<ppd_choice_t*>(cupsArrayFind(ppd->marked, chosen))) {
    old->marked = 0;
    cupsArrayRemove(ppd->marked, old);
  }
  chosen->marked = 1;
  cupsArrayAdd(ppd->marked, chosen);
}

ppd_choice_t* PPDMarkedChoiceOf(ppd_file_t* ppd, ppd_option_t* option) {
  if (ppd == nullptr || option == nullptr) return nullptr;
  // ppd->marked orders its choices by their options' keywords: a choice
  // that names the option finds the option's marked one.
  ppd_choice_t key{};
  key.option = option;
  return static_cast<ppd_choice_t*>(cupsArrayFind(ppd->marked, &key));
}

uint64_t PPDMarkCount() {
  return markCount.load(std::memory_order_relaxed);
}
