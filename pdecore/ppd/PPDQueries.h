// Small PPD queries answered as property values: the default choice of an
// option, the display text of one choice, the printer's installable options
// and the PPD's constraints as pairs. Every result is new; the caller owns it.
#pragma once

#include "host/cf/CFArray.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"

// The option's default choice keyword (ASCII), or null without the option.
Owned<CFStringRef> PDECustomGetPPDDefaultItemByCStringKey(ppd_file_t* ppd, const char* keyword);
Owned<CFStringRef> PDECustomGetPPDDefaultItem(ppd_file_t* ppd, CFStringRef keyword);

// A copy of the display text of `choiceKeyword` (case ignored) in option
// `keyword`, or null.
Owned<CFStringRef> PDECustomGetPPDAliasItem(CFStringRef keyword, CFStringRef choiceKeyword,
                                            ppd_file_t* ppd);

// Option keyword -> current choice keyword for every option directly in the
// group named "InstallableOptions"; null without such a group or options.
Owned<CFDictionaryRef> CreatePPDInstallableOptionDict(ppd_file_t* ppd);

// One dictionary per UIConstraint, with the keys "option1", "choice1",
// "option2" and "choice2"; null when the PPD has no constraints.
Owned<CFArrayRef> CreatePPDConstraintsArray(ppd_file_t* ppd);
