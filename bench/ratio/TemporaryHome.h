// An empty home folder for the dialog while it is measured, so that the
// user's print settings and lpoptions play no part; removed afterwards.
#pragma once

#include <string>

class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string oldHome_;
  bool hadHome_ = false;
};
