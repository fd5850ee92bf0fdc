#include "pdecore/session/InstallableFilter.h"

#include "host/appkit/NSPopUpButton.h"
#include "pdecore/ppd/PPDQueries.h"
#include "pdecore/support/CFHelpers.h"

namespace {

CFStringRef StringValue(CFDictionaryRef dictionary, CFStringRef key) {
  return static_cast<CFStringRef>(CFDictionaryGetValueWithType(dictionary, key, 3));
}

// Disables the item that one constraint pair forbids, when its first half
// holds for the installed options and its second half names the pop-up's
// option.
void ApplyInstallableConstraint(NSPopUpButton* popUp, const PPDUIOption* option,
                                CFDictionaryRef installed, CFDictionaryRef pair) {
  CFStringRef option1 = StringValue(pair, CFSTR("option1"));
  CFStringRef choice1 = StringValue(pair, CFSTR("choice1"));
  CFStringRef option2 = StringValue(pair, CFSTR("option2"));
  CFStringRef choice2 = StringValue(pair, CFSTR("choice2"));
  // A row without a first choice names no installable setting; an empty
  // default must not count as one.
  if (CFStringIsEmpty(choice1)) return;
  CFStringRef setting = StringValue(installed, option1);
  if (setting == nullptr || !CFStringEqualTo(setting, choice1, false)) return;
  if (!CFStringEqualTo(option2, option->keyword, false)) return;
  CFIndex index = PPDUIOptionKeyToIndex(option, choice2);
  if (index >= 0) NS<NSMenuItem>(popUp->itemAtIndex(index))->setEnabled(false);
}

}  // namespace

void CCDisableMenuItemsWithInstallableOption(NSObject* popUp, const PPDUIOption* option,
                                             PDECoreSession* session) {
  if (popUp == nullptr || option == nullptr || session == nullptr) return;
  NSPopUpButton* button = NS<NSPopUpButton>(popUp);
  button->setAutoenablesItems(false);

  ppd_file_t* ppd = nullptr;
  if (GetPPDReference(session, &ppd) != noErr || ppd == nullptr) return;
  Owned<CFDictionaryRef> installed = CreatePPDInstallableOptionDict(ppd);
  Owned<CFArrayRef> pairs = CreatePPDConstraintsArray(ppd);
  if (installed && pairs) {
    for (CFIndex i = 0; i < CFArrayGetCount(pairs); ++i) {
      auto pair = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndexWithType(pairs, i, 1));
      if (pair != nullptr) ApplyInstallableConstraint(button, option, installed, pair);
    }
  }
  FreePPDReference(ppd);
}
