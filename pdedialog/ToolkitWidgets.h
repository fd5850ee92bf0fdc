// Qt widgets for a panel's toolkit view: one widget per toolkit view, at the
// view's frame, with the control's user input wired to the toolkit.
//
// The toolkit stays the only state: a widget never decides a choice. User
// input reaches the toolkit control through the toolkit's own user
// operations (a pop-up item click, a check-box click, ...), which send the
// control's action to the panel exactly as a host's user would; afterwards
// the caller brings the widgets in line with the toolkit (ToolkitSync.h).
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "host/appkit/NSView.h"

// One toolkit view and the Qt widget that shows it.
struct MirroredView {
  NSView* view = nullptr;     // lent by the panel
  QWidget* widget = nullptr;  // owned by its Qt parent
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
