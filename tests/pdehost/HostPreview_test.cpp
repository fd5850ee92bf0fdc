// pdehost's preview: the geometry of every mark as JSON after the panels'
// choices, and the first sheet as a PNG file.
#include <gtest/gtest.h>

#include <fstream>

#include "common/TempDirectory.h"
#include "support/HostRun.h"

namespace {

using nlohmann::json;

json RunPreview(std::vector<std::string> args) {
  args.push_back("--preview-json");
  return RunHostJSON(args);
}

// Keeps the marks in the order of the preview, which the tests that index into the result rely on.
std::vector<json> MarksOf(const json& preview, const std::string& kind) {
  std::vector<json> marks;
  for (const json& mark : preview["marks"])
    if (mark["kind"] == kind) marks.push_back(mark);
  return marks;
}

TEST(HostPreview, StapledPunchedTwoSidedJobHasItsMarksOnEverySide) {
  // Three pages printed on both sides need two sheets, the second with an empty back. The marks
  // are still expected on all four sides.
  json preview =
      RunPreview({"--set", "ZRStapleLocation=TopRight", "--set", "ZRPunchSet=Top", "--set",
                  "ZRPunchHoles=3Holes", "--duplex", "long-edge", "--preview-pages", "3"});
  EXPECT_EQ(preview["sheets"], 2);
  EXPECT_EQ(preview["twoSided"], true);
  EXPECT_EQ(preview["sheetSize"], (json{{"width", 612.0}, {"height", 792.0}}));
  std::vector<json> staples = MarksOf(preview, "staple");
  ASSERT_EQ(staples.size(), 4u);  // two sheets, front and back
  for (const json& staple : staples) {
    EXPECT_EQ(staple["text"], "Staple: Top Right");
    double x = staple["rect"]["x"];
    // Top right on the front; the back, turned over the left edge, has it top left.
    if (staple["side"] == "front")
      EXPECT_GT(x, 550);
    else
      EXPECT_LT(x, 60);
    // y is counted from the top of the sheet, so a mark at the top edge has a small value.
    EXPECT_LT(staple["rect"]["y"].get<double>(), 60);
  }
  std::vector<json> holes = MarksOf(preview, "punch");
  // Three holes on each of the four sides: 3 x 2 sheets x 2 sides = 12.
  ASSERT_EQ(holes.size(), 12u);
  for (const json& hole : holes) {
    EXPECT_EQ(hole["option"], "ZRPunchSet");
    EXPECT_EQ(hole["choice"], "Top");
    EXPECT_LT(hole["rect"]["y"].get<double>(), 60);
  }
  std::vector<json> binding = MarksOf(preview, "binding");
  ASSERT_EQ(binding.size(), 4u);
  EXPECT_EQ(binding[0]["text"], "Two-Sided Printing: Long-Edge Binding");
  // The third page alone on the second sheet's front.
  ASSERT_EQ(preview["pages"].size(), 3u);
  // Sheets are numbered from 1, while the array index starts at 0: index 2 is page 3.
  EXPECT_EQ(preview["pages"][2]["sheet"], 2);
  EXPECT_EQ(preview["pages"][2]["side"], "front");
  EXPECT_TRUE(preview["positionNotKnown"].empty());
}

TEST(HostPreview, GeneralsOrientationAndPagesPerSheetReachThePreview) {
  // No --duplex here, so three pages at two per sheet fill one side of two sheets.
  json preview =
      RunPreview({"--orientation", "landscape", "--number-up", "2", "--set", "ZRPunchSet=Top",
                  "--set", "ZRPunchHoles=3Holes", "--preview-pages", "3"});
  EXPECT_EQ(preview["sheetSize"], (json{{"width", 792.0}, {"height", 612.0}}));
  EXPECT_EQ(preview["sheets"], 2);
  // Two landscape pages side by side, and the holes along the long top edge.
  ASSERT_EQ(preview["pages"].size(), 3u);
  EXPECT_LT(preview["pages"][0]["rect"]["x"].get<double>(),
            preview["pages"][1]["rect"]["x"].get<double>());
  std::vector<json> holes = MarksOf(preview, "punch");
  // Three holes on the single printed side of each of two sheets: 3 x 2 = 6.
  ASSERT_EQ(holes.size(), 6u);
  // The difference is signed, so this also needs the first three holes to be listed from left to
  // right.
  EXPECT_GT(holes[2]["rect"]["x"].get<double>() - holes[0]["rect"]["x"].get<double>(), 500);
  EXPECT_LT(holes[0]["rect"]["y"].get<double>(), 60);
}

TEST(HostPreview, BookletImposesThePagesInBookletOrderAndFoldsThem) {
  json preview =
      RunPreview({"--duplex", "long-edge", "--set", "ZRBooklet=True", "--preview-pages", "6"});
  std::vector<json> pages;
  for (const json& slot : preview["pages"]) pages.push_back(slot["page"]);
  // A booklet puts four pages on a sheet, so six pages take two sheets with eight slots, and pages
  // 7 and 8 are blank. The slots run front then back, left then right: 8|1, 2|7, then 6|3, 4|5,
  // with null for 7 and 8.
  EXPECT_EQ(json(pages), json::parse("[null, 1, 2, null, 6, 3, 4, 5]"));
  EXPECT_EQ(preview["sheetSize"]["width"], 792.0);
  // One fold on each side of the two sheets.
  EXPECT_EQ(MarksOf(preview, "fold").size(), 4u);
}

TEST(HostPreview, ImageShiftHasNoKnownPosition) {
  json preview = RunPreview({"--set", "ZRImageShift=True"});
  ASSERT_EQ(preview["positionNotKnown"].size(), 1u);
  EXPECT_EQ(preview["positionNotKnown"][0]["text"], "Image Shift: On");
  EXPECT_EQ(preview["positionNotKnown"][0]["reason"], "position not known");
}

// The width and height in a PNG file's header; 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PNGSize(const std::string& path) {
  // The first 24 bytes are enough: the 8-byte signature, the length and type of the IHDR chunk at
  // 8 and 12, then the width at 16 and the height at 20.
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A file that cannot be opened or is shorter than 24 bytes leaves the stream failed, so it too
  // gives {0, 0}.
  if (!in || !std::equal(kSignature, kSignature + 8, header)) return {0, 0};
  // PNG stores numbers with the high byte first: the bytes 0, 0, 2, 100 give 2 x 256 + 100 = 612.
  // The casts come before the shifts so that a high byte of 128 or more is not shifted into the
  // sign bit of an int.
  auto word = [&](int at) {
    return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 |
           uint32_t(header[at + 2]) << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST(HostPreview, WritesTheFirstSheetAsPNGFrontAndBackSideBySide) {
  TempDirectory dir;
  std::string one = dir.path() + "/one.png", two = dir.path() + "/two.png";
  HostRun run = RunHost({"--set", "ZRStapleLocation=TopLeft", "--preview", one});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  run = RunHost({"--duplex", "long-edge", "--preview", two});
  EXPECT_EQ(run.status, 0) << run.err;
  auto [oneWidth, oneHeight] = PNGSize(one);
  auto [twoWidth, twoHeight] = PNGSize(two);
  // Stops the test when the first file is missing or no PNG, since the comparisons below would say
  // nothing useful about a width of 0.
  ASSERT_GT(oneWidth, 0u);
  EXPECT_GT(oneHeight, oneWidth);  // a portrait sheet
  EXPECT_EQ(twoHeight, oneHeight);
  // The quarter of a width is slack for margins that the two sheets need not repeat: if one sheet
  // gives 400 pixels, the pair must be wider than 700.
  EXPECT_GT(twoWidth, 2 * oneWidth - oneWidth / 4);  // the back beside the front
}

TEST(HostPreview, RefusesJSONTwiceAndFailsOnAnImageItCannotWrite) {
  // Both options ask for JSON on the same output, so the combination is refused with status 2,
  // unlike the failed write below, which is status 1.
  HostRun run = RunHost({"--preview-json", "--json"});
  EXPECT_EQ(run.status, 2);
  TempDirectory dir;
  // The folder is never created, so the image cannot be written there.
  std::string missing = dir.path() + "/no-such-folder/preview.png";
  run = RunHost({"--preview", missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot write the preview image " + missing), std::string::npos)
      << run.err;
}

}  // namespace
