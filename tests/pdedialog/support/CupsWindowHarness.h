// Window tests against the private cupsd that CTest starts
// (tests/pdehost/cupsd-private.sh): CUPS_SERVER names it, and HOME and
// CUPS_SERVERROOT point into the test's folder, so that the machine's
// lpoptions files are neither read nor written. Without the server the
// test skips and says why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pdedialog/DialogWindows.h"
#include "support/WindowHarness.h"

class CupsWindowTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The dialog's windows, as pdedialog opens them, on `args`; the first
  // window shown and active. Null, with a failure, when it does not open.
  DialogWindows* OpenWindows(const std::vector<std::string>& args);
  // The user's lpoptions file as it is now.
  std::string Lpoptions() const;

  std::unique_ptr<DialogWindows> windows_;
};
