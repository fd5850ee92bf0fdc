// Bringing a panel's Qt widgets in line with its toolkit views: after every
// user input and every host change, each widget takes its view's frame,
// hidden and enabled flags, texts, colours, items, selection and state.
// Only what changed since the last sync is set again.
#pragma once

#include <vector>

#include "pdedialog/ToolkitWidgets.h"

// What a sync changed, for what the window keeps from the widgets: the
// mnemonics (texts), the Tab order (places) and the accessible texts
// (texts, states and the restated widgets).
struct MirrorChanges {
  bool texts = false;   // a label's, button's or cell's text (it lost its mnemonic)
  bool places = false;  // a widget's place or size, or whether it is hidden
  bool states = false;  // any state of the page's widgets: all of them are described again
  // The widgets whose enabled flag, tool tip, items' flags or tips, or item
  // titles changed: they and the widgets inside them are described again.
  std::vector<QWidget*> restated;

  MirrorChanges& operator|=(const MirrorChanges& other) {
    texts |= other.texts;
    places |= other.places;
    states |= other.states;
    restated.insert(restated.end(), other.restated.begin(), other.restated.end());
    return *this;
  }
  // Whether the accessible texts of `widget` may have changed.
  void restate(QWidget* widget) {
    if (restated.empty() || restated.back() != widget) restated.push_back(widget);
  }
};

// Every widget of the mirror, the container included (it takes the panel
// view's size), as its toolkit view now is.
MirrorChanges SyncToolkitMirror(ToolkitMirror& mirror);
