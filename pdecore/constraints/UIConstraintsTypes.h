// The records of the UI constraints engine.
//
// A panel keeps a private copy of every UIConstraints row of the queue's PPD
// (UIConstraintsList), filters from it the rows that name one of its own PPD
// keywords (a block tracked by a UIConstraintsListLocalCtrl), and ties each of
// its keywords to its control and to the labels greyed with it through its
// PPD key table (PPDKeyTableEntry, RelatedControlList).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/print/cups_ppd.h"

// One UI constraint: while option1 has choice1, option2 must not take choice2
// (with choice2 empty: may not be used at all). Keywords carry no asterisk.
// The layout is that of CUPS' ppd_const_t so rows are copied byte for byte.
struct PPDConstraintRow {
  char option1[41];
  char choice1[41];
  char option2[41];
  char choice2[41];
};

static_assert(sizeof(PPDConstraintRow) == sizeof(ppd_const_t));
static_assert(offsetof(PPDConstraintRow, option1) == offsetof(ppd_const_t, option1));
static_assert(offsetof(PPDConstraintRow, choice1) == offsetof(ppd_const_t, choice1));
static_assert(offsetof(PPDConstraintRow, option2) == offsetof(ppd_const_t, option2));
static_assert(offsetof(PPDConstraintRow, choice2) == offsetof(ppd_const_t, choice2));
static_assert(sizeof(PPDConstraintRow::option1) == sizeof(ppd_const_t::option1));

// One record per filtered row block made from a list, chained in the order
// of making.
struct UIConstraintsListLocalCtrl {
  UIConstraintsListLocalCtrl* pThis;
  UIConstraintsListLocalCtrl* pPrev;
  UIConstraintsListLocalCtrl* pNext;
  PPDConstraintRow* pLocalConstT;
};

// A panel's constraint list; starts all zero with the panel.
struct UIConstraintsList {
  int32_t iNumOfUIConstraints;  // rows in ppdConstT
  PPDConstraintRow* ppdConstT;  // copy of the PPD's rows, owned
  int32_t iNumOfLocalAlloc;     // records chained from pTopOfLocalCtrl
  UIConstraintsListLocalCtrl* pTopOfLocalCtrl;
};

// The controls greyed together with a control (its labels). The panels' cids
// arrays carry a trailing -1 after the counted IDs; readers use only count.
struct RelatedControlList {
  int32_t count;
  const int32_t* cids;
};

// One row of a panel's PPD key table; the table ends with an all-zero entry.
struct PPDKeyTableEntry {
  char keyword[41];                   // PPD main keyword, no asterisk
  int32_t cid;                        // control ID in the control data table
  const RelatedControlList* related;  // null when nothing is greyed with it
};
