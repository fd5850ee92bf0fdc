// One UI constraint row of the PPD, as the core copies it from CUPS.
#pragma once

#include <cstddef>

#include "host/print/cups_ppd.h"

// While option1 has choice1, option2 must not take choice2 (with choice2
// empty: may not be used at all). Keywords carry no asterisk. The layout is
// that of CUPS' ppd_const_t so rows are copied byte for byte.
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
