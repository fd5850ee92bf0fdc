#include "dialog/preview/PreviewOptions.h"

#include <algorithm>

#include "dialog/cups/SavedOptions.h"
#include "dialog/options/ChoicesInForce.h"

JobOptions PreviewJobOptions(PrintDialog& dialog, const Destination& destination) {
  JobOptions options = CollectJobOptions(dialog);
  const SharedJobTicket inForce = ReadChoicesInForce(dialog);
  options.reserve(options.size() + inForce->size() + destination.options.size());
  for (const auto& [option, choice] : *inForce) {
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const auto& entry) { return SameCupsName(entry.first, option); });
    if (found != options.end())
      found->second = choice;
    else
      options.emplace_back(option, choice);
  }
  return WithSavedOptions(dialog.ppd(), destination.options, std::move(options));
}
