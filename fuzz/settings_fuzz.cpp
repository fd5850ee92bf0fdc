// Print settings from outside, as the panel host reads them from a
// property-list file: whatever they hold (a job ticket of the wrong type,
// queue entries that are no dictionaries, numbers where choice keywords
// belong), both panels must live through a whole dialog over the sample PPD.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzPPD.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/PanelDriver.h"
#include "host/cf/CoreFoundation.h"
#include "host/print/PrintHost.h"

namespace {

const std::vector<uint8_t>& SamplePPDBytes() {
  static const std::vector<uint8_t> bytes = [] {
    std::ifstream in(std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd", std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  }();
  if (bytes.empty()) FuzzFail("cannot read examples/QLSeries.ppd");
  return bytes;
}

// A dictionary is the whole settings store; any other value stands in for
// the job ticket, so that short inputs reach the damaged-ticket paths too.
Owned<PMPrintSettings> SettingsFrom(CFPropertyListRef value) {
  if (CFGetTypeID(value) == kCFDictionaryTypeID)
    return PMHostCreatePrintSettingsWithDictionary(static_cast<CFDictionaryRef>(value));
  Owned<CFMutableDictionaryRef> store = CFDictionaryCreateMutable();
  CFDictionarySetValue(store, CFSTR("QLSeries"), value);
  return PMHostCreatePrintSettingsWithDictionary(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t>& sample = SamplePPDBytes();
  Owned<CFDataRef> bytes = CFDataCreate(data, static_cast<CFIndex>(size));
  Owned<CFPropertyListRef> value =
      CFPropertyListCreateFromXMLData(bytes, kCFPropertyListImmutable, nullptr);
  if (!value) return 0;

  Owned<PMPrintSettings> settings = SettingsFrom(value);
  // A fresh PPD each time: the panels mark their choices in it.
  ppd_file_t* ppd = OpenPPDFromBytes(sample.data(), sample.size());
  if (ppd == nullptr) FuzzFail("libcups refuses examples/QLSeries.ppd");
  DrivePanels(ppd, settings);
  ppdClose(ppd);
  return 0;
}
