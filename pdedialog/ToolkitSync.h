// Bringing a panel's Qt widgets in line with its toolkit views: after every
// user input and every host change, each widget takes its view's frame,
// hidden and enabled flags, texts, colours, items, selection and state.
#pragma once

#include <QColor>
#include <QRect>

#include "host/appkit/NSColor.h"
#include "host/appkit/NSGeometry.h"
#include "pdedialog/ToolkitWidgets.h"

// The Qt rectangle of a toolkit frame inside a parent `parentHeight` tall:
// the toolkit's origin is the lower left with y up, Qt's the upper left with
// y down.
QRect QtRectForFrame(NSRect frame, CGFloat parentHeight);

// The colour a toolkit text colour is drawn in.
QColor QtColorFor(NSColor* color);

// Every widget of the mirror, the container included (it takes the panel
// view's size), as its toolkit view now is.
void SyncToolkitMirror(const ToolkitMirror& mirror);
