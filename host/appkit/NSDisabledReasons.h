// Why a view or a menu item is disabled, kept beside its enabled flag.
//
// Whoever disables a control or an item may say why: the constraint rows
// behind it, or that a pop-up was left with one usable item or none. A
// reader (a dialog explaining the greyed choices) takes the reasons as it
// takes the enabled flag. Enabling the view or item clears them: an enabled
// one has nothing to explain.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

struct NSDisabledReason {
  enum class Kind : uint8_t {
    kConstraint,    // a constraint row: its first option and choice
    kSingleChoice,  // a pop-up left with one usable item
    kNoChoice,      // a pop-up left with no usable item
  };
  Kind kind = Kind::kConstraint;
  bool installable = false;  // the row's first option is an installable option
  // The row's first option and choice keywords, NUL-terminated, at most 40
  // bytes as in a PPD (constraints only). Kept in place, so that recording
  // a reason allocates nothing once the list has room.
  char option[41] = {};
  char choice[41] = {};

  // The keywords are cut at 40 bytes and padded with NULs.
  static NSDisabledReason Constraint(const char* option, const char* choice, bool installable);
  static NSDisabledReason OfKind(Kind kind);
  // Every byte is set (the keywords are padded with NULs), so the bytes
  // compare at once.
  bool operator==(const NSDisabledReason& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
};
static_assert(sizeof(NSDisabledReason) == 84, "compared byte for byte: no padding");

// The list is held through a pointer, made with the first reason: most
// views and items are never disabled with a reason, and each of them then
// spends one pointer on it rather than an empty vector.
class NSDisabledReasons {
 public:
  const std::vector<NSDisabledReason>& reasons() const { return reasons_ ? *reasons_ : kNone; }
  // Appends a reason, or every reason of `other`. A reader that shows them
  // leaves out repeats: appending stays cheap for the many rows of an update.
  void addReason(const NSDisabledReason& reason) { list().push_back(reason); }
  void addReasonsOf(const NSDisabledReasons& other);
  // Keeps the list's room, so that the next update's reasons go in without
  // allocating.
  void clearReasons() {
    if (reasons_) reasons_->clear();
  }

  // Whether reasons are recorded at all; on. Only a test that compares what
  // the panels do with and without the recording turns it off: the panels
  // then record nothing.
  static bool recorded() { return recorded_; }
  static void setRecordedForComparison(bool recorded) { recorded_ = recorded; }

 private:
  static bool recorded_;
  static const std::vector<NSDisabledReason> kNone;
  std::vector<NSDisabledReason>& list() {
    if (!reasons_) reasons_ = std::make_unique<std::vector<NSDisabledReason>>();
    return *reasons_;
  }
  std::unique_ptr<std::vector<NSDisabledReason>> reasons_;
};
