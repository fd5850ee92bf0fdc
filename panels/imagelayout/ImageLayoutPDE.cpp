/*
 * Supplies the Image Layout half of PanelOperations, from outlet names to control tables. Loading
 * the view resource fills the widget fields through setValueForKey, and ControlTable then
 * snapshots them into its arrays, so the outlets have to be connected first. Image shift is the
 * exception throughout: a check box with no label record, no label row and an outlet test of its
 * own.
 */
#include "ImageLayoutPDE.h"

#include "panels/common/PanelKinds.h"
#include "panels/common/PanelOutlet.h"

using Self = ImageLayoutPDE_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254;

// Also handed to initializeUI when the widgets are filled, besides being the kind reported to the
// host.
CFStringRef Self::kind() {
  return kImageLayoutPanelKind;
}

// The template passes this through CreatePPDKeyTableWithPPDSpelling and evaluates constraints on
// the result, not on this table.
const PPDKeyTableEntry* Self::keyTable() {
  return SetupPPDKeyTableImageLayout;
}

// Needs the outlets in place. The records' order sets the summary's order, so ZRImageShift comes
// between ZRBooklet and Resolution even though its widget is of another kind.
void Self::ControlTable() {
  const PanelControlRecord records[] = {
      {zrBookletPopUp, kPanelControlKindPopUp, "ZRBooklet", CFSTR("ZRBooklet"), nullptr, 0},
      {imageShiftCheckBox, kPanelControlKindCheckBox, "ZRImageShift", CFSTR("ZRImageShift"),
       nullptr, 0},
      {resolutionPopUp, kPanelControlKindPopUp, "Resolution", CFSTR("Resolution"), nullptr, 0},
      {zrSmoothingPopUp, kPanelControlKindPopUp, "ZRSmoothing", CFSTR("ZRSmoothing"), nullptr, 0},
      {zrTonerSavePopUp, kPanelControlKindPopUp, "ZRTonerSave", CFSTR("ZRTonerSave"), nullptr, 0},
      {zrPrintPositionPopUp, kPanelControlKindPopUp, "ZRPrintPosition", CFSTR("ZRPrintPosition"),
       nullptr, 0},
      {zrBookletStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRBooklet"), nullptr, 1},
      {resolutionStaticText, kPanelControlKindLabel, nullptr, CFSTR("Resolution"), nullptr, 1},
      {zrSmoothingStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRSmoothing"), nullptr, 1},
      {zrTonerSaveStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRTonerSave"), nullptr, 1},
      {zrPrintPositionStaticText, kPanelControlKindLabel, nullptr, CFSTR("ZRPrintPosition"),
       nullptr, 1},
      {nullptr, kPanelControlKindEnd, nullptr, nullptr, nullptr, 0},
  };
  // The value controls take 200 to 205, each label its control's ID plus 50;
  // 251 stays free because the check box has no label.
  const PDEControlDataRow rows[] = {
      {200, zrBookletPopUp, kPDEControlKindPopb, CFSTR("ZRBooklet")},
      {201, imageShiftCheckBox, kPDEControlKindCbox, CFSTR("ZRImageShift")},
      {202, resolutionPopUp, kPDEControlKindPopb, CFSTR("Resolution")},
      {203, zrSmoothingPopUp, kPDEControlKindPopb, CFSTR("ZRSmoothing")},
      {204, zrTonerSavePopUp, kPDEControlKindPopb, CFSTR("ZRTonerSave")},
      {205, zrPrintPositionPopUp, kPDEControlKindPopb, CFSTR("ZRPrintPosition")},
      {250, zrBookletStaticText, kPDEControlKindStxt, CFSTR("ZRBooklet")},
      {252, resolutionStaticText, kPDEControlKindStxt, CFSTR("Resolution")},
      {253, zrSmoothingStaticText, kPDEControlKindStxt, CFSTR("ZRSmoothing")},
      {254, zrTonerSaveStaticText, kPDEControlKindStxt, CFSTR("ZRTonerSave")},
      {255, zrPrintPositionStaticText, kPDEControlKindStxt, CFSTR("ZRPrintPosition")},
      {0, nullptr, 0, nullptr},
  };
  // Each array has 12 entries, six controls, five labels and the end entry, so 11 are installed.
  // Any earlier records and control data are released first, which lets a second call replace the
  // tables.
  installControlTables(records, rows);
}

bool Self::setValueForKey(std::string_view key, NSObject* value) {
  // Each table holds one widget type, because ConnectOutlet casts to the field's type and refuses
  // a value that does not fit. The tables hold member pointers rather than widgets, so one static
  // copy serves every panel object.
  static const OutletField<Self, NSPopUpButton> popUps[] = {
      {"zrBookletPopUp", &Self::zrBookletPopUp},
      {"resolutionPopUp", &Self::resolutionPopUp},
      {"zrSmoothingPopUp", &Self::zrSmoothingPopUp},
      {"zrTonerSavePopUp", &Self::zrTonerSavePopUp},
      {"zrPrintPositionPopUp", &Self::zrPrintPositionPopUp},
  };
  static const OutletField<Self, NSTextField> labels[] = {
      {"zrBookletStaticText", &Self::zrBookletStaticText},
      {"resolutionStaticText", &Self::resolutionStaticText},
      {"zrSmoothingStaticText", &Self::zrSmoothingStaticText},
      {"zrTonerSaveStaticText", &Self::zrTonerSaveStaticText},
      {"zrPrintPositionStaticText", &Self::zrPrintPositionStaticText},
  };
  // Tested by itself because an NSButton field fits neither table. As with the other outlets, a
  // null value clears the field and counts as success.
  if (key == "imageShiftCheckBox") return ConnectOutlet(imageShiftCheckBox, value);
  if (key == "pdeView") return ConnectOutlet(pdeView, value);
  // An empty result means the name is not in this table and the search goes on; a result holding
  // false means the widget had the wrong type, and the field keeps its old value.
  if (auto connected = ConnectNamedOutlet(*this, popUps, key, value)) return *connected;
  if (auto connected = ConnectNamedOutlet(*this, labels, key, value)) return *connected;
  return PDEPanel::setValueForKey(key, value);
}
