/*
 * Checks a grid of cells of which at most one is selected. Row and column are both -1 while
 * nothing is selected, and selecting a cell turns the former one off. A click goes through the
 * same selection but can be refused, and when it succeeds it sends the action with the matrix as
 * sender, not the cell.
 */
#include "host/appkit/NSMatrix.h"

#include <gtest/gtest.h>

#include "tests/host/appkit/support/ActionRecorder.h"

namespace {

TEST(NSMatrix, CellsExistInsideTheMatrixOnly) {
  auto matrix = NSCreate<NSMatrix>(NSRect{}, 2, 3);
  EXPECT_EQ(matrix->numberOfRows(), 2);
  EXPECT_EQ(matrix->numberOfColumns(), 3);
  struct {
    CFIndex row, column;
    bool inside;
  } cases[] = {{0, 0, true},  {1, 2, true},   {2, 0, false},
               {0, 3, false}, {-1, 0, false}, {0, -1, false}};
  // Indexes start at 0, so in a 2 x 3 matrix row 2 and column 3 are already outside.
  for (const auto& c : cases) {
    EXPECT_EQ(matrix->cellAtRow(c.row, c.column) != nullptr, c.inside) << c.row << "," << c.column;
  }
  EXPECT_NE(matrix->cellAtRow(0, 1), matrix->cellAtRow(1, 0));

  // A negative number of rows counts as 0, which leaves no cell to ask for.
  auto empty = NSCreate<NSMatrix>(NSRect{}, -1, 4);
  EXPECT_EQ(empty->numberOfRows(), 0);
  EXPECT_EQ(empty->cellAtRow(0, 0), nullptr);
}

TEST(NSMatrix, SelectsOneRadioCellAtATime) {
  auto matrix = NSCreate<NSMatrix>(NSRect{}, 1, 3);
  EXPECT_EQ(matrix->selectedRow(), -1);
  EXPECT_EQ(matrix->selectedColumn(), -1);
  EXPECT_EQ(matrix->selectedCell(), nullptr);

  matrix->selectCellAtRow(0, 2);
  EXPECT_EQ(matrix->selectedRow(), 0);
  EXPECT_EQ(matrix->selectedColumn(), 2);
  EXPECT_EQ(matrix->cellAtRow(0, 2)->state(), 1);
  matrix->selectCellAtRow(0, 1);
  EXPECT_EQ(matrix->cellAtRow(0, 2)->state(), 0);
  EXPECT_EQ(matrix->selectedCell(), matrix->cellAtRow(0, 1));

  // The matrix has only row 0, so this request is ignored, whereas row -1 below clears the
  // selection.
  matrix->selectCellAtRow(1, 0);
  EXPECT_EQ(matrix->selectedColumn(), 1) << "a cell outside leaves the selection";
  matrix->selectCellAtRow(-1, 0);
  EXPECT_EQ(matrix->selectedRow(), -1);
  EXPECT_EQ(matrix->selectedColumn(), -1);
  EXPECT_EQ(matrix->cellAtRow(0, 1)->state(), 0);
}

TEST(NSMatrix, ClickRefusesDisabledCells) {
  auto owner = NSCreate<ActionRecorder>(std::set<std::string, std::less<>>{"Chosen:"});
  auto matrix = NSCreate<NSMatrix>(NSRect{}, 3, 1);
  matrix->setTarget(owner);
  matrix->setAction("Chosen:");
  matrix->cellAtRow(1, 0)->setEnabled(false);
  EXPECT_FALSE(matrix->cellAtRow(1, 0)->isEnabled());

  // Both refusals, a disabled cell and a row past the end, must come before the selection changes.
  EXPECT_FALSE(matrix->clickCellAtRow(1, 0));
  EXPECT_FALSE(matrix->clickCellAtRow(3, 0));
  EXPECT_EQ(matrix->selectedRow(), -1);
  EXPECT_TRUE(matrix->clickCellAtRow(2, 0));
  EXPECT_EQ(matrix->selectedRow(), 2);
  // Of the three clicks only the successful one reached the target.
  ASSERT_EQ(owner->calls.size(), 1u);
  EXPECT_EQ(owner->calls[0].sender, matrix.get());
}

}  // namespace
