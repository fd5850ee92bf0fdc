#include "pdedialog/ToolkitSync.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QStandardItemModel>
#include <cmath>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSColor.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdedialog/KeyboardAccess.h"
#include "pdedialog/QtText.h"

namespace {

int Round(CGFloat value) {
  return static_cast<int>(std::lround(value));
}

// The Qt rectangle of a toolkit frame inside a parent `parentHeight` tall:
// the toolkit's origin is the lower left with y up, Qt's the upper left with
// y down.
QRect QtRectForFrame(NSRect frame, CGFloat parentHeight) {
  return QRect(Round(frame.origin.x), Round(parentHeight - frame.origin.y - frame.size.height),
               Round(frame.size.width), Round(frame.size.height));
}

// The colour a toolkit text colour is drawn in.
QColor QtColorFor(NSColor* color) {
  return color == NSColor::grayColor() ? QColor(128, 128, 128) : QColor(Qt::black);
}

// The items as the pop-up has them: titles first (refilled only when they
// differ, which the panels do only while they build), then each item's own
// enabled flag as the item's flags, then the selection.
void SyncPopUp(NSPopUpButton* popUp, QComboBox* combo) {
  auto* model = static_cast<QStandardItemModel*>(combo->model());
  const int count = static_cast<int>(popUp->numberOfItems());
  bool same = model->rowCount() == count;
  for (int i = 0; same && i < count; ++i)
    same = model->item(i)->text() == QtText(popUp->itemAtIndex(i)->title());
  if (!same) {
    model->clear();
    for (int i = 0; i < count; ++i)
      model->appendRow(new QStandardItem(QtText(popUp->itemAtIndex(i)->title())));
  }
  for (int i = 0; i < count; ++i) {
    QStandardItem* item = model->item(i);
    bool enabled = popUp->itemAtIndex(i)->isEnabled();
    if (item->isEnabled() != enabled) item->setEnabled(enabled);
  }
  combo->setCurrentIndex(static_cast<int>(popUp->indexOfSelectedItem()));
}

void SyncButton(NSButton* button, QAbstractButton* widget) {
  widget->setText(EscapeMnemonics(QtText(button->title())));
  if (auto* checkBox = qobject_cast<QCheckBox*>(widget)) {
    const int state = button->state();
    checkBox->setTristate(state == NSMixedState);
    checkBox->setCheckState(state == NSMixedState ? Qt::PartiallyChecked
                            : state == NSOnState  ? Qt::Checked
                                                  : Qt::Unchecked);
  }
}

void SyncTextColor(NSTextField* field, QWidget* widget) {
  const QColor color = QtColorFor(field->textColor());
  QPalette palette = widget->palette();
  const QPalette::ColorRole role =
      qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
  if (palette.color(QPalette::Active, role) == color) return;
  // A disabled widget keeps the style's own disabled colour.
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
  widget->setPalette(palette);
}

// A text longer than the label's frame is cut with an ellipsis rather than
// clipped; the whole text stays the label's accessible name and, when cut,
// its tool tip.
void SyncLabelText(QLabel* label, const QString& text) {
  label->setAccessibleName(text);
  const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
  // A label with a buddy takes "&" as its mnemonic marker (the window adds
  // one after every sync).
  label->setText(label->buddy() ? EscapeMnemonics(shown) : shown);
  label->setToolTip(shown == text ? QString() : text);
}

void SyncTextField(NSTextField* field, QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    SyncLabelText(label, QtText(field->stringValue()));
  else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->hasFocus())
    edit->setText(QtText(field->stringValue()));
  SyncTextColor(field, widget);
}

void SyncMatrix(NSMatrix* matrix, QWidget* widget) {
  auto* group = widget->findChild<QButtonGroup*>();
  if (!group) return;
  const CFIndex columns = matrix->numberOfColumns();
  for (QAbstractButton* radio : group->buttons()) {
    const int id = group->id(radio);
    NSCell* cell = matrix->cellAtRow(id / columns, id % columns);
    radio->setText(EscapeMnemonics(QtText(cell->title())));
    radio->setChecked(cell->state() == 1);
    radio->setEnabled(cell->isEnabled());
  }
}

// The image is decoded again only when the view shows another one; the
// image object is remembered on the widget.
void SyncImage(NSImageView* imageView, QLabel* label) {
  NSImage* image = imageView->image();
  const auto shown = reinterpret_cast<quintptr>(image);
  if (label->property("toolkitImage").value<quintptr>() == shown) return;
  label->setProperty("toolkitImage", QVariant::fromValue(shown));
  QPixmap pixmap;
  if (image) {
    const std::vector<UInt8>& bytes = image->bytes();
    pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
  }
  if (!pixmap.isNull())
    pixmap = pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  label->setPixmap(pixmap);
}

void SyncKind(NSView* view, QWidget* widget) {
  if (auto* popUp = dynamic_cast<NSPopUpButton*>(view)) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) SyncPopUp(popUp, combo);
  } else if (auto* button = dynamic_cast<NSButton*>(view)) {
    if (auto* abstractButton = qobject_cast<QAbstractButton*>(widget))
      SyncButton(button, abstractButton);
  } else if (auto* field = dynamic_cast<NSTextField*>(view)) {
    SyncTextField(field, widget);
  } else if (auto* matrix = dynamic_cast<NSMatrix*>(view)) {
    SyncMatrix(matrix, widget);
  } else if (auto* imageView = dynamic_cast<NSImageView*>(view)) {
    if (auto* label = qobject_cast<QLabel*>(widget)) SyncImage(imageView, label);
  }
}

}  // namespace

void SyncToolkitMirror(const ToolkitMirror& mirror) {
  if (!mirror.root.view) return;
  const NSSize size = mirror.root.view->frame().size;
  mirror.root.widget->setFixedSize(Round(size.width), Round(size.height));
  for (const MirroredView& entry : mirror.views) {
    NSView* view = entry.view;
    QWidget* widget = entry.widget;
    const NSView* parent = view->superview();
    widget->setGeometry(QtRectForFrame(view->frame(), parent ? parent->frame().size.height : 0));
    widget->setHidden(view->isHidden());
    widget->setEnabled(view->isEnabled());
    SyncKind(view, widget);
  }
}
