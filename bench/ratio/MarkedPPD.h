// libcups' own copy of the PPD, for the references: opened, its defaults
// marked, then each --mark.
#pragma once

#include "bench/ratio/RatioOptions.h"
#include "host/print/cups_ppd.h"

void MarkAll(ppd_file_t* ppd, const RatioOptions& options);

class MarkedPPD {
 public:
  explicit MarkedPPD(const RatioOptions& options);
  ~MarkedPPD();
  MarkedPPD(const MarkedPPD&) = delete;
  MarkedPPD& operator=(const MarkedPPD&) = delete;

  explicit operator bool() const { return ppd_ != nullptr; }
  ppd_file_t* get() const { return ppd_; }

 private:
  ppd_file_t* ppd_ = nullptr;
};
