#include "pdedialog/GeneralTab.h"

#include <QFormLayout>
#include <cstring>

#include "dialog/UserActions.h"
#include "pdedialog/WindowStrings.h"

namespace {

// The width of the tab's fields, that of the panels' pop-ups.
constexpr int kFieldWidth = 240;

std::string CurrentPaperName(PrintDialog& dialog) {
  PMPaper paper = nullptr;
  CFStringRef name = nullptr;
  if (PMGetPageFormatPaper(dialog.pageFormat(), &paper) != noErr ||
      PMPaperGetName(paper, &name) != noErr)
    return "";
  return CFStringGetUTF8(name);
}

const char* CurrentDuplexMode(PrintDialog& dialog) {
  CFTypeRef value = nullptr;
  SInt32 mode = kPMDuplexNone;
  if (PMPrintSettingsGetValue(dialog.settings(), kPMDuplexingKey, &value) == noErr &&
      CFGetTypeID(value) == CFNumberGetTypeID())
    CFNumberGetValue(static_cast<CFNumberRef>(value), kCFNumberSInt32Type, &mode);
  return mode == kPMDuplexNoTumble ? "long-edge" : mode == kPMDuplexTumble ? "short-edge" : "none";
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
  for (QWidget* field : {static_cast<QWidget*>(copies_), static_cast<QWidget*>(paper_),
                         static_cast<QWidget*>(duplex_)})
    field->setFixedWidth(kFieldWidth);
  copies_->setFixedWidth(80);

  auto* form = new QFormLayout(this);
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setFormAlignment(Qt::AlignHCenter | Qt::AlignTop);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->setVerticalSpacing(10);
  form->setContentsMargins(20, 20, 20, 20);
  form->addRow(WindowString("Copies"), copies_);
  form->addRow(WindowString("PaperSize"), paper_);
  form->addRow(WindowString("TwoSided"), duplex_);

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
