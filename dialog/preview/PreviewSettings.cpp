/*
 * Turns a job's name and value pairs into the values the preview works from, starting from the
 * defaults in PreviewSettings. Both public readers run the same template and differ only in how a
 * PPD option is looked up. The paper is settled first; one pass over the options then fills in the
 * rest. The two-sided mode is gathered during that pass and written after it, together with its
 * texts.
 */
#include "dialog/preview/PreviewSettings.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "dialog/explain/JobTicket.h"
#include "dialog/opening/TwoSided.h"
#include "dialog/options/GeneralSettings.h"
#include "dialog/preview/FinishingPositions.h"

namespace {

// A whole number that is the whole text, or `fallback`.
int WholeNumber(const std::string& text, int fallback) {
  // from_chars skips no spaces and takes no plus sign, and the end check refuses trailing text:
  // "12" gives 12, while "12a", " 12", an empty text and a number too large for int give the
  // fallback.
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

template <typename Values, typename Value>
bool OneOf(const Values& values, const Value& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The sides value as the PPD's Duplex option (or null) names it, for a
// mark's tool tip.
ChosenOption SidesChoice(ppd_option_t* duplex, const TwoSided& mode) {
  ChosenOption chosen{"sides", mode.sides, "sides", mode.sides};
  if (duplex && ppdFindChoice(duplex, mode.ppdChoice)) {
    chosen.optionText = OptionText(duplex, duplex->keyword);
    chosen.choiceText = ChoiceText(duplex, mode.ppdChoice);
  }
  return chosen;
}

PreviewSides SidesOf(const TwoSided& mode) {
  switch (mode.duplexMode) {
    case kPMDuplexNoTumble:
      return PreviewSides::kLongEdge;
    case kPMDuplexTumble:
      return PreviewSides::kShortEdge;
    default:
      return PreviewSides::kOneSided;
  }
}

}  // namespace

std::vector<PageRange> ParsePageRanges(const std::string& value) {
  std::vector<PageRange> ranges;
  size_t start = 0;
  // With <= the loop still runs after a trailing comma, so "1," ends in an empty part, which reads
  // as 0 and is refused.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    std::string part = value.substr(start, comma == std::string::npos ? comma : comma - start);
    size_t dash = part.find('-');
    PageRange range;
    if (dash == std::string::npos) {
      range.first = range.last = WholeNumber(part, 0);
    } else {
      // "-5" becomes 1 to 5 and "10-" becomes 10 to INT_MAX. In "1-2-3" the text after the first
      // dash is "2-3", no whole number, so last is 0 and the check below fails.
      range.first = dash == 0 ? 1 : WholeNumber(part.substr(0, dash), 0);
      range.last = dash + 1 == part.size() ? INT_MAX : WholeNumber(part.substr(dash + 1), 0);
    }
    // One bad part also drops the ranges already read, so "1-3,9-5" ends up as every page.
    if (range.first < 1 || range.last < range.first) return {};
    ranges.push_back(range);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ranges;
}

// PreviewJobOptions filters with this before ReadSettings sees the options, so a name handled
// there has to be accepted here too, or its value never arrives.
bool PreviewReads(const std::string& name) {
  static constexpr std::string_view kRead[] = {
      "PageSize", "orientation-requested", "number-up", "number-up-layout", "page-ranges", "sides"};
  return std::any_of(std::begin(kRead), std::end(kRead),
                     [&](std::string_view read) { return SameCupsName(name, read); }) ||
         IsPlacedOption(name);
}

namespace {

// `findOption` finds a PPD option by name as ppdFindOption does.
template <typename FindOption>
PreviewSettings ReadSettings(ppd_file_t* ppd, const JobOptions& options, FindOption findOption) {
  PreviewSettings settings;
  const TwoSided* sides = &TwoSidedModes().front();
  ppd_size_t* paper = nullptr;
  if (const auto* pageSize = FindCupsOption(options, "PageSize"))
    paper = ppdPageSize(ppd, pageSize->second.c_str());
  // A missing or unknown PageSize falls back to the size marked in the PPD; without a positive
  // width and length there, the default paper stays.
  if (!paper) paper = ppdPageSize(ppd, nullptr);
  if (paper && paper->width > 0 && paper->length > 0) {
    settings.paperWidth = paper->width;
    settings.paperLength = paper->length;
  }
  settings.choices.reserve(options.size());  // filled in place, never moved as it grows
  for (const auto& [name, value] : options) {
    if (SameCupsName(name, "orientation-requested")) {
      int orientation = WholeNumber(value, 3);
      if (std::any_of(Orientations().begin(), Orientations().end(),
                      [&](const NamedOrientation& named) { return named.ipp == orientation; }))
        settings.orientation = orientation;
    } else if (SameCupsName(name, "number-up")) {
      int numberUp = WholeNumber(value, 1);
      if (OneOf(NumberUpChoices(), numberUp)) settings.numberUp = numberUp;
    } else if (SameCupsName(name, "number-up-layout")) {
      if (OneOf(NumberUpLayouts(), value)) settings.numberUpLayout = value;
    } else if (SameCupsName(name, "page-ranges")) {
      settings.pageRanges = ParsePageRanges(value);
    } else if (SameCupsName(name, "sides")) {
      // An unknown value leaves the mode as it was: the first of TwoSidedModes, unless an earlier
      // entry set it.
      if (const TwoSided* mode = TwoSidedForSavedValue(value)) sides = mode;
    } else if (!IsPlacedOption(name)) {
      // Draws nothing: the PPD is not asked for the option and its texts.
    } else if (ppd_option_t* option = findOption(name)) {
      // Keeps the PPD's own keyword rather than the job's spelling of the name; a placed option
      // that the PPD lacks adds nothing.
      settings.choices.emplace_back(option->keyword, value, OptionText(option, option->keyword),
                                    ChoiceText(option, value.c_str()));
    }
  }
  settings.sides = SidesOf(*sides);
  settings.sidesChoice = SidesChoice(findOption("Duplex"), *sides);
  return settings;
}

}  // namespace

PreviewSettings ReadPreviewSettings(ppd_file_t* ppd, const JobOptions& options) {
  return ReadSettings(ppd, options,
                      [ppd](const std::string& name) { return ppdFindOption(ppd, name.c_str()); });
}

PreviewSettings ReadPreviewSettings(PrintDialog& dialog, const JobOptions& options) {
  return ReadSettings(dialog.ppd(), options,
                      [&dialog](const std::string& name) { return dialog.FindOption(name); });
}
