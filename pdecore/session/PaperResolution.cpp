// Document paper resolution against the PPD's page sizes.
#include "pdecore/session/PaperResolution.h"

#include <cmath>

#include "host/foundation/SystemServices.h"
#include "pdecore/ppd/PPDDuplex.h"
#include "pdecore/session/OrvoAccessors.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/PListFile.h"
#include "pdecore/support/SystemVersion.h"

// Core Printing: the paper has no name.
enum : OSStatus { kPMPaperNameMissing = -30892 };

#define kCustomPapersFileName CFSTR("com.apple.print.custompapers.plist")

// Versions above this one are 10.4 or later.
static bool IsTigerOrLater() {
  return GetSystemVersion() > 0x103F;
}

// Gives back a name the custom paper list copied, and says so in the flag.
static void ReleaseOwnedName(CFStringRef* name, Boolean* ownedName) {
  if (!ownedName || *ownedName != 1) return;
  CFRelease(*name);
  *name = nullptr;
  *ownedName = false;
}

OSStatus GetDocumentOrientation(PDECoreSession* session, SInt32* orientation) {
  PMPageFormat pageFormat = nullptr;
  OSStatus status = OrvoGetPageFormat(session, &pageFormat);
  if (status != noErr) return status;
  SInt16 code = 0;
  status = OrvoPageFormatGetOrientation(pageFormat, &code);
  if (status == noErr && orientation) *orientation = code;
  return status;
}

OSStatus GetDocumentPaperRect(PDECoreSession* session, PMRect* paperRect) {
  return OrvoGetDocumentPaperRect(session, paperRect);
}

OSStatus GetCustomPaperNameFromPlist(CFStringRef paperName, CFStringRef* name, Boolean* ownedName) {
  if (name) *name = paperName;

  FSRef folder;
  OSErr error = FSFindFolder(kUserDomain, kPreferencesFolderType, kDontCreateFolder, &folder);
  if (error != noErr) return error;
  Owned<CFURLRef> folderURL = CFURLCreateFromFSRef(&folder);
  if (!folderURL) return noErr;
  Owned<CFStringRef> folderPath = CFURLCopyFileSystemPath(folderURL, kCFURLPOSIXPathStyle);
  Owned<CFStringRef> path =
      CFStringCreateWithFormat(CFSTR("%@/%@"), folderPath.get(), kCustomPapersFileName);

  // A copy is only made for a caller that can be told to release it.
  Owned<CFPropertyListRef> papers = MyPListCreateDictionaryFromPath(path);
  if (name && ownedName && CFTypeIsValid(papers, CFDictionaryGetTypeID()) &&
      !CFStringIsEmpty(paperName)) {
    CFTypeRef paper = CFDictionaryGetValueWithType(papers, paperName, kCFValueTypeDictionary);
    CFTypeRef customName = CFDictionaryGetValueWithType(paper, CFSTR("name"), kCFValueTypeString);
    if (customName) {
      *name = CFStringCreateCopy(static_cast<CFStringRef>(customName)).release();
      *ownedName = true;
    }
  }
  return noErr;
}

OSStatus GetDocumentPaperName(PDECoreSession* session, CFStringRef* name, Boolean* ownedName) {
  PMPageFormat pageFormat = nullptr;
  OSStatus status = OrvoGetPageFormat(session, &pageFormat);
  if (status != noErr) return status;
  CFStringRef paperName = nullptr;
  status = OrvoPageFormatGetPaperName(pageFormat, &paperName);
  if (status != noErr) return status;

  if (!IsTigerOrLater()) return GetCustomPaperNameFromPlist(paperName, name, ownedName);
  if (!CFTypeIsValid(paperName, CFStringGetTypeID())) return kPMPaperNameMissing;
  if (name) *name = paperName;
  return noErr;
}

OSStatus GetDestinationPaperName(PDECoreSession* session, CFStringRef* name) {
  if (!IsTigerOrLater()) return noErr;
  PMPrintSettings settings = nullptr;
  OSStatus status = OrvoGetPrintSettings(session, &settings);
  if (status != noErr) return status;
  CFStringRef paperName = nullptr;
  status = OrvoPrintSettingsGetPaperName(session, settings, &paperName);
  if (status != noErr) return status;
  if (!CFTypeIsValid(paperName, CFStringGetTypeID())) return kPMPaperNameMissing;
  if (name) *name = paperName;
  return noErr;
}

bool IsCustomPaperSizeWithinRange(PDECoreSession* session, const PMRect& paperRect) {
  ppd_file_t* ppd = nullptr;
  GetPPDReference(session, &ppd);
  if (!ppd) return false;
  float width = std::fabs(float(paperRect.right - paperRect.left));
  float height = std::fabs(float(paperRect.bottom - paperRect.top));
  // Written so that a width or height that is not a number is outside.
  bool within = ppd->custom_min[0] <= width && width <= ppd->custom_max[0] &&
                ppd->custom_min[1] <= height && height <= ppd->custom_max[1];
  FreePPDReference(ppd);
  return within;
}

bool IsDocumentUseFitToPage(PDECoreSession* session) {
  PMPrintSettings settings = nullptr;
  if (OrvoGetPrintSettings(session, &settings) != noErr || !settings) return false;
  if (!IsTigerOrLater()) return false;
  if (!OrvoIsPrintSettingsItem(settings, kPMPageToPaperMappingTypeKey)) return false;
  CFTypeRef mapping = nullptr;
  if (OrvoPrintSettingsGetCFNumber(settings, kPMPageToPaperMappingTypeKey, &mapping) != noErr ||
      !CFTypeIsValid(mapping, CFNumberGetTypeID())) {
    return false;
  }
  SInt32 mappingType = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(mapping), kCFNumberSInt32Type, &mappingType);
  return mappingType == 2;  // scale to the destination paper
}

CFStringRef GetPaperNameByStandardTicketArgument(Boolean* ownedName, PDECoreSession* session) {
  if (!session) return nullptr;
  PPDUIOption* papers = PDECoreGetPPDPapers(session);

  CFStringRef documentName = nullptr;
  PMRect paperRect{};
  SInt32 orientation = 0;
  if (GetDocumentPaperName(session, &documentName, ownedName) != noErr ||
      GetDocumentPaperRect(session, &paperRect) != noErr ||
      GetDocumentOrientation(session, &orientation) != noErr) {
    // No answer, so a copy made for it must not be left to the caller.
    ReleaseOwnedName(&documentName, ownedName);
    return nullptr;
  }

  CFStringRef result = nullptr;
  if (PPDPaperSizeFindAdjustedPMRect(papers, &paperRect, PMOrientation(orientation), &result)) {
    ReleaseOwnedName(&documentName, ownedName);
  } else if (IsCustomPaperSizeWithinRange(session, paperRect)) {
    result = documentName;  // the caller owns it when the flag says so
  } else {
    result = PPDUIOptionGetDefaultKey(papers);
    ReleaseOwnedName(&documentName, ownedName);
  }

  // Scaled to fit, the document prints on the destination paper. Only lists
  // copy names, and they are read before 10.4 only, so nothing owned is lost.
  if (IsTigerOrLater() && IsDocumentUseFitToPage(session)) {
    CFStringRef destination = nullptr;
    if (GetDestinationPaperName(session, &destination) != noErr) return result;
    CFStringRef keyword = PPDUIOptionAliasToKey(papers, destination);
    return keyword ? keyword : destination;
  }
  return result;
}
