/*
 * Builds JSON from a live panel and from print settings. A panel is shown first, then its view
 * tree is walked into a flat list of controls, and its option keys and summary are added. Values
 * pass through PropertyToJSON, so they look the same wherever they appear.
 */
#include "dialog/state/PanelState.h"

#include "dialog/state/PropertyJSON.h"

using nlohmann::ordered_json;

namespace {

// Adds the description of every control below `view`, depth first, with
// frames moved by the origin of `view` in the panel view.
void DescribeControls(NSView* view, NSPoint origin, ordered_json* controls) {
  for (NSView* child : NS<NSView>(view)->subviews()) {
    Owned<CFDictionaryRef> description = child->describe();
    ordered_json control = PropertyToJSON(description);
    // The walk lists the nested controls itself, so leaving them here would give them twice.
    control.erase("subviews");
    // What the user sees: a control inside a hidden view is hidden too.
    control["hidden"] = child->isHiddenOrHasHiddenAncestor();
    NSRect frame = child->frame();
    // Frames are relative to the parent view: with the parent at (10, 20), a child at (5, 5) is
    // reported at (15, 25).
    NSPoint childOrigin{origin.x + frame.origin.x, origin.y + frame.origin.y};
    control["frame"] = {{"x", childOrigin.x},
                        {"y", childOrigin.y},
                        {"width", frame.size.width},
                        {"height", frame.size.height}};
    // Plain views only group controls; their controls are listed instead.
    if (control.value("type", "") != "view") controls->push_back(std::move(control));
    // Plain views are walked too, and their offset is carried down although they are not listed.
    DescribeControls(child, childOrigin, controls);
  }
}

ordered_json DescribeSummary(CFDictionaryRef summary) {
  ordered_json order = ordered_json::array();
  ordered_json values = ordered_json::object();
  auto titles = static_cast<CFArrayRef>(CFDictionaryGetValue(summary, kPDESummaryDisplayOrderKey));
  // Titles that are not an array give an empty order and no values.
  if (CFGetTypeID(titles) == kCFArrayTypeID) {
    for (CFTypeRef title : titles->values()) {
      ordered_json key = PropertyToJSON(title);
      order.push_back(key);
      // Values are filed under the title's text, so a title that is not a string appears in the
      // order alone.
      if (key.is_string())
        values[key.get<std::string>()] = PropertyToJSON(CFDictionaryGetValue(summary, title));
    }
  }
  return {{"order", order}, {"values", values}};
}

}  // namespace

ordered_json ShowAndDescribePanel(DialogPanel& entry) {
  PDEPanel* panel = entry.panel;
  // This must come before the view is read, since the panel may still change its controls here.
  panel->willShow();

  NSRect frame = NS<NSView>(entry.view)->frame();
  ordered_json controls = ordered_json::array();
  DescribeControls(entry.view, NSPoint{}, &controls);
  Owned<CFArrayRef> keys = panel->supportedPPDOptionKeys();
  Owned<CFDictionaryRef> summary = panel->summaryInfo();

  ordered_json description;
  description["kind"] = PropertyToJSON(panel->panelKind());
  description["name"] = PropertyToJSON(panel->panelName());
  description["view"] = {{"width", frame.size.width}, {"height", frame.size.height}};
  description["controls"] = std::move(controls);
  // A panel without keys gives an empty array, so readers find an array either way.
  description["supportedPPDOptionKeys"] = keys ? PropertyToJSON(keys) : ordered_json::array();
  description["summary"] = DescribeSummary(summary);
  return description;
}

ordered_json DescribePrintSettings(PMPrintSettings settings) {
  return PropertyToJSON(PMHostPrintSettingsGetDictionary(settings));
}
