// The widget toolkit, in one include.
#pragma once

#include "host/appkit/NSButton.h"
#include "host/appkit/NSColor.h"
#include "host/appkit/NSControl.h"
#include "host/appkit/NSGeometry.h"
#include "host/appkit/NSImage.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSInstance.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSMenu.h"
#include "host/appkit/NSNib.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "host/appkit/NSView.h"
