// The value controls of a panel's view: the pop-ups and check boxes that
// show a PPD option, found once when the panel loads (a view's tree is
// fixed once loaded), for everything that reads the panel's choices and
// reasons control by control.
#pragma once

#include <vector>

#include "host/appkit/NSPopUpButton.h"
#include "host/print/cups_ppd.h"

struct PanelValueControl {
  NSView* control;
  NSPopUpButton* popUp;  // the control as a pop-up, else null
  const ppd_option_t* option;
};

// Whether the view is a value control: a pop-up or a button (check box).
bool IsValueControl(NSView* view);

// The value controls below `view` that carry an identifier naming an option
// of `ppd`, depth first, as the user meets them.
std::vector<PanelValueControl> FindValueControls(ppd_file_t* ppd, NSView* view);
