/*
 * Turns the chosen settings and a document's page count into sheets: rectangles for the pages on
 * both sides and for the marks that finishing leaves. LayOutPreview leads: Finishing sorts the
 * choices by their table rows, SelectedPages lists the pages, and the booklet or n-up branch fixes
 * the sheet size, the cells and the edge the sheet turns over. The front's marks are worked out
 * once, mirrored for the back and copied to each sheet while the page list is dealt out over the
 * cells. Offset marks come last, because they go on the finished last sheet. x grows to the right
 * and y downwards.
 */
#include "dialog/preview/PreviewLayout.h"

#include <algorithm>
#include <cmath>

#include "dialog/preview/FinishingPositions.h"

namespace {

// Sizes of the marks, in points: roughly those of the real thing.
constexpr double kStapleLength = 14;
constexpr double kStapleWidth = 3;
constexpr double kStapleInset = 12;
constexpr double kHoleDiameter = 16;
constexpr double kHoleInset = 34;   // hole centre from the edge (12 mm)
constexpr double kHoleMargin = 60;  // outer hole centres stay this far from the corner
constexpr double kFoldWidth = 2;
constexpr double kBindingWidth = 6;
constexpr double kOffset = 18;  // how far a set lies shifted in the tray

// Hole spacing by count: 80 mm for two and four holes, 108 mm (4.25 in) for three.
double HoleSpacing(int holes) {
  return holes == 3 ? 306.1 : 226.8;
}

struct SheetSize {
  double width;
  double height;
};

// The choices that decide the sheets, looked up once in the table; they
// point into the settings, which outlive it.
struct Finishing {
  std::vector<std::pair<const ChoicePlacement*, const ChosenOption*>> placed;
  // Copies rather than pointers, since the layout keeps them after the settings may be gone.
  std::vector<ChosenOption> notKnown;
  const ChoicePlacement* holes = nullptr;
  bool booklet = false;
  const ChosenOption* bookletChoice = nullptr;
  SheetPlace imagePlace = SheetPlace::kCenter;

  explicit Finishing(const PreviewSettings& settings) {
    placed.reserve(settings.choices.size());
    for (const ChosenOption& chosen : settings.choices) {  // the placed options only
      // The settings hold choices of placed options, so a missing row means a known option with a
      // keyword the table lacks. Hole count, booklet and image place are held as single values,
      // where a later choice replaces an earlier one; the rest keep job order in `placed`.
      const ChoicePlacement* row = FindChoicePlacement(chosen.option, chosen.choice);
      if (!row) {
        notKnown.push_back(chosen);
      } else if (row->effect == PreviewEffect::kHoleCount) {
        holes = row;
      } else if (row->effect == PreviewEffect::kBooklet) {
        booklet = true;
        bookletChoice = &chosen;
      } else if (row->effect == PreviewEffect::kImagePlace) {
        imagePlace = row->place;
      } else if (row->effect != PreviewEffect::kNothing) {
        placed.emplace_back(row, &chosen);
      }
    }
    // The hole count matters only where something is punched, and a punch
    // without a known count has no known holes either.
    auto isHoleCount = [](const ChosenOption& chosen) {
      // Asks by option, not by choice: an entry of `notKnown` has no row that could tell its
      // effect.
      return IsPlacedOption(chosen.option, PreviewEffect::kHoleCount);
    };
    auto punch = std::find_if(placed.begin(), placed.end(), [](const auto& entry) {
      return entry.first->effect == PreviewEffect::kPunch;
    });
    // Without a punch, an unknown hole count is dropped, as it changes nothing on the sheet. With
    // a punch and no hole count at all, the punch itself is reported. If the hole count is already
    // listed as unknown, that entry is enough and the punch is not added.
    if (punch == placed.end())
      std::erase_if(notKnown, isHoleCount);
    else if (!holes && std::none_of(notKnown.begin(), notKnown.end(), isHoleCount))
      notKnown.push_back(*punch->second);
  }
};

std::vector<int> SelectedPages(const PreviewSettings& settings, int documentPages) {
  std::vector<int> pages;
  if (settings.pageRanges.empty()) {
    for (int page = 1; page <= documentPages; ++page) pages.push_back(page);
  } else {
    // Ranges keep their given order, and pages in overlapping ranges repeat. For 5 pages, the
    // ranges 2-3 and 4-9 give 2, 3, 4, 5; a range that starts past the end adds nothing.
    for (const PageRange& range : settings.pageRanges)
      for (int page = range.first; page <= std::min(range.last, documentPages); ++page)
        pages.push_back(page);
  }
  // Page 0 stands for a blank page. The list must not stay empty, or no sheet would be laid out
  // and LayOutPreview's sheets.back() would have nothing to refer to.
  if (pages.empty()) pages.push_back(0);
  return pages;
}

// The page, `pageWidth` by `pageHeight`, scaled to fit the cell and put at
// `place` inside it.
PreviewRect FitPage(const PreviewRect& cell, double pageWidth, double pageHeight,
                    SheetPlace place) {
  // The smaller ratio keeps the page's proportions and fits it both ways: a 600 by 800 page in a
  // 600 by 400 cell is scaled by 0.5 to 300 by 400, centred at x = 150. The page's sides must not
  // be zero.
  double scale = std::min(cell.width / pageWidth, cell.height / pageHeight);
  double width = pageWidth * scale, height = pageHeight * scale;
  double x = cell.x + (cell.width - width) / 2, y = cell.y + (cell.height - height) / 2;
  // Centred is the starting point; a named place overrides just the axis it speaks of, so
  // kTopCenter moves y and leaves x.
  if (place == SheetPlace::kTopLeft || place == SheetPlace::kBottomLeft) x = cell.x;
  if (place == SheetPlace::kTopLeft || place == SheetPlace::kTopCenter) y = cell.y;
  if (place == SheetPlace::kBottomLeft) y = cell.y + cell.height - height;
  return {x, y, width, height};
}

// The cells of an n-up side in the order number-up-layout fills them.
std::vector<PreviewRect> NumberUpCells(const SheetSize& sheet, int numberUp,
                                       const std::string& layout) {
  bool wide = sheet.width > sheet.height;
  int columns = 0, rows = 0;
  // 2 and 6 do not fill a square grid, so their columns depend on which way the sheet lies. The
  // others take the rounded-up square root: 1, 4, 9 and 16 give 1, 2, 3 and 4 columns. `numberUp`
  // must be at least 1, as the columns divide below.
  switch (numberUp) {
    case 2:
      columns = wide ? 2 : 1;
      break;
    case 6:
      columns = wide ? 3 : 2;
      break;
    default:
      columns = static_cast<int>(std::ceil(std::sqrt(numberUp)));
  }
  rows = (numberUp + columns - 1) / columns;
  // The first letter tells which direction fills first: "lrtb" runs along the rows, "tblr" down
  // the columns.
  bool acrossFirst = layout[0] == 'l' || layout[0] == 'r';
  bool rightToLeft = layout.find("rl") != std::string::npos;
  bool bottomToTop = layout.find("bt") != std::string::npos;
  double cellWidth = sheet.width / columns, cellHeight = sheet.height / rows;
  std::vector<PreviewRect> cells;
  for (int k = 0; k < numberUp; ++k) {
    int column = acrossFirst ? k % columns : k / rows;
    int row = acrossFirst ? k / columns : k % rows;
    // Flipping the index leaves the filling order alone. Four-up with "rltb" puts the first page
    // at column 1, the top right, and the second at column 0.
    if (rightToLeft) column = columns - 1 - column;
    if (bottomToTop) row = rows - 1 - row;
    cells.push_back({column * cellWidth, row * cellHeight, cellWidth, cellHeight});
  }
  return cells;
}

void AddStaples(const SheetSize& sheet, SheetPlace place, int count, const ChosenOption& choice,
                std::vector<PreviewMark>* marks) {
  double w = sheet.width, h = sheet.height;
  // Distance from the right or bottom edge back to the staple's top left corner, so that its outer
  // side keeps the same inset as on the left and top.
  double far = kStapleInset + kStapleLength;
  auto add = [&](double x, double y, double width, double height) {
    marks->push_back({MarkKind::kStaple, {x, y, width, height}, choice});
  };
  // A corner staple lies across the corner: its rectangle is the square it fills.
  switch (place) {
    case SheetPlace::kTopLeft:
      return add(kStapleInset, kStapleInset, kStapleLength, kStapleLength);
    case SheetPlace::kTopRight:
      return add(w - far, kStapleInset, kStapleLength, kStapleLength);
    case SheetPlace::kBottomLeft:
      return add(kStapleInset, h - far, kStapleLength, kStapleLength);
    case SheetPlace::kBottomRight:
      return add(w - far, h - far, kStapleLength, kStapleLength);
    default:
      break;
  }
  bool alongSide = place == SheetPlace::kLeft || place == SheetPlace::kRight;
  for (int k = 0; k < count; ++k) {
    // Splits the edge into `count` equal parts and centres a staple in each: two on an 800 point
    // edge have their centres at 200 and 600, and so start at 193 and 593.
    double along = (alongSide ? h : w) * (2 * k + 1) / (2 * count) - kStapleLength / 2;
    if (place == SheetPlace::kLeft) add(kStapleInset, along, kStapleWidth, kStapleLength);
    if (place == SheetPlace::kRight)
      add(w - kStapleInset - kStapleWidth, along, kStapleWidth, kStapleLength);
    if (place == SheetPlace::kTop) add(along, kStapleInset, kStapleLength, kStapleWidth);
    if (place == SheetPlace::kBottom)
      add(along, h - kStapleInset - kStapleWidth, kStapleLength, kStapleWidth);
  }
}

void AddHoles(const SheetSize& sheet, SheetPlace edge, int holes, const ChosenOption& choice,
              std::vector<PreviewMark>* marks) {
  bool alongSide = edge == SheetPlace::kLeft || edge == SheetPlace::kRight;
  double length = alongSide ? sheet.height : sheet.width;
  double spacing = HoleSpacing(holes);
  // Holes move closer together when the edge is too short for the usual spacing. Four holes on a
  // 595 point edge would span 680 points, so the spacing drops to 475 / 3, about 158. A single
  // hole has no gap to divide by.
  if (holes > 1) spacing = std::min(spacing, (length - 2 * kHoleMargin) / (holes - 1));
  double across = edge == SheetPlace::kLeft || edge == SheetPlace::kTop
                      ? kHoleInset
                      : (alongSide ? sheet.width : sheet.height) - kHoleInset;
  for (int k = 0; k < holes; ++k) {
    // Spreads the holes evenly about the middle of the edge: two lie half a spacing to either
    // side, three at -1, 0 and 1 spacings. The 2.0 keeps the half that integer division would
    // lose.
    double along = length / 2 + (k - (holes - 1) / 2.0) * spacing;
    double x = alongSide ? across : along, y = alongSide ? along : across;
    double r = kHoleDiameter / 2;
    marks->push_back({MarkKind::kPunchHole, {x - r, y - r, kHoleDiameter, kHoleDiameter}, choice});
  }
}

// Fold lines across the long edge at the given fractions of its length.
void AddFolds(const SheetSize& sheet, std::initializer_list<double> at, const ChosenOption& choice,
              std::vector<PreviewMark>* marks) {
  // A square sheet counts as tall, here and in LayOutPreview. The line is centred on the fold, so
  // half of an 800 point height gives a strip from 399 to 401.
  bool tall = sheet.height >= sheet.width;
  for (double fraction : at) {
    PreviewRect line =
        tall ? PreviewRect{0, sheet.height * fraction - kFoldWidth / 2, sheet.width, kFoldWidth}
             : PreviewRect{sheet.width * fraction - kFoldWidth / 2, 0, kFoldWidth, sheet.height};
    marks->push_back({MarkKind::kFold, line, choice});
  }
}

// The marks every sheet's front has.
std::vector<PreviewMark> FrontMarks(const SheetSize& sheet, const Finishing& finishing) {
  std::vector<PreviewMark> marks;
  for (const auto& [row, chosen] : finishing.placed) {
    const ChosenOption& choice = *chosen;
    switch (row->effect) {
      case PreviewEffect::kStaple:
        AddStaples(sheet, row->place, row->count, choice, &marks);
        break;
      case PreviewEffect::kPunch:
        // Without a known count no holes are drawn; Finishing has then listed a choice as not
        // known.
        if (finishing.holes) AddHoles(sheet, row->place, finishing.holes->count, choice, &marks);
        break;
      case PreviewEffect::kHalfFold:
        AddFolds(sheet, {0.5}, choice, &marks);
        break;
      case PreviewEffect::kTriFold:
      case PreviewEffect::kZFold:
        AddFolds(sheet, {1.0 / 3, 2.0 / 3}, choice, &marks);
        break;
      case PreviewEffect::kFaceUp:
      case PreviewEffect::kFaceDown:
        marks.push_back(
            {row->effect == PreviewEffect::kFaceUp ? MarkKind::kFaceUp : MarkKind::kFaceDown,
             {0, 0, sheet.width, sheet.height},
             choice});
        break;
      // The offsets end up here: they belong to the last sheet, and LayOutPreview adds them there.
      default:
        break;
    }
  }
  return marks;
}

// What the back of a sheet shows of a mark on its front: staples, holes,
// folds and the binding go through the sheet, mirrored about the edge it
// turns over.
PreviewMark Mirrored(PreviewMark mark, const SheetSize& sheet, bool aboutVerticalEdge) {
  // `mark` is a copy, so the front's mark stays as it is. A staple at x = 12, 14 wide, on a 600
  // point sheet moves to x = 574.
  PreviewRect& r = mark.rect;
  if (aboutVerticalEdge)
    r.x = sheet.width - r.x - r.width;
  else
    r.y = sheet.height - r.y - r.height;
  return mark;
}

// The offset and the output side describe how the sheet lies in the tray, not something visible
// through the paper.
bool GoesThrough(MarkKind kind) {
  return kind != MarkKind::kOffset && kind != MarkKind::kFaceUp && kind != MarkKind::kFaceDown;
}

}  // namespace

const char* MarkKindName(MarkKind kind) {
  switch (kind) {
    case MarkKind::kStaple:
      return "staple";
    case MarkKind::kPunchHole:
      return "punch";
    case MarkKind::kFold:
      return "fold";
    case MarkKind::kBinding:
      return "binding";
    case MarkKind::kOffset:
      return "offset";
    case MarkKind::kFaceUp:
      return "faceUp";
    case MarkKind::kFaceDown:
      return "faceDown";
  }
  return "";
}

std::vector<int> BookletOrder(int pages) {
  // Rounds up to whole sheets of four pages, with one sheet as the least: 6 pages become 8, and 0
  // become 4.
  int padded = std::max(4, (pages + 3) / 4 * 4);
  auto page = [pages](int number) { return number <= pages ? number : 0; };
  std::vector<int> order;
  for (int sheet = 0; sheet < padded / 4; ++sheet) {
    // Each sheet further in takes two pages from either end. Six pages padded to 8 give 0, 1, 2, 0
    // for the outer sheet, where 8 and 7 are blank, and then 6, 3, 4, 5.
    int outer = 2 * sheet;
    for (int number : {padded - outer, 1 + outer, 2 + outer, padded - 1 - outer})
      order.push_back(page(number));
  }
  return order;
}

PreviewLayout LayOutPreview(const PreviewSettings& settings, int documentPages) {
  const Finishing finishing(settings);
  PreviewLayout layout;
  layout.positionNotKnown = finishing.notKnown;

  double pageWidth = settings.landscape() ? settings.paperLength : settings.paperWidth;
  double pageHeight = settings.landscape() ? settings.paperWidth : settings.paperLength;
  std::vector<int> pages = SelectedPages(settings, documentPages);
  SheetSize sheet{pageWidth, pageHeight};
  std::vector<PreviewRect> cells;
  bool aboutVerticalEdge = false;
  if (finishing.booklet) {
    // Two pages side by side across the fold, turned over about the fold.
    bool portraitPages = pageWidth <= pageHeight;
    double longEdge = std::max(pageWidth, pageHeight), shortEdge = std::min(pageWidth, pageHeight);
    // The same paper turned a quarter, so that each half takes one scaled-down page.
    sheet = portraitPages ? SheetSize{longEdge, shortEdge} : SheetSize{shortEdge, longEdge};
    cells = portraitPages
                ? std::vector<PreviewRect>{{0, 0, sheet.width / 2, sheet.height},
                                           {sheet.width / 2, 0, sheet.width / 2, sheet.height}}
                : std::vector<PreviewRect>{{0, 0, sheet.width, sheet.height / 2},
                                           {0, sheet.height / 2, sheet.width, sheet.height / 2}};
    // A lone page 0 means there is nothing to print and is passed as no pages; counted as one, it
    // would come back as page 1.
    pages = BookletOrder(pages.size() == 1 && pages[0] == 0 ? 0 : static_cast<int>(pages.size()));
    aboutVerticalEdge = portraitPages;
    // A booklet has two sides whatever `settings.sides` says.
    layout.twoSided = true;
  } else {
    cells = NumberUpCells(sheet, settings.numberUp, settings.numberUpLayout);
    layout.twoSided = settings.sides != PreviewSides::kOneSided;
    // Long-edge binding turns the sheet over about its long edge.
    bool tall = sheet.height >= sheet.width;
    // On a tall sheet the long edge is vertical, on a wide one horizontal, so long-edge on tall
    // and short-edge on wide both turn about a vertical edge. One-sided gets a value too, but its
    // back is never attached.
    aboutVerticalEdge = (settings.sides == PreviewSides::kLongEdge) == tall;
  }
  layout.sheetWidth = sheet.width;
  layout.sheetHeight = sheet.height;

  std::vector<PreviewMark> front = FrontMarks(sheet, finishing);
  // The fold or binding must be added before the back is derived, or the back would lack it. The
  // binding lies at the left or top edge, so mirroring puts it at the right or bottom of the back.
  if (finishing.booklet)
    AddFolds(sheet, {0.5}, *finishing.bookletChoice, &front);
  else if (layout.twoSided)
    front.push_back({MarkKind::kBinding,
                     aboutVerticalEdge ? PreviewRect{0, 0, kBindingWidth, sheet.height}
                                       : PreviewRect{0, 0, sheet.width, kBindingWidth},
                     settings.sidesChoice});
  std::vector<PreviewMark> back;
  for (const PreviewMark& mark : front)
    if (GoesThrough(mark.kind)) back.push_back(Mirrored(mark, sheet, aboutVerticalEdge));

  size_t perSide = cells.size();
  // Ten pages two-up on both sides take 4 per sheet and so three sheets, the last with two pages
  // on its front and none on its back. A booklet has two cells and two sides, which matches
  // BookletOrder's groups of four.
  size_t perSheet = perSide * (layout.twoSided ? 2 : 1);
  for (size_t first = 0; first < pages.size(); first += perSheet) {
    PreviewSheet out;
    out.front.marks = front;
    if (layout.twoSided) out.back.marks = back;
    for (size_t k = 0; k < perSheet && first + k < pages.size(); ++k) {
      // Blank pages an n-up side does not fill are not drawn.
      SheetSide& side = k < perSide ? out.front : out.back;
      // The first `perSide` pages go to the front and the rest to the back, which starts over at
      // the first cell.
      PageSlot slot{pages[first + k],
                    FitPage(cells[k % perSide], pageWidth, pageHeight, finishing.imagePlace)};
      side.pages.push_back(slot);
    }
    layout.sheets.push_back(std::move(out));
  }
  // Both kinds of offset are shown alike: the outline of the last sheet, shifted sideways on its
  // front. This has to follow the loop, which has made at least one sheet because `pages` is never
  // empty.
  for (const auto& [row, choice] : finishing.placed)
    if (row->effect == PreviewEffect::kOffsetAfterJob ||
        row->effect == PreviewEffect::kOffsetAfterSet)
      layout.sheets.back().front.marks.push_back(
          {MarkKind::kOffset, {kOffset, 0, sheet.width, sheet.height}, *choice});
  return layout;
}
