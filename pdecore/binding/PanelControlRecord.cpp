// The control table's memory and the filling of its widgets from the PPD.
#include "pdecore/binding/PanelControlRecord.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/appkit/AppKit.h"
#include "host/foundation/NSBundle.h"
#include "host/foundation/NSLog.h"
#include "pdecore/ppd/PPDUIOption.h"

namespace {

// Whether a row shows the option. One with more choices than the core's
// option records hold could be shown but never set, so the panel treats it
// as one the PPD lacks.
bool IsShownOption(const ppd_option_t* option) {
  return option != nullptr && option->num_choices <= kPPDUIOptionMaxChoices;
}

// The PPD option a row shows, or null.
ppd_option_t* FindShownOption(ppd_file_t* ppd, const char* keyword) {
  ppd_option_t* option = ppdFindOption(ppd, keyword);
  return IsShownOption(option) ? option : nullptr;
}

// initializePopup with the option of the record's keyword, the PPD's
// option or null.
void FillPopup(PanelControlRecord* record, const ppd_option_t* option) {
  NSPopUpButton* popUp = NS<NSPopUpButton>(record->control);
  popUp->removeAllItems();
  if (!IsShownOption(option)) {
    popUp->setEnabled(false);
    popUp->setHidden(true);
    return;
  }
  // Item i stands for choice i, so the menu is built in PPD order.
  for (int i = 0; i < option->num_choices; ++i) {
    const ppd_choice_t& choice = option->choices[i];
    Owned<CFStringRef> title = PPDDisplayStringCreate(choice.text, choice.choice);
    Owned<CFStringRef> keyword = CFStringCreateWithCString(choice.choice, kCFStringEncodingASCII);
    popUp->addItemWithTitle(title);
    NS<NSMenuItem>(popUp->itemAtIndex(i))->setRepresentedObject(keyword);
  }
}

}  // namespace

PanelControlRecord* CreatePanelControlTable(const PanelControlRecord* records, size_t count) {
  // Every byte is written below, so the block is not zeroed first.
  auto* table =
      static_cast<PanelControlRecord*>(std::malloc((count + 1) * sizeof(PanelControlRecord)));
  if (table == nullptr) return nullptr;
  if (count > 0) std::memcpy(table, records, count * sizeof(PanelControlRecord));
  for (size_t i = 0; i < count; ++i) table[i].value = nullptr;
  table[count] = PanelControlRecord{};
  table[count].kind = kPanelControlKindEnd;
  return table;
}

void DeletePanelControlTable(PanelControlRecord* records) {
  if (records == nullptr) return;
  for (PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record)
    PanelControlRecordSetValue(record, nullptr);
  std::free(records);
}

void PanelControlRecordSetValue(PanelControlRecord* record, CFStringRef value) {
  if (record->value == value) return;
  CFRetain(value);
  CFRelease(std::exchange(record->value, value));
}

void initializeUI(ppd_file_t* ppd, PanelControlRecord* records, CFStringRef bundleIdentifier) {
  if (records == nullptr) return;
  for (PanelControlRecord* record = records; record->kind != kPanelControlKindEnd; ++record) {
    // libcups finds options regardless of case; the ticket holds each under
    // the PPD's spelling, as the core writes it.
    const ppd_option_t* option = nullptr;
    if (record->ppdKeyword != nullptr) {
      if ((option = ppdFindOption(ppd, record->ppdKeyword)) != nullptr) {
        record->ppdKeyword = option->keyword;
        if (option->num_choices > kPPDUIOptionMaxChoices)
          NSLog(
              "The PPD option %s has %d choices, more than the %d a panel can offer: it is left "
              "out",
              option->keyword, option->num_choices, kPPDUIOptionMaxChoices);
      }
    }
    switch (record->kind) {
      case kPanelControlKindLabel:
        initializeStaticText(record, bundleIdentifier, ppd);
        break;
      case kPanelControlKindPopUp:
        // The option just found under the keyword it now has.
        if (record->ppdKeyword != nullptr) FillPopup(record, option);
        break;
      case kPanelControlKindCheckBox:
        initializeCheckBox(record, bundleIdentifier, ppd);
        break;
      case kPanelControlKindEditText:
        initializeEditText(nullptr, record);
        break;
      default:
        break;
    }
  }
}

void initializeStaticText(PanelControlRecord* record, CFStringRef bundleIdentifier,
                          ppd_file_t* ppd) {
  NSBundle* bundle = NSBundle::bundleWithIdentifier(bundleIdentifier);
  NSTextField* label = NS<NSTextField>(record->control);
  // A label names its option by key; the option must be in this PPD.
  std::string keyword = CFStringGetUTF8(record->key);
  if (FindShownOption(ppd, record->key ? keyword.c_str() : nullptr) == nullptr) {
    label->setHidden(true);
    return;
  }
  if (record->key == nullptr) return;
  Owned<CFStringRef> text =
      bundle ? bundle->localizedStringForKey(record->key, nullptr, nullptr) : nullptr;
  if (!text) {
    label->setHidden(true);
    return;
  }
  if (record->appendColon != 0) {
    Owned<CFMutableStringRef> withColon = CFStringCreateMutableCopy(text);
    CFStringAppendCString(withColon, ":", kCFStringEncodingASCII);
    text = withColon;
  }
  label->setStringValue(text);
}

void initializePopup(ppd_file_t* ppd, PanelControlRecord* record) {
  if (record->ppdKeyword == nullptr) return;
  FillPopup(record, ppdFindOption(ppd, record->ppdKeyword));
}

void initializeCheckBox(PanelControlRecord* record, CFStringRef bundleIdentifier, ppd_file_t* ppd) {
  NSBundle* bundle = NSBundle::bundleWithIdentifier(bundleIdentifier);
  NSButton* checkBox = NS<NSButton>(record->control);
  if (FindShownOption(ppd, record->ppdKeyword) == nullptr) {
    checkBox->setEnabled(false);
    checkBox->setHidden(true);
    return;
  }
  if (record->key == nullptr) return;
  Owned<CFStringRef> title =
      bundle ? bundle->localizedStringForKey(record->key, nullptr, nullptr) : nullptr;
  if (!title) {
    checkBox->setEnabled(false);
    checkBox->setHidden(true);
    return;
  }
  checkBox->setTitle(title);
}

void initializeEditText(void*, PanelControlRecord* record) {
  NS<NSTextField>(record->control)->setStringValue(CFSTR(""));
}
