// The control data table: a panel's controls addressed by control ID.
//
// Each entry ties a widget to its kind code, the PPD main keyword it stands
// for and the PPDUIOption record of that keyword, built from the queue's PPD
// when the table is created. The table owns its entries' option records and
// strings; controls and keys are borrowed from the panel and must outlive
// the table. Every operation accepts a null table or entry.
#pragma once

#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"
#include "pdecore/ppd/PPDUIOption.h"

class NSControl;
class NSMatrix;
class NSPopUpButton;
class NSTextField;
class NSView;

// Control kinds are four-character codes, first character in the most
// significant byte ("popb" is 0x706F7062).
constexpr UInt32 PDEFourCharCode(const char (&code)[5]) {
  return (UInt32(UInt8(code[0])) << 24) | (UInt32(UInt8(code[1])) << 16) |
         (UInt32(UInt8(code[2])) << 8) | UInt32(UInt8(code[3]));
}

enum : UInt32 {
  kPDEControlKindPopb = PDEFourCharCode("popb"),  // pop-up of the option's choices
  kPDEControlKindStxt = PDEFourCharCode("stxt"),  // static text: another control's label
  kPDEControlKindCbox = PDEFourCharCode("cbox"),  // check box
  kPDEControlKindRgrp = PDEFourCharCode("rgrp"),  // radio matrix, one row or one column
  kPDEControlKindEtxt = PDEFourCharCode("etxt"),  // editable text
  kPDEControlKindEutx = PDEFourCharCode("eutx"),  // editable text, second form
  kPDEControlKindIcon = PDEFourCharCode("icon"),  // image
  kPDEControlKindGrpb = PDEFourCharCode("grpb"),  // left alone by enabling
  kPDEControlKindDatb = PDEFourCharCode("datb"),  // as "grpb"
};

// One row of the array a panel hands to CTblCreate. Arrays end with an
// all-zero row that the row count does not include.
struct PDEControlDataRow {
  SInt16 ID;
  NSObject* control;
  SInt64 kind;  // kind code in the low 32 bits
  CFStringRef key;
};

// The 32-bit fields sit together, so that an entry packs into 128 bytes.
struct PDEControlData {
  SInt32 ID;
  UInt32 kind;
  NSObject* control;           // borrowed
  CFStringRef key;             // borrowed
  CFStringRef editTextString;  // owned copy ("etxt", "eutx")
  PPDUIOption* ppdInfo;        // owned; null without a PPD option
  SInt32 minValue;
  SInt32 maxValue;
  SInt32 defValue;
  SInt32 value;
  CFStringRef defString;      // owned reference
  CFMutableStringRef string;  // owned
  void* data;                 // borrowed
  UInt8 initEnable;
  // The control as each toolkit class that the operations use, found once
  // when the control is set (PDEControlDataSetControl) rather than on every
  // operation: that class's nil instance when the control is not one of it;
  // null while no control is set.
  NSView* view;
  NSControl* asControl;
  NSPopUpButton* popUp;
  NSMatrix* matrix;
  NSTextField* textField;
};

struct PDEControlDataTbl {
  PDEControlData* entries;  // owned; count entries in row order
  SInt16 count;
};

// Builds the table from the first `rowCount` rows and stores it through
// `table`. `unused` is not consulted.
void CTblCreate(PDEControlDataTbl** table, const PDEControlDataRow* rows, SInt32 rowCount,
                ppd_file_t* ppd, void* unused);
// Frees the table and all it owns, and nulls the caller's pointer.
void CTblRelease(PDEControlDataTbl** table);

// ID of the first entry whose control is `control`; -1 when none is, 0 for a
// null table.
SInt32 CTblGetID(const PDEControlDataTbl* table, const NSObject* control);
SInt16 PDEControlDataTblGetCount(const PDEControlDataTbl* table);
PDEControlData* PDEControlDataGetByIndex(const PDEControlDataTbl* table, CFIndex index);
PDEControlData* PDEControlDataGetByID(const PDEControlDataTbl* table, SInt32 ID);

// Sets the entry's control (borrowed) and its typed views.
void PDEControlDataSetControl(PDEControlData* entry, NSObject* control);

// Entry accessors; the value in brackets is the answer for a null entry.
SInt32 PDEControlDataID(const PDEControlData* entry);             // 0
NSObject* PDEControlDataControl(const PDEControlData* entry);     // null
SInt32 PDEControlDataKind(const PDEControlData* entry);           // -1
CFStringRef PDEControlDataKey(const PDEControlData* entry);       // null
PPDUIOption* PDEControlDataPPDInfo(const PDEControlData* entry);  // null
// The PPD's own spelling of the entry's keyword, which the ticket and the
// PPD's constraint rows use: its option record's keyword, else its key.
CFStringRef PDEControlDataPPDKeyword(const PDEControlData* entry);     // null
bool PDEControlDataInitEnable(const PDEControlData* entry);            // false
SInt32 PDEControlDataMinValue(const PDEControlData* entry);            // -1
SInt32 PDEControlDataMaxValue(const PDEControlData* entry);            // -1
SInt32 PDEControlDataDefValue(const PDEControlData* entry);            // -1
CFStringRef PDEControlDataDefString(const PDEControlData* entry);      // null; text kinds only
SInt32 PDEControlDataValue(const PDEControlData* entry);               // -1
CFMutableStringRef PDEControlDataString(const PDEControlData* entry);  // null; text kinds only
void* PDEControlDataData(const PDEControlData* entry);                 // null
