#include "dialog/preview/PreviewOptions.h"

#include <algorithm>

#include "dialog/cups/SavedOptions.h"
#include "dialog/options/ChoicesInForce.h"

JobOptions PreviewJobOptions(PrintDialog& dialog, const Destination& destination) {
  JobOptions options = CollectJobOptions(dialog);
  for (const auto& [option, choice] : *ReadChoicesInForce(dialog)) {
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const auto& entry) { return SameCupsName(entry.first, option); });
    if (found != options.end())
      found->second = choice;
    else
      options.emplace_back(option, choice);
  }
  return WithSavedOptions(dialog.ppd(), destination.options, options);
}
