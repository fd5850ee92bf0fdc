/*
 * Walks a panel's view tree from the root down, makes one Qt widget per view and connects its user
 * signal to a lambda that first performs the matching operation on the toolkit control and then
 * hands that control to the caller's callback. The pairs are collected in the mirror, and once
 * they all exist a second pass ties labels to controls by comparing the views' frames. Titles,
 * items and frames are not copied here, so the widgets stay blank until a sync fills them. The
 * lambdas hold raw view pointers: the views must live as long as the widgets can take input.
 */
#include "pdedialog/ToolkitWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include "host/appkit/NSButton.h"
#include "host/appkit/NSImageView.h"
#include "host/appkit/NSMatrix.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"
#include "pdedialog/QtText.h"

namespace {

using AfterInput = std::function<void(NSView* control)>;

QWidget* PopUpWidget(NSPopUpButton* popUp, QWidget* parent, const AfterInput& afterInput) {
  auto* combo = new QComboBox(parent);
  combo->setModel(new QStandardItemModel(combo));
  // `activated` comes from the user only, never from the window's own sync.
  QObject::connect(combo, &QComboBox::activated, combo, [popUp, afterInput](int index) {
    popUp->clickItemAtIndex(index);
    afterInput(popUp);
  });
  return combo;
}

QWidget* ButtonWidget(NSButton* button, QWidget* parent, const AfterInput& afterInput) {
  // The kind is settled once, from the button's type at this moment; a type set later does not
  // change the widget.
  QAbstractButton* widget = button->buttonType() == NSSwitchButton
                                ? static_cast<QAbstractButton*>(new QCheckBox(parent))
                                : new QPushButton(parent);
  // `clicked`, unlike `toggled`, is not emitted by setChecked(), so setting the check mark from
  // the toolkit does not click the toolkit button again.
  QObject::connect(widget, &QAbstractButton::clicked, widget, [button, afterInput] {
    button->click();
    afterInput(button);
  });
  return widget;
}

QWidget* TextFieldWidget(NSTextField* field, QWidget* parent, const AfterInput& afterInput) {
  if (!field->isEditable()) {
    auto* label = new QLabel(parent);
    // Labels stand before their control: aligned on the control's side.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
  }
  auto* edit = new QLineEdit(parent);
  // `editingFinished` comes on Return and again when the focus leaves. Comparing with the
  // toolkit's value first keeps a visit without a change from sending the control's action.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [field, edit, afterInput] {
    std::string text = edit->text().toStdString();
    if (text == CFStringGetUTF8(field->stringValue())) return;
    field->editText(CFStringCreateWithUTF8(text));
    afterInput(field);
  });
  return edit;
}

// A grid of radio buttons, one per cell, identified in their group by
// row * columns + column. The group is not exclusive: the toolkit decides
// which cell is on, and may leave none on.
QWidget* MatrixWidget(NSMatrix* matrix, QWidget* parent, const AfterInput& afterInput) {
  auto* widget = new QWidget(parent);
  auto* grid = new QGridLayout(widget);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* group = new QButtonGroup(widget);
  group->setExclusive(false);
  // Captured by value below, so that an id is always decoded with the column count it was made
  // with.
  const CFIndex columns = matrix->numberOfColumns();
  for (CFIndex row = 0; row < matrix->numberOfRows(); ++row) {
    for (CFIndex column = 0; column < columns; ++column) {
      auto* radio = new QRadioButton(widget);
      grid->addWidget(radio, static_cast<int>(row), static_cast<int>(column));
      // With 3 columns, the cell at row 1, column 2 gets id 1 * 3 + 2 = 5, and the click handler
      // gets it back as 5 / 3 = 1 and 5 % 3 = 2.
      group->addButton(radio, static_cast<int>(row * columns + column));
    }
  }
  QObject::connect(group, &QButtonGroup::idClicked, widget, [matrix, columns, afterInput](int id) {
    matrix->clickCellAtRow(id / columns, id % columns);
    afterInput(matrix);
  });
  return widget;
}

QWidget* ImageWidget(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The order of the tests matters: in AppKit a pop-up button is itself a kind of button, so it must
// be tried first or it would become a push button. A view of no listed kind gets a plain widget.
QWidget* WidgetFor(NSView* view, QWidget* parent, const AfterInput& afterInput) {
  if (auto* popUp = dynamic_cast<NSPopUpButton*>(view))
    return PopUpWidget(popUp, parent, afterInput);
  if (auto* button = dynamic_cast<NSButton*>(view)) return ButtonWidget(button, parent, afterInput);
  if (auto* field = dynamic_cast<NSTextField*>(view))
    return TextFieldWidget(field, parent, afterInput);
  if (auto* matrix = dynamic_cast<NSMatrix*>(view)) return MatrixWidget(matrix, parent, afterInput);
  if (dynamic_cast<NSImageView*>(view)) return ImageWidget(parent);
  return new QWidget(parent);
}

// Each pair is stored before the recursion, which puts parents first: a root holding A (with child
// A1) and B gives A, A1, B. The child's widget is the Qt parent of the next level, so both trees
// have the same shape and a frame stays relative to the same parent.
void BuildBelow(NSView* view, QWidget* widget, const AfterInput& afterInput,
                std::vector<MirroredView>* views) {
  for (NSView* child : view->subviews()) {
    QWidget* childWidget = WidgetFor(child, widget, afterInput);
    childWidget->setObjectName(QtText(child->outlet()));
    views->push_back({child, childWidget, {}});
    BuildBelow(child, childWidget, afterInput, views);
  }
}

bool IsLabel(NSView* view) {
  auto* field = dynamic_cast<NSTextField*>(view);
  return field && !field->isEditable();
}

bool IsValueControl(NSView* view) {
  return dynamic_cast<NSPopUpButton*>(view) || dynamic_cast<NSButton*>(view) ||
         dynamic_cast<NSMatrix*>(view) || (dynamic_cast<NSTextField*>(view) && !IsLabel(view));
}

// A label names the control beside it: the one of its superview that
// starts right of it on the same row, the nearest if there are several.
// It becomes that control's buddy, so that the label's mnemonic reaches
// the control and the label names it for assistive tools.
void LabelControls(const ToolkitMirror& mirror) {
  for (const MirroredView& label : mirror.views) {
    auto* labelWidget = qobject_cast<QLabel*>(label.widget);
    // Image views are shown by a QLabel too, so the widget's class alone does not tell a text
    // label.
    if (!labelWidget || !IsLabel(label.view)) continue;
    const NSRect text = label.view->frame();
    const CGFloat middle = text.origin.y + text.size.height / 2;
    const MirroredView* best = nullptr;
    for (const MirroredView& control : mirror.views) {
      // Frames are relative to the superview, so only siblings can be compared.
      if (control.view->superview() != label.view->superview() || !IsValueControl(control.view))
        continue;
      const NSRect frame = control.view->frame();
      const bool sameRow = middle >= frame.origin.y && middle <= frame.origin.y + frame.size.height;
      // One point of overlap is allowed. A label at x 20, 80 wide, ends at 100: a control at x 99
      // still counts as right of it, one at 98 does not.
      const bool right = frame.origin.x >= text.origin.x + text.size.width - 1;
      if (sameRow && right && (!best || frame.origin.x < best->view->frame().origin.x))
        best = &control;
    }
    if (!best) continue;
    QWidget* buddy = best->widget;
    // A matrix is reached through its first cell.
    if (auto* cells = buddy->findChild<QButtonGroup*>(); cells && !cells->buttons().isEmpty())
      buddy = cells->buttons().first();
    labelWidget->setBuddy(buddy);
  }
}

}  // namespace

ToolkitMirror BuildToolkitMirror(NSView* root, QWidget* container,
                                 std::function<void(NSView* control)> afterInput) {
  ToolkitMirror mirror;
  mirror.root = {root, container, {}};
  if (root) BuildBelow(root, container, afterInput, &mirror.views);
  // Runs after the whole tree is built, because a label may come before its control in the list.
  // With a null root the list is empty and this does nothing.
  LabelControls(mirror);
  return mirror;
}
