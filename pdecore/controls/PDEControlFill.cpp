// Pop-ups and labels filled from the PPD through the control data table, and
// the installable-option filter of pop-up items.
#include "pdecore/controls/PDEControlFill.h"

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImage.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDUIOption.h"

namespace {

// Turns PPD options into widget content and tracks what each table entry shows at first.
// CTblUISetByPPD makes one pass over the table, sending each keyed entry to the title or pop-up
// helper by kind, then hides entries that start disabled. Both helpers look the option up afresh
// by its key, so a missing option costs one control and not the pass. mInitControlDetailInfo
// separately puts defaults in the form PDEControlDataSetDefault reads. The CC helpers work on bare
// controls, without a table entry.
ppd_option_t* FindOptionForKey(ppd_file_t* ppd, CFStringRef key) {
  // Room for 41 bytes and the terminator; a key that does not fit fails to convert and counts as
  // an option not found.
  char keyword[42];
  if (!CFStringGetCString(key, keyword, sizeof keyword, kCFStringEncodingUTF8)) return nullptr;
  return ppdFindOption(ppd, keyword);
}

void HideRelatedControls(const PDEControlDataTbl* table, const PPDKeyTableEntry* keyTable,
                         SInt32 ID) {
  if (keyTable == nullptr) return;
  // The scan stops at cid 0, so an entry whose ID is 0 can have no related controls.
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
    // Applies to every kind and comes after filling, so a hidden control still has its items or
    // title. Nothing in this pass shows a control again, so a related control stays hidden whether
    // its own turn came earlier or is still to come.
    if (!entry->initEnable) {
      PDEControlDataSetHidden(entry, true);
      HideRelatedControls(table, keyTable, entry->ID);
    }
  }
}

void initTxtTitleByPPD(ppd_file_t* ppd, NSObject* control, CFStringRef key, bool isLabel) {
  if (control == nullptr) return;
  const ppd_option_t* option = FindOptionForKey(ppd, key);
  // Without the option the control keeps the title it already has, unlike a pop-up, which is
  // emptied.
  if (option == nullptr) return;
  // Decoded as UTF-8, whatever the PPD declares.
  Owned<CFStringRef> text = PPDDisplayStringCreate(option->text, option->keyword);
  if (isLabel) {
    // The suffix needs a mutable copy: "Paper Size" becomes "Paper Size:".
    Owned<CFMutableStringRef> label = CFStringCreateMutableCopy(text);
    CFStringAppend(label, CFSTR(":"));
    NS<NSTextField>(control)->setStringValue(label);
  } else {
    NS<NSButton>(control)->setTitle(text);
  }
}

void initPopupByPPD(ppd_file_t* ppd, NSObject* popUp, CFStringRef key) {
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  // Cleared before the lookup, so old items vanish even when the option is not found.
  button->removeAllItems();
  const ppd_option_t* option = FindOptionForKey(ppd, key);
  if (option == nullptr) {
    button->setHidden(true);
    return;
  }
  // PPD order must be kept, because PDEControlOps uses the choice index as the item index when it
  // reads or selects.
  for (int i = 0; i < option->num_choices; ++i) {
    const ppd_choice_t& choice = option->choices[i];
    button->addItemWithTitle(PPDDisplayStringCreate(choice.text, choice.choice));
  }
}

// Expects defValue as a 0-based choice index and leaves it in another form, so a second call with
// keepDefault would convert an already converted value. An entry without an option record keeps
// its own defValue as the input even when keepDefault is false.
void mInitControlDetailInfo(PDEControlData* entry, bool keepDefault) {
  if (entry == nullptr) return;
  switch (entry->kind) {
    case kPDEControlKindCbox:
      // Stored as the state that shows the default choice.
      if (!keepDefault && entry->ppdInfo != nullptr) entry->defValue = entry->ppdInfo->defIndex;
      // Runs after the index is settled, since it replaces the index with a state: with choices
      // True, False and default index 0, defValue goes from 0 to 1 (on).
      entry->defValue = PDECheckBoxStateOfChoice(entry->ppdInfo, entry->defValue);
      entry->value = entry->defValue;
      break;
    case kPDEControlKindPopb:
    case kPDEControlKindRgrp:
      // Stored 1-based, the form PDEControlDataSetDefault takes.
      if (!keepDefault && entry->ppdInfo != nullptr) entry->defValue = entry->ppdInfo->defIndex;
      // Default index 2 is stored as 3, and PDEControlDataSetDefault takes the 1 off again to
      // select index 2.
      entry->defValue += 1;
      entry->value = entry->defValue;
      break;
    case kPDEControlKindEutx:
      CFRelease(entry->string);
      entry->string = CFStringCreateMutable().release();
      if (!keepDefault && entry->defString == nullptr) {
        // Gives PDEControlDataSetDefault a string to show; with keepDefault a null default stays
        // null and the current text stays empty.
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
  // A null choice list is tested here, after the clearing, so it leaves an empty menu.
  for (SInt16 i = 0; option->choices != nullptr && i < option->numChoices; ++i) {
    button->addItemWithTitle(option->choices[i].alias);
  }
}

CFIndex CCGetPopupButtonItemState(NSObject* popUp, void* /*unused*/, UInt8* states) {
  if (popUp == nullptr) return -1;
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  const CFIndex count = button->numberOfItems();
  // With null states only the count is returned, which lets a caller size the buffer before a
  // second call.
  for (CFIndex i = 0; states != nullptr && i < count; ++i) {
    states[i] = NS<NSMenuItem>(button->itemAtIndex(i))->isEnabled() ? 1 : 0;
  }
  return count;
}

void CCControlSetIconWithPath(NSObject* control, CFURLRef url) {
  if (control == nullptr || !control->respondsToSelector("setImage:")) return;
  Owned<NSImage*> image = NSImage::initWithContentsOfURL(url);
  // An image that cannot be loaded leaves the present one in place.
  if (!image) return;
  // Image views and buttons each have their own setImage, so the class must be settled first;
  // whatever is not an image view is handled as a button.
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

void CoArrayAddObject(CFMutableArrayRef array, CFTypeRef object) {
  CFArrayAppendValue(array, object);
}
