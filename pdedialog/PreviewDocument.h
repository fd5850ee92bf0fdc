// The document the preview shows: a PDF through Poppler, PostScript (and the
// built-in test page, which is PostScript) through Ghostscript to PDF when
// Ghostscript is installed, or none. Pages are rendered once per page and
// size and then kept, so that redrawing after a change costs no rendering.
#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace Poppler {
class Document;
}

class PreviewDocument {
 public:
  PreviewDocument();
  ~PreviewDocument();
  PreviewDocument(const PreviewDocument&) = delete;
  PreviewDocument& operator=(const PreviewDocument&) = delete;

  // Opens the file; a file that cannot be shown leaves no document and a
  // note saying why.
  void Open(const std::string& path);
  // The built-in test page for `printer`.
  void OpenTestPage(const std::string& printer);

  bool loaded() const { return document_ != nullptr; }
  int pageCount() const;
  // Why the document is not shown, or empty.
  const QString& note() const { return note_; }
  // Page `page` (1-based) rendered to fit `size`; a null image when there is
  // no such page.
  QImage Page(int page, const QSize& size);

 private:
  void OpenPDF(const QString& path);
  void OpenPostScript(const QString& path);

  std::unique_ptr<Poppler::Document> document_;
  QCache<QString, QImage> rendered_;  // by page and size, up to a few pages' worth
  QTemporaryDir scratch_;             // the PDF made from PostScript
  QString note_;
};
