#include "pdecore/support/SystemVersion.h"

#include "host/foundation/SystemServices.h"

long GetSystemVersion() {
  long version = 0;
  // A failed query leaves the response 0, which every caller reads as too old.
  Gestalt(gestaltSystemVersion, &version);
  return version;
}
