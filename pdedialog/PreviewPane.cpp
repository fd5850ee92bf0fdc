/*
 * Shows how the job's sheets come out, one at a time, and names the option behind the mark under
 * the pointer. The constructor opens the document once, builds the widgets and ends with
 * refresh(), which turns the dialog's current options into a layout and keeps it. The sheet view
 * stores no picture: each paint or tip request builds one from the pane's layout, sheet index and
 * the view's size. Code that changes the layout or the index must therefore also call
 * updateNavigation() and view_->update().
 */
#include "pdedialog/PreviewPane.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "dialog/preview/PreviewOptions.h"
#include "pdedialog/QtText.h"

namespace {

// Where the picture's top left corner lies in the view: the picture is centred.
QPointF PictureOffset(const QWidget* view, const SheetPicture& picture) {
  return {(view->width() - picture.size().width()) / 2,
          (view->height() - picture.size().height()) / 2};
}

}  // namespace

// Draws the pane's current sheet to fit its size.
class PreviewSheetView : public QWidget {
 public:
  PreviewSheetView(PreviewPane* pane, PreviewDocument& document)
      : QWidget(pane), pane_(pane), document_(document) {
    setMinimumSize(380, 340);
  }

  // Built afresh on each call, so that painting, tips and areaOf() agree on the geometry after a
  // resize or a sheet change.
  SheetPicture picture() const {
    return SheetPicture(pane_->layout(), pane_->sheet(), QSizeF(size()));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    SheetPicture sheet = picture();
    painter.translate(PictureOffset(this, sheet));
    sheet.Paint(painter, [this](QPainter& on, int page, const QRectF& area) {
      QImage image = document_.Page(page, area.size().toSize());
      // A null image, as for a page the document lacks, draws nothing; false reports that to the
      // painter.
      if (image.isNull()) return false;
      on.drawImage(area, image);
      return true;
    });
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip = pane_->markTipAt(help->pos());
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, this);
    return true;
  }

 private:
  PreviewPane* pane_;
  PreviewDocument& document_;
};

PreviewPane::PreviewPane(DialogSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("preview");
  if (!session_.document.empty())
    document_.Open(session_.document);
  else if (std::string printer = PrintDestination(session_); !printer.empty())
    document_.OpenTestPage(printer);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  hide_ = new QPushButton(this);
  hide_->setCheckable(true);
  connect(hide_, &QPushButton::toggled, this, [this](bool hidden) { setShown(!hidden); });
  layout->addWidget(hide_, 0, Qt::AlignRight);

  contents_ = new QWidget(this);
  auto* inner = new QVBoxLayout(contents_);
  inner->setContentsMargins(0, 0, 0, 0);
  view_ = new PreviewSheetView(this, document_);
  inner->addWidget(view_, 1);
  auto* navigation = new QHBoxLayout();
  previous_ = new QPushButton(tr("Previous"), contents_);
  next_ = new QPushButton(tr("Next"), contents_);
  sheetLabel_ = new QLabel(contents_);
  sheetLabel_->setAlignment(Qt::AlignCenter);
  navigation->addWidget(previous_);
  navigation->addWidget(sheetLabel_, 1);
  navigation->addWidget(next_);
  inner->addLayout(navigation);
  connect(previous_, &QPushButton::clicked, this, [this] { showSheet(sheet_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showSheet(sheet_ + 1); });
  note_ = new QLabel(contents_);
  note_->setWordWrap(true);
  inner->addWidget(note_);
  layout->addWidget(contents_, 1);
  // The button starts unchecked and has emitted no toggled signal yet, so its first text is set
  // here.
  setShown(true);
  // Comes last because it writes to the note, the sheet label, both buttons and the view.
  refresh();
}

QWidget* PreviewPane::sheetView() const {
  return view_;
}

void PreviewPane::refresh() {
  PrintDialog& dialog = *session_.dialog;
  // The sheets follow from the job's options alone (the document and the
  // PPD stay), and most options draw nothing: the sheets are laid out only
  // when the options changed, and drawn again only when they differ.
  JobOptions options = PreviewJobOptions(dialog, session_.destination);
  // laidOut_ lets the first call through even when the options equal the default-constructed ones.
  if (laidOut_ && options == options_) return;
  options_ = std::move(options);
  PreviewLayout layout =
      LayOutPreview(ReadPreviewSettings(dialog, options_), document_.pageCount());
  // options_ is already replaced here, so the next call with the same options stops at the cheaper
  // test above.
  if (laidOut_ && layout == layout_) return;
  laidOut_ = true;
  layout_ = std::move(layout);
  QStringList notes;
  if (!document_.note().isEmpty()) notes << document_.note();
  for (const ChosenOption& choice : layout_.positionNotKnown)
    notes << tr("%1: %2: position not known")
                 .arg(QtText(choice.optionText), QtText(choice.choiceText));
  note_->setText(notes.join('\n'));
  // Keeps the user's sheet where it still exists: at index 4, a new layout of 3 sheets moves to
  // index 2. The clamp needs at least one sheet.
  sheet_ = std::clamp(sheet_, 0, static_cast<int>(layout_.sheets.size()) - 1);
  updateNavigation();
  view_->update();
}

void PreviewPane::showSheet(int sheet) {
  sheet_ = std::clamp(sheet, 0, static_cast<int>(layout_.sheets.size()) - 1);
  updateNavigation();
  view_->update();
}

// sheet_ counts from 0 and the label from 1: index 0 of 3 reads "Sheet 1 of 3", with Previous off
// and Next on.
void PreviewPane::updateNavigation() {
  int sheets = static_cast<int>(layout_.sheets.size());
  sheetLabel_->setText(tr("Sheet %1 of %2").arg(sheet_ + 1).arg(sheets));
  previous_->setEnabled(sheet_ > 0);
  next_->setEnabled(sheet_ + 1 < sheets);
}

void PreviewPane::setShown(bool shown) {
  contents_->setVisible(shown);
  hide_->setText(shown ? tr("Hide Preview") : tr("Show Preview"));
}

QString PreviewPane::markTipAt(const QPoint& point) const {
  SheetPicture picture = view_->picture();
  // From view to picture coordinates: a picture 300 wide in a view 400 wide starts at 50, so x =
  // 120 becomes 70. areaOf() adds the same offset for the way back.
  const PreviewMark* mark = picture.MarkAt(QPointF(point) - PictureOffset(view_, picture));
  if (!mark) return {};
  return QtText(mark->choice.optionText) + ": " + QtText(mark->choice.choiceText);
}

QRectF PreviewPane::areaOf(const PreviewRect& rect, bool back) const {
  SheetPicture picture = view_->picture();
  return picture.ToPicture(rect, back).translated(PictureOffset(view_, picture));
}
