#include "dialog/Explanations.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "dialog/CurrentChoices.h"
#include "host/appkit/NSButton.h"
#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"

namespace {

void AddOnce(const ChoiceReason& reason, ChoiceReasons* reasons) {
  if (std::find(reasons->begin(), reasons->end(), reason) == reasons->end())
    reasons->push_back(reason);
}

// The value controls below `view` (pop-ups and check boxes that carry an
// identifier), depth first, as the user meets them.
void CollectValueControls(NSView* view, std::vector<NSView*>* controls) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    const bool valueControl = dynamic_cast<NSPopUpButton*>(child) || dynamic_cast<NSButton*>(child);
    if (valueControl && child->identifier()) controls->push_back(child);
    CollectValueControls(child, controls);
  }
}

struct Item {
  std::string choice;
  bool shownEnabled = true;
  bool expectDisabled = false;
  ChoiceReasons reasons;
};

std::vector<Item> ItemsOf(NSPopUpButton* popUp) {
  std::vector<Item> items;
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    CFTypeRef choice = item->representedObject();
    Item entry;
    if (CFGetTypeID(choice) == kCFStringTypeID)
      entry.choice = CFStringGetUTF8(static_cast<CFStringRef>(choice));
    entry.shownEnabled = item->isEnabled();
    items.push_back(std::move(entry));
  }
  return items;
}

Item* FindItem(std::vector<Item>& items, const char* choice) {
  for (Item& item : items)
    if (item.choice == choice) return &item;
  return nullptr;
}

ReasonMismatch::Kind MismatchKind(bool greyed) {
  return greyed ? ReasonMismatch::Kind::kGreyedWithoutReason
                : ReasonMismatch::Kind::kUsableDespiteReason;
}

}  // namespace

// The current choices of one update, each first option read once.
class DialogExplainer::Reader {
 public:
  Reader(PrintDialog& dialog, const DialogExplainer& explainer)
      : dialog_(dialog), explainer_(explainer), ticket_(ReadJobTicket(dialog)) {}

  // Whether the row's first option currently has its first choice: the job
  // ticket's choice, else the host's two-sided setting for Duplex, else the
  // PPD's marked or default choice. An empty first choice never matches.
  bool Applies(const ppd_const_t& row) {
    ++explainer_.rowsExamined_;
    if (!row.choice1[0]) return false;
    const std::optional<std::string>& current = Current(row.option1);
    return current && *current == row.choice1;
  }

  ChoiceReason ReasonOf(const ppd_const_t& row) const {
    ppd_option_t* option = ppdFindOption(dialog_.ppd(), row.option1);
    return {ChoiceReason::Kind::kConstraint,
            row.option1,
            row.choice1,
            OptionText(option, row.option1),
            ChoiceText(option, row.choice1),
            explainer_.installable_.count(row.option1) > 0};
  }

 private:
  const std::optional<std::string>& Current(const char* keyword) {
    auto [slot, fresh] = current_.try_emplace(keyword);
    if (!fresh) return slot->second;
    ppd_option_t* option = ConstraintOption(dialog_, keyword);
    if (!option) return slot->second;
    if (auto stored = ticket_.find(keyword); stored != ticket_.end())
      slot->second = stored->second;
    else if (std::strcmp(keyword, "Duplex") == 0)
      slot->second = HostDuplexChoice(dialog_, option);
    else
      slot->second = PPDChoice(dialog_.ppd(), option);
    return slot->second;
  }

  PrintDialog& dialog_;
  const DialogExplainer& explainer_;
  JobTicket ticket_;
  std::unordered_map<std::string, std::optional<std::string>> current_;
};

DialogExplainer::DialogExplainer(ppd_file_t* ppd) {
  if (!ppd) return;
  for (int i = 0; i < ppd->num_consts; ++i)
    rowsByOption2_[ppd->consts[i].option2].push_back(&ppd->consts[i]);
  for (int g = 0; g < ppd->num_groups; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    if (std::strcmp(group.name, "InstallableOptions") != 0) continue;
    for (int o = 0; o < group.num_options; ++o) installable_.insert(group.options[o].keyword);
    break;
  }
}

PanelExplanation DialogExplainer::Explain(PrintDialog& dialog, const DialogPanel& panel) const {
  rowsExamined_ = 0;
  Reader reader(dialog, *this);
  std::vector<NSView*> controls;
  CollectValueControls(panel.view, &controls);
  PanelExplanation explanation;
  for (NSView* control : controls) {
    if (control->isHiddenOrHasHiddenAncestor()) continue;
    const ppd_option_t* option =
        ppdFindOption(dialog.ppd(), CFStringGetUTF8(control->identifier()).c_str());
    if (option)
      explanation.controls.push_back(
          ExplainControl(reader, control, option, &explanation.mismatches));
  }
  return explanation;
}

// Replays the panel's rule on the control: each applying row in PPD order
// disables the item of its second choice, or, naming no second choice,
// disables the control and makes the PPD default item usable again; a check
// box is disabled by any row; a pop-up left with one usable item is
// disabled. What the replay expects is then compared with the view.
ControlExplanation DialogExplainer::ExplainControl(Reader& reader, NSView* control,
                                                   const ppd_option_t* option,
                                                   std::vector<ReasonMismatch>* mismatches) const {
  ControlExplanation explanation;
  explanation.identifier = CFStringGetUTF8(control->identifier());
  explanation.option = option->keyword;
  explanation.disabled = !control->isEnabled();
  auto* popUp = dynamic_cast<NSPopUpButton*>(control);
  std::vector<Item> items = popUp ? ItemsOf(popUp) : std::vector<Item>();
  Item* defaultItem = FindItem(items, option->defchoice);

  ChoiceReasons wholeOption;
  auto rows = rowsByOption2_.find(explanation.option);
  if (rows != rowsByOption2_.end()) {
    for (const ppd_const_t* row : rows->second) {
      if (!reader.Applies(*row)) continue;
      const ChoiceReason reason = reader.ReasonOf(*row);
      if (!popUp || !row->choice2[0]) {
        AddOnce(reason, &wholeOption);
        if (popUp && defaultItem) defaultItem->expectDisabled = false;
      } else if (Item* item = FindItem(items, row->choice2)) {
        item->expectDisabled = true;
        AddOnce(reason, &item->reasons);
      }
    }
  }

  size_t usable = 0;
  ChoiceReasons othersReasons;
  for (const Item& item : items) {
    if (!item.expectDisabled) ++usable;
    for (const ChoiceReason& reason : item.reasons) AddOnce(reason, &othersReasons);
    if (!item.shownEnabled) explanation.items[item.choice] = item.reasons;
    if (item.shownEnabled == item.expectDisabled)
      mismatches->push_back({MismatchKind(!item.shownEnabled), explanation.option, item.choice,
                             item.expectDisabled ? item.reasons : ChoiceReasons()});
  }

  // With no usable item left the panel disables the pop-up only when it had
  // to move the selection; either state is then the panel's own.
  bool expectDisabled = !wholeOption.empty();
  bool eitherState = false;
  if (!wholeOption.empty()) {
    explanation.reasons = wholeOption;
  } else if (popUp && usable <= 1) {
    expectDisabled = usable == 1;
    eitherState = usable == 0;
    ChoiceReason left;
    left.kind = usable == 1 ? ChoiceReason::Kind::kSingleChoice : ChoiceReason::Kind::kNoChoice;
    explanation.reasons.push_back(left);
    explanation.reasons.insert(explanation.reasons.end(), othersReasons.begin(),
                               othersReasons.end());
  }
  if (!eitherState && expectDisabled != explanation.disabled)
    mismatches->push_back({MismatchKind(explanation.disabled), explanation.option, "",
                           expectDisabled ? explanation.reasons : ChoiceReasons()});
  if (!explanation.disabled) explanation.reasons.clear();
  return explanation;
}

ChoiceReasons DialogExplainer::ReasonsAgainst(PrintDialog& dialog, const std::string& option,
                                              const std::string& choice) const {
  rowsExamined_ = 0;
  Reader reader(dialog, *this);
  ChoiceReasons reasons;
  auto rows = rowsByOption2_.find(option);
  if (rows == rowsByOption2_.end()) return reasons;
  for (const ppd_const_t* row : rows->second) {
    if ((!row->choice2[0] || choice == row->choice2) && reader.Applies(*row))
      AddOnce(reader.ReasonOf(*row), &reasons);
  }
  return reasons;
}
