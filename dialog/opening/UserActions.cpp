/*
 * Carries out the actions asked of an open dialog, in its panels or on the host's side.
 * ApplyActions runs them in a fixed order and stops at the first refusal, leaving earlier changes
 * in place; ApplyStartingActions runs it twice, for the saved options and then for the front
 * end's. A user's choice operates the control itself, while a host change is first stored in the
 * print settings or the PPD and then made known by a notification or a call to each panel.
 */
#include "dialog/opening/UserActions.h"
#include "dialog/opening/TwoSided.h"
#include "dialog/opening/PanelControls.h"
#include "dialog/options/ChooseHostOption.h"

#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/foundation/NSNotificationCenter.h"

namespace {

// The first value control below `view` with the identifier, depth first.
// Labels may carry the same identifier; they are passed over.
NSView* FindValueControl(NSView* view, CFStringRef identifier) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    if (IsValueControl(child) && CFEqual(child->identifier(), identifier)) return child;
    if (NSView* found = FindValueControl(child, identifier)) return found;
  }
  return nullptr;
}

// The keys of the value controls that the user sees below `view`, depth
// first.
void AddVisibleKeys(NSView* view, std::string* keys) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    // Disabled controls are listed as well; only a hidden control, or one inside a hidden view, is
    // left out.
    if (IsValueControl(child) && child->identifier() && !child->isHiddenOrHasHiddenAncestor())
      keys->append(keys->empty() ? "" : ", ").append(CFStringGetUTF8(child->identifier()));
    AddVisibleKeys(child, keys);
  }
}

// What a user may choose in the pop-up: each enabled item's choice keyword
// with its title, so that a refused choice can be mended from the message.
std::string EnabledChoices(NSPopUpButton* popUp) {
  std::string choices;
  for (CFIndex i = 0; i < popUp->numberOfItems(); ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    // An item whose represented object is not a string has no keyword that could be given as a
    // choice.
    if (!item->isEnabled() || CFGetTypeID(item->representedObject()) != kCFStringTypeID) continue;
    choices.append(choices.empty() ? "" : ", ")
        .append(CFStringGetUTF8(static_cast<CFStringRef>(item->representedObject())))
        .append(" \"")
        .append(CFStringGetUTF8(item->title()))
        .append("\"");
  }
  // Appended straight to a refusal, so it brings its own separator, as in: ; the enabled choices:
  // None "Off", DuplexTumble "Short edge".
  return choices.empty() ? "; no choice is enabled" : "; the enabled choices: " + choices;
}

// The item is found by its choice keyword, not its title. The index must be tested before the item
// is asked for, and a disabled item is refused before any click.
DialogStatus ChooseItem(NSPopUpButton* popUp, const std::string& choice, const std::string& what) {
  Owned<CFStringRef> keyword = CFStringCreateWithUTF8(choice);
  CFIndex index = popUp->indexOfItemWithRepresentedObject(keyword);
  if (index < 0)
    return DialogStatus::Refused(what + ": the control has no such choice" + EnabledChoices(popUp));
  if (!popUp->itemAtIndex(index)->isEnabled())
    return DialogStatus::Refused(what + ": the choice is disabled" + EnabledChoices(popUp));
  if (!popUp->clickItemAtIndex(index))
    return DialogStatus::Refused(what + ": the control does not take the choice");
  return DialogStatus::Success();
}

DialogStatus SetCheckBox(NSButton* checkBox, const std::string& choice, const std::string& what) {
  // The comparison is exact: "true" or "On" is refused.
  if (choice != "True" && choice != "False")
    return DialogStatus::Refused(what + ": a check box takes True or False");
  // The state is set before the action is sent, so that whoever handles the action reads the new
  // one. The action goes out even if the state was the same.
  checkBox->setState(choice == "True" ? NSOnState : NSOffState);
  checkBox->sendAction();
  return DialogStatus::Success();
}

}  // namespace

DialogStatus ChooseInControl(PrintDialog& dialog, const KeyChoice& choice) {
  const std::string what = "--set " + choice.key + "=" + choice.choice + " refused";
  Owned<CFStringRef> identifier = CFStringCreateWithUTF8(choice.key);
  for (DialogPanel& entry : dialog.panels()) {
    // The first panel with the key decides: if its control is hidden or disabled the choice is
    // refused, and later panels are not tried.
    NSView* control = FindValueControl(entry.view, identifier);
    if (!control) continue;
    // The user looks at the panel before choosing in it.
    entry.panel->willShow();
    // Hidden and enabled are read after willShow, so that whatever the panel updates there counts.
    if (control->isHiddenOrHasHiddenAncestor())
      return DialogStatus::Refused(what + ": the control is hidden");
    if (!control->isEnabled()) return DialogStatus::Refused(what + ": the control is disabled");
    if (auto* popUp = dynamic_cast<NSPopUpButton*>(control))
      return ChooseItem(popUp, choice.choice, what);
    // What is not a pop-up must be an NSButton here, as FindValueControl returns only views that
    // pass IsValueControl.
    return SetCheckBox(dynamic_cast<NSButton*>(control), choice.choice, what);
  }
  // No panel has the control: it may be one the host shows itself.
  std::string keys;
  // Gathers the keys a refusal can name, the panels' before the host's; an empty side adds no
  // comma.
  for (DialogPanel& entry : dialog.panels()) AddVisibleKeys(entry.view, &keys);
  std::string hostKeys = HostShownKeys(dialog);
  if (!hostKeys.empty()) keys.append(keys.empty() ? "" : ", ").append(hostKeys);
  return ChooseHostOption(dialog, choice, what, keys);
}

DialogStatus ReportHostOption(PrintDialog& dialog, const KeyChoice& option) {
  const std::string what = "--host-option " + option.key + "=" + option.choice + " refused";
  ppd_option_t* ppdOption = ppdFindOption(dialog.ppd(), option.key.c_str());
  if (!ppdOption) return DialogStatus::Refused(what + ": the PPD has no option " + option.key);
  if (!option.choice.empty() && !ppdFindChoice(ppdOption, option.choice.c_str()))
    return DialogStatus::Refused(what + ": the PPD's option " + option.key + " has no choice " +
                                 option.choice);
  Owned<CFStringRef> key = CFStringCreateWithUTF8(option.key);
  // Stays null for an empty choice: nothing is marked then, and the panels get a null value.
  Owned<CFStringRef> choice;
  if (!option.choice.empty()) {
    choice = CFStringCreateWithUTF8(option.choice);
    // Marked before the panels are told, so that a panel reading the PPD in its handler finds the
    // new choice.
    ppdMarkOption(dialog.ppd(), option.key.c_str(), option.choice.c_str());
  }
  for (DialogPanel& entry : dialog.panels()) entry.panel->PPDOptionKeyValueDidChange(key, choice);
  return DialogStatus::Success();
}

void SetHostDuplex(PrintDialog& dialog, const std::string& mode) {
  const TwoSided* twoSided = TwoSidedForWord(mode);
  // A word the table lacks counts as one-sided; "long-edge" gives kPMDuplexNoTumble.
  SInt32 duplex = twoSided ? twoSided->duplexMode : SInt32(kPMDuplexNone);
  Owned<CFNumberRef> value = CFNumberCreate(kCFNumberSInt32Type, &duplex);
  PMPrintSettingsSetValue(dialog.settings(), kPMDuplexingKey, value, false);
  // Posted once the value is stored, so that observers read the new mode.
  NSNotificationCenter::defaultCenter()->postNotificationName(CFSTR("NSPrintInfoDidChange"),
                                                              nullptr);
}

bool GetHostDuplexMode(PMPrintSettings settings, SInt32* mode) {
  CFTypeRef value = nullptr;
  // Each test guards the next: the type is asked only of a value that was found, and the cast is
  // made only for a number.
  return PMPrintSettingsGetValue(settings, kPMDuplexingKey, &value) == noErr &&
         CFGetTypeID(value) == kCFNumberTypeID &&
         CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberSInt32Type, mode);
}

DialogStatus SetDocumentPaper(PrintDialog& dialog, const std::string& pageSize) {
  ppd_option_t* option = ppdFindOption(dialog.ppd(), "PageSize");
  ppd_size_t* size = ppdPageSize(dialog.ppd(), pageSize.c_str());
  // The name must be a choice of PageSize, to be marked, and also a size with dimensions, to make
  // the paper from.
  if (!ppdFindChoice(option, pageSize.c_str()) || !size)
    return DialogStatus::Refused("--paper " + pageSize + " refused: the PPD has no such page size");
  dialog.SetPaper(size);
  NSNotificationCenter::defaultCenter()->postNotificationName(
      CFSTR("PMPrintDestinationPaperDidChangeNotification"), nullptr);
  return DialogStatus::Success();
}

void RestorePanels(PrintDialog& dialog) {
  // No panel's error is asked for, so the rest are restored whatever one of them meets.
  for (DialogPanel& entry : dialog.panels()) entry.panel->restoreValuesAndReturnError(nullptr);
}

DialogStatus ApplyActions(PrintDialog& dialog, const DialogActions& actions,
                          const BeforeAction& beforeAction) {
  // Calling an empty std::function throws, so front ends that pass no callback are covered here.
  auto before = [&beforeAction](const std::string& option, const std::string& relayed = "") {
    if (beforeAction) beforeAction(option, relayed);
  };
  if (!actions.duplex.empty()) {
    before("Duplex");
    SetHostDuplex(dialog, actions.duplex);
  }
  if (!actions.paper.empty()) {
    before("PageSize");
    DialogStatus status = SetDocumentPaper(dialog, actions.paper);
    // A two-sided mode set above stays set after this refusal.
    if (!status.ok()) return status;
  }
  for (const KeyChoice& option : actions.hostOptions) {
    before(option.key, option.choice);
    DialogStatus status = ReportHostOption(dialog, option);
    if (!status.ok()) return status;
  }
  // Of the general choices only collate is announced; the call below is made even when none is
  // given.
  if (actions.general.collate) before("Collate");
  DialogStatus general = ApplyGeneralChoices(dialog, actions.general);
  if (!general.ok()) return general;
  // Each choice meets the controls as the host's changes and the earlier choices left them, so the
  // order can decide whether one is refused.
  for (const KeyChoice& choice : actions.sets) {
    before(choice.key);
    DialogStatus status = ChooseInControl(dialog, choice);
    if (!status.ok()) return status;
  }
  if (actions.restore) {
    before("");
    RestorePanels(dialog);
  }
  return DialogStatus::Success();
}

DialogStatus ApplyStartingActions(PrintDialog& dialog, const DialogActions& saved,
                                  const DialogActions& actions, ChoiceMoves* moves) {
  DialogStatus status =
      ApplyActions(dialog, saved, [&](const std::string& option, const std::string& relayed) {
        moves->ActedOn(dialog, option, relayed);
      });
  // A refused saved option ends the opening steps here, before any of the front end's actions.
  if (!status.ok()) return status;
  // With `actions` empty WillAct is not called, and `moves` stays as the saved options left it.
  return ApplyActions(dialog, actions, [&](const std::string& option, const std::string& relayed) {
    moves->WillAct(dialog, option, relayed);
  });
}
