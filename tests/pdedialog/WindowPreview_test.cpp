// The preview pane beside the tabs: a PDF made here with QPdfWriter drawn on
// the sheets, the marks following every change in a panel or in General,
// their tool tips, page navigation, hiding, PostScript through Ghostscript,
// a blank page without a document, and Preview.png among the screenshots.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTest>

#include "support/WindowHarness.h"

namespace {

using WindowPreview = WindowTest;

// A Letter PDF of `pages` pages, each a black block across its middle.
std::string WritePDF(const TempDirectory& dir, int pages) {
  std::string path = dir.path() + "/document.pdf";
  QPdfWriter writer(QString::fromStdString(path));
  writer.setPageSize(QPageSize(QPageSize::Letter));
  // At 72 dots per inch one painter unit is one point, so the block is 412 by 300 points on a page
  // of 612 by 792.
  writer.setResolution(72);
  QPainter painter(&writer);
  for (int page = 1; page <= pages; ++page) {
    // The writer begins with a page already open. Three pages therefore take two newPage calls,
    // and a call for the first would leave a blank sheet in front.
    if (page > 1) writer.newPage();
    painter.fillRect(QRectF(100, 250, 412, 300), Qt::black);
  }
  // The painter is destroyed before the writer, as it was declared after it, and that ends the
  // document. The file is complete once the caller has the path.
  return path;
}

// The view is rendered afresh at each call, so a test sees the current state without waiting for a
// repaint. Rectangles from areaOf are used on this image as pixel coordinates.
QImage ViewImage(PreviewPane* pane) {
  return pane->sheetView()->grab().toImage();
}

// Whether anything but white is drawn inside the area.
bool DrawnIn(const QImage& image, const QRectF& area) {
  // The area grows outward to whole pixels and is then clipped, so no pixel outside the image is
  // read. An area wholly outside leaves nothing to scan and counts as not drawn. Very light greys,
  // of lightness 200 or more, count as white too.
  QRect pixels = area.toAlignedRect().intersected(image.rect());
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (QColor(image.pixel(x, y)).lightness() < 200) return true;
  return false;
}

// The result points into the side's own list, so it must be looked up again after any change that
// lays the sheets out anew. It is null when the side has no such mark.
const PreviewMark* FirstMark(const SheetSide& side, MarkKind kind) {
  for (const PreviewMark& mark : side.marks)
    if (mark.kind == kind) return &mark;
  return nullptr;
}

TEST_F(WindowPreview, DrawsThePDFsPagesAndWalksTheSheets) {
  std::string pdf = WritePDF(config_, 3);
  PrintWindow* window = Open({SamplePPD(), pdf});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  ASSERT_EQ(pane->layout().sheets.size(), 3u);
  EXPECT_EQ(pane->sheetLabel()->text(), "Sheet 1 of 3");
  EXPECT_FALSE(pane->previousButton()->isEnabled());
  EXPECT_TRUE(pane->noteLabel()->text().isEmpty()) << pane->noteLabel()->text().toStdString();

  // The page's black block lies in the middle of the sheet.
  const PageSlot& slot = pane->layout().sheets[0].front.pages.at(0);
  // areaOf turns a rectangle of the layout into view coordinates; its second argument is false for
  // a sheet's front and true for its back.
  QRectF page = pane->areaOf(slot.rect, false);
  QImage image = ViewImage(pane);
  EXPECT_TRUE(DrawnIn(image, QRectF(page.center(), QSizeF(2, 2))));
  // Just below the page's top edge the paper must still be white. Without this probe a view filled
  // entirely with black would pass.
  EXPECT_FALSE(DrawnIn(image, QRectF(page.topLeft() + QPointF(page.width() / 2, 8), QSizeF(2, 2))));

  QTest::mouseClick(pane->nextButton(), Qt::LeftButton);
  QTest::mouseClick(pane->nextButton(), Qt::LeftButton);
  EXPECT_EQ(pane->sheetLabel()->text(), "Sheet 3 of 3");
  EXPECT_FALSE(pane->nextButton()->isEnabled());
  // sheet() counts from 0 and the label from 1, so index 2 goes with "Sheet 3 of 3".
  EXPECT_EQ(pane->sheet(), 2);
}

TEST_F(WindowPreview, APanelChoiceAndTwoSidedInGeneralMoveTheMarksAtOnce) {
  PrintWindow* window = Open({SamplePPD(), WritePDF(config_, 4)});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  // No staple may be there beforehand, so the mark found below can only come from the choice.
  EXPECT_EQ(FirstMark(pane->layout().sheets[0].front, MarkKind::kStaple), nullptr);

  QComboBox* staple = ComboFor(finishing, "ZRStapleLocation");
  ClickComboRow(staple, RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  const PreviewMark* mark = FirstMark(pane->layout().sheets[0].front, MarkKind::kStaple);
  ASSERT_NE(mark, nullptr);
  // One area serves both checks: the mark must be painted where the tool tip answers for it.
  QRectF area = pane->areaOf(mark->rect, false);
  EXPECT_TRUE(DrawnIn(ViewImage(pane), area));
  EXPECT_EQ(pane->markTipAt(area.center().toPoint()), "Staple: Top Left");
  EXPECT_EQ(pane->markTipAt(QPoint(1, 1)), "");
  // The output side is a sign in the corner, not a tool tip all over the sheet.
  const PreviewRect& page = pane->layout().sheets[0].front.pages.at(0).rect;
  EXPECT_EQ(pane->markTipAt(pane->areaOf(page, false).center().toPoint()), "");

  ClickTab(window, window->generalTab());
  QComboBox* duplex = window->generalTab()->duplexBox();
  // The row is found by its data, so the test doesn't depend on the text shown to the user.
  ClickComboRow(duplex, duplex->findData("long-edge"));
  const PreviewLayout& layout = pane->layout();
  EXPECT_TRUE(layout.twoSided);
  // Four pages, two to a sheet, need two sheets where one-sided printing took four.
  EXPECT_EQ(layout.sheets.size(), 2u);
  // A staple goes through the paper, so the back of the same sheet must show it as well.
  const PreviewMark* back = FirstMark(layout.sheets[0].back, MarkKind::kStaple);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(DrawnIn(ViewImage(pane), pane->areaOf(back->rect, true)));
  EXPECT_EQ(pane->markTipAt(pane->areaOf(back->rect, true).center().toPoint()), "Staple: Top Left");
}

TEST_F(WindowPreview, GeneralsOrientationTurnsTheSheetAndItsMarks) {
  PrintWindow* window = Open({"--set", "ZRPunchSet=Top"});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  // Widths are in points: upright Letter is 612 wide, and turned to landscape it is 792.
  EXPECT_EQ(pane->layout().sheetWidth, 612);
  QComboBox* orientation = window->generalTab()->comboFor("orientation-requested");
  ASSERT_NE(orientation, nullptr);
  // The row stays -1 if no item reads "Landscape", and the assertion below then stops the test
  // before it clicks a row that does not exist.
  int landscape = -1;
  for (int row = 0; row < orientation->count(); ++row)
    if (orientation->itemText(row) == "Landscape") landscape = row;
  ASSERT_GE(landscape, 0);
  ClickComboRow(orientation, landscape);
  EXPECT_EQ(pane->layout().sheetWidth, 792);
  // The holes run along the long top edge of the landscape sheet.
  const PreviewMark* hole = FirstMark(pane->layout().sheets[0].front, MarkKind::kPunchHole);
  ASSERT_NE(hole, nullptr);
  EXPECT_LT(hole->rect.y, 60);
  EXPECT_TRUE(DrawnIn(ViewImage(pane), pane->areaOf(hole->rect, false)));
}

TEST_F(WindowPreview, WithoutADocumentABlankPageOfTheChosenPaper) {
  PrintWindow* window = Open({"--set", "ZRImageShift=True"});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  ASSERT_EQ(pane->layout().sheets.size(), 1u);
  // Page number 0 stands for the blank page; pages of a document count from 1.
  EXPECT_EQ(pane->layout().sheets[0].front.pages.at(0).page, 0);
  EXPECT_EQ(pane->layout().sheetWidth, 612);
  // An option whose place on the sheet is unknown is told in words in the note.
  EXPECT_TRUE(pane->noteLabel()->text().contains("Image Shift: On: position not known"));

  QComboBox* paper = window->generalTab()->paperBox();
  ClickComboRow(paper, paper->findData("A4"));
  // A4 is about 595 points wide against Letter's 612, so the width alone shows that the new paper
  // reached the layout.
  EXPECT_EQ(pane->layout().sheetWidth, 595);
}

TEST_F(WindowPreview, PostScriptIsShownThroughGhostscriptOrSaysItCannotBe) {
  // Each of the two pages fills the same rectangle that WritePDF draws, so the probe at the page's
  // centre works here too.
  std::string ps = config_.write("document.ps",
                                 "%!PS-Adobe-3.0\n%%Pages: 2\n"
                                 "%%Page: 1 1\n100 250 412 300 rectfill showpage\n"
                                 "%%Page: 2 2\n100 250 412 300 rectfill showpage\n%%EOF\n");
  PrintWindow* window = Open({SamplePPD(), ps});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  // Either outcome is right, depending on the machine. Without gs only the note is checked, since
  // there are no converted pages to look at.
  if (QStandardPaths::findExecutable("gs").isEmpty()) {
    EXPECT_TRUE(pane->noteLabel()->text().contains("Ghostscript (gs), which is not installed"));
    return;
  }
  EXPECT_EQ(pane->layout().sheets.size(), 2u);
  QRectF page = pane->areaOf(pane->layout().sheets[0].front.pages[0].rect, false);
  EXPECT_TRUE(DrawnIn(ViewImage(pane), QRectF(page.center(), QSizeF(2, 2))));
}

TEST_F(WindowPreview, HidesAndShowsAgainAndIsAmongTheScreenshots) {
  PrintWindow* window = Open({"--set", "ZRStapleLocation=DualLeft"});
  ASSERT_NE(window, nullptr);
  PreviewPane* pane = window->previewPane();
  EXPECT_TRUE(pane->sheetView()->isVisible());
  QTest::mouseClick(pane->hideButton(), Qt::LeftButton);
  EXPECT_FALSE(pane->sheetView()->isVisible());
  EXPECT_EQ(pane->hideButton()->text(), "Show Preview");
  // The same button brings the view back, and it must be showing again before the screenshots are
  // taken.
  QTest::mouseClick(pane->hideButton(), Qt::LeftButton);
  EXPECT_TRUE(pane->sheetView()->isVisible());

  std::string dir = config_.path() + "/shots";
  ASSERT_TRUE(window->saveScreenshots(dir).ok());
  QImage shot(QString::fromStdString(dir + "/Preview.png"));
  ASSERT_FALSE(shot.isNull());
  // The picture has the size of the whole pane, not of the sheet view alone.
  EXPECT_EQ(shot.size(), pane->size());
}

}  // namespace
