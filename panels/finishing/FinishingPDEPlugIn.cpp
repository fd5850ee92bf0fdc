// The Finishing plug-in's principal class, registered when the bundle loads.
#include "FinishingPDE.h"
#include "host/foundation/NSRuntime.h"
#include "panels/common/PanelFactory.h"

// PanelFactory keeps the bundle and makes the panels; this class only binds it to the Finishing
// panel and adds a class name.
class FinishingPDEPlugIn_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254
    : public PanelFactory<FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254> {
 public:
  const char* className() const override {
    return "FinishingPDEPlugIn_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254";
  }
};

// adopt takes over the reference that new created, so no extra retain is left behind.
NS_REGISTER_CLASS(FinishingPDEPlugIn_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254, [] {
  return Owned<NSObject*>::adopt(new FinishingPDEPlugIn_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254);
})
