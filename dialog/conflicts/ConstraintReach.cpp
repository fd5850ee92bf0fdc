/*
 * Turns a PPD's constraints into lookup tables that the constructor fills once. It numbers the
 * options first, because AddConstraint stores what it learns by those numbers, then feeds it both
 * the two-option constraints and the cupsUIConstraints lines. Afterwards MarkedOption maps a
 * choice's name to the same numbers, so that Reaches and ReachesAnyConstraint need no further look
 * at the constraints.
 */
#include "dialog/conflicts/ConstraintReach.h"

#include <strings.h>

#include <cctype>
#include <string>

#include "dialog/explain/JobTicket.h"
#include "dialog/job/PrintJob.h"

namespace {

// The options libcups marks together: marking one unmarks the others.
const char* const kLinkedGroups[][3] = {{"PageSize", "PageRegion", nullptr},
                                        {"InputSlot", "ManualFeed", "AP_D_InputSlot"}};

// The "*Option" words of a cupsUIConstraints value ("*Opt1 Choice1 *Opt2").
std::vector<std::string> NamedOptions(const char* value) {
  // "*Opt1 Choice1 *Opt2" gives Opt1 and Opt2; a lone "*" gives nothing, and a null value an empty
  // list.
  std::vector<std::string> names;
  for (const char* at = value; at && *at;) {
    while (*at && std::isspace(static_cast<unsigned char>(*at))) ++at;
    const char* end = at;
    while (*end && !std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*at == '*' && end > at + 1) names.emplace_back(at + 1, end);
    at = end;
  }
  return names;
}

}  // namespace

ConstraintReach::ConstraintReach(ppd_file_t* ppd) : ppd_(ppd) {
  ForEachOption(ppd, [this](ppd_option_t* option) {
    index_.emplace(option, int(index_.size()));
    // The keyword is kept only where ppdFindOption leads back to this option, so that the map
    // cannot answer differently from libcups. The option was just inserted, hence size less one.
    if (ppdFindOption(ppd_, option->keyword) == option)
      byKeyword_.emplace(option->keyword, int(index_.size()) - 1);
  });
  reach_.resize(index_.size());
  constrained_.assign(index_.size(), false);
  for (int i = 0; ppd && i < ppd->num_consts; ++i) {
    const ppd_const_t& constraint = ppd->consts[i];
    AddConstraint({ppdFindOption(ppd, constraint.option1), ppdFindOption(ppd, constraint.option2)});
  }
  for (ppd_attr_t* attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
       attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
    std::vector<const ppd_option_t*> named;
    // A name the PPD lacks goes in as null, which AddConstraint skips; the constraint's other
    // options still count.
    for (const std::string& name : NamedOptions(attr->value))
      named.push_back(ppdFindOption(ppd, name.c_str()));
    AddConstraint(named);
  }
}

int ConstraintReach::IndexOf(const ppd_option_t* option) const {
  auto found = option ? index_.find(option) : index_.end();
  return found == index_.end() ? -1 : found->second;
}

// `option` must not be null. For ManualFeed this gives whichever of InputSlot, ManualFeed and
// AP_D_InputSlot the PPD has.
std::vector<const ppd_option_t*> ConstraintReach::Linked(const ppd_option_t* option) const {
  for (const auto& group : kLinkedGroups) {
    bool member = false;
    for (const char* keyword : group)
      member = member || (keyword && strcasecmp(keyword, option->keyword) == 0);
    if (!member) continue;
    std::vector<const ppd_option_t*> linked;
    for (const char* keyword : group)
      if (const ppd_option_t* found = keyword ? ppdFindOption(ppd_, keyword) : nullptr)
        linked.push_back(found);
    return linked;
  }
  return {option};
}

void ConstraintReach::AddConstraint(const std::vector<const ppd_option_t*>& named) {
  std::vector<int> options;  // the constraint's, with those marked with them
  for (const ppd_option_t* option : named)
    if (option)
      for (const ppd_option_t* linked : Linked(option))
        if (int at = IndexOf(linked); at >= 0) options.push_back(at);
  // libcups flags the options the constraint names; one marked with it
  // counts too (a PageRegion row is checked against the marked page size).
  for (int at : options) {
    constrained_[at] = true;
    OptionSet& reach = reach_[at];
    // Sets are made only for constrained options, since Reaches takes an empty one as "in no
    // constraint". Later constraints add to the same set.
    if (reach.empty()) reach.assign(index_.size(), false);
    // Every option reaches itself too: PageSize against MediaType, with PageRegion in the PPD,
    // gives all three the same three marks.
    for (int other : options) reach[other] = true;
  }
}

int ConstraintReach::MarkedOption(const char* name) const {
  // Marking AP_D_InputSlot unmarks InputSlot, whether or not the PPD has it.
  if (SameCupsName(name, "AP_D_InputSlot"))
    if (const ppd_option_t* slot = ppdFindOption(ppd_, "InputSlot")) return IndexOf(slot);
  auto found = byKeyword_.find(name);
  // A spelling that differs in case misses the map and is left to ppdFindOption; an unknown name
  // ends as -1.
  return found != byKeyword_.end() ? found->second : IndexOf(ppdFindOption(ppd_, name));
}
