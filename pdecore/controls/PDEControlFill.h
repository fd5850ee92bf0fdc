// Filling a panel's controls from the PPD through the control data table,
// and small pop-up and control helpers. The installable-option filter, which
// needs the panel's session, is in pdecore/session/InstallableFilter.h.
#pragma once

#include "host/cf/CFArray.h"
#include "host/cf/CFString.h"
#include "host/cf/CFURL.h"
#include "host/print/cups_ppd.h"
#include "pdecore/controls/PDEControlData.h"
#include "pdecore/controls/PPDKeyTable.h"
#include "pdecore/ppd/PPDUIOption.h"

// Fills every pop-up, check box title and label of the table from the PPD
// option of its key, hides image entries and every entry not marked
// initially enabled, and with it the related controls that `keyTable`
// (read up to the entry whose cid is 0; may be null) lists for it.
void CTblUISetByPPD(PDEControlDataTbl* table, ppd_file_t* ppd, const PPDKeyTableEntry* keyTable);

// The option's display text as a label's text (followed by ":") or as a
// check box title.
void initTxtTitleByPPD(ppd_file_t* ppd, NSObject* control, CFStringRef key, bool isLabel);
// One item per choice of the option, titled with its display text; a
// pop-up whose option the PPD lacks is emptied and hidden.
void initPopupByPPD(ppd_file_t* ppd, NSObject* popUp, CFStringRef key);

// Gives the entry its default and current value; `keepDefault` keeps the
// entry's present defValue (as a 0-based index) and defString.
void mInitControlDetailInfo(PDEControlData* entry, bool keepDefault);

// Replaces the pop-up's items with the option's choices, by display text.
void CCRebuildPopupMenuWithPPDOption(NSObject* popUp, const PPDUIOption* option);
// Writes 1 for each enabled item and 0 for each other into `states` (one
// byte per item). Returns the number of items, -1 for a null pop-up.
CFIndex CCGetPopupButtonItemState(NSObject* popUp, void* unused, UInt8* states);

// Each does its work only when the control offers the operation.
void CCControlSetIconWithPath(NSObject* control, CFURLRef url);
void CCControlSetHidden(NSObject* control, bool hidden);
void CCControlSetStaticText(NSObject* control, CFStringRef string);

void CoArrayAddObject(CFMutableArrayRef array, CFTypeRef object);
