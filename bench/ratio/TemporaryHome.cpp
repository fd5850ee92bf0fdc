#include "bench/ratio/TemporaryHome.h"

#include <cstdlib>

TemporaryHome::TemporaryHome() {
  if (const char* home = std::getenv("HOME")) oldHome_ = home;
  // Without a folder of its own the dialog would read the user's: better a
  // home that is not there.
  setenv("HOME", path().empty() ? "/nonexistent" : path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome() {
  if (oldHome_)
    setenv("HOME", oldHome_->c_str(), 1);
  else
    unsetenv("HOME");
}
