// The window on the real plug-ins, driven through Qt as a user drives it:
// every click goes to the toolkit control and the panel, and afterwards the
// Qt widgets and the toolkit agree on every visible control.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "host/foundation/NSBundle.h"
#include "support/WindowHarness.h"

namespace {

// One step of a click sequence: the pop-up for key on the given tab is set to choice. Both are
// written as in the PPD file, not as the titles on screen.
struct Click {
  const char* tab;  // the panel, by the last part of its kind
  const char* key;
  const char* choice;
};

// Asks the item in the pop-up's model, since a single item can be grey while the pop-up itself
// stays enabled. The choice must be one the pop-up lists: item() gives null for a row that does
// not exist.
bool ItemEnabled(PanelTab* tab, const char* key, const char* choice) {
  QComboBox* combo = ComboFor(tab, key);
  // The static cast relies on the pop-up keeping the model that QComboBox makes by default; with
  // another model set, this has to change too.
  auto* model = static_cast<QStandardItemModel*>(combo->model());
  return model->item(RowOfChoice(tab, key, choice))->isEnabled();
}

// Names the Active colour group outright, so the answer does not depend on whether the window has
// the focus while the test runs.
QColor LabelColor(PanelTab* tab, const char* outlet) {
  return WidgetForOutlet(tab, outlet)->palette().color(QPalette::Active, QPalette::WindowText);
}

// Compared exactly, so a label drawn in any other shade of grey fails the test.
const QColor kGray(128, 128, 128);

using WindowClicks = WindowTest;

TEST_F(WindowClicks, EachClickChangesTicketAndViewAndKeepsTheMirrorInLine) {
  PrintWindow* window = Open({"--duplex", "long-edge"});
  ASSERT_NE(window, nullptr);
  // The order matters. All clicks go to one window, and each choice must still be usable in the
  // state left by the ones before it, or the ASSERT_TRUE on ItemEnabled ends the test.
  const Click clicks[] = {
      {"ImageLayout", "Resolution", "1200dpi"},
      {"ImageLayout", "ZRBooklet", "True"},
      {"Finishing", "ZRStapleLocation", "DualLeft"},
      {"Finishing", "Jog", "EndOfJob"},
      {"Finishing", "OutputBin", "FinisherTray2"},
      {"ImageLayout", "ZRBooklet", "False"},
      {"Finishing", "ZRPunchSet", "Top"},
  };
  for (const Click& click : clicks) {
    SCOPED_TRACE(std::string(click.key) + "=" + click.choice);
    PanelTab* tab = TabNamed(window, click.tab);
    ClickTab(window, tab);
    // Checked before the click as well, so that a mismatch left by an earlier step or by the
    // change of tab is not blamed on this click.
    ExpectMirrorAgrees(tab);
    QComboBox* combo = ComboFor(tab, click.key);
    int row = RowOfChoice(tab, click.key, click.choice);
    // A choice the pop-up lacks gives a negative row, which must stop the test before ItemEnabled
    // uses it to fetch an item.
    ASSERT_GE(row, 0);
    ASSERT_TRUE(ItemEnabled(tab, click.key, click.choice));
    ClickComboRow(combo, row);
    EXPECT_EQ(TicketChoice(opened_->session, click.key), click.choice);
    EXPECT_EQ(combo->currentIndex(), row);
    // Every panel is compared, not just the clicked one, because a constraint can reach from one
    // panel into another.
    for (PanelTab* each : window->panelTabs()) ExpectMirrorAgrees(each);
  }
}

TEST_F(WindowClicks, ConstraintsGreyItemsControlsAndLabelsInTheSameTab) {
  PrintWindow* window = Open();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  // A corner staple rules out two of the folds but not ZFold, so only single items turn grey here.
  EXPECT_FALSE(ItemEnabled(finishing, "ZRFoldType", "HalfFold"));
  EXPECT_FALSE(ItemEnabled(finishing, "ZRFoldType", "TriFold"));
  EXPECT_TRUE(ItemEnabled(finishing, "ZRFoldType", "ZFold"));
  ExpectMirrorAgrees(finishing);

  // Face-up output takes no staple at all: the stored staple moves back to
  // Off, the only usable item, so the pop-up is disabled and its label grey.
  ClickComboRow(ComboFor(finishing, "OutputFaceup"),
                RowOfChoice(finishing, "OutputFaceup", "True"));
  EXPECT_EQ(TicketChoice(opened_->session, "ZRStapleLocation"), "None");
  EXPECT_FALSE(ComboFor(finishing, "ZRStapleLocation")->isEnabled());
  EXPECT_EQ(LabelColor(finishing, "zrStapleLocationStaticText"), kGray);
  EXPECT_FALSE(ItemEnabled(finishing, "Jog", "EndOfSet"));
  // Jog loses one item but still has others to choose from, so its label stays black, unlike the
  // staple's, which has only Off left.
  EXPECT_EQ(LabelColor(finishing, "jogStaticText"), QColor(Qt::black));
  ExpectMirrorAgrees(finishing);
}

TEST_F(WindowClicks, ADisabledItemTakesNoClick) {
  PrintWindow* window = Open();
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopLeft"));
  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  // HalfFold is grey because of the staple. The click is sent all the same, and both the ticket
  // and the row shown must stay at None.
  ClickComboRow(fold, RowOfChoice(finishing, "ZRFoldType", "HalfFold"));
  EXPECT_EQ(TicketChoice(opened_->session, "ZRFoldType"), "None");
  EXPECT_EQ(fold->currentIndex(), RowOfChoice(finishing, "ZRFoldType", "None"));
  ExpectMirrorAgrees(finishing);
}

TEST_F(WindowClicks, AConstraintAcrossThePanelsShowsInTheOtherTab) {
  // Two-sided printing is needed from the start: one-sided, the booklet would be disabled before
  // the staple is set, and the test would show nothing.
  PrintWindow* window = Open({"--duplex", "long-edge"});
  PanelTab* finishing = TabNamed(window, "Finishing");
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, layout);
  EXPECT_TRUE(ComboFor(layout, "ZRBooklet")->isEnabled());

  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "TopRight"));
  ClickTab(window, layout);
  // The staple set in Finishing rules out True, which leaves the booklet pop-up a single usable
  // item, so the whole pop-up and its label turn grey as well.
  EXPECT_FALSE(ItemEnabled(layout, "ZRBooklet", "True"));
  EXPECT_FALSE(ComboFor(layout, "ZRBooklet")->isEnabled());
  EXPECT_EQ(LabelColor(layout, "zrBookletStaticText"), kGray);
  ExpectMirrorAgrees(layout);
}

TEST_F(WindowClicks, TheCheckBoxTakesAClick) {
  PrintWindow* window = Open({"--duplex", "long-edge"});
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, layout);
  QCheckBox* shift = CheckBoxFor(layout, "ZRImageShift");
  // Aims at the box at the left edge, not at the middle, which may lie outside the part that takes
  // clicks.
  QTest::mouseClick(shift, Qt::LeftButton, {}, QPoint(8, shift->height() / 2));
  EXPECT_EQ(TicketChoice(opened_->session, "ZRImageShift"), "True");
  EXPECT_TRUE(shift->isChecked());
  // An image shift and a booklet exclude each other, so the click also has to grey an item of
  // another control.
  EXPECT_FALSE(ItemEnabled(layout, "ZRBooklet", "True"));
  ExpectMirrorAgrees(layout);
}

TEST_F(WindowClicks, MissingOptionsHideTheirRowsAndTheRowsBelowMoveUp) {
  PrintWindow* full = Open();
  // Kept as a plain number before the second window opens, so nothing of the first window is
  // needed afterwards.
  int foldTop = ComboFor(TabNamed(full, "Finishing"), "ZRFoldType")->y();
  PrintWindow* window = Open({FixturePPD("finishing-no-punchholes.ppd")});
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  // isVisibleTo asks whether the widget would show if its tab did, so the result does not depend
  // on which tab is in front.
  EXPECT_FALSE(ComboFor(finishing, "ZRPunchHoles")->isVisibleTo(finishing));
  EXPECT_FALSE(WidgetForOutlet(finishing, "zrPunchHolesStaticText")->isVisibleTo(finishing));
  // Rows stand 32 pixels apart and one row is gone. If the fold pop-up stood at 200 in the full
  // window, it must stand at 168 here.
  EXPECT_EQ(ComboFor(finishing, "ZRFoldType")->y(), foldTop - 32);
  ExpectMirrorAgrees(finishing);
}

// The General tab is the host's side: the two-sided setting and the paper
// go to the print settings and page format, and the panels see them.
using WindowGeneral = WindowTest;

TEST_F(WindowGeneral, TwoSidedReachesThePanels) {
  PrintWindow* window = Open();
  PanelTab* layout = TabNamed(window, "ImageLayout");
  QComboBox* duplex = window->generalTab()->duplexBox();
  // A booklet needs two-sided printing.
  ClickComboRow(duplex, duplex->findData("none"));
  // The Image Layout tab is never brought to the front in this test, so the change has to reach a
  // panel that is not on show.
  EXPECT_FALSE(ComboFor(layout, "ZRBooklet")->isEnabled());
  ExpectMirrorAgrees(layout);
  ClickComboRow(duplex, duplex->findData("long-edge"));
  EXPECT_TRUE(ComboFor(layout, "ZRBooklet")->isEnabled());
  EXPECT_TRUE(ItemEnabled(layout, "ZRBooklet", "True"));
  ExpectMirrorAgrees(layout);

  // Going back to one-sided checks that the constraint is applied again, not just lifted once.
  ClickComboRow(duplex, duplex->findData("none"));
  EXPECT_FALSE(ComboFor(layout, "ZRBooklet")->isEnabled());
  ExpectMirrorAgrees(layout);
}

TEST_F(WindowGeneral, PaperReachesThePanels) {
  // The sample with one more constraint: no booklet on B5 (A5 is one-sided
  // only, and a booklet needs two sides).
  std::ifstream sample(SamplePPD());
  std::stringstream text;
  // The constraint is written in both directions, as PPD files do, so it holds whichever of the
  // two options is changed.
  text << sample.rdbuf()
       << "*UIConstraints: *PageSize B5 *ZRBooklet True\n"
          "*UIConstraints: *ZRBooklet True *PageSize B5\n";
  std::string ppd = config_.write("b5-booklet.ppd", text.str());

  PrintWindow* window = Open({ppd, "--duplex", "long-edge"});
  PanelTab* layout = TabNamed(window, "ImageLayout");
  // The start state is checked first: on Letter the booklet is allowed, so the grey item further
  // down can only come from the change to B5.
  EXPECT_TRUE(ItemEnabled(layout, "ZRBooklet", "True"));
  QComboBox* paper = window->generalTab()->paperBox();
  EXPECT_EQ(paper->currentData(), "Letter");
  ClickComboRow(paper, paper->findData("B5"));
  EXPECT_FALSE(ItemEnabled(layout, "ZRBooklet", "True"));
  // One side is a std::string, so the texts are compared and not the addresses of two C strings.
  EXPECT_EQ(ppdFindMarkedChoice(opened_->session.dialog->ppd(), "PageSize")->choice,
            std::string("B5"));
  ExpectMirrorAgrees(layout);
}

TEST_F(WindowGeneral, SummaryListsEveryPanelInDisplayOrder) {
  PrintWindow* window = Open({"--set", "Jog=EndOfJob"});
  window->generalTab()->copiesBox()->setValue(3);
  auto* pages = qobject_cast<QLineEdit*>(window->generalTab()->widgetFor("page-ranges"));
  ASSERT_NE(pages, nullptr);
  QTest::keyClicks(pages, "2-4");
  // Return ends the edit as a user would, so the typed pages are taken over before the Summary tab
  // is opened.
  QTest::keyClick(pages, Qt::Key_Return);
  ClickTab(window, window->summaryTab());
  SummaryTab* summary = window->summaryTab();
  // General and the two panels make three groups. This count and the ones below are asserted
  // because a missing group or row comes back as null and is used right away.
  ASSERT_EQ(summary->topLevelItemCount(), 3);
  // The dialog's own settings first.
  QTreeWidgetItem* general = summary->topLevelItem(0);
  EXPECT_EQ(general->text(0), "General");
  // Rows are picked by position: 0 holds the copies, 2 the page ranges and 8 the two-sided
  // setting, so a new General setting changes this count and perhaps the positions.
  ASSERT_EQ(general->childCount(), 9);
  EXPECT_EQ(general->child(0)->text(0), "Copies");
  EXPECT_EQ(general->child(0)->text(1), "3");
  EXPECT_EQ(general->child(2)->text(1), "2-4");
  EXPECT_EQ(general->child(8)->text(0), "Two-Sided Printing");
  EXPECT_EQ(general->child(8)->text(1), "Off");
  QTreeWidgetItem* finishing = summary->topLevelItem(1);
  EXPECT_EQ(finishing->text(0), "Finishing");
  ASSERT_EQ(finishing->childCount(), 7);
  EXPECT_EQ(finishing->child(0)->text(0), "Offset Output");
  EXPECT_EQ(finishing->child(0)->text(1), "After Each Job");
  EXPECT_EQ(summary->topLevelItem(2)->text(0), "Image Layout");
  EXPECT_EQ(summary->topLevelItem(2)->childCount(), 6);
}

TEST_F(WindowGeneral, TheTabsAreTallEnoughForTheTallestPanel) {
  // Without Finishing options the Finishing view shrinks; the tabs keep the
  // height of the Image Layout view.
  PrintWindow* window = Open({FixturePPD("finishing-none.ppd")});
  int tallest = 0;
  for (PanelTab* tab : window->panelTabs())
    tallest = std::max(tallest, tab->mirror().root.widget->height());
  // Confirms that Image Layout really is the tallest with this PPD; otherwise the heights checked
  // below would say nothing about a shrunken Finishing view.
  EXPECT_EQ(tallest, TabNamed(window, "ImageLayout")->mirror().root.widget->height());
  for (int i = 0; i < window->tabs()->count(); ++i) {
    ClickTab(window, window->page(i));
    // The page in front is measured for each tab, General and Summary included, so changing tabs
    // never leaves less room than the tallest panel needs.
    EXPECT_GE(window->tabs()->currentWidget()->height(), tallest) << i;
  }
}

TEST_F(WindowGeneral, WindowStringsFollowTheLanguage) {
  NSBundle::setCurrentLanguage(CFSTR("de"));
  PrintWindow* window = Open();
  // English is set again right after Open. The texts checked below are still German, so the window
  // takes its strings while it is built and does not look them up later.
  NSBundle::setCurrentLanguage(CFSTR("en"));
  // The ampersand is part of the text and marks the letter after it as the keyboard shortcut, here
  // Alt+C.
  EXPECT_EQ(window->cancelButton()->text(), "Abbre&chen");
  EXPECT_EQ(window->printButton()->text(), "D&rucken");
  EXPECT_EQ(window->tabs()->tabText(0), "&Allgemein");
  EXPECT_EQ(TabNamed(window, "Finishing")->title(), "Endverarbeitung");
}

// German tab titles are longer than the tab widget asks room for: the
// window's natural width still shows them all, with no scroll arrows.
TEST_F(WindowGeneral, EveryTabTitleShowsAtTheNaturalWidth) {
  NSBundle::setCurrentLanguage(CFSTR("de"));
  PrintWindow* window = Open();
  // Restored before the ASSERT below, which leaves the test at once on failure and would otherwise
  // hand German on to the tests that follow.
  NSBundle::setCurrentLanguage(CFSTR("en"));
  ASSERT_NE(window, nullptr);
  window->resize(window->sizeHint());
  // Lets the resize and the layout it causes take effect before the tab positions are read.
  QApplication::processEvents();
  QTabBar* bar = window->tabs()->tabBar();
  // The last tab must end inside the bar: in a bar 600 pixels wide, a right edge of 599 passes and
  // one of 640 fails.
  EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
  // The tab bar keeps its scroll arrows as hidden children even when they are not needed, so they
  // are asked whether they show, not whether they exist.
  for (QToolButton* arrow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
}

TEST_F(WindowGeneral, PrintNeedsAQueueOrADocument) {
  // With neither a queue nor a document there is nowhere to print to and nothing to print. In the
  // second window the argument after the PPD file is the document, and that alone enables the
  // button.
  EXPECT_FALSE(Open()->printButton()->isEnabled());
  std::string document = config_.write("doc.ps", "%!PS\nshowpage\n");
  EXPECT_TRUE(Open({SamplePPD(), document})->printButton()->isEnabled());
}

}  // namespace
