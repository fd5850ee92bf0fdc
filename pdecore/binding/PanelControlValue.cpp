// Values between PPD, records and widgets, and the answers for the host's
// summary and supported keys.
#include <cstring>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSLog.h"
#include "pdecore/binding/PanelControlRecord.h"
#include "pdecore/ppd/PPDUIOption.h"

namespace {

// A check box's value is one of exactly two strings, this one and the one from FalseChoice.
// CFEqual compares case, so "true" or "On" matches neither.
CFStringRef TrueChoice() {
  return CFSTR("True");
}
CFStringRef FalseChoice() {
  return CFSTR("False");
}

// The widget's own hidden flag is the only record that a row is out of use. The fill functions set
// it when the PPD lacks the row's option.
bool IsHidden(const PanelControlRecord& record) {
  return NS<NSView>(record.control)->isHidden();
}

// The string a check box's choice or a pop-up's item already holds for
// `value`'s text, or `value` itself: a record keeps its default as long as
// the panel lives, and the same text need not be held twice.
Owned<CFStringRef> HeldString(const PanelControlRecord& record, Owned<CFStringRef> value) {
  // Equal text is enough here: the result is the shared constant, and the string passed in is
  // released with its owner.
  if (record.kind == kPanelControlKindCheckBox) {
    if (CFEqual(value, TrueChoice())) return Owned<CFStringRef>::retain(TrueChoice());
    if (CFEqual(value, FalseChoice())) return Owned<CFStringRef>::retain(FalseChoice());
  }
  // Each menu item carries its choice keyword as represented object, so the record can share that
  // string. The added reference keeps it valid even after the menu is emptied.
  if (record.kind == kPanelControlKindPopUp) {
    NSPopUpButton* popUp = NS<NSPopUpButton>(record.control);
    NSMenuItem* item =
        NS<NSMenuItem>(popUp->itemAtIndex(popUp->indexOfItemWithRepresentedObject(value)));
    CFTypeRef held = item->representedObject();
    // The cast holds only for a string; with another type the caller's own string is returned.
    if (CFGetTypeID(held) == kCFStringTypeID)
      return Owned<CFStringRef>::retain(static_cast<CFStringRef>(held));
  }
  return value;
}

}  // namespace

Owned<CFStringRef> getDefaultValueFromPPD(ppd_file_t* ppd, const char* keyword) {
  // Label rows have no PPD keyword, so setDefaults reaches this with null for them and gets null
  // back.
  if (ppd == nullptr || keyword == nullptr) return nullptr;
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  if (option == nullptr) return nullptr;
  // libcups keeps an empty defchoice for an option without a default line.
  return PPDStringCreate(option->defchoice, kCFStringEncodingMacRoman);
}

void setDefaults(ppd_file_t* ppd, PanelControlRecord* records) {
  if (records == nullptr) return;
  for (PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record) {
    // A hidden row keeps whatever value its record already had.
    if (IsHidden(*record)) continue;
    Owned<CFStringRef> value = HeldString(*record, getDefaultValueFromPPD(ppd, record->ppdKeyword));
    // The fallbacks here and below replace only a null value; an empty string counts as a value
    // and passes through.
    if (!value && record->kind == kPanelControlKindCheckBox)
      value = Owned<CFStringRef>::retain(FalseChoice());
    if (!value && record->kind == kPanelControlKindEditText)
      value = Owned<CFStringRef>::retain(CFSTR(""));
    // The record takes its own reference, so it outlives the local one. It is set whether or not
    // the widget then accepts the value.
    PanelControlRecordSetValue(record, value);
    setPPDValueToControl(record, value);
  }
}

// Changes the widget alone; record->value stays as it is. Label rows fall to the default case and
// count as done.
int8_t setPPDValueToControl(const PanelControlRecord* record, CFStringRef value) {
  if (record == nullptr || value == nullptr) return 0;
  switch (record->kind) {
    case kPanelControlKindCheckBox: {
      NSButton* checkBox = NS<NSButton>(record->control);
      if (CFEqual(value, TrueChoice())) {
        checkBox->setState(NSOnState);
      } else if (CFEqual(value, FalseChoice())) {
        checkBox->setState(NSOffState);
      } else {
        NSLog("[CheckBox] Error!");
        return 1;
      }
      return 0;
    }
    case kPanelControlKindEditText:
      NS<NSTextField>(record->control)->setStringValue(value);
      return 0;
    case kPanelControlKindPopUp: {
      NSPopUpButton* popUp = NS<NSPopUpButton>(record->control);
      // The search goes by choice keyword, not by the title shown, which may be a translated text.
      CFIndex index = popUp->indexOfItemWithRepresentedObject(value);
      if (index == -1) {
        NSLog("[PopUp] index is Not Found");
        return 1;
      }
      popUp->selectItemAtIndex(index);
      return 0;
    }
    default:
      return 0;
  }
}

// Reads the widget's present state and not record->value, so the two can differ until the caller
// stores the result.
Owned<CFStringRef> getPPDValueFromControl(const PanelControlRecord* record) {
  if (record == nullptr) return nullptr;
  switch (record->kind) {
    case kPanelControlKindCheckBox: {
      int state = NS<NSButton>(record->control)->state();
      if (state == NSOffState) return Owned<CFStringRef>::retain(FalseChoice());
      if (state == NSOnState) return Owned<CFStringRef>::retain(TrueChoice());
      // A mixed state gives null silently; only a state outside the three known ones is logged.
      if (state != NSMixedState) NSLog("Error!(%d)", static_cast<int>(state));
      return nullptr;
    }
    case kPanelControlKindEditText:
      return Owned<CFStringRef>::retain(NS<NSTextField>(record->control)->stringValue());
    case kPanelControlKindPopUp: {
      NSPopUpButton* popUp = NS<NSPopUpButton>(record->control);
      // No selection (or no widget) gives no item, and so no value.
      NSMenuItem* item = NS<NSMenuItem>(popUp->itemAtIndex(popUp->indexOfSelectedItem()));
      auto keyword = static_cast<CFStringRef>(item->representedObject());
      if (CFGetTypeID(keyword) != kCFStringTypeID) return nullptr;
      // The caller gets a reference of its own, which stays valid when the menu is rebuilt.
      return CFStringCreateCopy(keyword);
    }
    default:
      return nullptr;
  }
}

// The option is found regardless of case, but the choice must match exactly; the first match in
// PPD order wins.
Owned<CFStringRef> getLocalizeValueFromPPD(ppd_file_t* ppd, const char* keyword,
                                           CFStringRef choice) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  if (option == nullptr) return nullptr;
  for (int i = 0; i < option->num_choices; ++i) {
    Owned<CFStringRef> candidate =
        CFStringCreateWithCString(option->choices[i].choice, kCFStringEncodingASCII);
    if (CFEqual(candidate, choice))
      return PPDDisplayStringCreate(option->choices[i].text, option->choices[i].choice);
  }
  return nullptr;
}

Owned<CFStringRef> getLocalizeValueFromControl(const PanelControlRecord* record, ppd_file_t* ppd) {
  if (record == nullptr) return nullptr;
  switch (record->kind) {
    case kPanelControlKindCheckBox: {
      int state = NS<NSButton>(record->control)->state();
      if (state != NSOnState && state != NSOffState) return nullptr;
      // The state picks the keyword to look up. For a checked box, a PPD choice "True" with the
      // text "Yes" gives "Yes"; with no "True" choice the result is "On".
      bool on = state == NSOnState;
      Owned<CFStringRef> text =
          getLocalizeValueFromPPD(ppd, record->ppdKeyword, on ? TrueChoice() : FalseChoice());
      if (!text) text = Owned<CFStringRef>::retain(on ? CFSTR("On") : CFSTR("Off"));
      return text;
    }
    case kPanelControlKindEditText:
      return Owned<CFStringRef>::retain(NS<NSTextField>(record->control)->stringValue());
    case kPanelControlKindPopUp:
      // The titles were built from the PPD's choice texts when the menu was filled, so no lookup
      // is needed.
      return Owned<CFStringRef>::retain(NS<NSPopUpButton>(record->control)->titleOfSelectedItem());
    default:
      return nullptr;
  }
}

Owned<CFArrayRef> CustomSupportedPPDOptionKeys(const PanelControlRecord* records) {
  Owned<CFMutableArrayRef> keys = CFArrayCreateMutable();
  // A null table gives an empty array, not null.
  if (!keys || records == nullptr) return keys;
  for (const PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record) {
    // A label's key names the same option as its value row, so listing labels too would repeat
    // keys.
    if (record->kind == kPanelControlKindLabel || record->key == nullptr || IsHidden(*record))
      continue;
    CFArrayAppendValue(keys, record->key);
  }
  return keys;
}

SInt32 searchTableIndex(const PanelControlRecord* records, const NSObject* control) {
  // Without this check a null control would match the first row that has no widget.
  if (records == nullptr || control == nullptr) return -1;
  // The kind is tested before the control, so the end marker itself is never compared. The index
  // counts from zero and includes label rows: a control in the third row gives 2.
  for (SInt32 i = 0; records[i].kind != kPanelControlKindEnd; ++i)
    if (records[i].control == control) return i;
  return -1;
}
