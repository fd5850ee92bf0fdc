// Pop-ups and labels filled from the PPD through the control data table, and
// the installable-option filter of pop-up items.
#include "pdecore/controls/PDEControlFill.h"

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImage.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDQueries.h"
#include "pdecore/session/PDECoreSession.h"
#include "pdecore/support/CFHelpers.h"

namespace {

ppd_option_t* FindOptionForKey(ppd_file_t* ppd, CFStringRef key) {
  char keyword[42];
  if (!CFStringGetCString(key, keyword, sizeof keyword, kCFStringEncodingUTF8)) return nullptr;
  return ppdFindOption(ppd, keyword);
}

// The panels' tables carry UTF-8 texts, whatever the PPD declares.
Owned<CFStringRef> CreateUTF8String(const char* bytes) {
  return CFStringCreateWithCString(bytes, kCFStringEncodingUTF8);
}

void HideRelatedControls(const PDEControlDataTbl* table, const PPDKeyTableEntry* keyTable,
                         SInt32 ID) {
  if (keyTable == nullptr) return;
  for (const PPDKeyTableEntry* key = keyTable; key->cid != 0; ++key) {
    if (key->cid != ID) continue;
    if (key->related != nullptr) {
      for (int32_t i = 0; i < key->related->count; ++i) {
        PDEControlDataSetHidden(PDEControlDataGetByID(table, key->related->cids[i]), true);
      }
    }
    return;  // only the first entry for the ID counts
  }
}

CFStringRef StringValue(CFDictionaryRef dictionary, CFStringRef key) {
  return static_cast<CFStringRef>(CFDictionaryGetValueWithType(dictionary, key, 3));
}

// Disables the item that one constraint pair forbids, when its first half
// holds for the installed options and its second half names the pop-up's
// option.
void ApplyInstallableConstraint(NSPopUpButton* popUp, const PPDUIOption* option,
                                CFDictionaryRef installed, CFDictionaryRef pair) {
  CFStringRef option1 = StringValue(pair, CFSTR("option1"));
  CFStringRef choice1 = StringValue(pair, CFSTR("choice1"));
  CFStringRef option2 = StringValue(pair, CFSTR("option2"));
  CFStringRef choice2 = StringValue(pair, CFSTR("choice2"));
  // A row without a first choice names no installable setting; an empty
  // default must not count as one.
  if (CFStringIsEmpty(choice1)) return;
  CFStringRef setting = StringValue(installed, option1);
  if (setting == nullptr || !CFStringEqualTo(setting, choice1, false)) return;
  if (!CFStringEqualTo(option2, option->keyword, false)) return;
  CFIndex index = PPDUIOptionKeyToIndex(option, choice2);
  if (index >= 0) NS<NSMenuItem>(popUp->itemAtIndex(index))->setEnabled(false);
}

}  // namespace

void CTblUISetByPPD(PDEControlDataTbl* table, ppd_file_t* ppd, const PPDKeyTableEntry* keyTable) {
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table); ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table, i);
    switch (entry->kind) {
      case kPDEControlKindIcon:
        PDEControlDataSetHidden(entry, true);
        break;
      case kPDEControlKindCbox:
        if (entry->key != nullptr) initTxtTitleByPPD(ppd, entry->control, entry->key, false);
        break;
      case kPDEControlKindPopb:
        if (entry->key != nullptr) initPopupByPPD(ppd, entry->control, entry->key);
        break;
      case kPDEControlKindStxt:
        if (entry->key != nullptr) initTxtTitleByPPD(ppd, entry->control, entry->key, true);
        break;
      default:
        break;
    }
    if (!entry->initEnable) {
      PDEControlDataSetHidden(entry, true);
      HideRelatedControls(table, keyTable, entry->ID);
    }
  }
}

void initTxtTitleByPPD(ppd_file_t* ppd, NSObject* control, CFStringRef key, bool isLabel) {
  if (control == nullptr) return;
  const ppd_option_t* option = FindOptionForKey(ppd, key);
  if (option == nullptr) return;
  Owned<CFStringRef> text = CreateUTF8String(option->text);
  if (isLabel) {
    Owned<CFMutableStringRef> label = CFStringCreateMutableCopy(text);
    CFStringAppend(label, CFSTR(":"));
    NS<NSTextField>(control)->setStringValue(label);
  } else {
    NS<NSButton>(control)->setTitle(text);
  }
}

void initPopupByPPD(ppd_file_t* ppd, NSObject* popUp, CFStringRef key) {
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  button->removeAllItems();
  const ppd_option_t* option = FindOptionForKey(ppd, key);
  if (option == nullptr) {
    button->setHidden(true);
    return;
  }
  for (int i = 0; i < option->num_choices; ++i) {
    button->addItemWithTitle(CreateUTF8String(option->choices[i].text));
  }
}

void mInitControlDetailInfo(PDEControlData* entry, bool keepDefault) {
  if (entry == nullptr) return;
  switch (entry->kind) {
    case kPDEControlKindCbox:
      // Stored as the state that shows the default choice.
      if (!keepDefault && entry->ppdInfo != nullptr) entry->defValue = entry->ppdInfo->defIndex;
      entry->defValue = PDECheckBoxStateOfChoice(entry->ppdInfo, entry->defValue);
      entry->value = entry->defValue;
      break;
    case kPDEControlKindPopb:
    case kPDEControlKindRgrp:
      // Stored 1-based, the form PDEControlDataSetDefault takes.
      if (!keepDefault && entry->ppdInfo != nullptr) entry->defValue = entry->ppdInfo->defIndex;
      entry->defValue += 1;
      entry->value = entry->defValue;
      break;
    case kPDEControlKindEutx:
      CFRelease(entry->string);
      entry->string = CFStringCreateMutable().release();
      if (!keepDefault && entry->defString == nullptr) {
        entry->defString = CFStringCreateWithUTF8("").release();
      }
      if (entry->defString != nullptr) CFStringReplaceAll(entry->string, entry->defString);
      break;
    default:
      break;
  }
}

void CCRebuildPopupMenuWithPPDOption(NSObject* popUp, const PPDUIOption* option) {
  if (popUp == nullptr || option == nullptr) return;
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  button->removeAllItems();
  for (SInt16 i = 0; option->choices != nullptr && i < option->numChoices; ++i) {
    button->addItemWithTitle(option->choices[i].alias);
  }
}

CFIndex CCGetPopupButtonItemState(NSObject* popUp, void* /*unused*/, UInt8* states) {
  if (popUp == nullptr) return -1;
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  const CFIndex count = button->numberOfItems();
  for (CFIndex i = 0; states != nullptr && i < count; ++i) {
    states[i] = NS<NSMenuItem>(button->itemAtIndex(i))->isEnabled() ? 1 : 0;
  }
  return count;
}

void CCControlSetIconWithPath(NSObject* control, CFURLRef url) {
  if (control == nullptr || !control->respondsToSelector("setImage:")) return;
  Owned<NSImage*> image = NSImage::initWithContentsOfURL(url);
  if (!image) return;
  if (auto* imageView = dynamic_cast<NSImageView*>(control)) {
    imageView->setImage(image);
  } else {
    NS<NSButton>(control)->setImage(image);
  }
}

void CCControlSetHidden(NSObject* control, bool hidden) {
  if (control == nullptr || !control->respondsToSelector("setHidden:")) return;
  NS<NSView>(control)->setHidden(hidden);
}

void CCControlSetStaticText(NSObject* control, CFStringRef string) {
  if (control == nullptr || !control->respondsToSelector("setStringValue:")) return;
  NS<NSTextField>(control)->setStringValue(string);
}

void CCDisableMenuItemsWithInstallableOption(NSObject* popUp, const PPDUIOption* option,
                                             PDECoreSession* session) {
  if (popUp == nullptr || option == nullptr || session == nullptr) return;
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  button->setAutoenablesItems(false);

  ppd_file_t* ppd = nullptr;
  if (GetPPDReference(session, &ppd) != noErr || ppd == nullptr) return;
  Owned<CFDictionaryRef> installed = CreatePPDInstallableOptionDict(ppd);
  Owned<CFArrayRef> pairs = CreatePPDConstraintsArray(ppd);
  if (installed && pairs) {
    for (CFIndex i = 0; i < CFArrayGetCount(pairs); ++i) {
      auto pair = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndexWithType(pairs, i, 1));
      if (pair != nullptr) ApplyInstallableConstraint(button, option, installed, pair);
    }
  }
  FreePPDReference(ppd);
}

void CoArrayAddObject(CFMutableArrayRef array, CFTypeRef object) {
  CFArrayAppendValue(array, object);
}
