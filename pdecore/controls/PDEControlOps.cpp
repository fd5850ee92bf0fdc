// Control operations by kind: how each sort of widget hides, enables, holds
// its value and its items, and stands for a PPD choice.
#include "pdecore/controls/PDEControlOps.h"

#include "host/appkit/NSButton.h"
#include "host/appkit/NSColor.h"
#include "host/appkit/NSImage.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/foundation/NSLog.h"
#include "pdecore/support/CFHelpers.h"

namespace {

// Moves a setting between three forms: the widget's own state, a 0-based choice index and a PPD
// keyword. The integer accessors talk to the widget, the choice index functions sit on them and
// convert check box states, and the keyword functions sit on those. Each operation branches on the
// entry's kind and then uses the matching typed view, so PDEControlDataSetControl must have run
// first. Current selections are read from the widget each time, while defaults and kept edit text
// live in the entry.
bool IsTextKind(UInt32 kind) {
  return kind == kPDEControlKindEtxt || kind == kPDEControlKindEutx;
}

bool IsChoiceKind(UInt32 kind) {
  return kind == kPDEControlKindPopb || kind == kPDEControlKindRgrp || kind == kPDEControlKindCbox;
}

// mGetRadioItemNum on a matrix already typed.
void RadioGeometry(const NSMatrix* matrix, CFIndex* columns, CFIndex* rows) {
  *columns = matrix->numberOfColumns();
  *rows = matrix->numberOfRows();
  // One row of five cells keeps columns 5 and rows 1; a 2 by 3 matrix becomes 0 and 0, which
  // callers see as no cells.
  if (*columns != 1 && *rows != 1) {
    *columns = 0;
    *rows = 0;
  }
}

// A radio group's cells as one line: the cells of row 0 when the matrix is
// a single row (1 by 1 included), else those of column 0.
struct RadioLine {
  NSMatrix* matrix;
  CFIndex columns = 0;
  CFIndex rows = 0;

  explicit RadioLine(const PDEControlData& entry) : matrix(NS(entry.matrix)) {
    RadioGeometry(matrix, &columns, &rows);
  }
  // The product is 0 both for a rejected grid and for a matrix with a single row but no columns.
  // Callers test this before touching a cell.
  bool hasCells() const { return columns * rows > 0; }
  bool isRow() const { return rows == 1; }
  CFIndex count() const { return columns * rows; }
  CFIndex selected() const { return isRow() ? matrix->selectedColumn() : matrix->selectedRow(); }
  void select(CFIndex index) const {
    if (isRow()) {
      matrix->selectCellAtRow(0, index);
    } else {
      matrix->selectCellAtRow(index, 0);
    }
  }
  NSCell* cell(CFIndex index) const {
    return isRow() ? matrix->cellAtRow(0, index) : matrix->cellAtRow(index, 0);
  }
};

// 1-based item numbers, with item 0 standing for the first item.
CFIndex ItemIndex(CFIndex item) {
  // Item 1 gives index 0 and item 3 gives index 2; item 0 also gives index 0 instead of -1.
  return item == 0 ? 0 : item - 1;
}

// The index of a choice keyword in the entry's option, or its default.
CFIndex ChoiceIndexOrDefault(const PPDUIOption* option, CFStringRef value) {
  CFIndex index = PPDUIOptionKeyToIndex(option, value);
  // A negative index means the keyword is not among the choices, for example a saved setting from
  // another PPD.
  return index >= 0 ? index : PPDUIOptionGetDefaultIndex(option);
}

// Whether the option is a Boolean one, by its choices: both "True" and
// "False". With only one of them the choices go by index.
bool HasBooleanChoices(const PPDUIOption* option) {
  // Both are required because each state must map to a choice; with "True" alone, the off state
  // would have no keyword to find.
  return PPDUIOptionKeyToIndex(option, CFSTR("True")) >= 0 &&
         PPDUIOptionKeyToIndex(option, CFSTR("False")) >= 0;
}

void SetControlImage(NSObject* control, NSImage* image) {
  if (auto* imageView = dynamic_cast<NSImageView*>(control)) {
    imageView->setImage(image);
  } else {
    NS<NSButton>(control)->setImage(image);
  }
}

}  // namespace

void mGetRadioItemNum(const NSObject* matrix, CFIndex* columns, CFIndex* rows) {
  if (matrix == nullptr || columns == nullptr || rows == nullptr) return;
  RadioGeometry(NS<NSMatrix>(matrix), columns, rows);
}

void PDEControlDataSetHidden(PDEControlData* entry, bool hidden) {
  if (entry == nullptr) return;
  NS(entry->view)->setHidden(hidden);
}

bool PDEControlDataIsHidden(const PDEControlData* entry) {
  return entry != nullptr && NS(entry->view)->isHidden();
}

void PDEControlDataSetEnabled(PDEControlData* entry, bool enabled) {
  if (entry == nullptr) return;
  switch (entry->kind) {
    case kPDEControlKindStxt:
      // A label stays operable; only its colour tells that its control is off.
      NS(entry->textField)->setTextColor(enabled ? NSColor::blackColor() : NSColor::grayColor());
      break;
    case kPDEControlKindGrpb:
    case kPDEControlKindDatb:
      break;
    default:
      NS(entry->view)->setEnabled(enabled);
      break;
  }
}

bool PDEControlDataIsEnabled(const PDEControlData* entry) {
  return entry != nullptr && NS(entry->view)->isEnabled();
}

// Only pop-ups and radio groups are shifted by the base. With nothing selected the widget index is
// -1, so the zero-based form gives -1 but the 1-based form gives 0; test for no selection with the
// zero-based form.
SInt32 PDEControlDataGetIntValue(const PDEControlData* entry, bool zeroBased) {
  if (entry == nullptr) return -1;
  const SInt32 base = zeroBased ? 0 : 1;
  switch (entry->kind) {
    case kPDEControlKindPopb:
      // Without an option record the items stand for no choices, so no index is given; the setter
      // likewise leaves such a pop-up alone.
      if (entry->ppdInfo == nullptr) return -1;
      return SInt32(NS(entry->popUp)->indexOfSelectedItem()) + base;
    case kPDEControlKindRgrp: {
      RadioLine line(*entry);
      if (!line.hasCells()) return -1;
      return SInt32(line.selected()) + base;
    }
    default:
      // Here the number is the control's own value, such as a check box state, and the flag has no
      // effect.
      return NS(entry->asControl)->intValue();
  }
}

void PDEControlDataSetIntValue(PDEControlData* entry, SInt32 value, bool zeroBased) {
  if (entry == nullptr) return;
  // In 1-based form value 3 selects index 2.
  const SInt32 index = zeroBased ? value : value - 1;
  switch (entry->kind) {
    case kPDEControlKindPopb:
      if (entry->ppdInfo == nullptr) return;
      NS(entry->popUp)->selectItemAtIndex(index);
      break;
    case kPDEControlKindRgrp: {
      RadioLine line(*entry);
      if (line.hasCells()) line.select(index);
      break;
    }
    default:
      // Passes the unshifted value: taking 1 off would turn a check box's on state into off.
      NS(entry->asControl)->setIntValue(value);
      break;
  }
}

// With choices True, False, index 0 gives on and index 1 gives off, the reverse of the plain
// numbers. Without both keywords, index 0 is off and any other index is on, so a third choice
// cannot be told from the second.
SInt32 PDECheckBoxStateOfChoice(const PPDUIOption* option, SInt32 index) {
  if (!HasBooleanChoices(option)) return index != 0 ? NSOnState : NSOffState;
  return CFStringEqualTo(PPDUIOptionIndexToKey(option, index), CFSTR("True"), false) ? NSOnState
                                                                                     : NSOffState;
}

SInt32 PDECheckBoxChoiceOfState(const PPDUIOption* option, SInt32 state) {
  // The mixed state is turned away before the fallback below, which would otherwise return it as
  // if it were a choice index.
  if (state != NSOnState && state != NSOffState) return -1;
  if (!HasBooleanChoices(option)) return state;
  // The inverse of the mapping above: with choices True, False, on gives 0 and off gives 1.
  return SInt32(PPDUIOptionKeyToIndex(option, state == NSOnState ? CFSTR("True") : CFSTR("False")));
}

SInt32 PDEControlDataGetChoiceIndex(const PDEControlData* entry) {
  if (entry == nullptr) return -1;
  if (entry->kind != kPDEControlKindCbox) return PDEControlDataGetIntValue(entry, true);
  // The integer read from a check box is a state, so it must be translated before it can be
  // compared with a choice index.
  return PDECheckBoxChoiceOfState(entry->ppdInfo, PDEControlDataGetIntValue(entry, true));
}

void PDEControlDataSetChoiceIndex(PDEControlData* entry, SInt32 index) {
  if (entry == nullptr) return;
  if (entry->kind != kPDEControlKindCbox) return PDEControlDataSetIntValue(entry, index, true);
  // The index becomes a state first, since the integer setter hands a check box its number
  // unchanged.
  PDEControlDataSetIntValue(entry, PDECheckBoxStateOfChoice(entry->ppdInfo, index), true);
}

void PDEControlDataSetStringValue(PDEControlData* entry, CFStringRef string) {
  if (entry == nullptr || string == nullptr || entry->kind != kPDEControlKindStxt) return;
  NS(entry->textField)->setStringValue(string);
}

// The result belongs to the entry and is released by the next PDEControlDataSetEditTextString, so
// a caller that needs it longer must retain or copy it. This is the stored text, not what the
// field shows now.
CFStringRef PDEControlDataGetEditTextString(const PDEControlData* entry) {
  return entry != nullptr && IsTextKind(entry->kind) ? entry->editTextString : nullptr;
}

void PDEControlDataSetEditTextString(PDEControlData* entry, CFStringRef string) {
  if (entry == nullptr || string == nullptr || !IsTextKind(entry->kind)) return;
  // Copy before releasing: the string may be the kept text itself.
  CFStringRef copy = CFStringCreateCopy(string).release();
  CFRelease(entry->editTextString);
  entry->editTextString = copy;
}

void PDEControlDataDefSetString(PDEControlData* entry, CFStringRef string) {
  if (entry == nullptr || string == nullptr || !IsTextKind(entry->kind)) return;
  // Retained before the old one is released, since both may be the same string and the entry may
  // hold its last reference.
  CFRetain(string);
  CFRelease(entry->defString);
  entry->defString = string;
}

CFIndex PDEControlDataItemGetCount(const PDEControlData* entry) {
  if (entry == nullptr) return -1;
  switch (entry->kind) {
    case kPDEControlKindPopb:
      return NS(entry->popUp)->numberOfItems();
    case kPDEControlKindRgrp: {
      RadioLine line(*entry);
      // A matrix that is neither one row nor one column gives -1, the same answer as a kind
      // without items.
      return line.hasCells() ? line.count() : -1;
    }
    default:
      return -1;
  }
}

bool PDEControlDataItemIsEnabled(const PDEControlData* entry, CFIndex item) {
  if (entry == nullptr) return false;
  switch (entry->kind) {
    case kPDEControlKindPopb:
      return NS(NS(entry->popUp)->itemAtIndex(ItemIndex(item)))->isEnabled();
    case kPDEControlKindRgrp: {
      RadioLine line(*entry);
      // The cell test comes first, so no cell is fetched from a matrix that is not a single line.
      return line.hasCells() && NS<NSCell>(line.cell(ItemIndex(item)))->isEnabled();
    }
    default:
      return false;
  }
}

void PDEControlDataItemSetEnabled(PDEControlData* entry, CFIndex item, bool enabled) {
  if (entry == nullptr) return;
  switch (entry->kind) {
    case kPDEControlKindPopb:
      NS(NS(entry->popUp)->itemAtIndex(ItemIndex(item)))->setEnabled(enabled);
      break;
    case kPDEControlKindRgrp: {
      RadioLine line(*entry);
      if (line.hasCells()) NS<NSCell>(line.cell(ItemIndex(item)))->setEnabled(enabled);
      break;
    }
    default:
      break;
  }
}

void PDEControlDataPopUpSetItemsEnabled(PDEControlData* entry, bool enabled) {
  if (entry == nullptr || entry->kind != kPDEControlKindPopb) return;
  NSPopUpButton* popUp = NS(entry->popUp);
  const CFIndex items = popUp->numberOfItems();
  // Counts from 0 and indexes the menu directly, so the item number conversion is not needed.
  for (CFIndex i = 0; i < items; ++i) NS(popUp->itemAtIndex(i))->setEnabled(enabled);
}

void PDEControlDataSetIconByURL(PDEControlData* entry, CFURLRef url) {
  if (entry == nullptr) return;
  Owned<NSImage*> image = NSImage::initWithContentsOfURL(url);
  if (image) SetControlImage(entry->control, image);
}

// Reads the default straight from the option record, so it does not depend on
// mInitControlDetailInfo having run, whereas PDEControlDataSetDefault shows whatever that call or
// a later change left in the entry. Of the text kinds only "eutx" is set here.
void PDEControlDataSetDefaultSetting(PDEControlData* entry) {
  if (entry == nullptr || entry->ppdInfo == nullptr) return;
  if (entry->kind == kPDEControlKindEutx) {
    NS(entry->textField)->setStringValue(PPDUIOptionGetDefaultAlias(entry->ppdInfo));
  } else if (IsChoiceKind(entry->kind)) {
    PDEControlDataSetChoiceIndex(entry, entry->ppdInfo->defIndex);
  }
}

void PDEControlDataSetDefault(PDEControlData* entry) {
  if (entry == nullptr) return;
  if (IsChoiceKind(entry->kind)) {
    // defValue is 1-based for pop-ups and radio groups, so 3 selects index 2. For a check box it
    // is already a state, which the setter does not shift.
    PDEControlDataSetIntValue(entry, entry->defValue, false);
  } else if (IsTextKind(entry->kind) && entry->control != nullptr &&
             entry->control->respondsToSelector("setStringValue:")) {
    NS(entry->textField)->setStringValue(entry->defString);
  }
}

// Text kinds take the value as it is; choice kinds go through the option record. With no record a
// check box can still be set from "True", but a pop-up or radio group is left unchanged because
// the keyword has no index.
void PDEControlDataSetPPDValueString(PDEControlData* entry, CFStringRef value) {
  if (entry == nullptr) return;
  if (IsTextKind(entry->kind)) {
    NS(entry->textField)->setStringValue(value);
  } else if (IsChoiceKind(entry->kind) && entry->ppdInfo != nullptr) {
    // If the keyword is unknown and the default index is 2, choice 2 is shown, so reading the
    // value back gives the default's keyword and not the one passed in.
    PDEControlDataSetChoiceIndex(entry, SInt32(ChoiceIndexOrDefault(entry->ppdInfo, value)));
  } else if (entry->kind == kPDEControlKindCbox) {
    PDEControlDataSetIntValue(entry, CFStringEqualTo(value, CFSTR("True"), true) ? 1 : 0, true);
  }
}

CFStringRef PDEControlDataGetPPDValueString(const PDEControlData* entry) {
  if (entry == nullptr) return nullptr;
  switch (entry->kind) {
    case kPDEControlKindEtxt:
    case kPDEControlKindEutx: {
      CFStringRef text = NS(entry->textField)->stringValue();
      // A field with no string yields the literal word NULL, so for text kinds a null result means
      // only a null entry.
      return text != nullptr ? text : CFSTR("NULL");
    }
    case kPDEControlKindCbox:
      if (entry->ppdInfo != nullptr)
        return PPDUIOptionIndexToKey(entry->ppdInfo, PDEControlDataGetChoiceIndex(entry));
      // Without a record any state but off reads as "True", the mixed state included.
      return PDEControlDataGetIntValue(entry, true) != 0 ? CFSTR("True") : CFSTR("False");
    case kPDEControlKindPopb:
    case kPDEControlKindRgrp:
      return PPDUIOptionIndexToKey(entry->ppdInfo, PDEControlDataGetIntValue(entry, true));
    default:
      NSLog("unsupported type kind:%d", SInt32(entry->kind));
      return nullptr;
  }
}
