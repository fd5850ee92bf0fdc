// Constraint rows read in place, in order.
#pragma once

#include <cstdint>

#include "pdecore/ppd/PPDConstraintRow.h"

// A sequence of constraint rows that are not copied: either one array of
// rows (a run of the PPD's list, or rows of the caller's own), or pointers
// to rows scattered through the PPD's list. A pointer costs 8 bytes where a
// copied row costs 164, so a panel that keeps rows spread over a long list
// holds only their pointers. The rows must outlive the sequence.
class PPDConstraintRows {
 public:
  PPDConstraintRows() = default;
  // `count` rows of the array `run`; none when it is null.
  PPDConstraintRows(const PPDConstraintRow* run, int32_t count)
      : run_(run), count_(run != nullptr && count > 0 ? count : 0) {}
  // The `count` rows that `scattered` points at, in its order.
  PPDConstraintRows(const PPDConstraintRow* const* scattered, int32_t count)
      : scattered_(scattered), count_(scattered != nullptr && count > 0 ? count : 0) {}

  int32_t count() const { return count_; }
  const PPDConstraintRow& operator[](int32_t i) const {
    return scattered_ != nullptr ? *scattered_[i] : run_[i];
  }

 private:
  const PPDConstraintRow* run_ = nullptr;
  const PPDConstraintRow* const* scattered_ = nullptr;
  int32_t count_ = 0;
};
