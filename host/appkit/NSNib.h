// View resources: a panel's view described in a property-list file, and
// loading it with an owner.
//
// A view resource is <name>.view.plist in a bundle's Contents/Resources. Its
// root is a dictionary describing the top-level view; each entry of its
// "subviews" array describes one subview the same way:
//
//   "class"       NSView, NSPopUpButton, NSButton, NSTextField, NSMatrix or
//                 NSImageView (required)
//   "frame"       [x, y, width, height] in the parent's coordinates
//   "outlet"      the owner's field that receives the view
//   "identifier"  a name for hosts and tests (for value controls, the PPD
//                 main keyword the control shows)
//   "action"      the owner's method the control sends, e.g.
//                 "FinishingAction:" (controls only)
//   "hidden", "enabled"  booleans
//   "title"       an NSButton's title
//   "buttonType"  an NSButton's kind: "switch" (the default) or "push"
//   "state"       an NSButton's state: 0, 1 or -1
//   "text"        an NSTextField's text
//   "editable"    whether an NSTextField is editable (default false)
//   "items"       titles: an NSPopUpButton's items, an NSMatrix's cells
//                 row by row
//   "rows", "columns"  an NSMatrix's size, at most 1024 cells
//   "image"       an NSImageView's image file, relative to the resource's
//                 folder
//   "subviews"    the view's own subviews
//
// Loading with an owner builds the whole tree first and then connects it:
// every action must be one the owner responds to, and every outlet is
// stored with owner->setValueForKey(outlet, view). Controls with an action
// get the owner as their target. When anything fails -- a missing or
// unreadable file, an unknown class, a malformed entry, an action the owner
// does not take, an outlet the owner refuses -- the outlets already stored
// are cleared again with setValueForKey(outlet, nullptr), the tree is freed
// and the load answers false: nothing stays connected.
//
// Ownership: outlets are handed over as borrowed pointers, except the
// top-level view's, which carries the one reference the loader made. The
// owner keeps it and releases the top-level view when it is done; that frees
// the whole tree, since views own their subviews. Outlets to subviews stay
// valid as long as the top-level view lives. An owner's setValueForKey must
// therefore not retain, and must accept null to clear an outlet.
#pragma once

#include "host/appkit/NSView.h"
#include "host/cf/CFString.h"

// Reads a view resource into a widget tree without connecting it. Null on
// failure; `error`, when given, then receives the reason. Each file is read
// and parsed once per process (again when it changes on disk); every call
// builds a new tree.
Owned<NSView*> NSNibCreateViewFromFile(CFStringRef path, Owned<CFStringRef>* error);

// Loads the view resource at `path` with `owner` as described above. The
// top-level view must name an outlet. On failure returns false and, when
// `error` is given, stores the reason.
bool NSNibLoadFile(CFStringRef path, NSObject* owner, Owned<CFStringRef>* error);
