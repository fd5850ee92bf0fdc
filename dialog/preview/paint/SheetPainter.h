// Draws a sheet of the preview with Qt's painter: its front, and its back to
// the right where the job is two-sided, with the document's pages and the
// finishing marks. The window's preview pane and pdehost's --preview image
// draw through here, so both show the same picture.
#pragma once

#include <QPainter>
#include <QRectF>
#include <functional>

#include "dialog/preview/PreviewLayout.h"

// Draws document page `page` into `area`; false leaves the page to be drawn
// as a numbered frame.
using PagePainter = std::function<bool(QPainter& painter, int page, const QRectF& area)>;

// A sheet of a layout scaled to fit a room of pixels.
class SheetPicture {
 public:
  SheetPicture(const PreviewLayout& layout, int sheet, const QSizeF& room);
  // The picture's size at one pixel per point.
  static QSizeF NaturalSize(const PreviewLayout& layout);

  QSizeF size() const;
  // The side's area, in pixels from the picture's top left corner.
  QRectF SideArea(bool back) const;
  // A rectangle of a side, in points, as pixels of the picture.
  QRectF ToPicture(const PreviewRect& rect, bool back) const;
  void Paint(QPainter& painter, const PagePainter& pages) const;
  // The mark drawn under a point of the picture, or null.
  const PreviewMark* MarkAt(const QPointF& point) const;

 private:
  void PaintSide(QPainter& painter, const SheetSide& side, bool back,
                 const PagePainter& pages) const;

  const PreviewLayout& layout_;
  const PreviewSheet& sheet_;
  double scale_ = 1;
};
