#include "dialog/explain/Explanations.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "dialog/explain/CurrentChoices.h"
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

using ReasonRefs = DialogExplainer::ReasonRefs;

struct Item {
  std::string_view choice;  // the menu item's own text
  bool shownEnabled = true;
  bool expectDisabled = false;
  bool surely = false;      // a reason holds by a choice the update did not move
  ReasonRefs reasons;       // that hold now
  ReasonRefs movedReasons;  // that held by a choice moved since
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

// The current choices of one update, each first option read once, beside
// the choices in force when the panel's update began.
class DialogExplainer::Reader {
 public:
  Reader(PrintDialog& dialog, const DialogExplainer& explainer, const JobTicket& before)
      : dialog_(dialog),
        explainer_(explainer),
        ticket_(JobTicketDictionary(dialog)),
        before_(before),
        current_(explainer.firstOptions_.size()) {}

  // How a row stands: whether its first option has its first choice now,
  // and whether it had it when the update began. Where the update moved the
  // first option, the panel may have read either. An empty first choice
  // never holds.
  enum class Holds { kNo, kNow, kNowSinceMoved, kBeforeMoved };
  Holds Evaluate(const IndexedRow& indexed) {
    ++explainer_.rowsExamined_;
    if (!indexed.row->choice1[0]) return Holds::kNo;
    const Choice& choice = Current(indexed.option1);
    if (!choice.now) return Holds::kNo;
    if (std::strcmp(choice.now, indexed.row->choice1) == 0)
      return choice.before ? Holds::kNowSinceMoved : Holds::kNow;
    return choice.before && std::strcmp(choice.before, indexed.row->choice1) == 0
               ? Holds::kBeforeMoved
               : Holds::kNo;
  }

 private:
  // The choices of a first option: now null when its rows are passed over,
  // before null unless the update moved it. They point into the ticket, the
  // PPD and `before`, which stay as they are while the reader reads.
  struct Choice {
    bool read = false;
    const char* now = nullptr;
    const char* before = nullptr;
  };

  const Choice& Current(size_t number) {
    Choice& current = current_[number];
    if (current.read) return current;
    current.read = true;
    const FirstOption& first = explainer_.firstOptions_[number];
    if (!TakesPartInConstraints(dialog_, first.option)) return current;
    CFTypeRef stored = ticket_ ? CFDictionaryGetValue(ticket_, first.key) : nullptr;
    if (CFGetTypeID(stored) == kCFStringTypeID)
      current.now = static_cast<CFStringRef>(stored)->utf8().c_str();
    else if (std::strcmp(first.option->keyword, "Duplex") == 0)
      current.now = HostDuplexChoice(dialog_, first.option);
    else
      current.now = PPDChoice(dialog_.ppd(), first.option);
    auto before = before_.find(first.option->keyword);
    if (current.now && before != before_.end() && before->second != current.now)
      current.before = before->second.c_str();
    return current;
  }

  PrintDialog& dialog_;
  const DialogExplainer& explainer_;
  CFDictionaryRef ticket_;
  const JobTicket& before_;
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
      ppd_option_t* option = firstOptions_[option1->second].option;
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

ChoiceReasons DialogExplainer::ReasonsOf(const ReasonRefs& refs) const {
  ChoiceReasons reasons;
  for (const ReasonRef& ref : refs) {
    reasons.push_back(reasons_[ref.number]);
    reasons.back().moved = ref.moved;
  }
  return reasons;
}

PanelExplanation DialogExplainer::Explain(PrintDialog& dialog, const DialogPanel& panel,
                                          const JobTicket& before) const {
  rowsExamined_ = 0;
  Reader reader(dialog, *this, before);
  std::vector<NSView*> controls;
  CollectValueControls(panel.view, &controls);
  PanelExplanation explanation;
  for (NSView* control : controls) {
    if (control->isHiddenOrHasHiddenAncestor()) continue;
    std::string identifier = CFStringGetUTF8(control->identifier());
    if (const ppd_option_t* option = ppdFindOption(dialog.ppd(), identifier.c_str()))
      explanation.controls.push_back(
          ExplainControl(reader, control, std::move(identifier), option, &explanation.mismatches));
  }
  return explanation;
}

// Replays the panel's rule on the control: each applying row in PPD order
// disables the item of its second choice, or, naming no second choice,
// disables the control and makes the PPD default item usable again; a check
// box is disabled by any row; a pop-up left with one usable item is
// disabled. What the replay expects is then compared with the view. A row
// whose first option the update moved may have held by the old choice or
// not held by the new one: the view tells which.
ControlExplanation DialogExplainer::ExplainControl(Reader& reader, NSView* control,
                                                   std::string identifier,
                                                   const ppd_option_t* option,
                                                   std::vector<ReasonMismatch>* mismatches) const {
  ControlExplanation explanation;
  explanation.identifier = std::move(identifier);
  explanation.option = option->keyword;
  explanation.disabled = !control->isEnabled();
  auto* popUp = dynamic_cast<NSPopUpButton*>(control);
  std::vector<Item> items = popUp ? ItemsOf(popUp) : std::vector<Item>();
  Item* defaultItem = FindItem(items, option->defchoice);

  ReasonRefs wholeOption, movedWholeOption;
  bool wholeSurely = false;
  auto rows = rowsByOption2_.find(explanation.option);
  if (rows != rowsByOption2_.end()) {
    for (const IndexedRow& indexed : rows->second) {
      const Reader::Holds holds = reader.Evaluate(indexed);
      if (holds == Reader::Holds::kNo) continue;
      const bool moved = holds == Reader::Holds::kBeforeMoved;
      const ReasonRef reason{indexed.reason, moved};
      const ppd_const_t* row = indexed.row;
      const bool whole = !popUp || !row->choice2[0];
      Item* item = whole ? nullptr : ItemOfChoice(items, indexed.choice2, row->choice2);
      if (moved) {
        if (whole) AddOnce(reason, &movedWholeOption);
        if (item) AddOnce(reason, &item->movedReasons);
      } else if (whole) {
        AddOnce(reason, &wholeOption);
        wholeSurely |= holds == Reader::Holds::kNow;
        if (popUp && defaultItem) defaultItem->expectDisabled = false;
      } else if (item) {
        item->expectDisabled = true;
        item->surely |= holds == Reader::Holds::kNow;
        AddOnce(reason, &item->reasons);
      }
    }
  }

  size_t usable = 0;
  ReasonRefs othersReasons;
  for (Item& item : items) {
    // What the view shows settles the rows that hold only by a moved choice.
    if (!item.shownEnabled && !item.expectDisabled && !item.movedReasons.empty()) {
      item.expectDisabled = true;
      item.reasons = item.movedReasons;
    } else if (item.shownEnabled && item.expectDisabled && !item.surely) {
      item.expectDisabled = false;
      item.reasons.clear();
    }
    if (!item.expectDisabled) ++usable;
    for (const ReasonRef& reason : item.reasons) AddOnce(reason, &othersReasons);
    if (!item.shownEnabled) explanation.items[std::string(item.choice)] = ReasonsOf(item.reasons);
    if (item.shownEnabled == item.expectDisabled)
      mismatches->push_back({MismatchKind(!item.shownEnabled), explanation.option,
                             std::string(item.choice),
                             item.expectDisabled ? ReasonsOf(item.reasons) : ChoiceReasons()});
  }

  // With no usable item left the panel disables the pop-up only when it had
  // to move the selection; either state is then the panel's own.
  if (!wholeSurely && !explanation.disabled) wholeOption.clear();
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
  } else if (explanation.disabled && !movedWholeOption.empty()) {
    expectDisabled = true;
    explanation.reasons = ReasonsOf(movedWholeOption);
  }
  if (!eitherState && expectDisabled != explanation.disabled)
    mismatches->push_back({MismatchKind(explanation.disabled), explanation.option, "",
                           expectDisabled ? explanation.reasons : ChoiceReasons()});
  if (!explanation.disabled) explanation.reasons.clear();
  return explanation;
}

ChoiceReasons DialogExplainer::ReasonsAgainst(PrintDialog& dialog, const std::string& option,
                                              const std::string& choice,
                                              const JobTicket& before) const {
  rowsExamined_ = 0;
  Reader reader(dialog, *this, before);
  ReasonRefs reasons, movedReasons;
  auto rows = rowsByOption2_.find(option);
  if (rows == rowsByOption2_.end()) return {};
  for (const IndexedRow& indexed : rows->second) {
    const ppd_const_t* row = indexed.row;
    if (row->choice2[0] && choice != row->choice2) continue;
    const Reader::Holds holds = reader.Evaluate(indexed);
    if (holds == Reader::Holds::kBeforeMoved)
      AddOnce(ReasonRef{indexed.reason, true}, &movedReasons);
    else if (holds != Reader::Holds::kNo)
      AddOnce(ReasonRef{indexed.reason, false}, &reasons);
  }
  return ReasonsOf(reasons.empty() ? movedReasons : reasons);
}
