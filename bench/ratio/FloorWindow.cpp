/*
 * Rebuilds the real window from plain Qt widgets, reading sizes, texts and states once, so the
 * real window must already be laid out. The constructor copies each tab page into a scroll area,
 * then the widgets outside the tabs, and links label buddies last. copyBelow walks the real
 * widgets and has CopyWidget make each copy, noting it in copies_ and, for the target combo box,
 * in twin_.
 */
#include "bench/ratio/FloorWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeWidget>
#include <typeinfo>

namespace {

// Greyed items are carried over only when both models are QStandardItemModel, where the enabled
// flag belongs to the item; with another model every copied item stays enabled.
QComboBox* CopyCombo(QComboBox* real, QWidget* parent) {
  auto* copy = new QComboBox(parent);
  auto* realModel = qobject_cast<QStandardItemModel*>(real->model());
  auto* model = qobject_cast<QStandardItemModel*>(copy->model());
  for (int row = 0; row < real->count(); ++row) {
    copy->addItem(real->itemText(row));
    if (realModel && model) model->item(row)->setEnabled(realModel->item(row)->isEnabled());
  }
  // Set after the items, because adding the first item to an empty combo box selects it; -1
  // carries over as no selection.
  copy->setCurrentIndex(real->currentIndex());
  return copy;
}

QTreeWidget* CopyTree(QTreeWidget* real, QWidget* parent) {
  auto* copy = new QTreeWidget(parent);
  copy->setColumnCount(real->columnCount());
  // Cloned, since an item belongs to one tree and the header is handed over to the copy.
  copy->setHeaderItem(real->headerItem()->clone());
  copy->setRootIsDecorated(real->rootIsDecorated());
  for (int item = 0; item < real->topLevelItemCount(); ++item)
    copy->addTopLevelItem(real->topLevelItem(item)->clone());
  // Which rows are open is not read from the real tree: the copy opens them all.
  copy->expandAll();
  return copy;
}

QLabel* CopyLabel(QLabel* real, QWidget* parent) {
  auto* copy = new QLabel(real->text(), parent);
  if (!real->pixmap().isNull()) copy->setPixmap(real->pixmap());
  copy->setAlignment(real->alignment());
  copy->setWordWrap(real->wordWrap());
  return copy;
}

// The exclusive flag is cleared before the checked state is set: radio buttons of two real groups
// end up side by side under one parent, where checking one would uncheck the other.
template <typename Button>
Button* CopyButton(Button* real, QWidget* parent) {
  auto* copy = new Button(real->text(), parent);
  copy->setAutoExclusive(false);  // the copies share one parent
  // Goes before setChecked, which has no effect on a button that is not checkable.
  copy->setCheckable(real->isCheckable());
  copy->setChecked(real->isChecked());
  return copy;
}

// The copy of one widget, or null for one whose children are copied
// instead (containers). `whole` says that the copy stands for the real
// widget's children too.
QWidget* CopyWidget(QWidget* real, QWidget* parent, bool* whole) {
  *whole = true;
  // The casts accept subclasses too. These widgets count as whole, so that their inner parts, such
  // as a spin box's line edit, are not copied a second time.
  if (auto* combo = qobject_cast<QComboBox*>(real)) return CopyCombo(combo, parent);
  if (auto* tree = qobject_cast<QTreeWidget*>(real)) return CopyTree(tree, parent);
  if (auto* label = qobject_cast<QLabel*>(real)) return CopyLabel(label, parent);
  if (auto* box = qobject_cast<QCheckBox*>(real)) return CopyButton(box, parent);
  if (auto* radio = qobject_cast<QRadioButton*>(real)) return CopyButton(radio, parent);
  if (auto* button = qobject_cast<QPushButton*>(real)) return CopyButton(button, parent);
  if (auto* tool = qobject_cast<QToolButton*>(real)) {
    auto* copy = new QToolButton(parent);
    copy->setText(tool->text());
    copy->setPopupMode(tool->popupMode());
    return copy;
  }
  if (auto* field = qobject_cast<QLineEdit*>(real)) return new QLineEdit(field->text(), parent);
  if (auto* spin = qobject_cast<QSpinBox*>(real)) {
    auto* copy = new QSpinBox(parent);
    // The range goes first, or the default 0 to 99 would clamp the value: 300 would become 99.
    copy->setRange(spin->minimum(), spin->maximum());
    copy->setValue(spin->value());
    return copy;
  }
  *whole = false;
  // The box is copied empty with `whole` false, so its children follow as later siblings, which
  // lie above it.
  if (auto* group = qobject_cast<QGroupBox*>(real)) return new QGroupBox(group->title(), parent);
  // A widget that paints itself (the preview's sheet) as a plain panel.
  const bool paintsItself = typeid(*real) != typeid(QWidget) &&
                            qobject_cast<QFrame*>(real) == nullptr &&
                            real->findChildren<QWidget*>().isEmpty();
  // typeid compares the exact class, so a bare QWidget stays a container and yields null, while a
  // childless subclass outside QFrame gets the panel.
  if (paintsItself) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    return panel;
  }
  return nullptr;
}

}  // namespace

FloorWindow::FloorWindow(PrintWindow& window, QComboBox* target)
    : realTabs_(window.tabs()), target_(target) {
  setWindowTitle(window.windowTitle());
  setFixedSize(window.size());
  tabs_ = new QTabWidget(this);
  tabs_->setGeometry(QRect(realTabs_->mapTo(&window, QPoint(0, 0)), realTabs_->size()));
  for (int index = 0; index < realTabs_->count(); ++index) {
    QWidget* page = window.page(index);
    auto* copy = new QWidget();
    copy->setFixedSize(page->size());
    // The page is its own root here, so places are relative to the page and not to the window.
    copyBelow(page, page, copy);
    auto* area = new QScrollArea();
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(copy);
    tabs_->addTab(area, window.tabs()->tabText(index));
  }
  tabs_->setCurrentIndex(realTabs_->currentIndex());
  // The printer line, the side panes and the button row.
  copyBelow(&window, &window, this);
  // A label with a buddy shows its mnemonic underlined.
  for (const auto& [real, copy] : copies_) {
    // Done once all copies exist, because a buddy may be copied after its label. The cast holds
    // since CopyWidget turns a QLabel into a QLabel.
    auto* label = qobject_cast<QLabel*>(real);
    if (label && label->buddy() && copies_.count(label->buddy()))
      static_cast<QLabel*>(copy)->setBuddy(copies_[label->buddy()]);
  }
}

// Flattens the tree: each copy is a direct child of `copyRoot`, placed by its position in `root`.
// A button at (10, 20) in a group box at (100, 50) lands at (110, 70).
void FloorWindow::copyBelow(QWidget* real, QWidget* root, QWidget* copyRoot) {
  for (QObject* object : real->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    // Visibility is asked relative to `root`, so pages of tabs not in front are copied as well.
    // The tab widget is left out because the constructor copies its pages itself.
    if (child == nullptr || child->isWindow() || child == realTabs_ || !child->isVisibleTo(root) ||
        qobject_cast<QScrollBar*>(child))
      continue;
    bool whole = false;
    QWidget* copy = CopyWidget(child, copyRoot, &whole);
    if (copy) {
      // isEnabled also reflects disabled ancestors, which the flattened copy no longer has above
      // it.
      copy->setEnabled(child->isEnabled());
      copy->setGeometry(QRect(child->mapTo(root, QPoint(0, 0)), child->size()));
      copies_[child] = copy;
      // If the target is skipped, for example because it is hidden, twin_ stays null.
      if (child == target_) twin_ = qobject_cast<QComboBox*>(copy);
    }
    if (!whole) copyBelow(child, root, copyRoot);
  }
}
