// Qt widgets for a panel's toolkit view: one widget per toolkit view, at the
// view's frame, with the control's user input wired to the toolkit.
//
// The toolkit stays the only state: a widget never decides a choice. User
// input reaches the toolkit control through the toolkit's own user
// operations (a pop-up item click, a check-box click, ...), which send the
// control's action to the panel exactly as a host's user would; afterwards
// the caller brings the widgets in line with the toolkit (ToolkitSync.h).
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "host/appkit/NSColor.h"
#include "host/appkit/NSView.h"

// What the sync (ToolkitSync.h) last gave a widget, as its view then was:
// the next sync passes over what has not changed since, so that a widget is
// set, laid out and repainted again only when its view changed. What the
// user changes in the widget itself (a selection, a check mark, an edit) is
// compared with the widget instead.
struct SyncedState {
  bool done = false;  // false until the first sync
  QRect geometry;
  bool hidden = false;
  bool enabled = true;
  Owned<CFStringRef> text;  // a button's title, a field's string value
  NSColor* textColor = nullptr;
  std::vector<Owned<CFStringRef>> titles;  // a pop-up's items, a matrix's cells
  std::vector<bool> enabledCells;          // a pop-up's items, a matrix's cells
  std::vector<QString> itemTips;           // a pop-up's items' reasons (ReasonTips.h)
};

// One toolkit view and the Qt widget that shows it.
struct MirroredView {
  NSView* view = nullptr;     // lent by the panel
  QWidget* widget = nullptr;  // owned by its Qt parent
  SyncedState synced;
};

// The widgets of one panel view: `root` is the panel view itself, shown by
// the container the mirror was built into; `views` are all views below it,
// every parent before its children.
struct ToolkitMirror {
  MirroredView root;
  std::vector<MirroredView> views;
};

// Builds a widget for every view below `root` inside `container`: pop-up
// buttons as combo boxes (items in a QStandardItemModel, so that each item
// carries its own enabled flag), check boxes and push buttons, labels and
// edit fields, radio matrices as grids of radio buttons, image views as
// labels with the image, plain views as widgets holding their subviews.
// `afterInput` runs after each user input has gone to the toolkit, with the
// toolkit control that took it.
ToolkitMirror BuildToolkitMirror(NSView* root, QWidget* container,
                                 std::function<void(NSView* control)> afterInput);
