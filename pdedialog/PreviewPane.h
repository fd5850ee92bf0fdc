// The preview pane beside the tabs: the current sheet as it comes out, the
// document's pages on it and where staples, holes and folds land, with a
// tool tip on each mark naming its option and choice; page navigation from
// sheet to sheet; the choices whose position is not known; and a button
// that hides the pane's contents.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "dialog/job/PrintJob.h"
#include "dialog/preview/PreviewLayout.h"
#include "dialog/preview/paint/SheetPainter.h"
#include "pdedialog/DialogSession.h"
#include "pdedialog/PreviewDocument.h"

class PreviewSheetView;

class PreviewPane : public QWidget {
  Q_OBJECT

 public:
  // `session` outlives the pane. The document is the session's, else the
  // test page Print sends, else none: blank pages of the chosen paper.
  explicit PreviewPane(DialogSession& session, QWidget* parent = nullptr);

  // Lays the sheets out again from the job's options as they are now, when
  // they differ from those of the last layout, and draws them when the
  // sheets differ.
  void refresh();
  void showSheet(int sheet);

  const PreviewLayout& layout() const { return layout_; }
  int sheet() const { return sheet_; }
  QWidget* sheetView() const;
  QPushButton* hideButton() const { return hide_; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QLabel* sheetLabel() const { return sheetLabel_; }
  QLabel* noteLabel() const { return note_; }
  // The tool tip of the mark under a point of the sheet view; empty: none.
  QString markTipAt(const QPoint& point) const;
  // Where a rectangle of a side (a mark's, a page's) is drawn, in the sheet
  // view's pixels.
  QRectF areaOf(const PreviewRect& rect, bool back) const;

 private:
  void setShown(bool shown);
  void updateNavigation();

  DialogSession& session_;
  PreviewDocument document_;
  JobOptions options_;  // what the layout was made from
  bool laidOut_ = false;
  PreviewLayout layout_;
  int sheet_ = 0;
  QWidget* contents_ = nullptr;
  PreviewSheetView* view_ = nullptr;
  QPushButton* hide_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* sheetLabel_ = nullptr;
  QLabel* note_ = nullptr;
};
