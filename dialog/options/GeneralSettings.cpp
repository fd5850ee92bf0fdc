/*
 * Reads, checks and stores the print settings that are the host's own rather than the PPD's, and
 * turns them into CUPS job options. Each setter checks its value, then either refuses it with a
 * message or stores it in the print settings or the page format; ReadGeneralSettings takes it back
 * from there, so no second copy has to be kept in step. Reading checks the stored values again,
 * and AddGeneralJobOptions builds on that check. When the PPD has a Collate option, that option
 * takes over collation, both in the setter and in the job options.
 */
#include "dialog/options/GeneralSettings.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

#include "dialog/options/ChooseHostOption.h"
#include "host/foundation/NSNotificationCenter.h"

namespace {

// Core Printing's keys where it has them; the others in the same family.
#define kCopiesKey CFSTR("com.apple.print.PrintSettings.PMCopies")
#define kCollateKey CFSTR("com.apple.print.PrintSettings.PMCopyCollate")
#define kPageRangesKey CFSTR("com.apple.print.PrintSettings.PMPageRanges")
#define kNumberUpKey CFSTR("com.apple.print.PrintSettings.PMLayoutPagesPerSheet")
#define kNumberUpLayoutKey CFSTR("com.apple.print.PrintSettings.PMLayoutDirection")

// The upper end in both directions: SetCopies refuses a larger number, while ReadGeneralSettings
// clamps a stored one to it.
constexpr int kMaxCopies = 9999;

CFTypeRef Value(PrintDialog& dialog, CFStringRef key) {
  CFTypeRef value = nullptr;
  return PMPrintSettingsGetValue(dialog.settings(), key, &value) == noErr ? value : nullptr;
}

int NumberValue(PrintDialog& dialog, CFStringRef key, int fallback) {
  CFTypeRef value = Value(dialog, key);
  SInt32 number = 0;
  // A value of another type, or a number that does not fit into 32 bits, counts as the fallback.
  if (CFGetTypeID(value) != kCFNumberTypeID ||
      !CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberSInt32Type, &number))
    return fallback;
  return number;
}

std::string StringValue(PrintDialog& dialog, CFStringRef key) {
  CFTypeRef value = Value(dialog, key);
  return CFGetTypeID(value) == kCFStringTypeID ? CFStringGetUTF8(static_cast<CFStringRef>(value))
                                               : "";
}

void SetNumber(PrintDialog& dialog, CFStringRef key, int number) {
  SInt32 value = number;
  // CFNumberCreate copies the number out of the local variable, in the same 32-bit type that
  // NumberValue reads.
  Owned<CFNumberRef> stored = CFNumberCreate(kCFNumberSInt32Type, &value);
  PMPrintSettingsSetValue(dialog.settings(), key, stored, false);
}

void SetString(PrintDialog& dialog, CFStringRef key, const std::string& text) {
  Owned<CFStringRef> stored = CFStringCreateWithUTF8(text);
  // Empty text goes in as null, which in Core Printing removes the entry: clearing the page ranges
  // thus means all pages again.
  PMPrintSettingsSetValue(dialog.settings(), key, text.empty() ? nullptr : stored.get(), false);
}

// A positive page number, all of `text`.
bool PageNumber(std::string_view text, long* number) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, *number);
  // from_chars stops at the first character that is no digit, so the end must be reached: "7x" and
  // "2-3" fail, as do an empty text and a number too large for long.
  return error == std::errc() && rest == end && *number >= 1;
}

// "1-3,7": pages and ranges of pages in ascending order without overlaps,
// as IPP's page-ranges takes them (the server refuses others). Read on
// every change of the job: split in place, with no stream.
bool ValidPageRanges(std::string_view ranges) {
  // Empty text is no valid list here although it stands for all pages, so SetPageRanges lets it
  // through before asking.
  if (ranges.empty()) return false;
  long previous = 0;
  // `<=` gives a trailing comma one more round: in "1-3," the last start is 4, the size, and the
  // empty part there is refused. Without a trailing comma, start ends one past the size.
  for (size_t start = 0; start <= ranges.size();) {
    // Without a further comma find gives npos, which min turns into the end of the text.
    const size_t comma = std::min(ranges.find(',', start), ranges.size());
    const std::string_view part = ranges.substr(start, comma - start);
    const size_t dash = part.find('-');
    long first = 0, last = 0;
    // Without a dash, substr up to npos is the whole part. For "1-3,7" first is 1 against previous
    // 0, then 7 against previous 3; "1-3,3" is refused because 3 is not above 3.
    if (!PageNumber(part.substr(0, dash), &first) || first <= previous) return false;
    last = first;
    if (dash != std::string_view::npos &&
        (!PageNumber(part.substr(dash + 1), &last) || last < first))
      return false;
    // The next part has to start above the end of this one, not just above its start, which rules
    // out overlaps.
    previous = last;
    start = comma + 1;
  }
  return true;
}

template <typename Values>
std::string Listed(const Values& values) {
  std::ostringstream list;
  // tellp is 0 until something is written, so the separator goes only between values: 1, 2 and 4
  // give "1, 2, 4".
  for (const auto& value : values) list << (list.tellp() > 0 ? ", " : "") << value;
  return list.str();
}

// Null for a code outside the table. The pointer leads into the static table of Orientations and
// stays valid.
const NamedOrientation* OrientationByCode(PMOrientation code) {
  for (const NamedOrientation& orientation : Orientations())
    if (orientation.code == code) return &orientation;
  return nullptr;
}

}  // namespace

const std::vector<NamedOrientation>& Orientations() {
  // Each row ties the name the user gives to the page format's code and to the number the job
  // carries; a new orientation needs all three here, since reading, setting and the job options
  // search this one table.
  static const std::vector<NamedOrientation> orientations = {
      {"portrait", kPMPortrait, 3},
      {"landscape", kPMLandscape, 4},
      {"reverse-landscape", kPMReverseLandscape, 5},
      {"reverse-portrait", kPMReversePortrait, 6},
  };
  return orientations;
}

const std::vector<int>& NumberUpChoices() {
  static const std::vector<int> choices = {1, 2, 4, 6, 9, 16};
  return choices;
}

const std::vector<std::string>& NumberUpLayouts() {
  static const std::vector<std::string> layouts = {"lrtb", "lrbt", "rltb", "rlbt",
                                                   "tblr", "tbrl", "btlr", "btrl"};
  return layouts;
}

GeneralSettings ReadGeneralSettings(PrintDialog& dialog) {
  GeneralSettings settings;
  // Out of range is brought to the nearest end rather than dropped: 0 reads as 1 copy, 12000 as
  // 9999.
  settings.copies = std::clamp(NumberValue(dialog, kCopiesKey, 1), 1, kMaxCopies);
  CFTypeRef collate = Value(dialog, kCollateKey);
  settings.collate = CFGetTypeID(collate) == CFBooleanGetTypeID() &&
                     CFBooleanGetValue(static_cast<CFBooleanRef>(collate));
  settings.pageRanges = StringValue(dialog, kPageRangesKey);
  // Ranges the server would refuse are dropped whole, so the job then prints all pages.
  if (!ValidPageRanges(settings.pageRanges)) settings.pageRanges.clear();
  PMOrientation orientation = kPMPortrait;
  // Only a code of the table replaces the portrait default; AddGeneralJobOptions uses the lookup's
  // result without a test because of this.
  if (PMGetOrientation(dialog.pageFormat(), &orientation) == noErr &&
      OrientationByCode(orientation))
    settings.orientation = orientation;
  int numberUp = NumberValue(dialog, kNumberUpKey, 1);
  const std::vector<int>& ups = NumberUpChoices();
  // A count that is not offered leaves the default of 1 page per sheet; the order below is treated
  // likewise and stays "lrtb".
  if (std::find(ups.begin(), ups.end(), numberUp) != ups.end()) settings.numberUp = numberUp;
  std::string layout = StringValue(dialog, kNumberUpLayoutKey);
  const std::vector<std::string>& layouts = NumberUpLayouts();
  if (std::find(layouts.begin(), layouts.end(), layout) != layouts.end())
    settings.numberUpLayout = layout;
  return settings;
}

DialogStatus SetCopies(PrintDialog& dialog, int copies, const std::string& what) {
  if (copies < 1 || copies > kMaxCopies)
    return DialogStatus::Refused(what + " " + std::to_string(copies) +
                                 " refused: copies run from 1 to " + std::to_string(kMaxCopies));
  SetNumber(dialog, kCopiesKey, copies);
  return DialogStatus::Success();
}

DialogStatus SetCollate(PrintDialog& dialog, bool collate, const std::string& what) {
  // The PPD's option is chosen through the host's control, whose refusal (for a greyed choice,
  // say) is returned as it is. The CUPS entry stays untouched in that case, and
  // AddGeneralJobOptions passes over it.
  if (ppdFindOption(dialog.ppd(), "Collate"))
    return ChooseHostOption(dialog, {"Collate", collate ? "True" : "False"}, what + " refused", "");
  PMPrintSettingsSetValue(dialog.settings(), kCollateKey,
                          collate ? kCFBooleanTrue : kCFBooleanFalse, false);
  return DialogStatus::Success();
}

DialogStatus SetPageRanges(PrintDialog& dialog, const std::string& ranges,
                           const std::string& what) {
  if (!ranges.empty() && !ValidPageRanges(ranges))
    return DialogStatus::Refused(
        what + " " + ranges +
        " refused: give pages and ranges of pages in ascending order, such as 1-3,7");
  SetString(dialog, kPageRangesKey, ranges);
  return DialogStatus::Success();
}

DialogStatus SetOrientation(PrintDialog& dialog, const std::string& name, const std::string& what) {
  std::vector<std::string> names;
  for (const NamedOrientation& orientation : Orientations()) {
    if (name == orientation.name) {
      PMHostPageFormatSetOrientation(dialog.pageFormat(), orientation.code);
      // Posted after the page format holds the new orientation, so that an observer reading it
      // finds the new value. A refused name posts nothing.
      NSNotificationCenter::defaultCenter()->postNotificationName(CFSTR("NSPrintInfoDidChange"),
                                                                  nullptr);
      return DialogStatus::Success();
    }
    // Complete only when no name matched, which is just when the refusal lists them.
    names.push_back(orientation.name);
  }
  return DialogStatus::Refused(what + " " + name + " refused: the orientations are " +
                               Listed(names));
}

DialogStatus SetNumberUp(PrintDialog& dialog, int numberUp, const std::string& what) {
  const std::vector<int>& ups = NumberUpChoices();
  if (std::find(ups.begin(), ups.end(), numberUp) == ups.end())
    return DialogStatus::Refused(what + " " + std::to_string(numberUp) +
                                 " refused: the pages per sheet are " + Listed(ups));
  SetNumber(dialog, kNumberUpKey, numberUp);
  return DialogStatus::Success();
}

DialogStatus SetNumberUpLayout(PrintDialog& dialog, const std::string& layout,
                               const std::string& what) {
  const std::vector<std::string>& layouts = NumberUpLayouts();
  if (std::find(layouts.begin(), layouts.end(), layout) == layouts.end())
    return DialogStatus::Refused(what + " " + layout + " refused: the orders are " +
                                 Listed(layouts));
  // Stored whatever the pages per sheet are; with 1 page per sheet the order stays out of the job
  // but is kept for a later change.
  SetString(dialog, kNumberUpLayoutKey, layout);
  return DialogStatus::Success();
}

void AddGeneralJobOptions(PrintDialog& dialog, JobOptions* options) {
  const GeneralSettings settings = ReadGeneralSettings(dialog);
  if (settings.copies > 1) options->emplace_back("copies", std::to_string(settings.copies));
  // With a Collate option in the PPD, a leftover CUPS entry must not reach the job beside that
  // option's choice.
  if (settings.collate && !ppdFindOption(dialog.ppd(), "Collate"))
    options->emplace_back("collate", "true");
  if (!settings.pageRanges.empty()) options->emplace_back("page-ranges", settings.pageRanges);
  if (settings.orientation != kPMPortrait)
    options->emplace_back("orientation-requested",
                          std::to_string(OrientationByCode(settings.orientation)->ipp));
  // The order means something only with several pages on a sheet, so the two go together: 4 pages
  // give number-up=4 and number-up-layout=lrtb.
  if (settings.numberUp > 1) {
    options->emplace_back("number-up", std::to_string(settings.numberUp));
    options->emplace_back("number-up-layout", settings.numberUpLayout);
  }
}

DialogStatus ApplyGeneralChoices(PrintDialog& dialog, const GeneralChoices& choices) {
  // The first refusal ends the chain and is returned; what was set before it stays set. Optional
  // values tell "not given" from a given one, so 0 copies is refused and empty page ranges clear
  // the entry, while an empty orientation or order counts as not given.
  DialogStatus status;
  if (choices.copies) status = SetCopies(dialog, *choices.copies, "--copies");
  if (status.ok() && choices.collate) status = SetCollate(dialog, true, "--collate");
  if (status.ok() && choices.pageRanges)
    status = SetPageRanges(dialog, *choices.pageRanges, "--pages");
  if (status.ok() && !choices.orientation.empty())
    status = SetOrientation(dialog, choices.orientation, "--orientation");
  if (status.ok() && choices.numberUp)
    status = SetNumberUp(dialog, *choices.numberUp, "--number-up");
  if (status.ok() && !choices.numberUpLayout.empty())
    status = SetNumberUpLayout(dialog, choices.numberUpLayout, "--number-up-layout");
  return status;
}
