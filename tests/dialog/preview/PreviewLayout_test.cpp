// Where the preview puts pages and finishing marks, from job options on the
// sample PPD: every finishing choice in portrait and landscape, one- and
// two-sided, booklet order, n-up order and page ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "dialog/opening/DialogPPD.h"
#include "dialog/opening/PrintDialog.h"
#include "dialog/preview/FinishingPositions.h"
#include "dialog/preview/PreviewLayout.h"
#include "dialog/preview/PreviewSettings.h"

namespace {

// A failed open is reported with EXPECT instead of ASSERT, since an ASSERT returns without a value
// and this function has to return a handle. PreparePPDForDialog is then skipped and the handle
// comes back null.
PPDHandle OpenPPD(const std::string& path) {
  PPDHandle ppd;
  EXPECT_TRUE(OpenPPDFile(path, &ppd).ok()) << path;
  if (ppd) PreparePPDForDialog(ppd.get());
  return ppd;
}

PPDHandle SamplePPD() {
  return OpenPPD(std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd");
}

// The edges of the side a mark's centre lies near (within 50 points), as
// words in the order top, bottom, left, right: "top left", "left", "" for
// none.
std::string NearEdges(const PreviewRect& r, const PreviewLayout& layout) {
  constexpr double kNear = 50;
  // The centre is tested and not the corner, so a mark's own size does not shift the result. With
  // y growing downwards, a mark centred at (20, 400) on a 612 by 792 sheet gives "left", and one
  // at (20, 20) gives "top left".
  double x = r.x + r.width / 2, y = r.y + r.height / 2;
  std::string edges;
  // The space goes only between words. The result must equal the strings in kFinishing exactly,
  // and Turned splits on single spaces.
  auto add = [&edges](bool near, const char* edge) {
    if (near) edges += (edges.empty() ? "" : " ") + std::string(edge);
  };
  add(y < kNear, "top");
  add(y > layout.sheetHeight - kNear, "bottom");
  add(x < kNear, "left");
  add(x > layout.sheetWidth - kNear, "right");
  return edges;
}

// The pointers lead into side.marks, so they hold only as long as the layout they came from is
// neither destroyed nor assigned anew. The marks keep the order they have on the side, which the
// check of neighbouring holes relies on.
std::vector<const PreviewMark*> MarksOf(const SheetSide& side, MarkKind kind) {
  std::vector<const PreviewMark*> marks;
  for (const PreviewMark& mark : side.marks)
    if (mark.kind == kind) marks.push_back(&mark);
  return marks;
}

// A multiset leaves the order of the marks open but still counts them: two staples on the left
// give {"left", "left"}, which a single staple does not match.
std::multiset<std::string> EdgesOf(const std::vector<const PreviewMark*>& marks,
                                   const PreviewLayout& layout) {
  std::multiset<std::string> edges;
  for (const PreviewMark* mark : marks) edges.insert(NearEdges(mark->rect, layout));
  return edges;
}

bool Inside(const PreviewRect& r, const PreviewLayout& layout) {
  // The far edges get a tiny allowance because x + width and y + height may be off by a rounding
  // error for a mark that ends exactly at the edge.
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= layout.sheetWidth + 1e-9 &&
         r.y + r.height <= layout.sheetHeight + 1e-9;
}

// The edges as seen from the back: the sheet turns over about the binding
// edge. Portrait long-edge and landscape short-edge turn about a vertical
// edge (left and right swap), the other two about a horizontal one.
std::string Turned(const std::string& edges, bool swapLeftRight) {
  // Each swap stays within its own pair of words, so the order top, bottom, left, right survives
  // and the result can be compared with what NearEdges builds: "top left" becomes "top right" or
  // "bottom left". An empty string stays empty.
  std::string out;
  size_t start = 0;
  while (start < edges.size()) {
    size_t end = edges.find(' ', start);
    // At the last word end is npos, and end - start is still more than what is left, so substr
    // takes the rest of the string.
    std::string word = edges.substr(start, end - start);
    if (swapLeftRight && (word == "left" || word == "right"))
      word = word == "left" ? "right" : "left";
    if (!swapLeftRight && (word == "top" || word == "bottom"))
      word = word == "top" ? "bottom" : "top";
    out += (out.empty() ? "" : " ") + word;
    // Without this break, npos + 1 would wrap round to 0 and the loop would start over at the
    // first word.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::multiset<std::string> TurnedAll(const std::multiset<std::string>& edges, bool swapLeftRight) {
  std::multiset<std::string> out;
  for (const std::string& edge : edges) out.insert(Turned(edge, swapLeftRight));
  return out;
}

// One combination of orientation and sides. The swapOnBack value matters for two-sided jobs alone;
// the one-sided entries leave it false and their backs are expected to hold no marks.
struct Job {
  // 3 is portrait and 4 is landscape, as in IPP.
  int orientation;  // orientation-requested
  const char* sides;
  bool swapOnBack;  // left and right swap on the back
};

// Other tests pick entries by index: kJobs[0] is the plain portrait one-sided job, and the table
// of binding edges pairs all six with an edge. Changing the order here changes what those tests
// expect.
const Job kJobs[] = {
    {3, "one-sided", false}, {3, "two-sided-long-edge", true},  {3, "two-sided-short-edge", false},
    {4, "one-sided", false}, {4, "two-sided-long-edge", false}, {4, "two-sided-short-edge", true},
};

std::string JobName(const Job& job) {
  return std::string(job.orientation == 4 ? "landscape " : "portrait ") + job.sides;
}

// The choices are taken by value, so adding to them leaves the shared test tables as they are.
// Fixing the paper to Letter is what makes the numbers 612 and 792, and their halves 306 and 396,
// hold in the tests that use this.
PreviewLayout LayOut(ppd_file_t* ppd, const Job& job, JobOptions choices, int pages = 1) {
  choices.emplace_back("PageSize", "Letter");
  choices.emplace_back("orientation-requested", std::to_string(job.orientation));
  choices.emplace_back("sides", job.sides);
  return LayOutPreview(ReadPreviewSettings(ppd, choices), pages);
}

// One finishing choice and what it puts on the front: marks of one kind
// near these edges.
struct FinishingCase {
  // The first entry must be the choice that the marks name as their source, since the test
  // compares mark->choice with choices[0]. That is why ZRPunchSet stands before ZRPunchHoles.
  JobOptions choices;
  MarkKind kind;
  // One entry for each expected mark, so the number of entries is also the number of staples or
  // holes.
  std::multiset<std::string> frontEdges;
};

// The edges are those of the sheet as it is viewed, so the same entry holds for portrait and
// landscape alike. Only the back depends on the job.
const FinishingCase kFinishing[] = {
    {{{"ZRStapleLocation", "TopLeft"}}, MarkKind::kStaple, {"top left"}},
    {{{"ZRStapleLocation", "TopRight"}}, MarkKind::kStaple, {"top right"}},
    {{{"ZRStapleLocation", "BottomLeft"}}, MarkKind::kStaple, {"bottom left"}},
    {{{"ZRStapleLocation", "DualLeft"}}, MarkKind::kStaple, {"left", "left"}},
    {{{"ZRStapleLocation", "DualTop"}}, MarkKind::kStaple, {"top", "top"}},
    {{{"ZRPunchSet", "Left"}, {"ZRPunchHoles", "2Holes"}}, MarkKind::kPunchHole, {"left", "left"}},
    {{{"ZRPunchSet", "Right"}, {"ZRPunchHoles", "3Holes"}},
     MarkKind::kPunchHole,
     {"right", "right", "right"}},
    {{{"ZRPunchSet", "Top"}, {"ZRPunchHoles", "4Holes"}},
     MarkKind::kPunchHole,
     {"top", "top", "top", "top"}},
    {{{"ZRPunchSet", "Top"}, {"ZRPunchHoles", "3Holes"}},
     MarkKind::kPunchHole,
     {"top", "top", "top"}},
};

// Runs each finishing case under each job. The front must match the table as it stands, and the
// back of a two-sided job must match the table passed through TurnedAll.
TEST(PreviewLayout, EveryStapleAndPunchChoiceLandsAtItsEdgesOnTheFrontAndMirroredOnTheBack) {
  PPDHandle ppd = SamplePPD();
  for (const Job& job : kJobs) {
    for (const FinishingCase& c : kFinishing) {
      SCOPED_TRACE(JobName(job) + " " + c.choices[0].second);
      PreviewLayout layout = LayOut(ppd.get(), job, c.choices);
      // An ASSERT, because sheets[0] is read just below and must exist.
      ASSERT_EQ(layout.sheets.size(), 1u);
      EXPECT_EQ(layout.sheetWidth, job.orientation == 4 ? 792 : 612);
      const PreviewSheet& sheet = layout.sheets[0];
      auto front = MarksOf(sheet.front, c.kind);
      EXPECT_EQ(EdgesOf(front, layout), c.frontEdges);
      for (const PreviewMark* mark : front) {
        EXPECT_TRUE(Inside(mark->rect, layout));
        EXPECT_EQ(mark->choice.option, c.choices[0].first);
        EXPECT_EQ(mark->choice.choice, c.choices[0].second);
      }
      // Holes do not run into each other.
      for (size_t k = 1; c.kind == MarkKind::kPunchHole && k < front.size(); ++k) {
        // The holes of a set lie in a row along one edge, so one of the two differences is zero
        // and the sum is the distance between neighbours, whether the row runs down the side or
        // across the top.
        double apart = std::abs(front[k]->rect.x - front[k - 1]->rect.x) +
                       std::abs(front[k]->rect.y - front[k - 1]->rect.y);
        // Neighbours further apart than one hole's width cannot overlap.
        EXPECT_GT(apart, front[k]->rect.width);
      }
      bool twoSided = std::string(job.sides) != "one-sided";
      EXPECT_EQ(layout.twoSided, twoSided);
      // For a staple at "top left", a portrait long-edge job expects "top right" on the back, and
      // a landscape long-edge job expects "bottom left".
      if (twoSided)
        EXPECT_EQ(EdgesOf(MarksOf(sheet.back, c.kind), layout),
                  TurnedAll(c.frontEdges, job.swapOnBack));
      else
        EXPECT_TRUE(sheet.back.marks.empty());
    }
  }
}

TEST(PreviewLayout, FoldsCrossTheLongEdgeAtHalfOrThirds) {
  PPDHandle ppd = SamplePPD();
  // Fold positions as fractions of the 792-point edge: a half lies at 396, thirds at 264 and 528.
  // TriFold and ZFold share their positions and differ by name alone.
  const std::pair<const char*, std::vector<double>> kFolds[] = {
      {"HalfFold", {0.5}}, {"TriFold", {1.0 / 3, 2.0 / 3}}, {"ZFold", {1.0 / 3, 2.0 / 3}}};
  for (const Job& job : kJobs) {
    for (const auto& [fold, fractions] : kFolds) {
      SCOPED_TRACE(JobName(job) + " " + fold);
      PreviewLayout layout = LayOut(ppd.get(), job, {{"ZRFoldType", fold}});
      for (bool back : {false, true}) {
        // A one-sided layout has no back to compare, so that pass is left out.
        if (back && !layout.twoSided) continue;
        auto lines =
            MarksOf(back ? layout.sheets[0].back : layout.sheets[0].front, MarkKind::kFold);
        ASSERT_EQ(lines.size(), fractions.size());
        for (size_t k = 0; k < lines.size(); ++k) {
          const PreviewRect& r = lines[k]->rect;
          // Portrait: a line across the sheet; landscape: one from top to bottom.
          double across = job.orientation == 4 ? r.height : r.width;
          // The middle of the line's thickness is compared, so the drawn width of the fold line
          // does not matter.
          double at = job.orientation == 4 ? r.x + r.width / 2 : r.y + r.height / 2;
          // The line spans the short edge, which is the sheet's width in portrait and its height
          // in landscape, so the length is 612 in both.
          EXPECT_EQ(across, 612);
          std::set<double> expected;
          // Both sides are rounded to whole points, because a third of 792 computed in floating
          // point need not come out as exactly 264.
          for (double f : fractions) expected.insert(std::round(792 * f));
          EXPECT_TRUE(expected.count(std::round(at))) << at;
        }
      }
    }
  }
}

TEST(PreviewLayout, TwoSidedJobsMarkTheBindingEdgeAndOneSidedJobsDoNot) {
  PPDHandle ppd = SamplePPD();
  // Null stands for a job that must show no binding strip. Landscape reverses the pairing: its
  // long edge is at the top and its short edge at the left.
  const std::pair<Job, const char*> kBinding[] = {
      {kJobs[0], nullptr}, {kJobs[1], "left"}, {kJobs[2], "top"},
      {kJobs[3], nullptr}, {kJobs[4], "top"},  {kJobs[5], "left"},
  };
  for (const auto& [job, edge] : kBinding) {
    SCOPED_TRACE(JobName(job));
    PreviewLayout layout = LayOut(ppd.get(), job, {});
    auto binding = MarksOf(layout.sheets[0].front, MarkKind::kBinding);
    if (!edge) {
      EXPECT_TRUE(binding.empty());
      // There is no strip to look at here, and binding[0] below would read past the end of an
      // empty vector.
      continue;
    }
    ASSERT_EQ(binding.size(), 1u);
    std::string edges = NearEdges(binding[0]->rect, layout);
    // It is enough that the expected edge is among the words NearEdges gives.
    EXPECT_NE(edges.find(edge), std::string::npos) << edges;
    // The strip runs along the whole edge.
    EXPECT_EQ(std::string(edge) == "left" ? binding[0]->rect.height : binding[0]->rect.width,
              std::string(edge) == "left" ? layout.sheetHeight : layout.sheetWidth);
    // The job asks through the keyword "sides", yet the mark carries the readable option text.
    EXPECT_EQ(binding[0]->choice.optionText, "Two-Sided Printing");
  }
}

TEST(PreviewLayout, OutputSideOnEverySheetAndTheOffsetOnlyOnTheLastOfTheSet) {
  PPDHandle ppd = SamplePPD();
  for (const Job& job : kJobs) {
    SCOPED_TRACE(JobName(job));
    PreviewLayout layout =
        LayOut(ppd.get(), job, {{"OutputFaceup", "True"}, {"Jog", "EndOfSet"}}, 5);
    // Five pages need five sheets one-sided, and three two-sided, the last with one page on its
    // front.
    ASSERT_EQ(layout.sheets.size(), layout.twoSided ? 3u : 5u);
    for (size_t s = 0; s < layout.sheets.size(); ++s) {
      const SheetSide& front = layout.sheets[s].front;
      EXPECT_EQ(MarksOf(front, MarkKind::kFaceUp).size(), 1u);
      EXPECT_TRUE(MarksOf(front, MarkKind::kFaceDown).empty());
      // The offset belongs to the end of the set, so it is expected where s + 1 equals the number
      // of sheets and nowhere before.
      EXPECT_EQ(MarksOf(front, MarkKind::kOffset).size(), s + 1 == layout.sheets.size() ? 1u : 0u);
      EXPECT_TRUE(MarksOf(layout.sheets[s].back, MarkKind::kOffset).empty());
    }
    // Two pages make one sheet or two, depending on the sides. The offset is looked for on the
    // last sheet, where it would be if Jog were on.
    layout = LayOut(ppd.get(), job, {{"OutputFaceup", "False"}, {"Jog", "None"}}, 2);
    EXPECT_EQ(MarksOf(layout.sheets[0].front, MarkKind::kFaceDown).size(), 1u);
    EXPECT_TRUE(MarksOf(layout.sheets.back().front, MarkKind::kOffset).empty());
  }
}

TEST(PreviewLayout, OffChoicesDrawNothing) {
  PPDHandle ppd = SamplePPD();
  // The one-sided job is chosen on purpose for the check below: a two-sided one would add a
  // binding strip, and the list of marks would not be empty. The hole count is set while the punch
  // is off, so a count by itself must draw nothing.
  PreviewLayout layout = LayOut(ppd.get(), kJobs[0],
                                {{"ZRStapleLocation", "None"},
                                 {"ZRPunchSet", "None"},
                                 {"ZRPunchHoles", "3Holes"},
                                 {"ZRFoldType", "None"},
                                 {"Jog", "None"},
                                 {"ZRBooklet", "False"},
                                 {"ZRImageShift", "False"}});
  EXPECT_TRUE(layout.sheets[0].front.marks.empty());
  // A choice that is off is also not reported as one whose position is unknown.
  EXPECT_TRUE(layout.positionNotKnown.empty());
}

TEST(PreviewLayout, BookletOrderFillsWholeSheetsWithBlankPages) {
  // Sheet by sheet: front left, front right, back left, back right; 0 blank.
  const std::vector<int> kOrders[] = {
      {0, 1, 0, 0},
      {0, 1, 2, 0},
      {0, 1, 2, 3},
      {4, 1, 2, 3},
      {0, 1, 2, 0, 0, 3, 4, 5},
      {0, 1, 2, 0, 6, 3, 4, 5},
      {0, 1, 2, 7, 6, 3, 4, 5},
      {8, 1, 2, 7, 6, 3, 4, 5},
      {0, 1, 2, 0, 0, 3, 4, 9, 8, 5, 6, 7},
  };
  PPDHandle ppd = SamplePPD();
  // The page count is rounded up to a multiple of four and the pages are paired from the outside
  // in, so two neighbours add up to that number plus one. Nine pages give 12 places: 12 and 1, 2
  // and 11, 10 and 3, 4 and 9, 8 and 5, 6 and 7, where 10, 11 and 12 do not exist and become 0.
  for (int pages = 1; pages <= 9; ++pages) {
    SCOPED_TRACE(std::to_string(pages) + " pages");
    const std::vector<int>& expected = kOrders[pages - 1];
    EXPECT_EQ(BookletOrder(pages), expected);

    PreviewLayout layout = LayOut(ppd.get(), kJobs[0], {{"ZRBooklet", "True"}}, pages);
    ASSERT_EQ(layout.sheets.size(), expected.size() / 4);
    // A booklet of portrait pages: the sheet lies wide, two pages side by side.
    EXPECT_EQ(layout.sheetWidth, 792);
    // The job itself says one-sided; the booklet overrides that.
    EXPECT_TRUE(layout.twoSided);
    for (size_t s = 0; s < layout.sheets.size(); ++s) {
      const PreviewSheet& sheet = layout.sheets[s];
      ASSERT_EQ(sheet.front.pages.size(), 2u);
      ASSERT_EQ(sheet.back.pages.size(), 2u);
      std::vector<int> got = {sheet.front.pages[0].page, sheet.front.pages[1].page,
                              sheet.back.pages[0].page, sheet.back.pages[1].page};
      // Sheet s owns the four entries from 4 * s on. For s = 1 these are entries 4 to 7.
      EXPECT_EQ(got, std::vector<int>(expected.begin() + 4 * s, expected.begin() + 4 * s + 4));
      // Ties the order of the slots to their place: the first slot is the left one, as kOrders
      // assumes.
      EXPECT_LT(sheet.front.pages[0].rect.x, sheet.front.pages[1].rect.x);
      // Folded in the middle, on both sides.
      for (const SheetSide* side : {&sheet.front, &sheet.back}) {
        auto fold = MarksOf(*side, MarkKind::kFold);
        ASSERT_EQ(fold.size(), 1u);
        // Half of the 792-point width.
        EXPECT_EQ(fold[0]->rect.x + fold[0]->rect.width / 2, 396);
        // The fold comes from the booklet choice, so the mark names ZRBooklet and not ZRFoldType.
        EXPECT_EQ(fold[0]->choice.option, "ZRBooklet");
      }
    }
  }
}

TEST(PreviewLayout, NumberUpFillsTheSideInLayoutOrderAndPageRangesPickThePages) {
  PPDHandle ppd = SamplePPD();
  // Gives the cell of each page in turn for a layout name, four pages to a portrait Letter side.
  auto order = [&](const char* layoutName) {
    PreviewLayout layout =
        LayOut(ppd.get(), kJobs[0], {{"number-up", "4"}, {"number-up-layout", layoutName}}, 4);
    std::vector<std::pair<int, int>> cells;  // (column, row) of pages 1 to 4
    for (const PageSlot& slot : layout.sheets[0].front.pages)
      cells.emplace_back(slot.rect.x < 306 ? 0 : 1, slot.rect.y < 396 ? 0 : 1);
    return cells;
  };
  using Cells = std::vector<std::pair<int, int>>;
  // The first two letters give the direction in which pages follow each other, the last two the
  // direction in which the lines of pages do. With "rlbt" page 1 is at the bottom right, 2 to its
  // left, and 3 above page 1.
  EXPECT_EQ(order("lrtb"), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(order("tblr"), (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(order("rlbt"), (Cells{{1, 1}, {0, 1}, {1, 0}, {0, 0}}));

  // An open range such as "9-" runs to the last page, here 10. The five chosen pages fill three
  // sheets two-sided, and the unused last back adds no slot, or a 0 would show up in the list.
  PreviewLayout layout = LayOut(ppd.get(), kJobs[1], {{"page-ranges", "2-3,5,9-"}}, 10);
  std::vector<int> pages;
  for (const PreviewSheet& sheet : layout.sheets)
    for (const SheetSide* side : {&sheet.front, &sheet.back})
      for (const PageSlot& slot : side->pages) pages.push_back(slot.page);
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 5, 9, 10}));
  EXPECT_EQ(layout.sheets.size(), 3u);

  // A range past the document leaves one blank sheet; nonsense keeps every page.
  EXPECT_EQ(
      LayOut(ppd.get(), kJobs[0], {{"page-ranges", "20-30"}}, 3).sheets[0].front.pages[0].page, 0);
  EXPECT_EQ(LayOut(ppd.get(), kJobs[0], {{"page-ranges", "3-1"}}, 3).sheets.size(), 3u);
  // One empty part makes the whole list invalid, and an empty result is what keeps all the pages.
  EXPECT_TRUE(ParsePageRanges("1,,2").empty());
  // A range without a start is allowed. at() throws if nothing was parsed, where [] would read
  // past the end.
  EXPECT_EQ(ParsePageRanges("-2").at(0).last, 2);
}

TEST(PreviewLayout, PrintPositionPlacesThePageImageInItsCell) {
  PPDHandle ppd = SamplePPD();
  // Two portrait pages up on a portrait sheet: each page is narrower than its cell.
  auto slot = [&](const char* position) {
    // The lambda returns the rectangle by value, so it outlives the temporary layout it is taken
    // from.
    return LayOut(ppd.get(), kJobs[0], {{"number-up", "2"}, {"ZRPrintPosition", position}}, 2)
        .sheets[0]
        .front.pages[0]
        .rect;
  };
  // TopLeft puts the page flush with the cell's left edge. A centred page has room on both sides,
  // so its x is above 0, and the vertical half of the name does not affect x.
  EXPECT_EQ(slot("TopLeft").x, 0);
  EXPECT_GT(slot("Center").x, 0);
  EXPECT_EQ(slot("Center").x, slot("TopCenter").x);
}

TEST(PreviewLayout, VendorChoicesArePositionNotKnownInsteadOfGuessed) {
  PPDHandle ppd = OpenPPD(std::string(PDE_FIXTURE_DIR) + "/ppd/preview-vendor-choices.ppd");
  PreviewLayout layout =
      LayOutPreview(ReadPreviewSettings(ppd.get(), {{"ZRStapleLocation", "QuillonStitch"},
                                                    {"ZRPunchSet", "Left"},
                                                    {"ZRPunchHoles", "Multi"},
                                                    {"ZRFoldType", "GateFold"}}),
                    1);
  // No PageSize is passed here, unlike in LayOut, so the paper comes from the PPD.
  EXPECT_EQ(layout.sheetWidth, 595);  // the PPD's default paper, A4
  std::vector<std::string> notKnown;
  for (const ChosenOption& choice : layout.positionNotKnown)
    notKnown.push_back(choice.optionText + ": " + choice.choiceText);
  // ZRPunchSet "Left" is a known choice and is not listed, but with an unknown number of holes no
  // hole can be placed, so the side stays empty. The comparison also fixes the order: staple,
  // holes, fold.
  EXPECT_EQ(notKnown, (std::vector<std::string>{"Staple: Quillon Stitch",
                                                "Number of Holes: Multi-Hole", "Fold: Gate Fold"}));
  EXPECT_TRUE(layout.sheets[0].front.marks.empty());

  // Without a punch the hole count does not matter; a known staple is drawn.
  layout = LayOutPreview(
      ReadPreviewSettings(ppd.get(), {{"ZRStapleLocation", "TopLeft"}, {"ZRPunchHoles", "Multi"}}),
      1);
  EXPECT_TRUE(layout.positionNotKnown.empty());
  EXPECT_EQ(MarksOf(layout.sheets[0].front, MarkKind::kStaple).size(), 1u);
}

// Guards the table against the sample PPD: a choice added there for one of these options fails
// here until the table has a placement for it.
TEST(PreviewLayout, EverySampleChoiceOfAPlacedOptionIsInTheTable) {
  PPDHandle ppd = SamplePPD();
  for (const char* key : {"ZRStapleLocation", "ZRPunchSet", "ZRPunchHoles", "ZRFoldType",
                          "OutputFaceup", "Jog", "ZRBooklet", "ZRPrintPosition"}) {
    ppd_option_t* option = ppdFindOption(ppd.get(), key);
    // The option is dereferenced in the loop below, so a missing one has to end the test.
    ASSERT_NE(option, nullptr) << key;
    for (int c = 0; c < option->num_choices; ++c)
      EXPECT_NE(FindChoicePlacement(key, option->choices[c].choice), nullptr)
          << key << " " << option->choices[c].choice;
  }
  // Image Shift says nothing of which way it moves the image.
  EXPECT_EQ(FindChoicePlacement("ZRImageShift", "True"), nullptr);
  // The option counts as placed although its choice "True" has no placement, so the two lookups
  // answer different questions.
  EXPECT_TRUE(IsPlacedOption("zrimageshift"));
}

// The table compares keywords as CUPS does, regardless of case, and only
// whole names: a name that starts or is started by a known one is another.
TEST(PreviewLayout, TableNamesMatchRegardlessOfCaseButOnlyWhole) {
  struct Case {
    const char* option;
    const char* choice;
    bool found;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"ZRStapleLocation", "TopLeft", true},
           {"zrstaplelocation", "TOPLEFT", true},
           {"ZRStaple", "TopLeft", false},
           {"ZRStapleLocationX", "TopLeft", false},
           {"ZRStapleLocation", "Top", false},
           {"ZRPunchSet", "TopLeft", false},
           {"JOG", "endofjob", true},
           {"", "", false},
       }) {
    EXPECT_EQ(FindChoicePlacement(c.option, c.choice) != nullptr, c.found)
        << c.option << " " << c.choice;
  }
  EXPECT_TRUE(IsPlacedOption("jog"));
  EXPECT_FALSE(IsPlacedOption("Jo"));
  EXPECT_FALSE(IsPlacedOption("Jogs"));
  // With an effect given, the option must have that effect as well as the name.
  EXPECT_TRUE(IsPlacedOption("zrpunchholes", PreviewEffect::kHoleCount));
  EXPECT_FALSE(IsPlacedOption("ZRPunchHole", PreviewEffect::kHoleCount));
}

// The preview is handed only the options it reads: the rest of a job, in
// any spelling and order, must not change a sheet.
TEST(PreviewLayout, OptionsThePreviewDoesNotReadChangeNothing) {
  PPDHandle ppd = SamplePPD();
  // Keywords in mixed case stand next to options the preview ignores, such as copies and media.
  // The loop below then adds each PPD option again, so some names occur twice.
  JobOptions job = {{"ORIENTATION-REQUESTED", "4"},
                    {"copies", "3"},
                    {"Number-Up", "2"},
                    {"page-ranges", "2-7"},
                    {"sides", "two-sided-long-edge"},
                    {"media", "A4"},
                    {"ZRSmoothing", "On"},
                    {"jog", "EndOfSet"}};
  // Every PPD option at its last choice, placed or not.
  for (ppd_option_t* option = ppdFirstOption(ppd.get()); option; option = ppdNextOption(ppd.get()))
    job.emplace_back(option->keyword, option->choices[option->num_choices - 1].choice);
  JobOptions read = job;
  std::erase_if(read, [](const auto& entry) { return !PreviewReads(entry.first); });
  // If the filter removed nothing, the comparison below would compare a job with itself and prove
  // nothing.
  ASSERT_LT(read.size(), job.size());
  const PreviewLayout whole = LayOutPreview(ReadPreviewSettings(ppd.get(), job), 9);
  EXPECT_EQ(LayOutPreview(ReadPreviewSettings(ppd.get(), read), 9), whole);
  // Shows that the job does change the layout, so that the equality above is not merely that of
  // two default layouts.
  EXPECT_NE(LayOutPreview(ReadPreviewSettings(ppd.get(), {}), 9), whole);

  for (const char* name : {"PageSize", "pagesize", "orientation-requested", "number-up",
                           "number-up-layout", "page-ranges", "SIDES", "Jog", "zrfoldtype"})
    EXPECT_TRUE(PreviewReads(name)) << name;
  // The refused names include "Duplex" and "media", which concern sides and paper but are not read
  // under those names, and near misses such as "sides-" and "Jo".
  for (const char* name : {"copies", "media", "Duplex", "ZRSmoothing", "sides-", "", "Jo"})
    EXPECT_FALSE(PreviewReads(name)) << name;
}

// The dialog finds the PPD's options for the preview once a name; its
// reading must be the PPD's, names in any case and unknown ones included.
TEST(PreviewLayout, TheDialogReadsAsThePPDDoes) {
  PrintDialog dialog(SamplePPD(), PMHostCreatePrintSettings(), std::nullopt);
  // Both ways of looking up must work on the dialog's own PPD, because the options are compared as
  // pointers into it.
  ppd_file_t* ppd = dialog.ppd();
  // "Jog" and "NoSuchOption" come twice, so a repeated lookup must give the same answer as the
  // first, for a name that was found and for one that was not.
  for (const char* name : {"Jog", "jog", "ZRSTAPLELOCATION", "Duplex", "NoSuchOption", "", "Jo",
                           "Jog", "NoSuchOption"})
    EXPECT_EQ(dialog.FindOption(name), ppdFindOption(ppd, name)) << name;

  // Mixes spellings, an option given through "sides", and a choice the PPD does not have, so that
  // the two readings are also compared where a lookup fails.
  const JobOptions job = {
      {"jog", "EndOfSet"},        {"ZRSTAPLELOCATION", "DualLeft"}, {"ZRPunchSet", "Left"},
      {"ZRPunchHoles", "3Holes"}, {"sides", "two-sided-long-edge"}, {"ZRFoldType", "NoSuchChoice"}};
  for (int reading = 0; reading < 2; ++reading) {  // with nothing found yet, then all found
    const PreviewSettings fromDialog = ReadPreviewSettings(dialog, job);
    const PreviewSettings fromPPD = ReadPreviewSettings(ppd, job);
    EXPECT_EQ(fromDialog.choices, fromPPD.choices);
    EXPECT_EQ(fromDialog.sidesChoice, fromPPD.sidesChoice);
    EXPECT_EQ(LayOutPreview(fromDialog, 4), LayOutPreview(fromPPD, 4));
  }
}

}  // namespace
