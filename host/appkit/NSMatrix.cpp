/*
 * Lays out a fixed grid of cells with at most one selected. Selection is stored as a row and
 * column and mirrored in the cells' states, so changes go through selectCellAtRow, which keeps the
 * two in step. A click adds the input checks before it and the action after it.
 */
#include "host/appkit/NSMatrix.h"

#include <algorithm>

#include "host/appkit/WidgetSupport.h"
#include "host/cf/CFArray.h"

using namespace appkit;

NSCell::NSCell(CFStringRef title) : title_(RetainTextOrEmpty(title)) {}

NSCell::NSCell(NSNilTag) : enabled_(false), nil_(true) {
  makeImmortal();
}

NSCell* NSCell::nil() {
  static NSCell* const instance = new NSCell(NSNilTag{});
  return instance;
}

CFStringRef NSCell::title() const {
  return title_.get();
}

void NSCell::setTitle(CFStringRef title) {
  if (!nil_) title_ = RetainTextOrEmpty(title);
}

void NSCell::setEnabled(bool enabled) {
  if (!nil_) enabled_ = enabled;
}

void NSCell::setState(int state) {
  // Stores the number as given, without the folding that NSButton::setState does.
  if (!nil_) state_ = state;
}

// Negative dimensions count as 0, which gives a grid without cells. The cells are all made here,
// so cellAtRow can index them without a further size check.
NSMatrix::NSMatrix(NSRect frame, CFIndex rows, CFIndex columns)
    : NSControl(frame), rows_(std::max<CFIndex>(rows, 0)), columns_(std::max<CFIndex>(columns, 0)) {
  for (CFIndex i = 0; i < rows_ * columns_; ++i) cells_.push_back(NSCreate<NSCell>());
}

NSMatrix* NSMatrix::nil() {
  static NSMatrix* const instance = new NSMatrix(NSNilTag{});
  return instance;
}

CFIndex NSMatrix::selectedRow() const {
  // The nil matrix answers 0 here, where a real matrix with its selection cleared answers -1.
  return isNil() ? 0 : selectedRow_;
}

CFIndex NSMatrix::selectedColumn() const {
  return isNil() ? 0 : selectedColumn_;
}

NSCell* NSMatrix::selectedCell() const {
  return cellAtRow(selectedRow_, selectedColumn_);
}

void NSMatrix::selectCellAtRow(CFIndex row, CFIndex column) {
  if (isNil()) return;
  // A -1 in either place clears the whole selection, so a half-set pair such as row 2, column -1
  // is never stored. Any other position outside the grid leaves the old selection alone.
  if (row == -1 || column == -1) {
    row = column = -1;
  } else if (!cellAtRow(row, column)) {
    return;
  }
  selectedRow_ = row;
  selectedColumn_ = column;
  for (CFIndex r = 0; r < rows_; ++r) {
    // Every cell is rewritten, which turns the old selection off along with the new one on; after
    // a clearing, no cell matches and all are 0.
    for (CFIndex c = 0; c < columns_; ++c) cellAtRow(r, c)->setState(r == row && c == column);
  }
}

NSCell* NSMatrix::cellAtRow(CFIndex row, CFIndex column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
  // Cells lie row by row: with 3 columns, row 1, column 2 is cell 1 * 3 + 2 = 5.
  return cells_[row * columns_ + column].get();
}

bool NSMatrix::clickCellAtRow(CFIndex row, CFIndex column) {
  NSCell* cell = cellAtRow(row, column);
  // Only a click respects a cell's enabled flag; selectCellAtRow can select a disabled cell.
  // Clicking the selected cell again still sends the action.
  if (!acceptsUserInput() || !cell || !cell->isEnabled()) return false;
  selectCellAtRow(row, column);
  sendAction();
  return true;
}

void NSMatrix::describeState(CFMutableDictionaryRef description) const {
  NSControl::describeState(description);
  DescribeInt(description, "rows", rows_);
  DescribeInt(description, "columns", columns_);
  Owned<CFMutableArrayRef> cells = CFArrayCreateMutable();
  for (const auto& cell : cells_) {
    Owned<CFMutableDictionaryRef> entry = CFDictionaryCreateMutable();
    DescribeValue(entry, "title", cell->title());
    DescribeBool(entry, "enabled", cell->isEnabled());
    DescribeInt(entry, "state", cell->state());
    CFArrayAppendValue(cells, entry.get());
  }
  DescribeValue(description, "cells", cells.get());
  DescribeInt(description, "selectedRow", selectedRow_);
  DescribeInt(description, "selectedColumn", selectedColumn_);
}

bool NSMatrix::answersSelector(std::string_view selector) const {
  return SelectorIsOneOf(selector,
                         {"numberOfRows", "numberOfColumns", "selectedRow", "selectedColumn",
                          "selectedCell", "selectCellAtRow:column:", "cellAtRow:column:"}) ||
         NSControl::answersSelector(selector);
}
