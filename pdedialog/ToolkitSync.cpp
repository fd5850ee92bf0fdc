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

bool SameText(CFStringRef a, CFStringRef b) {
  return a == b || (a && b && CFEqual(a, b));
}

// Whether the view's text `now` differs from the one the widget was last
// given (always at the first sync); `shown` then takes it.
bool TextChanged(bool first, Owned<CFStringRef>* shown, CFStringRef now) {
  if (!first && SameText(shown->get(), now)) return false;
  *shown = CFStringCreateCopy(now);
  return true;
}

// The items as the pop-up has them: titles first (refilled only when they
// differ, which the panels do only while they build), then each item's own
// enabled flag as the item's flags, then the selection. The flags last
// given are kept, so that an unchanged item costs one comparison.
void SyncPopUp(NSPopUpButton* popUp, QComboBox* combo, SyncedState* synced,
               MirrorChanges* changes) {
  auto* model = static_cast<QStandardItemModel*>(combo->model());
  const int count = static_cast<int>(popUp->numberOfItems());
  bool same = synced->done && synced->titles.size() == static_cast<size_t>(count);
  for (int i = 0; same && i < count; ++i)
    same = SameText(synced->titles[i].get(), popUp->itemAtIndex(i)->title());
  if (!same) {
    model->clear();
    synced->titles.clear();
    for (int i = 0; i < count; ++i) {
      CFStringRef title = popUp->itemAtIndex(i)->title();
      synced->titles.push_back(CFStringCreateCopy(title));
      model->appendRow(new QStandardItem(QtText(title)));
    }
    synced->enabledCells.assign(count, true);
    synced->itemTips.assign(count, QString());
    changes->restate(combo);
  }
  for (int i = 0; i < count; ++i) {
    const bool enabled = popUp->itemAtIndex(i)->isEnabled();
    if (synced->enabledCells[i] == enabled) continue;
    synced->enabledCells[i] = enabled;
    model->item(i)->setEnabled(enabled);
    changes->restate(combo);
  }
  combo->setCurrentIndex(static_cast<int>(popUp->indexOfSelectedItem()));
}

void SyncButton(NSButton* button, QAbstractButton* widget, SyncedState* synced,
                MirrorChanges* changes) {
  if (TextChanged(!synced->done, &synced->text, button->title())) {
    widget->setText(EscapeMnemonics(QtText(button->title())));
    changes->texts = true;
  }
  if (auto* checkBox = qobject_cast<QCheckBox*>(widget)) {
    const int state = button->state();
    checkBox->setTristate(state == NSMixedState);
    checkBox->setCheckState(state == NSMixedState ? Qt::PartiallyChecked
                            : state == NSOnState  ? Qt::Checked
                                                  : Qt::Unchecked);
  }
}

void SyncTextColor(NSTextField* field, QWidget* widget, SyncedState* synced) {
  if (synced->done && synced->textColor == field->textColor()) return;
  synced->textColor = field->textColor();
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
  // one after every sync that changed a text).
  label->setText(label->buddy() ? EscapeMnemonics(shown) : shown);
  label->setToolTip(shown == text ? QString() : text);
}

// A label is cut again only when its text or its width changed.
void SyncTextField(NSTextField* field, QWidget* widget, SyncedState* synced, bool resized,
                   MirrorChanges* changes) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (TextChanged(!synced->done, &synced->text, field->stringValue()) || resized) {
      SyncLabelText(label, QtText(field->stringValue()));
      changes->texts = true;
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->hasFocus()) {
    // The user's edit, when the toolkit did not take it, gives way.
    const QString text = QtText(field->stringValue());
    if (edit->text() != text) edit->setText(text);
  }
  SyncTextColor(field, widget, synced);
}

void SyncMatrix(NSMatrix* matrix, QWidget* widget, SyncedState* synced, MirrorChanges* changes) {
  auto* group = widget->findChild<QButtonGroup*>();
  if (!group) return;
  const QList<QAbstractButton*> radios = group->buttons();
  if (!synced->done) {
    synced->titles.resize(radios.size());
    synced->enabledCells.assign(radios.size(), true);
  }
  const CFIndex columns = matrix->numberOfColumns();
  for (QAbstractButton* radio : radios) {
    const int id = group->id(radio);
    NSCell* cell = matrix->cellAtRow(id / columns, id % columns);
    if (TextChanged(!synced->done, &synced->titles[id], cell->title())) {
      radio->setText(EscapeMnemonics(QtText(cell->title())));
      changes->texts = true;
    }
    radio->setChecked(cell->state() == 1);
    if (synced->done && synced->enabledCells[id] == cell->isEnabled()) continue;
    synced->enabledCells[id] = cell->isEnabled();
    radio->setEnabled(cell->isEnabled());
    changes->restate(radio);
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

void SyncKind(NSView* view, QWidget* widget, SyncedState* synced, bool resized,
              MirrorChanges* changes) {
  if (auto* popUp = dynamic_cast<NSPopUpButton*>(view)) {
    if (auto* combo = qobject_cast<QComboBox*>(widget)) SyncPopUp(popUp, combo, synced, changes);
  } else if (auto* button = dynamic_cast<NSButton*>(view)) {
    if (auto* abstractButton = qobject_cast<QAbstractButton*>(widget))
      SyncButton(button, abstractButton, synced, changes);
  } else if (auto* field = dynamic_cast<NSTextField*>(view)) {
    SyncTextField(field, widget, synced, resized, changes);
  } else if (auto* matrix = dynamic_cast<NSMatrix*>(view)) {
    SyncMatrix(matrix, widget, synced, changes);
  } else if (auto* imageView = dynamic_cast<NSImageView*>(view)) {
    if (auto* label = qobject_cast<QLabel*>(widget)) SyncImage(imageView, label);
  }
}

}  // namespace

MirrorChanges SyncToolkitMirror(ToolkitMirror& mirror) {
  MirrorChanges changes;
  if (!mirror.root.view) return changes;
  const NSSize size = mirror.root.view->frame().size;
  const QSize rootSize(Round(size.width), Round(size.height));
  QWidget* container = mirror.root.widget;
  if (container->minimumSize() != rootSize || container->maximumSize() != rootSize) {
    container->setFixedSize(rootSize);
    changes.places = true;
  }
  for (MirroredView& entry : mirror.views) {
    NSView* view = entry.view;
    QWidget* widget = entry.widget;
    SyncedState& synced = entry.synced;
    const NSView* parent = view->superview();
    const QRect geometry = QtRectForFrame(view->frame(), parent ? parent->frame().size.height : 0);
    const bool resized = !synced.done || geometry.size() != synced.geometry.size();
    if (!synced.done || geometry != synced.geometry) {
      widget->setGeometry(geometry);
      synced.geometry = geometry;
      changes.places = true;
    }
    if (!synced.done || view->isHidden() != synced.hidden) {
      widget->setHidden(view->isHidden());
      synced.hidden = view->isHidden();
      changes.places = true;
    }
    if (!synced.done || view->isEnabled() != synced.enabled) {
      widget->setEnabled(view->isEnabled());
      synced.enabled = view->isEnabled();
      changes.restate(widget);
    }
    SyncKind(view, widget, &synced, resized, &changes);
    synced.done = true;
  }
  return changes;
}
