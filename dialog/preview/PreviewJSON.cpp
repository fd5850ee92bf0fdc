/*
 * Flattens a finished layout into one JSON object: it walks the sheets in order, front before
 * back, and writes each page slot and mark as an entry of its own that carries its sheet number
 * and side name. The helpers shape the parts that repeat, rectangles and option texts. Keys keep
 * the order in which they are written.
 */
#include "dialog/preview/PreviewJSON.h"

#include <cmath>

using nlohmann::ordered_json;

namespace {

// Two decimals keep thirds and scaled sizes short and stable to compare: 263.6667 comes out as
// 263.67.
double Rounded(double points) {
  return std::round(points * 100) / 100;
}

ordered_json DescribeRect(const PreviewRect& rect) {
  return {{"x", Rounded(rect.x)},
          {"y", Rounded(rect.y)},
          {"width", Rounded(rect.width)},
          {"height", Rounded(rect.height)}};
}

ordered_json DescribeChoice(const ChosenOption& choice) {
  return {{"option", choice.option},
          {"choice", choice.choice},
          {"text", choice.optionText + ": " + choice.choiceText}};
}

}  // namespace

ordered_json DescribePreview(const PreviewLayout& layout) {
  ordered_json pages = ordered_json::array(), marks = ordered_json::array();
  for (size_t index = 0; index < layout.sheets.size(); ++index) {
    const PreviewSheet& sheet = layout.sheets[index];
    for (const char* sideName : {"front", "back"}) {
      const SheetSide& side = sideName[0] == 'f' ? sheet.front : sheet.back;
      // Sheets count from 1 here though the vector counts from 0. A blank slot, page 0, is written
      // as null, so it cannot pass for a page number.
      for (const PageSlot& slot : side.pages)
        pages.push_back({{"sheet", index + 1},
                         {"side", sideName},
                         {"page", slot.page ? ordered_json(slot.page) : ordered_json()},
                         {"rect", DescribeRect(slot.rect)}});
      for (const PreviewMark& mark : side.marks) {
        ordered_json entry = {{"sheet", index + 1},
                              {"side", sideName},
                              {"kind", MarkKindName(mark.kind)},
                              {"rect", DescribeRect(mark.rect)}};
        // Adds the keys option, choice and text, none of which clash with the four above.
        entry.update(DescribeChoice(mark.choice));
        marks.push_back(std::move(entry));
      }
    }
  }
  ordered_json notKnown = ordered_json::array();
  for (const ChosenOption& choice : layout.positionNotKnown) {
    ordered_json entry = DescribeChoice(choice);
    entry["reason"] = "position not known";
    notKnown.push_back(std::move(entry));
  }
  return {{"sheetSize",
           {{"width", Rounded(layout.sheetWidth)}, {"height", Rounded(layout.sheetHeight)}}},
          {"twoSided", layout.twoSided},
          {"sheets", layout.sheets.size()},
          {"pages", pages},
          {"marks", marks},
          {"positionNotKnown", notKnown}};
}
