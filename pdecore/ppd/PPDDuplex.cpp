// Duplex choice from the print settings, and page-size matching by paper
// dimensions.
#include "pdecore/ppd/PPDDuplex.h"

#include <cmath>
#include <cstring>

#include "host/cf/CFNumber.h"
#include "pdecore/support/CFHelpers.h"

namespace {

// The choice keyword that stands for a platform duplex mode, or null.
const char* DuplexChoiceForMode(SInt32 mode) {
  switch (mode) {
    case kPMDuplexNone:
      return "None";
    case kPMDuplexNoTumble:
      return "DuplexNoTumble";
    case kPMDuplexTumble:
      return "DuplexTumble";
    default:
      return nullptr;
  }
}

// A rectangle side in the single precision of the PPD's own sizes.
double SideLength(double from, double to) {
  return std::fabs(double(float(to - from)));
}

}  // namespace

bool SetupPPDUIOption_DuplexFromPrintSettings(PPDUIOption* option, ppd_file_t* ppd,
                                              const char* keyword, PMPrintSettings settings) {
  if (option == nullptr) return false;
  const ppd_option_t* ppdOption = ppdFindOption(ppd, keyword);
  if (ppdOption == nullptr || ppdOption->num_choices <= 0) return false;

  if (settings == nullptr) return false;

  CFTypeRef value = nullptr;
  if (PMPrintSettingsGetValue(settings, kPMDuplexingKey, &value) != noErr) return false;
  if (!CFTypeIsValid(value, CFNumberGetTypeID())) return false;
  SInt32 mode = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberSInt32Type, &mode);

  const char* wanted = DuplexChoiceForMode(mode);
  if (wanted == nullptr) return false;

  // The host's modes name the standard choices exactly; the last match wins.
  bool matched = false;
  for (int i = 0; i < ppdOption->num_choices; ++i) {
    if (std::strcmp(ppdOption->choices[i].choice, wanted) == 0) {
      option->curIndex = SInt16(i);
      matched = true;
    }
  }
  return matched;
}

bool PPDPaperSizeFindAdjustedPMRect(const PPDUIOption* papers, const PMRect* rect,
                                    PMOrientation /*orientation*/, CFStringRef* keyword) {
  if (papers == nullptr || rect == nullptr || papers->choices == nullptr) return false;
  if (!CFStringEqualTo(papers->keyword, CFSTR("PageSize"), false)) return false;

  const double width = SideLength(rect->left, rect->right);
  const double height = SideLength(rect->top, rect->bottom);
  for (SInt16 i = 0; i < papers->numChoices; ++i) {
    const PPDUIChoice& choice = papers->choices[i];
    if (choice.paperSize == nullptr) continue;
    if (width == choice.paperSize->width && height == choice.paperSize->length) {
      if (keyword != nullptr) *keyword = choice.keyword;
      return true;
    }
  }
  return false;
}
