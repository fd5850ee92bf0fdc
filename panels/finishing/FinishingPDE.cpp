/*
 * Supplies the Finishing half of PanelOperations: the panel's kind, key table, outlets and control
 * tables. While the view resource loads, setValueForKey stores each widget in the field it names;
 * ControlTable then copies those pointers into two arrays for installControlTables. That order
 * matters, because an outlet connected after the arrays are built would not reach them.
 */
#include "FinishingPDE.h"

#include "panels/common/PanelKinds.h"
#include "panels/common/PanelOutlet.h"

using Self = FinishingPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

// Serves twice in PanelOperations: panelKind returns it to the host, and installControlTables
// passes it to initializeUI.
CFStringRef Self::kind() {
  return kFinishingPanelKind;
}

// Only the starting point for constraints: initWithCallback derives mPPDKeyTable from it in the
// PPD's spelling, and UpdateCST works with that one.
const PPDKeyTableEntry* Self::keyTable() {
  return SetupPPDKeyTableFinishing;
}

// Runs from initWithCallback when there is a PPD, and from panelView if there are still no
// records. Record order matters: summaryInfo walks from the top, so Jog precedes ZRStapleLocation
// in the summary, and label records are skipped by their kind.
void Self::ControlTable() {
  const PanelControlRecord records[] = {
      {jogPopUp, kPanelControlKindPopUp, "Jog", CFSTR("Jog"), nullptr, 0},
      {zrStapleLocationPopUp, kPanelControlKindPopUp, "ZRStapleLocation", CFSTR("ZRStapleLocation"),
       nullptr, 0},
      {zrPunchSetPopUp, kPanelControlKindPopUp, "ZRPunchSet", CFSTR("ZRPunchSet"), nullptr, 0},
      {zrPunchHolesPopUp, kPanelControlKindPopUp, "ZRPunchHoles", CFSTR("ZRPunchHoles"), nullptr,
       0},
      {zrFoldTypePopUp, kPanelControlKindPopUp, "ZRFoldType", CFSTR("ZRFoldType"), nullptr, 0},
      {outputBinPopUp, kPanelControlKindPopUp, "OutputBin", CFSTR("OutputBin"), nullptr, 0},
      {outputFaceupPopUp, kPanelControlKindPopUp, "OutputFaceup", CFSTR("OutputFaceup"), nullptr,
       0},
      {jogStaticText, kPanelControlKindLabel, nullptr, CFSTR("Jog"), nullptr, 1},
      {zrStapleLocationStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRStapleLocation"),
       nullptr, 1},
      {zrPunchSetStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPunchSet"), nullptr, 1},
      {zrPunchHolesStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPunchHoles"), nullptr, 1},
      {zrFoldTypeStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRFoldType"), nullptr, 1},
      {outputBinStaticText, kPanelControlKindLabel, nullptr, CFSTR("OutputBin"), nullptr, 1},
      {outputFaceupStaticText, kPanelControlKindLabel, nullptr, CFSTR("OutputFaceup"), nullptr, 1},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  // A label's ID is its control's plus 50, so OutputBin has 306 and 356; both must agree with
  // FinishingTables.cpp. controlAction looks up the sender's ID here: jogPopUp gives 301, whose
  // entry then updates the ticket.
  const PDEControlDataRow rows[] = {
      {301, jogPopUp, kPDEControlKindPopb, CFSTR("Jog")},
      {302, zrStapleLocationPopUp, kPDEControlKindPopb, CFSTR("ZRStapleLocation")},
      {303, zrPunchSetPopUp, kPDEControlKindPopb, CFSTR("ZRPunchSet")},
      {304, zrPunchHolesPopUp, kPDEControlKindPopb, CFSTR("ZRPunchHoles")},
      {305, zrFoldTypePopUp, kPDEControlKindPopb, CFSTR("ZRFoldType")},
      {306, outputBinPopUp, kPDEControlKindPopb, CFSTR("OutputBin")},
      {307, outputFaceupPopUp, kPDEControlKindPopb, CFSTR("OutputFaceup")},
      {351, jogStaticText, kPDEControlKindStxt, CFSTR("Jog")},
      {352, zrStapleLocationStaticText, kPDEControlKindStxt, CFSTR("ZRStapleLocation")},
      {353, zrPunchSetStaticText, kPDEControlKindStxt, CFSTR("ZRPunchSet")},
      {354, zrPunchHolesStaticText, kPDEControlKindStxt, CFSTR("ZRPunchHoles")},
      {355, zrFoldTypeStaticText, kPDEControlKindStxt, CFSTR("ZRFoldType")},
      {356, outputBinStaticText, kPDEControlKindStxt, CFSTR("OutputBin")},
      {357, outputFaceupStaticText, kPDEControlKindStxt, CFSTR("OutputFaceup")},
      {0, nullptr, 0, nullptr},
  };
  // The counts come from the array lengths less one, here 15 - 1 = 14 for both. Without its end
  // entry an array would lose its last label.
  installControlTables(records, rows);
}

bool Self::setValueForKey(std::string_view key, NSObject* value) {
  static const OutletField<Self, NSPopUpButton> popUps[] = {
      {"jogPopUp", &Self::jogPopUp},
      {"zrStapleLocationPopUp", &Self::zrStapleLocationPopUp},
      {"zrPunchSetPopUp", &Self::zrPunchSetPopUp},
      {"zrPunchHolesPopUp", &Self::zrPunchHolesPopUp},
      {"zrFoldTypePopUp", &Self::zrFoldTypePopUp},
      {"outputBinPopUp", &Self::outputBinPopUp},
      {"outputFaceupPopUp", &Self::outputFaceupPopUp},
  };
  static const OutletField<Self, NSTextField> labels[] = {
      {"jogStaticText", &Self::jogStaticText},
      {"zrStapleLocationStaticText", &Self::zrStapleLocationStaticText},
      {"zrPunchSetStaticText", &Self::zrPunchSetStaticText},
      {"zrPunchHolesStaticText", &Self::zrPunchHolesStaticText},
      {"zrFoldTypeStaticText", &Self::zrFoldTypeStaticText},
      {"outputBinStaticText", &Self::outputBinStaticText},
      {"outputFaceupStaticText", &Self::outputFaceupStaticText},
  };
  if (key == "pdeView") return ConnectOutlet(pdeView, value);
  // The test asks whether the name was found, not whether the connection worked. A text field
  // offered as "jogPopUp" yields a found false, which is returned at once; only an unknown name
  // goes on to the labels and then to PDEPanel.
  if (auto connected = ConnectNamedOutlet(*this, popUps, key, value)) return *connected;
  if (auto connected = ConnectNamedOutlet(*this, labels, key, value)) return *connected;
  return PDEPanel::setValueForKey(key, value);
}
