/*
 * Builds the General tab as a list of HostControl values, in the order the controls appear.
 * ReadGeneralSettings supplies the current values of the settings outside the PPD and
 * DescribeHostControls the controls of the PPD's options. Collation and two-sided printing come
 * from one source or the other, depending on what the PPD offers, so neither appears twice.
 * SummaryValue later turns a finished control back into the text of its current value.
 */
#include "dialog/options/GeneralControls.h"

#include "dialog/explain/ExplanationText.h"
#include "dialog/opening/TwoSided.h"
#include "dialog/opening/UserActions.h"
#include "dialog/options/GeneralSettings.h"
#include "dialog/options/ShownOptions.h"

namespace {

std::string Say(const char* english, const char* german) {
  return InDialogLanguage(english, german);
}

HostControl OwnControl(HostControl::Kind kind, const char* option, std::string text,
                       std::string current) {
  HostControl control;
  control.kind = kind;
  control.option = option;
  control.text = std::move(text);
  control.current = std::move(current);
  return control;
}

void AddItem(HostControl* control, std::string choice, std::string text) {
  control->items.push_back({std::move(choice), std::move(text), true, {}});
}

// Portrait is the fallback, so a name added to Orientations() shows as portrait until it gets a
// line here.
std::string OrientationText(const std::string& name) {
  if (name == "landscape") return Say("Landscape", "Querformat");
  if (name == "reverse-landscape") return Say("Reverse Landscape", "Querformat gedreht");
  if (name == "reverse-portrait") return Say("Reverse Portrait", "Hochformat gedreht");
  return Say("Portrait", "Hochformat");
}

// "lrtb": left to right, then top to bottom.
std::string LayoutText(const std::string& layout) {
  // The last return serves "bt". "btrl" splits into "bt" and "rl" and becomes "Bottom to top, then
  // right to left".
  auto direction = [](const std::string& pair) {
    if (pair == "lr") return Say("left to right", "von links nach rechts");
    if (pair == "rl") return Say("right to left", "von rechts nach links");
    if (pair == "tb") return Say("top to bottom", "von oben nach unten");
    return Say("bottom to top", "von unten nach oben");
  };
  std::string text =
      direction(layout.substr(0, 2)) + Say(", then ", ", dann ") + direction(layout.substr(2, 2));
  // Both languages' phrases begin with an ASCII letter, so raising one byte is enough. The cast
  // keeps a negative char out of toupper, which does not allow one.
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// Two-sided printing without a Duplex option: the host's setting alone.
HostControl TwoSidedControl(PrintDialog& dialog) {
  SInt32 mode = kPMDuplexNone;
  GetHostDuplexMode(dialog.settings(), &mode);
  // A mode that TwoSidedForDuplexMode does not know is shown as one-sided, that is, "Off".
  const TwoSided* current = TwoSidedForDuplexMode(mode);
  HostControl control =
      OwnControl(HostControl::Kind::kPopUp, "sides", Say("Two-Sided", "Beidseitig"),
                 current ? current->sides : "one-sided");
  AddItem(&control, "one-sided", Say("Off", "Aus"));
  AddItem(&control, "two-sided-long-edge", Say("Long-Edge Binding", "Lange Kante"));
  AddItem(&control, "two-sided-short-edge", Say("Short-Edge Binding", "Kurze Kante"));
  return control;
}

}  // namespace

std::vector<HostControl> GeneralControls(PrintDialog& dialog) {
  const GeneralSettings settings = ReadGeneralSettings(dialog);
  std::vector<HostControl> controls;
  // Copies must stay the first control: a PPD's Collate is inserted at index 1 below.
  controls.push_back(OwnControl(HostControl::Kind::kNumber, "copies", Say("Copies", "Exemplare"),
                                std::to_string(settings.copies)));
  // The dialog's own check box is left out when the PPD has Collate, since SetCollate then works
  // on that option.
  if (!ppdFindOption(dialog.ppd(), "Collate")) {
    HostControl collate =
        OwnControl(HostControl::Kind::kCheckBox, "collate", Say("Collate", "Sortieren"),
                   settings.collate ? "True" : "False");
    AddItem(&collate, "True", Say("On", "Ein"));
    AddItem(&collate, "False", Say("Off", "Aus"));
    controls.push_back(std::move(collate));
  }
  controls.push_back(OwnControl(HostControl::Kind::kText, "page-ranges", Say("Pages", "Seiten"),
                                settings.pageRanges));

  HostControl orientation = OwnControl(HostControl::Kind::kPopUp, "orientation-requested",
                                       Say("Orientation", "Ausrichtung"), "");
  // The current name is found along the way. ReadGeneralSettings lets through only codes from this
  // same table, so one item does match.
  for (const NamedOrientation& each : Orientations()) {
    AddItem(&orientation, each.name, OrientationText(each.name));
    if (each.code == settings.orientation) orientation.current = each.name;
  }
  controls.push_back(std::move(orientation));

  HostControl numberUp =
      OwnControl(HostControl::Kind::kPopUp, "number-up", Say("Pages per Sheet", "Seiten pro Blatt"),
                 std::to_string(settings.numberUp));
  for (int up : NumberUpChoices()) AddItem(&numberUp, std::to_string(up), std::to_string(up));
  controls.push_back(std::move(numberUp));
  HostControl layout = OwnControl(HostControl::Kind::kPopUp, "number-up-layout",
                                  Say("Page Order", "Seitenfolge"), settings.numberUpLayout);
  for (const std::string& each : NumberUpLayouts()) AddItem(&layout, each, LayoutText(each));
  controls.push_back(std::move(layout));

  std::vector<ppd_option_t*> options = GeneralOptions(dialog.ppd());
  std::vector<HostControl> ppdControls = DescribeHostControls(dialog, options);
  bool duplex = false;
  for (HostControl& control : ppdControls) {
    // Noted before the control is moved into the list below, after which its strings can no longer
    // be relied on.
    duplex = duplex || control.option == "Duplex";
    // A custom size needs its dimensions, which the tab does not ask for.
    if (control.option == "PageSize")
      std::erase_if(control.items, [&dialog](const HostItem& item) {
        // An item for which the PPD has no size entry is dropped as well, because ppdPageSize
        // returns null for it.
        return item.choice == "Custom" || !ppdPageSize(dialog.ppd(), item.choice.c_str());
      });
    // The PPD's Collate takes the place of the CUPS one, after the copies.
    if (control.option == "Collate")
      controls.insert(controls.begin() + 1, std::move(control));
    else
      controls.push_back(std::move(control));
  }
  // Without this the tab would have no two-sided control for a PPD whose general options lack
  // Duplex.
  if (!duplex) controls.push_back(TwoSidedControl(dialog));
  return controls;
}

// Number and text controls are built without items, so they are answered before the item lookup.
// For the collate check box "True" finds its item and gives "On"; a current value without an item
// is shown as it is.
std::string SummaryValue(const HostControl& control) {
  if (control.kind == HostControl::Kind::kNumber) return control.current;
  if (control.kind == HostControl::Kind::kText)
    return control.current.empty() ? Say("All", "Alle") : control.current;
  if (const HostItem* item = FindHostItem(control, control.current)) return item->text;
  return control.current;
}
