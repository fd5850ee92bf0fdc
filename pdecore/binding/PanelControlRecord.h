// A panel's control records: one row per widget, saying which PPD main
// keyword it shows, under which key its label text and summary title are
// found, and which choice keyword it currently holds.
//
// A control table is a contiguous array of records closed by an end marker
// (kind kPanelControlKindEnd). Value rows (pop-ups, check boxes, edit texts)
// come before label rows; the row layout relies on that order. Every walk
// below runs up to, and not including, the end marker.
//
// The operations fill the widgets from the queue's PPD, move values between
// widgets and records, and answer the host's summary and supported keys.
// They keep no state of their own.
#pragma once

#include <cstdint>

#include "host/cf/CoreFoundation.h"
#include "host/print/cups_ppd.h"

enum : SInt16 {
  kPanelControlKindEnd = -1,
  kPanelControlKindLabel = 2,
  kPanelControlKindPopUp = 3,
  kPanelControlKindCheckBox = 4,
  kPanelControlKindEditText = 6,
};

class NSView;

struct PanelControlRecord {
  NSView* control;         // the widget, owned by the panel's view
  SInt16 kind;             // kPanelControlKind...
  const char* ppdKeyword;  // PPD main keyword of a value row; null on labels.
                           // initializeUI puts the PPD's own spelling of it
                           // here, borrowed from the PPD.
  CFStringRef key;         // localisation key and listed key; borrowed constant
  CFStringRef value;       // current choice keyword, owned by the record, or null
  intptr_t appendColon;    // non-zero: a label whose text gets ":" appended
};

// The table as a heap block that the panel owns: a copy of `count` records
// followed by an end marker. Values start empty.
PanelControlRecord* CreatePanelControlTable(const PanelControlRecord* records, size_t count);
// Drops every record's value and frees the block. Null is ignored.
void DeletePanelControlTable(PanelControlRecord* records);
// The record takes its own reference to `value` and drops the one it held.
void PanelControlRecordSetValue(PanelControlRecord* record, CFStringRef value);

// Filling the widgets from the PPD. `bundleIdentifier` names the loaded
// bundle whose localized strings give label texts and check-box titles.
// initializeUI also gives each value row the PPD's spelling of its keyword
// (the PPD must outlive the records). An option with more choices than an
// option record holds (kPPDUIOptionMaxChoices) is treated as one the PPD
// lacks; initializeUI logs it once.
void initializeUI(ppd_file_t* ppd, PanelControlRecord* records, CFStringRef bundleIdentifier);
void initializeStaticText(PanelControlRecord* record, CFStringRef bundleIdentifier,
                          ppd_file_t* ppd);
void initializePopup(ppd_file_t* ppd, PanelControlRecord* record);
void initializeCheckBox(PanelControlRecord* record, CFStringRef bundleIdentifier, ppd_file_t* ppd);
void initializeEditText(void* unused, PanelControlRecord* record);

// The option's default choice keyword; the empty string when the option has
// no default line; null when the PPD has no such option.
Owned<CFStringRef> getDefaultValueFromPPD(ppd_file_t* ppd, const char* keyword);
// Every visible row takes its PPD default, into its record and its widget.
void setDefaults(ppd_file_t* ppd, PanelControlRecord* records);

// Shows `value` in the record's widget: 0 done or nothing to do, 1 the value
// does not fit the widget (logged, widget unchanged).
int8_t setPPDValueToControl(const PanelControlRecord* record, CFStringRef value);
// The choice keyword the widget shows, or null.
Owned<CFStringRef> getPPDValueFromControl(const PanelControlRecord* record);

// The display text of `choice` of the PPD option `keyword`, or null.
Owned<CFStringRef> getLocalizeValueFromPPD(ppd_file_t* ppd, const char* keyword,
                                           CFStringRef choice);
// The value the host's summary shows for the row, or null.
Owned<CFStringRef> getLocalizeValueFromControl(const PanelControlRecord* record, ppd_file_t* ppd);

// The keys of the visible value rows, in table order.
Owned<CFArrayRef> CustomSupportedPPDOptionKeys(const PanelControlRecord* records);
// Row index of the first record showing `control`, or -1.
SInt32 searchTableIndex(const PanelControlRecord* records, const NSObject* control);
