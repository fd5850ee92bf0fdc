/*
 * Draws one sheet of a layout, front and back side by side, and finds the mark under a point. The
 * constructor fixes the sheet and one scale for both directions; SideArea and ToPicture then turn
 * points on a side into picture coordinates. Painting and MarkAt share these and DrawnArea, so a
 * mark is found where it is seen.
 */
#include "dialog/preview/paint/SheetPainter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace {

constexpr double kMargin = 24;  // points around the sides, room for an offset set
constexpr double kGap = 24;     // points between front and back

QColor MarkColor(MarkKind kind) {
  switch (kind) {
    case MarkKind::kStaple:
      return QColor(60, 60, 70);
    case MarkKind::kPunchHole:
      return QColor(200, 40, 40);
    case MarkKind::kFold:
      return QColor(30, 100, 220);
    case MarkKind::kBinding:
      return QColor(150, 150, 150, 160);
    case MarkKind::kOffset:
      return QColor(120, 120, 120);
    case MarkKind::kFaceUp:
    case MarkKind::kFaceDown:
      return QColor(20, 140, 60);
  }
  return Qt::black;
}

// Where a mark shows: its rectangle, but for the output side, which concerns
// the whole sheet, the sign in the sheet's bottom right corner.
QRectF DrawnArea(const PreviewMark& mark, const QRectF& area, double scale) {
  if (mark.kind != MarkKind::kFaceUp && mark.kind != MarkKind::kFaceDown) return area;
  // The sign is 24 points, but no less than 8 pixels. Starting one and a half sides from the
  // corner leaves half a side free: at scale 0.5 it is 12 wide and ends 6 before the edge.
  double side = std::max(8.0, 24 * scale);
  return {area.right() - 1.5 * side, area.bottom() - 1.5 * side, side, side};
}

void PaintMark(QPainter& painter, const PreviewMark& mark, const QRectF& area,
               const QRectF& sideArea, double scale) {
  QColor color = MarkColor(mark.kind);
  // Saved and restored so that a mark's pen and brush do not carry over to what is drawn next.
  painter.save();
  switch (mark.kind) {
    case MarkKind::kStaple:
      // The layout makes corner staples square and edge staples long and thin, so the shape alone
      // tells them apart.
      if (mark.rect.width == mark.rect.height) {
        // A corner staple lies across its corner.
        painter.setPen(QPen(color, std::max(2.0, 3 * scale), Qt::SolidLine, Qt::FlatCap));
        // The corner is judged from the position, which also holds for mirrored marks on the back.
        // Top left and bottom right take the rising diagonal, the other two corners the falling
        // one, so the staple cuts across its corner.
        bool left = area.center().x() < sideArea.center().x();
        bool top = area.center().y() < sideArea.center().y();
        if (left == top)
          painter.drawLine(area.bottomLeft(), area.topRight());
        else
          painter.drawLine(area.topLeft(), area.bottomRight());
      } else {
        // At least two pixels across, so that a small picture still shows it.
        QRectF staple = area;
        if (staple.width() < 2) staple.adjust(-1, 0, 1, 0);
        if (staple.height() < 2) staple.adjust(0, -1, 0, 1);
        painter.fillRect(staple, color);
      }
      break;
    case MarkKind::kPunchHole:
      painter.setPen(QPen(color, 1.5));
      painter.setBrush(color.lighter(170));
      painter.drawEllipse(area);
      break;
    case MarkKind::kFold:
      painter.setPen(QPen(color, std::max(1.5, 2 * scale), Qt::DashLine));
      // The longer side of the thin rectangle gives the line's direction; its thickness comes from
      // the pen.
      painter.drawLine(
          area.width() > area.height()
              ? QLineF(area.left(), area.center().y(), area.right(), area.center().y())
              : QLineF(area.center().x(), area.top(), area.center().x(), area.bottom()));
      break;
    case MarkKind::kBinding:
      painter.fillRect(area, color);
      break;
    case MarkKind::kOffset:
      painter.setPen(QPen(color, 1, Qt::DashLine));
      painter.drawRect(area);
      break;
    case MarkKind::kFaceUp:
    case MarkKind::kFaceDown: {
      // A triangle in the corner: pointing up for face up, down for face down.
      QRectF corner = DrawnArea(mark, area, scale);
      QPolygonF arrow = mark.kind == MarkKind::kFaceUp
                            ? QPolygonF{{corner.bottomLeft(), corner.bottomRight(),
                                         QPointF(corner.center().x(), corner.top())}}
                            : QPolygonF{{corner.topLeft(), corner.topRight(),
                                         QPointF(corner.center().x(), corner.bottom())}};
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawPolygon(arrow);
      break;
    }
  }
  painter.restore();
}

}  // namespace

QSizeF SheetPicture::NaturalSize(const PreviewLayout& layout) {
  // Two sides of 612 by 792 need 2 * 612 + 24 + 48 = 1296 by 840 points, a single side 660 by 840.
  double sides = layout.sheetWidth * (layout.twoSided ? 2 : 1) + (layout.twoSided ? kGap : 0);
  return {2 * kMargin + sides, 2 * kMargin + layout.sheetHeight};
}

SheetPicture::SheetPicture(const PreviewLayout& layout, int sheet, const QSizeF& room)
    : layout_(layout),
      sheet_(layout.sheets.at(std::clamp(sheet, 0, static_cast<int>(layout.sheets.size()) - 1))) {
  QSizeF points = NaturalSize(layout);
  // The tighter direction decides, so nothing is cut off and proportions hold: 1296 by 840 points
  // in a room of 648 by 840 get scale 0.5, and size() is then 648 by 420.
  scale_ = std::min(room.width() / points.width(), room.height() / points.height());
}

QSizeF SheetPicture::size() const {
  return NaturalSize(layout_) * scale_;
}

QRectF SheetPicture::SideArea(bool back) const {
  // The back lies to the right of the front, starting at 24 + 612 + 24 = 660 points for a 612
  // point sheet.
  double x = kMargin + (back ? layout_.sheetWidth + kGap : 0);
  return {x * scale_, kMargin * scale_, layout_.sheetWidth * scale_, layout_.sheetHeight * scale_};
}

QRectF SheetPicture::ToPicture(const PreviewRect& rect, bool back) const {
  QPointF origin = SideArea(back).topLeft();
  return {origin.x() + rect.x * scale_, origin.y() + rect.y * scale_, rect.width * scale_,
          rect.height * scale_};
}

void SheetPicture::Paint(QPainter& painter, const PagePainter& pages) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSide(painter, sheet_.front, false, pages);
  if (layout_.twoSided) PaintSide(painter, sheet_.back, true, pages);
  painter.restore();
}

void SheetPicture::PaintSide(QPainter& painter, const SheetSide& side, bool back,
                             const PagePainter& pages) const {
  // An offset set lies under the sheet.
  QRectF area = SideArea(back);
  // This must come before the white fill, which then covers all of the outline but the strip that
  // sticks out.
  for (const PreviewMark& mark : side.marks)
    if (mark.kind == MarkKind::kOffset)
      PaintMark(painter, mark, ToPicture(mark.rect, back), area, scale_);
  painter.fillRect(area, Qt::white);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.drawRect(area);
  QFont font = painter.font();
  for (const PageSlot& slot : side.pages) {
    QRectF page = ToPicture(slot.rect, back);
    if (slot.page && pages && pages(painter, slot.page, page)) continue;
    painter.setPen(QPen(QColor(190, 190, 190), 1, slot.page ? Qt::SolidLine : Qt::DotLine));
    painter.drawRect(page.adjusted(2, 2, -2, -2));
    if (!slot.page) continue;
    // The number is a sixth of the page's height, but at least 8 pixels, so it stays legible in a
    // small picture.
    font.setPixelSize(std::max(8, static_cast<int>(page.height() / 6)));
    painter.setFont(font);
    painter.setPen(QColor(170, 170, 170));
    painter.drawText(page, Qt::AlignCenter, QString::number(slot.page));
  }
  // The other marks come after the pages, so that a page image cannot hide them.
  for (const PreviewMark& mark : side.marks)
    if (mark.kind != MarkKind::kOffset)
      PaintMark(painter, mark, ToPicture(mark.rect, back), area, scale_);
}

const PreviewMark* SheetPicture::MarkAt(const QPointF& point) const {
  // The smallest mark under the point: a staple before the offset set under it.
  const PreviewMark* found = nullptr;
  double foundArea = 0;
  for (bool back : {false, true}) {
    if (back && !layout_.twoSided) break;
    for (const PreviewMark& mark : (back ? sheet_.back : sheet_.front).marks) {
      // Three extra pixels on each side make thin folds and staples easy to hit. An output-side
      // mark answers only at its sign, not over the whole sheet its rectangle covers.
      QRectF area = DrawnArea(mark, ToPicture(mark.rect, back), scale_).adjusted(-3, -3, 3, 3);
      double size = area.width() * area.height();
      // On equal size the mark met first stays, with the front searched before the back.
      if (area.contains(point) && (!found || size < foundArea)) {
        found = &mark;
        foundArea = size;
      }
    }
  }
  return found;
}
