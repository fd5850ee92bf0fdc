// Which options can change libcups' answer about an option: an option is
// greyed when it stands in a constraint that is active, and whether a
// constraint is active depends on the choices marked for its own options
// only. So the options that share a constraint with an option, read once
// from the PPD's constraint lists, are the ones whose choices matter when
// libcups is asked about it again. libcups marks some options together
// (PageSize with PageRegion, InputSlot with ManualFeed and
// AP_D_InputSlot): those count as one.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/print/cups_ppd.h"

// One choice of a list that the PPD is marked with, by the option whose
// marks it changes.
struct MarkedEntry {
  int option;             // its option's index, or the one it unmarks
  std::string_view name;  // as the list names option and choice
  std::string_view choice;
};

class ConstraintReach {
 public:
  explicit ConstraintReach(ppd_file_t* ppd);

  // Options go by their index, in the PPD's file order; -1 for none.
  int IndexOf(const ppd_option_t* option) const;

  // Whether a choice of option `other` can change what libcups says about
  // option `option`; false for an option in no constraint, which libcups
  // never finds in conflict.
  bool Reaches(int option, int other) const {
    return option >= 0 && other >= 0 && !reach_[option].empty() && reach_[option][other];
  }
  // Whether a choice of option `other` can change whether any constraint
  // is active.
  bool ReachesAnyConstraint(int other) const { return other >= 0 && constrained_[other]; }

  // The index of the option whose marks marking `name` changes in the PPD,
  // or -1 when it changes none.
  int MarkedOption(const char* name) const;

 private:
  using OptionSet = std::vector<bool>;  // by option index
  void AddConstraint(const std::vector<const ppd_option_t*>& named);
  std::vector<const ppd_option_t*> Linked(const ppd_option_t* option) const;

  ppd_file_t* ppd_;
  std::unordered_map<const ppd_option_t*, int> index_;
  // Each option by its keyword as the PPD spells it, where libcups finds
  // that option by it (no other one has the keyword but for case).
  std::unordered_map<std::string_view, int> byKeyword_;
  std::vector<OptionSet> reach_;  // by option index; empty: in no constraint
  OptionSet constrained_;
};
