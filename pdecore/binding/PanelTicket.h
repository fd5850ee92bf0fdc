// The job ticket: the panels' store of chosen values inside the print
// settings.
//
//   print settings["QLSeries"]        series dictionary (mutable)
//     [print queue ID]                model dictionary (mutable)
//       [PPD main keyword]            choice keyword, e.g. "TopLeft", "True"
//
// The queue ID is the print session's current printer, asked anew at every
// access. The dictionaries are changed in place, so both panels of a queue,
// the core and the host share one model dictionary. A "QLSeries" value or a
// queue entry that is not a mutable dictionary (damaged print settings) counts
// as no ticket when read; the first write replaces just that entry with a new
// dictionary and logs what it replaced.
#pragma once

#include "host/print/PrintCore.h"
#include "host/print/cups_ppd.h"
#include "pdecore/binding/PanelControlRecord.h"

// The current printer's ID (borrowed from the printer), or null.
CFStringRef ticketGetPrintQueueName(PMPrintSession session);
// The current queue's model dictionary, made on first use; null without a
// current printer or with a damaged ticket.
CFMutableDictionaryRef ticketGetModelDictionary(PMPrintSettings settings, PMPrintSession session);
// The same for a write: a damaged ticket entry is replaced first. Null only
// without a current printer.
CFMutableDictionaryRef ticketGetModelDictionaryForWrite(PMPrintSettings settings,
                                                        PMPrintSession session);

// The key under which the ticket holds the PPD option `keyword`: the PPD's
// own spelling of it when the PPD has the option (libcups finds options
// regardless of case), else `keyword` itself.
Owned<CFStringRef> ticketCopyOptionKey(ppd_file_t* ppd, CFStringRef keyword);

// Records into the ticket: every visible value row that holds a value.
void ticketWritePrintSettings(const PanelControlRecord* records, PMPrintSettings settings,
                              PMPrintSession session);
// Ticket into the records: every visible value row with an entry takes it.
void ticketGetPrintSettings(PanelControlRecord* records, PMPrintSettings settings,
                            PMPrintSession session);

// Before printing: the model dictionary's string-keyed entries are copied to
// the top level of the print settings, so they travel with the job. An
// entry keyed by another spelling of an option of `ppd` (or null) travels
// under the PPD's spelling, unless the ticket holds that spelling too.
void ticketCopyToRoot(PMPrintSettings settings, PMPrintSession session, ppd_file_t* ppd);
void ticketCFDictionaryMapToTicket(PMPrintSettings settings, CFDictionaryRef dictionary);
