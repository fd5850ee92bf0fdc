/*
 * Opens a PPD and marks its defaults before the given choices, which override them; a failed
 * opening marks nothing.
 */
#include "bench/ratio/MarkedPPD.h"

void MarkAll(ppd_file_t* ppd, const RatioOptions& options) {
  ppdMarkDefaults(ppd);
  for (const auto& [keyword, choice] : options.marks)
    ppdMarkOption(ppd, keyword.c_str(), choice.c_str());
}

MarkedPPD::MarkedPPD(const RatioOptions& options) : ppd_(ppdOpenFile(options.ppdPath.c_str())) {
  if (ppd_) MarkAll(ppd_, options);
}

MarkedPPD::~MarkedPPD() {
  ppdClose(ppd_);
}
