// The sheets of a job as they come out of the printer, each side as it is
// read: where each document page lands, and where the finishing puts
// staples, holes, folds, the binding edge, the offset and the output side.
// Rectangles are in points from the top left corner of the side.
#pragma once

#include <string>
#include <vector>

#include "dialog/preview/PreviewSettings.h"

struct PreviewRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const PreviewRect&) const = default;
};

enum class MarkKind { kStaple, kPunchHole, kFold, kBinding, kOffset, kFaceUp, kFaceDown };
// "staple", "punch", "fold", "binding", "offset", "faceUp", "faceDown".
const char* MarkKindName(MarkKind kind);

struct PreviewMark {
  MarkKind kind;
  PreviewRect rect;
  ChosenOption choice;  // what put it there

  bool operator==(const PreviewMark&) const = default;
};

// One document page on a side; page 0 is a blank page the imposition adds.
struct PageSlot {
  int page = 0;
  PreviewRect rect;

  bool operator==(const PageSlot&) const = default;
};

struct SheetSide {
  std::vector<PageSlot> pages;
  std::vector<PreviewMark> marks;

  bool operator==(const SheetSide&) const = default;
};

struct PreviewSheet {
  SheetSide front;
  SheetSide back;  // empty when one-sided

  bool operator==(const PreviewSheet&) const = default;
};

struct PreviewLayout {
  double sheetWidth = 0;  // the side as it is read
  double sheetHeight = 0;
  bool twoSided = false;
  std::vector<PreviewSheet> sheets;  // at least one
  // The job's choices the table has no position for, in job order.
  std::vector<ChosenOption> positionNotKnown;

  // Two layouts that compare equal draw the same picture.
  bool operator==(const PreviewLayout&) const = default;
};

// Lays out a document of `documentPages` pages (none: one blank page).
PreviewLayout LayOutPreview(const PreviewSettings& settings, int documentPages);

// The pages of a booklet of `pages` pages, blank pages (0) added to fill
// whole sheets, sheet by sheet: front left, front right, back left, back
// right.
std::vector<int> BookletOrder(int pages);
