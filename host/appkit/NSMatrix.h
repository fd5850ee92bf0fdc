// Radio matrices: a grid of radio cells of which one (or none) is selected.
#pragma once

#include <vector>

#include "host/appkit/NSControl.h"

class NSCell : public NSObject {
 public:
  explicit NSCell(CFStringRef title = nullptr);

  const char* className() const override { return "NSButtonCell"; }
  static NSCell* nil();

  // Never null for a real cell ("" when none was given); null for nil.
  CFStringRef title() const;
  void setTitle(CFStringRef title);

  bool isEnabled() const { return !nil_ && enabled_; }
  void setEnabled(bool enabled);

  // 1 for the selected cell of a radio matrix, else 0.
  int state() const { return state_; }
  void setState(int state);

 private:
  explicit NSCell(NSNilTag);

  Owned<CFStringRef> title_;
  bool enabled_ = true;
  int state_ = 0;
  bool nil_ = false;
};

class NSMatrix : public NSControl {
 public:
  // A matrix of rows x columns new cells, nothing selected. Negative counts
  // are taken as 0.
  NSMatrix(NSRect frame = {}, CFIndex rows = 0, CFIndex columns = 0);

  const char* className() const override { return "NSMatrix"; }
  static NSMatrix* nil();

  CFIndex numberOfRows() const { return rows_; }
  CFIndex numberOfColumns() const { return columns_; }
  // The selected cell's row and column; -1 when none is selected (0 on nil).
  CFIndex selectedRow() const;
  CFIndex selectedColumn() const;
  NSCell* selectedCell() const;
  // Selects the cell (its state 1, every other cell's 0). With row or
  // column -1 nothing is selected; a cell outside the matrix leaves the
  // selection as it is.
  void selectCellAtRow(CFIndex row, CFIndex column);
  // Null outside the matrix.
  NSCell* cellAtRow(CFIndex row, CFIndex column) const;

  // A user's click on a cell: selects it and sends the action. Refused
  // (false, nothing changes) for a cell outside the matrix, a disabled cell
  // or a matrix that does not take user input.
  bool clickCellAtRow(CFIndex row, CFIndex column);

 protected:
  const char* kind() const override { return "radio"; }
  void describeState(CFMutableDictionaryRef description) const override;
  bool answersSelector(std::string_view selector) const override;

 private:
  explicit NSMatrix(NSNilTag tag) : NSControl(tag) {}

  CFIndex rows_ = 0;
  CFIndex columns_ = 0;
  std::vector<Owned<NSCell*>> cells_;  // row by row
  CFIndex selectedRow_ = -1;
  CFIndex selectedColumn_ = -1;
};
