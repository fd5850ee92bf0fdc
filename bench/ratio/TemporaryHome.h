// An empty home folder for the dialog while it is measured, so that the
// user's print settings and lpoptions play no part; removed afterwards,
// and HOME as it was.
#pragma once

#include <optional>
#include <string>

#include "tests/common/TempDirectory.h"

class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::string& path() const { return folder_.path(); }

 private:
  TempDirectory folder_;
  std::optional<std::string> oldHome_;
};
