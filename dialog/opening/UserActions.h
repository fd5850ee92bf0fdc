// What happens in the dialog before it prints: the user's choices in the
// panels' controls and the changes the host makes on its own side.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/opening/DialogStatus.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/options/GeneralSettings.h"

// One KEY=CHOICE: a user's choice in a control, or a change of a PPD option
// that the host made.
struct KeyChoice {
  std::string key;
  std::string choice;
};

// As a user does it: shows the panel that has the value control identified
// by the key, picks the pop-up item whose choice keyword is the choice (or
// turns a check box on for "True" and off for "False") and sends the
// control's action. A key that no panel has goes to the controls the host
// shows itself (ChooseHostOption). Refused for an unknown key or choice, a
// hidden or disabled control and a disabled item; the refusal of a key lists
// the keys the dialog shows, that of an item the enabled choices with their
// titles.
DialogStatus ChooseInControl(PrintDialog& dialog, const KeyChoice& choice);

// The host reports that a PPD option changed elsewhere: it marks the choice
// in its PPD and tells every panel. An empty choice is passed as none. An
// option the PPD lacks, or a choice its option lacks, is refused: no host
// reports one.
DialogStatus ReportHostOption(PrintDialog& dialog, const KeyChoice& option);

// The host's own two-sided setting ("none", "long-edge", "short-edge"),
// followed by the print-info change notification.
void SetHostDuplex(PrintDialog& dialog, const std::string& mode);

// The host's two-sided setting as the platform's duplex mode
// (kPMDuplexNone, kPMDuplexNoTumble, kPMDuplexTumble, or any other number
// stored there); false when the print settings hold no such number.
bool GetHostDuplexMode(PMPrintSettings settings, SInt32* mode);

// The document paper by PageSize choice, followed by the paper change
// notification. An unknown paper is refused.
DialogStatus SetDocumentPaper(PrintDialog& dialog, const std::string& pageSize);

// Every panel restores its values.
void RestorePanels(PrintDialog& dialog);

// What a dialog is asked to do before anyone looks at it: the host's own
// changes, the user's choices, and a restore.
struct DialogActions {
  std::string duplex;                  // "none", "long-edge", "short-edge" or empty
  std::string paper;                   // a PageSize choice or empty
  std::vector<KeyChoice> hostOptions;  // in the order given
  GeneralChoices general;              // the General tab's other settings
  std::vector<KeyChoice> sets;         // in the order given
  bool restore = false;
};

// Told right before each action with the PPD option it acts on ("Duplex",
// "PageSize", the key; "" for the restore) and, for a PPD option the host
// changes, the choice it relays (else empty), so that a front end can see
// what the action moved besides.
using BeforeAction = std::function<void(const std::string& option, const std::string& relayed)>;

// The host's changes first, then the General tab's settings, then the
// user's choices in order, then the restore: the order in which a dialog would see them. Stops at
// the first refusal.
DialogStatus ApplyActions(PrintDialog& dialog, const DialogActions& actions,
                          const BeforeAction& beforeAction = {});

// What a dialog does once its panels are loaded, before anyone looks at it:
// the destination's saved options, relayed as part of opening the dialog
// (told WillAct before the panels were loaded), then each of `actions` as
// an action of its own. `moves` is left with the last of them.
DialogStatus ApplyStartingActions(PrintDialog& dialog, const DialogActions& saved,
                                  const DialogActions& actions, ChoiceMoves* moves);
