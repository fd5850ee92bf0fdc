#include "dialog/preview/PreviewOptions.h"

#include <algorithm>

#include "dialog/cups/SavedOptions.h"
#include "dialog/options/ChoicesInForce.h"
#include "dialog/preview/PreviewSettings.h"

JobOptions PreviewJobOptions(PrintDialog& dialog, const Destination& destination) {
  // Every entry of a name keeps or loses its place with the others of that
  // name, so leaving out what the preview does not read changes neither
  // which entry a choice in force replaces nor which saved options count
  // as given.
  JobOptions options = CollectJobOptions(dialog);
  std::erase_if(options, [](const auto& entry) { return !PreviewReads(entry.first); });
  const SharedJobTicket inForce = ReadChoicesInForce(dialog);
  options.reserve(options.size() + inForce->size());
  for (const auto& [option, choice] : *inForce) {
    if (!PreviewReads(option)) continue;
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const auto& entry) { return SameCupsName(entry.first, option); });
    if (found != options.end())
      found->second = choice;
    else
      options.emplace_back(option, choice);
  }
  // The saved options come last; only they are left to filter.
  const auto given = static_cast<std::ptrdiff_t>(options.size());
  options = WithSavedOptions(dialog.ppd(), destination.options, std::move(options));
  options.erase(std::remove_if(options.begin() + given, options.end(),
                               [](const auto& entry) { return !PreviewReads(entry.first); }),
                options.end());
  return options;
}
