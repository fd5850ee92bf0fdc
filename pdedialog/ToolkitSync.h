// Bringing a panel's Qt widgets in line with its toolkit views: after every
// user input and every host change, each widget takes its view's frame,
// hidden and enabled flags, texts, colours, items, selection and state.
// Only what changed since the last sync is set again.
#pragma once

#include "pdedialog/ToolkitWidgets.h"

// What a sync changed, for what the window keeps from the widgets: the
// mnemonics (texts), the Tab order (places) and the accessible texts
// (texts and states).
struct MirrorChanges {
  bool texts = false;   // a label's, button's or cell's text (it lost its mnemonic)
  bool places = false;  // a widget's place or size, or whether it is hidden
  bool states = false;  // a widget's, item's or cell's enabled flag, or item titles

  MirrorChanges& operator|=(const MirrorChanges& other) {
    texts |= other.texts;
    places |= other.places;
    states |= other.states;
    return *this;
  }
};

// Every widget of the mirror, the container included (it takes the panel
// view's size), as its toolkit view now is.
MirrorChanges SyncToolkitMirror(ToolkitMirror& mirror);
