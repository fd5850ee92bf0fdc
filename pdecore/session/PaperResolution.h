// Which "PageSize" choice of the PPD the document's paper is.
//
// Reads the dialog's standard page format and print settings (not the job
// ticket): the paper's name, rectangle and orientation, whether the document
// is scaled to fit a destination paper, and, on systems before 10.4, the
// user's custom paper list. Compares them with the context's page-size option
// and the PPD's custom page size limits.
//
// Ownership: names handed out are lent (by the page-size option record or by
// the paper they came from) unless the owned-name flag, false on entry,
// comes back true: then the name is a new copy from the custom paper list
// and the caller releases it with CFRelease. Nothing is logged.
#pragma once

#include "host/print/PrintCore.h"
#include "pdecore/session/PDECoreSession.h"

// The page format's orientation code (1 to 4), widened.
OSStatus GetDocumentOrientation(PDECoreSession* session, SInt32* orientation);
// The page format's unadjusted paper rectangle.
OSStatus GetDocumentPaperRect(PDECoreSession* session, PMRect* paperRect);
// `paperName`, or the "name" its entry in the user's custom paper list
// ("com.apple.print.custompapers.plist" in the preferences folder) gives,
// as an owned copy with `ownedName` set. Status of the folder lookup; a
// missing or unreadable list is no failure.
OSStatus GetCustomPaperNameFromPlist(CFStringRef paperName, CFStringRef* name, Boolean* ownedName);
// The page format's paper name; before 10.4 through the custom paper list.
// -30892 when the name is missing on 10.4 or later.
OSStatus GetDocumentPaperName(PDECoreSession* session, CFStringRef* name, Boolean* ownedName);
// The destination paper's name (10.4 or later; before, 0 with nothing
// stored). -30892 when it is missing.
OSStatus GetDestinationPaperName(PDECoreSession* session, CFStringRef* name);
// True when the rectangle's width and height lie within the PPD's custom
// page size limits, bounds included.
bool IsCustomPaperSizeWithinRange(PDECoreSession* session, const PMRect& paperRect);
// True on 10.4 or later when the print settings scale the document to the
// destination paper ("com.apple.print.PageToPaperMappingType" is 2).
bool IsDocumentUseFitToPage(PDECoreSession* session);

// The document paper as a choice keyword of the PPD's "PageSize" option:
// the choice of the same size, else the paper's own name when the PPD's
// custom limits admit it, else the default choice; when the document is
// scaled to fit, the choice showing the destination paper's name (or that
// name). Null when the handle is null or the page format cannot be read.
CFStringRef GetPaperNameByStandardTicketArgument(Boolean* ownedName, PDECoreSession* session);
