// libcups' answers about the host's options, kept per PPD: how an option's
// items are greyed, and the conflicts among the choices in force. Each
// answer is kept with the choices it was asked under that could change it,
// and given again while they are the same, so that a change elsewhere does
// not ask libcups again and the dialog's work per change does not grow with
// the constraints the change cannot touch. Every answer still comes from
// libcups, asked exactly as DescribeHostControl and FindJobConflicts ask it.
//
// What an answer depends on: whether an option is greyed, on the choices
// of the options that share a constraint with it (ConstraintReach); the
// reasons of a greyed item, also on the constraints already active
// elsewhere, which cupsGetConflicts names too. So a control with a greyed
// item is kept with the note whether any constraint was active, and is
// given again under no active constraint, or else under the same choices of
// every option in a constraint. The conflicts of a set of choices depend on
// the choices of the options in a constraint.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialog/conflicts/ConstraintReach.h"
#include "dialog/options/HostControl.h"
#include "dialog/options/JobConflicts.h"

class ConflictAnswers {
 public:
  explicit ConflictAnswers(ppd_file_t* ppd) : ppd_(ppd), reach_(ppd) {}

  // Each option described as DescribeHostControl(ppd, option, choices)
  // describes it.
  std::vector<HostControl> Controls(const std::vector<ppd_option_t*>& options,
                                    const JobTicket& choices);

  // What FindJobConflicts(ppd, options) finds.
  std::vector<JobConflict> JobConflicts(const JobOptions& options);

 private:
  // A marked entry as kept with an answer.
  struct KeptEntry {
    int option;
    std::string name;
    std::string choice;
  };
  using Key = std::vector<KeptEntry>;
  using Entries = std::vector<MarkedEntry>;

  struct KeptControl {
    Key reaching;  // the choices of the options that reach it
    bool greyed = false;
    bool quiet = false;  // no constraint was active under the choices
    Key inForce;         // greyed: the choices of every option in a constraint
    HostControl control;
  };
  struct KeptConflicts {
    Key inForce;
    bool anyActive = false;
    std::vector<JobConflict> conflicts;
  };

  // `choices` as libcups marks them for a control (by option name only),
  // and for a job ("sides" as the Duplex choice it stands for).
  Entries Marked(const JobTicket& choices) const;
  Entries MarkedJob(const JobOptions& options) const;
  // Whether an entry's option is in any constraint: the entries that the
  // conflicts of a set of choices depend on.
  auto InAnyConstraint() const;
  template <typename Reaches>
  static bool Same(const Key& key, const Entries& entries, Reaches reaches);
  template <typename Reaches>
  static Key KeyOf(const Entries& entries, Reaches reaches);
  // The kept conflicts of the job's choices, asked first when not known.
  const KeptConflicts& Conflicts(const JobOptions& options, const Entries& entries);
  // Whether no constraint is active under `choices` marked for a control;
  // false when that is not known the job's way.
  bool Quiet(const JobTicket& choices);
  bool Known(const KeptControl& kept, const Entries& entries, int option, const JobTicket& choices);

  ppd_file_t* ppd_;
  ConstraintReach reach_;
  // The last few answers for each option and for the conflicts, the latest
  // first: a user goes back and forth between a few settings.
  std::unordered_map<const ppd_option_t*, std::list<KeptControl>> controls_;
  std::list<KeptConflicts> conflicts_;
};
