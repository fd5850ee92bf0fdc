// Opening the hand-written fixture PPDs of tests/fixtures/ppd with libcups.
#pragma once

#include <memory>
#include <string>

#include "host/print/cups_ppd.h"

struct PPDFileCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPDFile = std::unique_ptr<ppd_file_t, PPDFileCloser>;

inline PPDFile OpenFixturePPD(const std::string& name) {
  const std::string path = std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
  return PPDFile(ppdOpenFile(path.c_str()));
}

// Puts another LanguageEncoding on a parsed PPD for one test and gives the
// parser's string back before the file is closed.
class LanguageEncodingOverride {
 public:
  LanguageEncodingOverride(ppd_file_t* ppd, const char* encoding)
      : ppd_(ppd), saved_(ppd->lang_encoding), value_(encoding ? encoding : "") {
    ppd_->lang_encoding = encoding ? value_.data() : nullptr;
  }
  ~LanguageEncodingOverride() { ppd_->lang_encoding = saved_; }
  LanguageEncodingOverride(const LanguageEncodingOverride&) = delete;
  LanguageEncodingOverride& operator=(const LanguageEncodingOverride&) = delete;

 private:
  ppd_file_t* ppd_;
  char* saved_;
  std::string value_;
};
