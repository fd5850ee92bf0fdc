/*
 * Turns its input into one Poppler document and renders pages from it on demand. Open() picks the
 * route by the file's content; PostScript is converted to a PDF in the scratch folder and then
 * joins the PDF route. A failed load or conversion leaves a note, and without a document
 * pageCount() is 0 and Page() gives a null image.
 */
#include "pdedialog/PreviewDocument.h"

#include <poppler-qt6.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "pdedialog/TestPage.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("PreviewDocument", text);
}

// Goes by the first two bytes, not the file name. A file that cannot be opened gives false, so
// OpenPDF() gets it and words the note.
bool IsPostScript(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(2) == "%!";
}

}  // namespace

namespace {

// Rendered pages are kept up to this many kilobytes.
constexpr int kRenderedKilobytes = 96 * 1024;

}  // namespace

PreviewDocument::PreviewDocument() : rendered_(kRenderedKilobytes) {}
// Defined here because the unique_ptr needs the complete Poppler::Document to delete it, and the
// header only declares that class.
PreviewDocument::~PreviewDocument() = default;

void PreviewDocument::Open(const std::string& path) {
  QString file = QString::fromStdString(path);
  if (IsPostScript(file))
    OpenPostScript(file);
  else
    OpenPDF(file);
}

void PreviewDocument::OpenTestPage(const std::string& printer) {
  TestPage page;
  // OpenPostScript() waits for Ghostscript, so the path is used before `page` goes out of scope.
  // If writing fails, this call sets neither a document nor a note.
  if (page.Write(printer).ok()) OpenPostScript(QString::fromStdString(page.path()));
}

void PreviewDocument::OpenPDF(const QString& path) {
  document_ = Poppler::Document::load(path);
  // A locked document or one without pages is dropped, so a kept one has at least one page.
  if (document_ && (document_->isLocked() || document_->numPages() < 1)) document_.reset();
  if (!document_) {
    note_ = Tr("%1 cannot be shown: it is not a PDF or PostScript document that can be read.")
                .arg(path);
    return;
  }
  document_->setRenderHint(Poppler::Document::Antialiasing);
  document_->setRenderHint(Poppler::Document::TextAntialiasing);
}

void PreviewDocument::OpenPostScript(const QString& path) {
  QString gs = QStandardPaths::findExecutable("gs");
  if (gs.isEmpty()) {
    note_ =
        Tr("PostScript is shown through Ghostscript (gs), which is not installed: the pages "
           "are drawn as numbered frames.");
    return;
  }
  QString pdf = scratch_.filePath("document.pdf");
  QProcess process;
  process.start(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                     "-sOutputFile=" + pdf, path});
  // Blocks for up to 60 seconds; a timeout or a failed start gives false and ends in the note too.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    note_ = Tr("Ghostscript could not turn %1 into PDF.").arg(path);
    return;
  }
  OpenPDF(pdf);
}

int PreviewDocument::pageCount() const {
  return document_ ? document_->numPages() : 0;
}

QImage PreviewDocument::Page(int page, const QSize& size) {
  if (!document_ || page < 1 || page > document_->numPages() || size.isEmpty()) return {};
  QString key = QString("%1:%2x%3").arg(page).arg(size.width()).arg(size.height());
  if (const QImage* kept = rendered_.object(key)) return *kept;
  std::unique_ptr<Poppler::Page> source = document_->page(page - 1);
  if (!source) return {};
  QSizeF points = source->pageSizeF();
  // Page sizes are in points, 72 to the inch, and the smaller ratio keeps the whole page within
  // `size`: 600 x 800 points into 300 x 500 pixels gives 72 * min(0.5, 0.625) = 36 dpi.
  double dpi = 72 * std::min(size.width() / points.width(), size.height() / points.height());
  QImage image = source->renderToImage(dpi, dpi);
  // The cost is in kilobytes, at least 1. QCache owns this copy and deletes it at once if it costs
  // more than the whole limit, so the local image is what gets returned.
  rendered_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
  return image;
}
