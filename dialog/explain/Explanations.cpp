#include "dialog/explain/Explanations.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"

namespace {

std::string ChoiceOf(const NSMenuItem* item) {
  CFTypeRef choice = item->representedObject();
  return CFGetTypeID(choice) == kCFStringTypeID ? CFStringGetUTF8(static_cast<CFStringRef>(choice))
                                                : std::string();
}

// Whether the ticket holds a choice of `option` other than `choice`.
bool TicketMovedOff(CFDictionaryRef ticket, const char* option, const char* choice) {
  if (!ticket) return false;
  Owned<CFStringRef> key = CFStringCreateWithCString(option, kCFStringEncodingUTF8);
  CFTypeRef stored = key ? CFDictionaryGetValue(ticket, key) : nullptr;
  return CFGetTypeID(stored) == kCFStringTypeID &&
         static_cast<CFStringRef>(stored)->utf8() != choice;
}

}  // namespace

// What one explanation says of each option and choice that its rows name:
// the PPD's texts and whether the ticket moved off the choice, looked up
// once however many items a row greys.
class ReasonLookups {
 public:
  struct Looked {
    std::string optionText;
    std::string choiceText;
    bool moved = false;
  };

  ReasonLookups(ppd_file_t* ppd, CFDictionaryRef ticket) : ppd_(ppd), ticket_(ticket) {}

  // The keywords are the recorded reason's own, which outlive the lookups.
  const Looked& Of(const char* option, const char* choice) {
    auto [entry, added] = looked_.try_emplace({option, choice});
    if (added) {
      ppd_option_t* found = ppdFindOption(ppd_, option);
      entry->second = {OptionText(found, option), ChoiceText(found, choice),
                       TicketMovedOff(ticket_, option, choice)};
    }
    return entry->second;
  }

 private:
  ppd_file_t* ppd_;
  CFDictionaryRef ticket_;
  std::map<std::pair<std::string_view, std::string_view>, Looked> looked_;
};

const ItemExplanation* ControlExplanation::item(const std::string& choice) const {
  for (const ItemExplanation& entry : items)
    if (entry.choice == choice) return &entry;
  return nullptr;
}

ChoiceReasons DialogExplainer::ReasonsOf(const NSDisabledReasons& recorded,
                                         ReasonLookups* lookups) const {
  // The panels record a row as often as it applies; it is said once. The
  // repeats are left out as recorded, before any text is looked up.
  std::vector<const NSDisabledReason*> said;
  for (const NSDisabledReason& cause : recorded.reasons()) {
    // The keywords are padded with NULs: the same keywords are the same bytes.
    const bool repeated = std::any_of(said.begin(), said.end(), [&](const NSDisabledReason* r) {
      return r->kind == cause.kind &&
             std::memcmp(r->option, cause.option, sizeof cause.option) == 0 &&
             std::memcmp(r->choice, cause.choice, sizeof cause.choice) == 0;
    });
    if (!repeated) said.push_back(&cause);
  }
  ChoiceReasons reasons(said.size());
  for (size_t i = 0; i < said.size(); ++i) {
    const NSDisabledReason& cause = *said[i];
    ChoiceReason& reason = reasons[i];
    switch (cause.kind) {
      case NSDisabledReason::Kind::kSingleChoice:
        reason.kind = ChoiceReason::Kind::kSingleChoice;
        break;
      case NSDisabledReason::Kind::kNoChoice:
        reason.kind = ChoiceReason::Kind::kNoChoice;
        break;
      case NSDisabledReason::Kind::kConstraint: {
        const ReasonLookups::Looked& looked = lookups->Of(cause.option, cause.choice);
        reason.option = cause.option;
        reason.choice = cause.choice;
        reason.optionText = looked.optionText;
        reason.choiceText = looked.choiceText;
        reason.installable = cause.installable;
        reason.moved = looked.moved;
        break;
      }
    }
  }
  return reasons;
}

PanelExplanation DialogExplainer::Explain(PrintDialog& dialog, const DialogPanel& panel) const {
  ReasonLookups lookups(ppd_, JobTicketDictionary(dialog));
  PanelExplanation explanation;
  explanation.controls.reserve(panel.valueControls.size());
  for (const auto& [control, popUp, option] : panel.valueControls) {
    if (control->isHiddenOrHasHiddenAncestor()) continue;
    ControlExplanation entry;
    entry.identifier = control->identifier()->utf8();
    entry.option = option->keyword;
    entry.disabled = !control->isEnabled();
    if (entry.disabled) entry.reasons = ReasonsOf(control->disabledReasons(), &lookups);
    if (popUp) {
      // The items that one set of rows greys, often most of a long pop-up,
      // come one after another: an item recorded as the one before shares
      // its reasons, which are not looked up again.
      const NSDisabledReasons* before = nullptr;
      for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
        const NSMenuItem* item = popUp->itemAtIndex(i);
        if (item->isEnabled()) continue;
        const NSDisabledReasons& recorded = item->disabledReasons();
        std::shared_ptr<const ChoiceReasons> reasons =
            before && recorded.reasons() == before->reasons()
                ? entry.items.back().sharedReasons
                : std::make_shared<const ChoiceReasons>(ReasonsOf(recorded, &lookups));
        entry.items.push_back({ChoiceOf(item), CFStringGetUTF8(item->title()), std::move(reasons)});
        before = &recorded;
      }
    }
    explanation.controls.push_back(std::move(entry));
  }
  return explanation;
}

ChoiceReasons DialogExplainer::ReasonsAgainst(PrintDialog& dialog, const std::string& option,
                                              const std::string& choice) const {
  ReasonLookups lookups(ppd_, JobTicketDictionary(dialog));
  for (const DialogPanel& panel : dialog.panels()) {
    for (const auto& [control, popUp, shown] : panel.valueControls) {
      if (option != shown->keyword) continue;
      if (!popUp) return ReasonsOf(control->disabledReasons(), &lookups);
      for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
        const NSMenuItem* item = popUp->itemAtIndex(i);
        if (ChoiceOf(item) != choice) continue;
        if (!item->disabledReasons().reasons().empty())
          return ReasonsOf(item->disabledReasons(), &lookups);
        break;
      }
      // A move off an item that no row names: the rows that forbid the
      // whole option, which stand on the pop-up (unless it stands for the
      // items it has left, whose rows are theirs).
      ChoiceReasons whole = ReasonsOf(control->disabledReasons(), &lookups);
      if (!whole.empty() && whole.front().kind != ChoiceReason::Kind::kConstraint) return {};
      return whole;
    }
  }
  return {};
}
