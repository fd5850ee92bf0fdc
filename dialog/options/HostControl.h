// An option shown by the host itself (the General tab, the printer's other
// features) described as a control: a pop-up of the PPD's choices or a
// check box, each item usable or greyed with the reasons libcups gives.
#pragma once

#include <string>
#include <vector>

#include "dialog/explain/Explanations.h"
#include "dialog/options/HostChoices.h"

struct HostItem {
  std::string choice;  // the PPD's choice keyword
  std::string text;    // its localized text
  bool enabled = true;
  ChoiceReasons reasons;  // why it is greyed: the choices it would conflict with
};

struct HostControl {
  // A PPD option is a pop-up or, when Boolean, a check box; the host's own
  // settings may also be a number (copies) or a text (page ranges).
  enum class Kind { kPopUp, kCheckBox, kNumber, kText };
  Kind kind = Kind::kPopUp;
  std::string option;   // the PPD keyword, or the CUPS option of a host setting
  std::string text;     // its localized text
  std::string current;  // the choice in force; the value of a number or text
  // An installable option: the print server's administrator sets it, so the
  // control shows it without taking a choice.
  bool installable = false;
  std::vector<HostItem> items;
};

// Whether `choice` is the custom form of the option (its *CustomKEY
// choice "Custom"), which needs parameters that no control asks for: the
// controls offer the fixed choices only.
bool IsCustomForm(ppd_file_t* ppd, const ppd_option_t* option, const char* choice);

// The option as a control under `choices` (see CurrentHostChoices): an item
// is greyed when libcups finds that choosing it would conflict with the
// choice of another option. A Boolean option is a check box.
HostControl DescribeHostControl(ppd_file_t* ppd, ppd_option_t* option, const JobTicket& choices);

// Every option of `options` described under the dialog's current choices,
// as DescribeHostControl describes it; libcups is asked again only about an
// option that a choice changed since can reach (see ConflictAnswers).
std::vector<HostControl> DescribeHostControls(PrintDialog& dialog,
                                              const std::vector<ppd_option_t*>& options);

// The item of `control` with the choice keyword, or null.
const HostItem* FindHostItem(const HostControl& control, const std::string& choice);
