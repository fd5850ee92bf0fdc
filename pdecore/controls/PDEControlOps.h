// Operations on the widget of one control data entry, by the entry's kind.
//
// Index bases: pop-up and radio values are 1-based unless the zero-based
// flag is passed (then they equal the choice index); item numbers for item
// enabling are 1-based, with item 0 taken as item 1. Every operation accepts
// a null entry and then does nothing or gives the value noted beside it.
// Strings returned are borrowed.
#pragma once

#include "host/cf/CFString.h"
#include "host/cf/CFURL.h"
#include "pdecore/controls/PDEControlData.h"

// The radio geometry of a matrix: its columns and rows, both 0 when neither
// is 1 (a radio group is one row or one column). Nothing happens when any
// argument is null.
void mGetRadioItemNum(const NSObject* matrix, CFIndex* columns, CFIndex* rows);

void PDEControlDataSetHidden(PDEControlData* entry, bool hidden);
bool PDEControlDataIsHidden(const PDEControlData* entry);  // false
// Labels turn grey instead of being disabled; "grpb" and "datb" are left
// alone.
void PDEControlDataSetEnabled(PDEControlData* entry, bool enabled);
bool PDEControlDataIsEnabled(const PDEControlData* entry);  // false

SInt32 PDEControlDataGetIntValue(const PDEControlData* entry, bool zeroBased);  // -1
void PDEControlDataSetIntValue(PDEControlData* entry, SInt32 value, bool zeroBased);
// The choice a control stands for, as a 0-based index into its option
// record: a pop-up's selected item, a radio group's selected cell, and for
// a check box its option's "True" choice when on and "False" when off,
// wherever the PPD lists them. A check box whose option lacks either of
// them, or has no option record, stands for the choice index equal to its
// state.
// -1 for none (a mixed check box, nothing selected).
SInt32 PDEControlDataGetChoiceIndex(const PDEControlData* entry);
// Shows choice `index` of the option: selects its item or cell, or turns a
// check box on for "True" and off for "False".
void PDEControlDataSetChoiceIndex(PDEControlData* entry, SInt32 index);
// The check box state (1 on, 0 off) that shows choice `index` of `option`,
// and the choice index that a state stands for; see above.
SInt32 PDECheckBoxStateOfChoice(const PPDUIOption* option, SInt32 index);
SInt32 PDECheckBoxChoiceOfState(const PPDUIOption* option, SInt32 state);
// Sets a label's text; a null string is ignored.
void PDEControlDataSetStringValue(PDEControlData* entry, CFStringRef string);

// The text kept for "etxt" and "eutx" entries.
CFStringRef PDEControlDataGetEditTextString(const PDEControlData* entry);  // null
// Keeps a copy of `string` ("etxt", "eutx" only; null is ignored).
void PDEControlDataSetEditTextString(PDEControlData* entry, CFStringRef string);
// Keeps a reference to `string` as the default text ("etxt", "eutx" only;
// null is ignored).
void PDEControlDataDefSetString(PDEControlData* entry, CFStringRef string);

// Pop-up items or radio cells.
CFIndex PDEControlDataItemGetCount(const PDEControlData* entry);              // -1
bool PDEControlDataItemIsEnabled(const PDEControlData* entry, CFIndex item);  // false
void PDEControlDataItemSetEnabled(PDEControlData* entry, CFIndex item, bool enabled);
// PDEControlDataItemSetEnabled on items 1 to PDEControlDataItemGetCount of a
// pop-up, finding the pop-up once; other kinds are left as they are.
void PDEControlDataPopUpSetItemsEnabled(PDEControlData* entry, bool enabled);

// Sets the image read from the file URL on the control, whatever its kind.
void PDEControlDataSetIconByURL(PDEControlData* entry, CFURLRef url);

// Shows the PPD default of the entry's option record.
void PDEControlDataSetDefaultSetting(PDEControlData* entry);
// Shows the entry's own default (defValue, defString).
void PDEControlDataSetDefault(PDEControlData* entry);

// The control state as a PPD choice keyword, and back. A keyword the option
// lacks selects the option's default choice.
void PDEControlDataSetPPDValueString(PDEControlData* entry, CFStringRef value);
CFStringRef PDEControlDataGetPPDValueString(const PDEControlData* entry);  // null
