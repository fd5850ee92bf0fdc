// The choices in force for the PPD's options, as the host hands them to
// libcups' conflict check: the job ticket of the current queue first, else
// the PPD's marked or default choice, and for Duplex the host's own
// two-sided setting.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog/explain/JobTicket.h"
#include "dialog/opening/PrintDialog.h"

// The choice in force for every option of the PPD that has one, keyed as
// the ticket is. Read again only when the ticket or a choice of the PPD or
// the host it falls back on changed (KeptChoicesInForce).
SharedJobTicket ReadChoicesInForce(PrintDialog& dialog);

// The choice the host's two-sided setting stands for ("None",
// "DuplexNoTumble", "DuplexTumble") when the Duplex option has it, else null.
const char* HostDuplexChoice(PrintDialog& dialog, const ppd_option_t* duplex);

// The last choices in force with what they were made of: the ticket's
// reading, and for each keyword of the PPD in key order whether the ticket
// holds it, else the choice it falls back on (the PPD's or the host's, or
// null). Those choices are the PPD's own strings, so the same pointers are
// the same choices.
class KeptChoicesInForce {
 public:
  SharedJobTicket Read(PrintDialog& dialog);

 private:
  // Of each keyword the first option in PPD order, in key order as the
  // ticket is: found once, the PPD's options do not change.
  std::vector<std::pair<std::string_view, ppd_option_t*>> byKey_;
  SharedJobTicket ticket_;
  std::vector<const char*> fallbacks_;  // of the options of byKey_
  std::vector<const char*> spareFallbacks_;
  // Where each entry of choices_ comes from, in key order: the ticket's
  // next entry, or the fallback of byKey_ at that place.
  std::vector<int32_t> sources_;
  std::shared_ptr<JobTicket> choices_;  // made over in place while no one else holds it
};
