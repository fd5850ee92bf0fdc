#include "dialog/Explanations.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "dialog/CurrentChoices.h"
#include "host/appkit/NSButton.h"
#include "host/appkit/NSMenu.h"
#include "host/appkit/NSPopUpButton.h"

namespace {

template <typename T>
void AddOnce(const T& value, std::vector<T>* values) {
  if (std::find(values->begin(), values->end(), value) == values->end()) values->push_back(value);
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
  std::string_view choice;  // the menu item's own text
  bool shownEnabled = true;
  bool expectDisabled = false;
  std::vector<size_t> reasons;  // by number
};

std::vector<Item> ItemsOf(NSPopUpButton* popUp) {
  std::vector<Item> items;
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    CFTypeRef choice = item->representedObject();
    Item entry;
    if (CFGetTypeID(choice) == kCFStringTypeID)
      entry.choice = static_cast<CFStringRef>(choice)->utf8();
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

// The item of a choice, looked for first where the PPD has the choice: the
// panels fill a pop-up in the PPD's order.
Item* ItemOfChoice(std::vector<Item>& items, int place, const char* choice) {
  if (place >= 0 && size_t(place) < items.size() && items[place].choice == choice)
    return &items[place];
  return FindItem(items, choice);
}

ReasonMismatch::Kind MismatchKind(bool greyed) {
  return greyed ? ReasonMismatch::Kind::kGreyedWithoutReason
                : ReasonMismatch::Kind::kUsableDespiteReason;
}

// The installable options: those directly in the first group named
// InstallableOptions.
std::unordered_set<std::string> InstallableOptions(ppd_file_t* ppd) {
  std::unordered_set<std::string> installable;
  for (int g = 0; g < ppd->num_groups; ++g) {
    const ppd_group_t& group = ppd->groups[g];
    if (std::strcmp(group.name, "InstallableOptions") != 0) continue;
    for (int o = 0; o < group.num_options; ++o) installable.insert(group.options[o].keyword);
    break;
  }
  return installable;
}

}  // namespace

// The current choices of one update, each first option read once.
class DialogExplainer::Reader {
 public:
  Reader(PrintDialog& dialog, const DialogExplainer& explainer)
      : dialog_(dialog),
        explainer_(explainer),
        ticket_(JobTicketDictionary(dialog)),
        current_(explainer.firstOptions_.size()) {}

  // Whether the row's first option currently has its first choice: the job
  // ticket's choice, else the host's two-sided setting for Duplex, else the
  // PPD's marked or default choice. An empty first choice never matches.
  bool Applies(const IndexedRow& indexed) {
    ++explainer_.rowsExamined_;
    if (!indexed.row->choice1[0]) return false;
    const char* current = Current(indexed.option1);
    return current && std::strcmp(current, indexed.row->choice1) == 0;
  }

 private:
  // The current choice of a first option, null when its rows are passed
  // over; it points into the ticket or the PPD, which stay as they are while
  // the reader reads.
  const char* Current(size_t number) {
    Choice& current = current_[number];
    if (current.read) return current.choice;
    current.read = true;
    const FirstOption& first = explainer_.firstOptions_[number];
    if (!TakesPartInConstraints(dialog_, first.option)) return nullptr;
    CFTypeRef stored = ticket_ ? CFDictionaryGetValue(ticket_, first.key) : nullptr;
    if (CFGetTypeID(stored) == kCFStringTypeID)
      current.choice = static_cast<CFStringRef>(stored)->utf8().c_str();
    else if (std::strcmp(first.option->keyword, "Duplex") == 0)
      current.choice = HostDuplexChoice(dialog_, first.option);
    else
      current.choice = PPDChoice(dialog_.ppd(), first.option);
    return current.choice;
  }

  struct Choice {
    bool read = false;
    const char* choice = nullptr;
  };

  PrintDialog& dialog_;
  const DialogExplainer& explainer_;
  CFDictionaryRef ticket_;
  std::vector<Choice> current_;  // by first option number
};

DialogExplainer::DialogExplainer(ppd_file_t* ppd) {
  if (!ppd) return;
  // The PPD is localized before the dialog shows anything, so the texts of
  // the reasons hold for the dialog's life.
  const std::unordered_set<std::string> installable = InstallableOptions(ppd);
  std::unordered_map<std::string, size_t> firstOptionNumbers;
  std::unordered_map<std::string, size_t> reasonNumbers;
  std::unordered_map<std::string, ppd_option_t*> secondOptions;
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& row = ppd->consts[i];
    auto [option1, newOption] = firstOptionNumbers.try_emplace(row.option1, firstOptions_.size());
    if (newOption)
      firstOptions_.push_back({ppdFindOption(ppd, row.option1),
                               CFStringCreateWithCString(row.option1, kCFStringEncodingUTF8)});
    auto [reason, newReason] =
        reasonNumbers.try_emplace(std::string(row.option1) + " " + row.choice1, reasons_.size());
    if (newReason) {
      ppd_option_t* option = ppdFindOption(ppd, row.option1);
      reasons_.push_back({ChoiceReason::Kind::kConstraint, row.option1, row.choice1,
                          OptionText(option, row.option1), ChoiceText(option, row.choice1),
                          installable.count(row.option1) > 0});
    }
    auto [option2, newOption2] = secondOptions.try_emplace(row.option2, nullptr);
    if (newOption2) option2->second = ppdFindOption(ppd, row.option2);
    int choice2 = -1;
    for (int c = 0; row.choice2[0] && option2->second && c < option2->second->num_choices; ++c) {
      if (std::strcmp(option2->second->choices[c].choice, row.choice2) == 0) {
        choice2 = c;
        break;
      }
    }
    rowsByOption2_[row.option2].push_back({&row, option1->second, reason->second, choice2});
  }
}

ChoiceReasons DialogExplainer::ReasonsOf(const ReasonNumbers& numbers) const {
  ChoiceReasons reasons;
  for (size_t number : numbers) reasons.push_back(reasons_[number]);
  return reasons;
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

  ReasonNumbers wholeOption;
  auto rows = rowsByOption2_.find(explanation.option);
  if (rows != rowsByOption2_.end()) {
    for (const IndexedRow& indexed : rows->second) {
      if (!reader.Applies(indexed)) continue;
      const ppd_const_t* row = indexed.row;
      if (!popUp || !row->choice2[0]) {
        AddOnce(indexed.reason, &wholeOption);
        if (popUp && defaultItem) defaultItem->expectDisabled = false;
      } else if (Item* item = ItemOfChoice(items, indexed.choice2, row->choice2)) {
        item->expectDisabled = true;
        AddOnce(indexed.reason, &item->reasons);
      }
    }
  }

  size_t usable = 0;
  ReasonNumbers othersReasons;
  for (const Item& item : items) {
    if (!item.expectDisabled) ++usable;
    for (size_t reason : item.reasons) AddOnce(reason, &othersReasons);
    if (!item.shownEnabled) explanation.items[std::string(item.choice)] = ReasonsOf(item.reasons);
    if (item.shownEnabled == item.expectDisabled)
      mismatches->push_back({MismatchKind(!item.shownEnabled), explanation.option,
                             std::string(item.choice),
                             item.expectDisabled ? ReasonsOf(item.reasons) : ChoiceReasons()});
  }

  // With no usable item left the panel disables the pop-up only when it had
  // to move the selection; either state is then the panel's own.
  bool expectDisabled = !wholeOption.empty();
  bool eitherState = false;
  if (!wholeOption.empty()) {
    explanation.reasons = ReasonsOf(wholeOption);
  } else if (popUp && usable <= 1) {
    expectDisabled = usable == 1;
    eitherState = usable == 0;
    ChoiceReason left;
    left.kind = usable == 1 ? ChoiceReason::Kind::kSingleChoice : ChoiceReason::Kind::kNoChoice;
    explanation.reasons = ReasonsOf(othersReasons);
    explanation.reasons.insert(explanation.reasons.begin(), left);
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
  ReasonNumbers reasons;
  auto rows = rowsByOption2_.find(option);
  if (rows == rowsByOption2_.end()) return {};
  for (const IndexedRow& indexed : rows->second) {
    const ppd_const_t* row = indexed.row;
    if ((!row->choice2[0] || choice == row->choice2) && reader.Applies(indexed))
      AddOnce(indexed.reason, &reasons);
  }
  return ReasonsOf(reasons);
}
