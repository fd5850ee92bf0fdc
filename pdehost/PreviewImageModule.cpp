#include "pdehost/PreviewImage.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <type_traits>

#include "dialog/preview/paint/SheetPainter.h"

namespace {

constexpr double kPixelsPerPoint = 1.5;

// Qt says where it keeps runtime files when the session names no folder;
// that concerns no one drawing an image.
void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
  std::fprintf(stderr, "pdehost: %s\n", qPrintable(message));
}

}  // namespace

// The entry pdehost looks up by name.
extern "C" [[gnu::visibility("default")]] bool PdeWritePreviewImage(const PreviewLayout& layout,
                                                                    const std::string& path,
                                                                    std::string* error) {
  static_assert(std::is_same_v<decltype(PdeWritePreviewImage), PreviewImageWriter>);
  // Text needs Qt's font database, which comes with a GUI application; the
  // offscreen platform gives one without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropRuntimeFolderNotice);
  int argc = 1;
  char name[] = "pdehost";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  SheetPicture picture(layout, 0, SheetPicture::NaturalSize(layout) * kPixelsPerPoint);
  QImage image(picture.size().toSize(), QImage::Format_ARGB32);
  image.fill(QColor(235, 235, 235));
  {
    QPainter painter(&image);
    picture.Paint(painter, nullptr);
  }
  if (image.save(QString::fromStdString(path), "PNG")) return true;
  *error = "cannot write the preview image " + path;
  return false;
}
