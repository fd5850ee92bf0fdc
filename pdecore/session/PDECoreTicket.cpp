// The core's single-entry access to the job ticket, with PPD marking.
#include "pdecore/session/PDECoreTicket.h"

#include "host/foundation/NSLog.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/ppd/PPDMark.h"
#include "pdecore/session/OrvoAccessors.h"
#include "pdecore/support/CFHelpers.h"
#include "pdecore/support/TicketEntry.h"

namespace {

// The model dictionary as PDECoreGetModelDictionary finds it. A write
// (`forWrite`) replaces a series or queue entry that is not a mutable
// dictionary instead of giving up; a read leaves it as it is. Failures are
// logged unless `quiet`.
CFMutableDictionaryRef ModelDictionary(PDECoreSession* session, bool forWrite, bool quiet = false) {
  // Both keys were captured by PDECoreOnInitialize. Before it has run there is no series key, and
  // without a current printer there is no queue ID; either way the result is null.
  CFStringRef seriesKey = PDECoreGetPPDProductNameArgument(session);
  CFStringRef queueID = PDECoreGetPrintQueueNameArgument(session);
  PMPrintSettings settings = nullptr;
  OSStatus status = OrvoGetPrintSettings(session, &settings);

  CFMutableDictionaryRef series = nullptr;
  // The getter returns 0 even when the host has no settings, so the pointer is tested too, and
  // error1 may then log a 0.
  if (status != noErr || !settings || !seriesKey) {
    if (!quiet) NSLog("PDECoreGetModelDictionary error1:%d", int(status));
  } else {
    // A damaged series entry may be replaced only when the queue ID is known. Without the ID the
    // write cannot be finished, and the old entry would be lost for nothing.
    series = TicketSeriesEntry(settings, seriesKey, forWrite && queueID);
  }
  // Also reached after error1, because the series is still null then, so one missing piece can log
  // both messages.
  if (!series || !queueID) {
    if (!quiet) NSLog("PDECoreGetModelDictionary error3");
    return nullptr;
  }
  return TicketModelEntry(series, seriesKey, queueID, forWrite);
}

}  // namespace

CFMutableDictionaryRef PDECoreGetModelDictionary(PDECoreSession* session) {
  return ModelDictionary(session, false);
}

CFMutableDictionaryRef PDECoreFindModelDictionary(PDECoreSession* session) {
  return ModelDictionary(session, false, true);
}

OSStatus PDECustomGetJobTicketPPDDict(PDECoreSession* session, CFStringRef keyword,
                                      CFStringRef* choice) {
  CFMutableDictionaryRef model = PDECoreGetModelDictionary(session);
  if (!model) {
    // Comes on top of the lookup's own messages: missing print settings log error1, error3 and
    // this line.
    NSLog("PDECoreGetModelDictionary ERR");
    return -1;
  }
  CFTypeRef stored = CFDictionaryGetValueWithType(model, keyword, kCFValueTypeString);
  // A null `choice` gives -1 even when a string is stored, so this call cannot serve as a plain
  // test for presence.
  if (!stored || !choice) return -1;
  *choice = static_cast<CFStringRef>(stored);
  return noErr;
}

OSStatus PDECustomGetJobTicketPPDDictRoot(PDECoreSession* session, CFStringRef key,
                                          CFStringRef* value) {
  PMPrintSettings settings = nullptr;
  OSStatus status = OrvoGetPrintSettings(session, &settings);
  if (status != noErr) return status;
  // What the read finds shows in `value` alone: absent leaves it, another
  // type empties it.
  OrvoPrintSettingsGetString(settings, key, value);
  // A 0 says only that the settings were asked for. A caller that must tell an absent key from a
  // found one sets its value to null first.
  return noErr;
}

// The ASCII writers' marking: keyword and choice of at most 254 characters.
static void MarkChoiceASCII(ppd_file_t* ppd, CFStringRef keyword, CFStringRef choice) {
  char keywordText[255];
  char choiceText[255];
  // The conversion fails rather than cutting a text short. A choice of 255 characters, or one with
  // an accented letter, is therefore left unmarked although the ticket already holds it.
  if (CFStringGetCString(keyword, keywordText, sizeof(keywordText), kCFStringEncodingASCII) &&
      CFStringGetCString(choice, choiceText, sizeof(choiceText), kCFStringEncodingASCII)) {
    PPDMarkChoice(ppd, keywordText, choiceText);
  }
}

OSStatus PDECustomSetJobTicketPPDDict(PDECoreSession* session, CFStringRef keyword,
                                      CFStringRef value) {
  ppd_file_t* ppd = nullptr;
  GetPPDReference(session, &ppd);
  // The pointer decides, not the status, since a status of 0 can come without a PPD.
  if (!ppd) return noErr;
  // The value is stored as given, without a look at the option's choices;
  // UpdateTicketWithPPDOption instead takes its text from the option record.
  CFDictionarySetValue(ModelDictionary(session, true), keyword, value);
  MarkChoiceASCII(ppd, keyword, value);
  FreePPDReference(ppd);
  return noErr;
}

void UpdateTicketWithPDEControl(const PDEControlData* entry, PDECoreSession* session) {
  UInt32 kind = UInt32(PDEControlDataKind(entry));
  if (kind == kPDEControlKindEtxt || kind == kPDEControlKindEutx) return;
  // A control without an option record passes null here, which the callee turns away.
  UpdateTicketWithPPDOption(session, PDEControlDataPPDInfo(entry),
                            PDEControlDataGetChoiceIndex(entry));
}

void UpdateTicketWithPPDOption(PDECoreSession* session, const PPDUIOption* option, CFIndex index) {
  if (!session || !option) return;
  ppd_file_t* ppd = nullptr;
  GetPPDReference(session, &ppd);
  if (!ppd) return;
  // This lookup is also the range check: an index of -1 gives no key, and neither ticket nor PPD
  // changes.
  if (CFStringRef choice = PPDUIOptionIndexToKey(option, index)) {
    CFDictionarySetValue(ModelDictionary(session, true), option->keyword, choice);
    MarkChoiceASCII(ppd, option->keyword, choice);
  }
  FreePPDReference(ppd);
}

void PDECustomSetJobTicketWithArgument(const PDEControlData* entry, PDECoreSession* session) {
  CFStringRef keyword = PDEControlDataKey(entry);
  if (!keyword) return;
  ppd_file_t* ppd = nullptr;
  // A missing PPD does not end this writer as it does the other two. A control with its own record
  // still gets its choice stored, and only the marking is left out.
  GetPPDReference(session, &ppd);

  PPDUIOption* option = PDEControlDataPPDInfo(entry);
  PPDUIOption* temporary = nullptr;
  // `temporary` is set only for a record built here, which is how the end of the function knows
  // what it has to delete.
  if (!option) option = temporary = CreatePPDUIOptionWithCFKey(ppd, keyword);
  if (option) {
    // Read through the record in use, the temporary one included.
    SInt32 index = PDEControlDataGetIntValue(entry, true);
    // A check box reports a state, not a place in the choices. Where the PPD lists True before
    // False, state 1 has to become choice 0.
    if (PDEControlDataKind(entry) == SInt32(kPDEControlKindCbox))
      index = PDECheckBoxChoiceOfState(option, index);
    // Tested before curIndex is written: with 3 choices, 0 to 2 pass, while -1 and 3 leave record,
    // ticket and PPD alone.
    if (index >= 0 && index < option->numChoices) {
      option->curIndex = SInt16(index);
      if (CFStringRef choice = PPDUIOptionIndexToKey(option, index)) {
        // Stored, as every core write, under the PPD's spelling.
        if (option->keyword != nullptr) keyword = option->keyword;
        CFDictionarySetValue(ModelDictionary(session, true), keyword, choice);
        // This writer's marking takes UTF-8 texts of at most 40 bytes.
        char keywordText[41];
        char choiceText[41];
        // The limit counts bytes, not characters: 21 two-byte letters make 42 bytes and do not
        // fit, so such a choice is stored but not marked.
        if (ppd &&
            CFStringGetCString(keyword, keywordText, sizeof(keywordText), kCFStringEncodingUTF8) &&
            CFStringGetCString(choice, choiceText, sizeof(choiceText), kCFStringEncodingUTF8) &&
            keywordText[0] && choiceText[0]) {
          PPDMarkChoice(ppd, keywordText, choiceText);
        }
      }
    }
  }

  if (ppd) FreePPDReference(ppd);
  // Has to come last, because `keyword` may point into the temporary record. For a control with
  // its own record this is null, and that record stays.
  DeletePPDUIOption(temporary);
}

// A key text as a string; null for a null or non-UTF-8 text.
static Owned<CFStringRef> CreateKeyString(const char* key) {
  if (!key) return nullptr;
  return PPDStringCreate(key, kCFStringEncodingUTF8);
}

OSStatus PDECustomGetJobTicketSInt32DictPMPageFormatRef(PDECoreSession* session, const char* key,
                                                        SInt32* value) {
  PMPageFormat pageFormat = nullptr;
  OSStatus status = OrvoGetPageFormat(session, &pageFormat);
  if (status != noErr) return status;
  Owned<CFStringRef> keyString = CreateKeyString(key);
  // Returns before `value` is written, so -10 leaves it alone, while a failed read below sets it
  // to -1.
  if (!keyString) return -10;
  SInt32 read = -1;
  status = OrvoPageFormatGetSInt32(pageFormat, keyString, &read);
  // For the orientation key, reverse landscape (code 4) arrives as 3 with status 0. Any other key
  // gives -1 for both.
  if (value) *value = status == noErr ? read : -1;
  return status;
}

OSStatus PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(PDECoreSession* session, const char* key,
                                                           SInt32* value) {
  PMPrintSettings settings = nullptr;
  OSStatus status = OrvoGetPrintSettings(session, &settings);
  if (status != noErr || !settings) return status;
  Owned<CFStringRef> keyString = CreateKeyString(key);
  if (!keyString) return -10;
  SInt32 read = -1;
  status = OrvoPrintSettingsGetSInt32(settings, keyString, &read);
  // A string stored under the key gives status -1, and the caller gets -1 in place of its old
  // value.
  if (value) *value = status == noErr ? read : -1;
  return status;
}
