// Bringing a panel's Qt widgets in line with its toolkit views: after every
// user input and every host change, each widget takes its view's frame,
// hidden and enabled flags, texts, colours, items, selection and state.
#pragma once

#include "pdedialog/ToolkitWidgets.h"

// Every widget of the mirror, the container included (it takes the panel
// view's size), as its toolkit view now is.
void SyncToolkitMirror(const ToolkitMirror& mirror);
