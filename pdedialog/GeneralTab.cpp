#include "pdedialog/GeneralTab.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

#include "dialog/opening/UserActions.h"
#include "pdedialog/WindowStrings.h"
#include "dialog/opening/TwoSided.h"

namespace {

// The tab is laid out as the panels' views are: a 460-point pane with
// labels right-aligned in a column 164 wide from 20, fields 240 wide from
// 190, rows 32 apart from 18 below the top.
constexpr int kPaneWidth = 460;
constexpr int kLabelWidth = 164;
constexpr int kFieldWidth = 240;
constexpr int kRowHeight = 26;

QLabel* RowLabel(const char* key, QWidget* parent) {
  auto* label = new QLabel(WindowString(key), parent);
  label->setFixedWidth(kLabelWidth);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

std::string CurrentPaperName(PrintDialog& dialog) {
  PMPaper paper = nullptr;
  CFStringRef name = nullptr;
  if (PMGetPageFormatPaper(dialog.pageFormat(), &paper) != noErr ||
      PMPaperGetName(paper, &name) != noErr)
    return "";
  return CFStringGetUTF8(name);
}

const char* CurrentDuplexMode(PrintDialog& dialog) {
  SInt32 mode = kPMDuplexNone;
  GetHostDuplexMode(dialog.settings(), &mode);
  const TwoSided* twoSided = TwoSidedForDuplexMode(mode);
  return twoSided ? twoSided->word : "none";
}

}  // namespace

GeneralTab::GeneralTab(PrintDialog& dialog, QWidget* parent)
    : QWidget(parent),
      dialog_(dialog),
      copies_(new QSpinBox(this)),
      paper_(new QComboBox(this)),
      duplex_(new QComboBox(this)) {
  copies_->setRange(1, 999);
  copies_->setObjectName("copies");
  paper_->setObjectName("paper");
  duplex_->setObjectName("duplex");
  copies_->setFixedSize(80, kRowHeight);
  paper_->setFixedSize(kFieldWidth, kRowHeight);
  duplex_->setFixedSize(kFieldWidth, kRowHeight);

  auto* pane = new QWidget(this);
  pane->setFixedWidth(kPaneWidth);
  auto* form = new QFormLayout(pane);
  form->setContentsMargins(20, 18, kPaneWidth - 190 - kFieldWidth, 18);
  form->setHorizontalSpacing(190 - 20 - kLabelWidth);
  form->setVerticalSpacing(32 - kRowHeight);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow(RowLabel("Copies", pane), copies_);
  form->addRow(RowLabel("PaperSize", pane), paper_);
  form->addRow(RowLabel("TwoSided", pane), duplex_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pane, 0, Qt::AlignHCenter | Qt::AlignTop);
  layout->addStretch(1);

  fillPaper();
  fillDuplex();
  connect(paper_, &QComboBox::activated, this, [this](int index) {
    SetDocumentPaper(dialog_, paper_->itemData(index).toString().toStdString());
    emit hostChanged();
  });
  connect(duplex_, &QComboBox::activated, this, [this](int index) {
    SetHostDuplex(dialog_, duplex_->itemData(index).toString().toStdString());
    emit hostChanged();
  });
}

// The PageSize choices that are page sizes of the PPD, by their PPD text.
void GeneralTab::fillPaper() {
  ppd_option_t* option = ppdFindOption(dialog_.ppd(), "PageSize");
  const std::string current = CurrentPaperName(dialog_);
  for (int i = 0; option && i < option->num_choices; ++i) {
    const ppd_choice_t& choice = option->choices[i];
    if (std::strcmp(choice.choice, "Custom") == 0 || !ppdPageSize(dialog_.ppd(), choice.choice))
      continue;
    paper_->addItem(QString::fromUtf8(choice.text), QString::fromUtf8(choice.choice));
    if (current == choice.choice) paper_->setCurrentIndex(paper_->count() - 1);
  }
}

void GeneralTab::fillDuplex() {
  duplex_->addItem(WindowString("DuplexNone"), "none");
  duplex_->addItem(WindowString("DuplexLongEdge"), "long-edge");
  duplex_->addItem(WindowString("DuplexShortEdge"), "short-edge");
  duplex_->setCurrentIndex(duplex_->findData(CurrentDuplexMode(dialog_)));
}
