/*
 * Answers questions about greyed items and conflicts from short lists, latest first, and asks
 * libcups only on a miss. Controls and JobConflicts first turn the choices into marked entries;
 * Same compares the relevant ones with a kept key, and KeyOf builds the key of a new answer. The
 * two caches are linked: judging or describing a control with a greyed item can go through Quiet
 * to Conflicts, which reorders or fills the conflict list.
 */
#include "dialog/conflicts/ConflictAnswers.h"

#include <algorithm>

#include "dialog/opening/TwoSided.h"

namespace {

constexpr size_t kKeptControls = 4;  // answers kept per option
constexpr size_t kKeptConflictSets = 8;

bool HasGreyedItem(const HostControl& control) {
  return std::any_of(control.items.begin(), control.items.end(),
                     [](const HostItem& item) { return !item.enabled; });
}

// Moves the entry to the front, or adds one there, keeping at most `most`.
template <typename Entry, typename Match, typename Make>
Entry& Recent(std::list<Entry>* entries, size_t most, Match match, Make make) {
  // For a control, `match` and `make` can enter Recent again through Quiet, but then on the
  // conflict list, not on the list being searched here. Splicing moves the node without copying
  // the entry, and the returned reference holds until a later call evicts that entry.
  auto found = std::find_if(entries->begin(), entries->end(), match);
  if (found != entries->end()) {
    entries->splice(entries->begin(), *entries, found);
  } else {
    entries->push_front(make());
    if (entries->size() > most) entries->pop_back();
  }
  return entries->front();
}

}  // namespace

// The return type is deduced, so this definition has to stand before its uses below.
auto ConflictAnswers::InAnyConstraint() const {
  return [this](const MarkedEntry& entry) { return reach_.ReachesAnyConstraint(entry.option); };
}

ConflictAnswers::Entries ConflictAnswers::Marked(const JobTicket& choices) const {
  Entries entries;
  entries.reserve(choices.size());
  for (const auto& [name, choice] : choices)
    if (const int option = reach_.MarkedOption(name.c_str()); option >= 0)
      entries.push_back({option, name, choice});
  return entries;
}

ConflictAnswers::Entries ConflictAnswers::MarkedJob(const JobOptions& options) const {
  Entries entries;
  entries.reserve(options.size());
  for (const auto& [name, value] : options) {
    if (SameCupsName(name, "sides")) {
      // A value without a two-sided setting adds no entry; either way "sides" is not looked up as
      // an option of its own.
      const TwoSided* twoSided = TwoSidedForSavedValue(value);
      const int duplex = twoSided ? reach_.MarkedOption("Duplex") : -1;
      if (duplex >= 0) entries.push_back({duplex, "Duplex", twoSided->ppdChoice});
      continue;
    }
    if (const int option = reach_.MarkedOption(name.c_str()); option >= 0)
      entries.push_back({option, name, value});
  }
  return entries;
}

template <typename Reaches>
bool ConflictAnswers::Same(const Key& key, const Entries& entries, Reaches reaches) {
  size_t at = 0;
  // Only entries that pass `reaches` advance `at`, so changes to others do not matter. The key
  // must also be used up: a key of A and B against entries holding only A ends with `at` 1 of 2, a
  // mismatch.
  for (const MarkedEntry& entry : entries) {
    if (!reaches(entry)) continue;
    if (at == key.size()) return false;
    const KeptEntry& kept = key[at++];
    if (kept.option != entry.option || kept.name != entry.name || kept.choice != entry.choice)
      return false;
  }
  return at == key.size();
}

template <typename Reaches>
ConflictAnswers::Key ConflictAnswers::KeyOf(const Entries& entries, Reaches reaches) {
  Key key;
  for (const MarkedEntry& entry : entries)
    if (reaches(entry))
      key.push_back({entry.option, std::string(entry.name), std::string(entry.choice)});
  return key;
}

const ConflictAnswers::KeptConflicts& ConflictAnswers::Conflicts(const JobOptions& options,
                                                                 const Entries& entries) {
  const auto inAnyConstraint = InAnyConstraint();
  return Recent(
      &conflicts_, kKeptConflictSets,
      [&](const KeptConflicts& kept) { return Same(kept.inForce, entries, inAnyConstraint); },
      [&] {
        KeptConflicts asked{KeyOf(entries, inAnyConstraint), false, {}};
        asked.conflicts = FindJobConflicts(ppd_, options, &asked.anyActive);
        return asked;
      });
}

bool ConflictAnswers::Quiet(const JobTicket& choices) {
  // A control's choices are marked as the job's are, but for "sides".
  if (std::any_of(choices.begin(), choices.end(),
                  [](const auto& entry) { return SameCupsName(entry.first, "sides"); }))
    return false;
  const JobOptions options(choices.begin(), choices.end());
  return !Conflicts(options, MarkedJob(options)).anyActive;
}

bool ConflictAnswers::Known(const KeptControl& kept, const Entries& entries, int option,
                            const JobTicket& choices) {
  if (!Same(kept.reaching, entries,
            [&](const MarkedEntry& entry) { return reach_.Reaches(option, entry.option); }))
    return false;
  // `quiet` and `inForce` are filled only for a greyed control, so this return has to come before
  // they are read.
  if (!kept.greyed) return true;
  // When no constraint was active then and none is now, the answer holds even if a choice in
  // `inForce` has changed. Otherwise every constrained choice has to match.
  if (kept.quiet && Quiet(choices)) return true;
  return Same(kept.inForce, entries, InAnyConstraint());
}

std::vector<HostControl> ConflictAnswers::Controls(const std::vector<ppd_option_t*>& options,
                                                   const JobTicket& choices) {
  const Entries entries = Marked(choices);
  std::vector<HostControl> controls;
  controls.reserve(options.size());
  for (ppd_option_t* option : options) {
    const int index = reach_.IndexOf(option);
    const KeptControl& kept = Recent(
        &controls_[option], kKeptControls,
        [&](const KeptControl& known) { return Known(known, entries, index, choices); },
        [&] {
          KeptControl asked;
          asked.control = DescribeHostControl(ppd_, option, choices);
          asked.reaching = KeyOf(entries, [&](const MarkedEntry& entry) {
            return reach_.Reaches(index, entry.option);
          });
          asked.greyed = HasGreyedItem(asked.control);
          if (asked.greyed) {
            asked.quiet = Quiet(choices);
            asked.inForce = KeyOf(entries, InAnyConstraint());
          }
          return asked;
        });
    controls.push_back(kept.control);
    // `current` is set on the copy from the choices passed now, not from those the answer was kept
    // with. It is empty when the ticket has no entry under the option's keyword.
    auto current = choices.find(option->keyword);
    controls.back().current = current != choices.end() ? current->second : std::string();
  }
  return controls;
}

std::vector<JobConflict> ConflictAnswers::JobConflicts(const JobOptions& options) {
  return Conflicts(options, MarkedJob(options)).conflicts;
}
