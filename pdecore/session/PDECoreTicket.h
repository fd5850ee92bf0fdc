// The core's single-entry access to the job ticket.
//
// The job ticket lives in the print settings: under the product-series key
// "QLSeries" a series dictionary keyed by print queue ID, whose values are
// the model dictionaries from PPD main keyword to choice keyword. The core
// finds the queue by the ID captured when the panel was initialised (the
// panel side asks for the current printer each time).
//
// Writes store only strings, never remove an entry, and mark the choice in
// the queue's PPD with ppdMarkOption unless it is marked already. A series or
// queue entry that is not a mutable dictionary (damaged settings) reads as
// missing; a write replaces just that entry with a new dictionary and logs
// what it replaced.
// Choices and dictionaries handed out are lent by the print settings.
#pragma once

#include "pdecore/controls/PDEControlData.h"
#include "pdecore/ppd/PPDUIOption.h"
#include "pdecore/session/PDECoreSession.h"

// The queue's model dictionary, created (with the series dictionary) when
// missing; null when the print settings, the series key or the queue ID is
// missing or an entry on the way is not a dictionary. Failures are written
// to the system log.
CFMutableDictionaryRef PDECoreGetModelDictionary(PDECoreSession* session);
// The same, logging nothing when it is missing: for a reader that then
// reads through PDECustomGetJobTicketPPDDict, which logs.
CFMutableDictionaryRef PDECoreFindModelDictionary(PDECoreSession* session);

// 0 and the stored choice for `keyword`; -1, with `choice` untouched, when
// there is no model dictionary or no string stored under the keyword.
OSStatus PDECustomGetJobTicketPPDDict(PDECoreSession* session, CFStringRef keyword,
                                      CFStringRef* choice);
// Reads `key` at the top level of the print settings, where the ticket's
// entries are copied before printing. The status of getting the print
// settings; what the read found is reported only through `value`.
OSStatus PDECustomGetJobTicketPPDDictRoot(PDECoreSession* session, CFStringRef key,
                                          CFStringRef* value);
// Stores `value` under `keyword` and marks the pair in the PPD. Without a
// PPD nothing happens. Always 0.
OSStatus PDECustomSetJobTicketPPDDict(PDECoreSession* session, CFStringRef keyword,
                                      CFStringRef value);

// The user's choice in a control: the choice it stands for
// (PDEControlDataGetChoiceIndex; a check box by "True" and "False").
// Edit-text controls and controls without an option record change nothing.
void UpdateTicketWithPDEControl(const PDEControlData* entry, PDECoreSession* session);
// Stores choice `index` of `option` and marks it in the PPD; an index outside
// the choices changes nothing.
void UpdateTicketWithPPDOption(PDECoreSession* session, const PPDUIOption* option, CFIndex index);
// Stores a control's current choice, as the constraint engine does when it
// moves a selection; sets the option record's curIndex. A control without an
// option record is read through a temporary one built from the PPD.
void PDECustomSetJobTicketWithArgument(const PDEControlData* entry, PDECoreSession* session);

// 32-bit values of the page format and the print settings. On a successful
// read the value is stored, on a failed one -1; the read's status is
// returned. A key text that is not UTF-8 gives -10 and leaves the value.
// Without print settings from the host the print-settings reader returns 0
// and leaves the value, so callers set it before the call.
OSStatus PDECustomGetJobTicketSInt32DictPMPageFormatRef(PDECoreSession* session, const char* key,
                                                        SInt32* value);
OSStatus PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(PDECoreSession* session, const char* key,
                                                           SInt32* value);
