// The window as a screen reader reads it, through Qt's accessibility
// interface: every visible control is named by its label, and a greyed
// control, or a pop-up with greyed items, describes why; the focused
// control's reasons are on the message line as well.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "pdedialog/KeyboardAccess.h"
#include "support/WindowHarness.h"

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
  return interface ? interface->text(kind) : QString();
}

// What a screen reader says a control is called: its name, or for a
// pop-up, whose name is its value on this platform, the label it is
// labelled by.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
  if (!interface) return {};
  if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) {
    for (const auto& relation : interface->relations(QAccessible::Label))
      return relation.first->text(QAccessible::Name);
    return {};
  }
  return interface->text(QAccessible::Name);
}

bool IsControl(QWidget* widget) {
  return qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
         qobject_cast<QAbstractSpinBox*>(widget);
}

class WindowAccessibility : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QAccessible::setActive(true);
  }
};

TEST_F(WindowAccessibility, EveryVisibleControlIsNamedAndGreyedOnesSayWhy) {
  // A booklet forbids punching and face-up output, and image shift.
  PrintWindow* window = Open({"--duplex", "long-edge", "--set", "ZRBooklet=True"});
  ASSERT_NE(window, nullptr);
  int described = 0;
  for (int index = 0; index < window->tabs()->count(); ++index) {
    window->tabs()->setCurrentIndex(index);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!IsControl(widget) || !widget->isVisible()) continue;
      const std::string what =
          widget->objectName().toStdString() + " on tab " + std::to_string(index);
      EXPECT_FALSE(SpokenName(widget).isEmpty()) << what;
      const QString description = AccessibleText(widget, QAccessible::Description);
      if (!widget->isEnabled() && !widget->toolTip().isEmpty()) {
        EXPECT_EQ(description, widget->toolTip()) << what;
        ++described;
      }
    }
  }
  EXPECT_GT(described, 0);

  PanelTab* layout = TabNamed(window, "ImageLayout");
  window->tabs()->setCurrentIndex(window->indexOfPage(layout));
  QCheckBox* shift = CheckBoxFor(layout, "ZRImageShift");
  EXPECT_EQ(SpokenName(shift), WithoutMnemonic(shift->text()));
  EXPECT_EQ(AccessibleText(shift, QAccessible::Description), "not with Booklet: On");
}

TEST_F(WindowAccessibility, APopUpIsNamedByItsLabelAndDescribesItsGreyedItems) {
  PrintWindow* window = Open(
      {FixturePPD("explain.ppd"), "--set", "Jog=EndOfJob", "--set", "ZRStapleLocation=TopLeft"});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  EXPECT_EQ(SpokenName(fold), "Fold:");
  const QString description = AccessibleText(fold, QAccessible::Description);
  EXPECT_TRUE(description.contains("not with Offset Output: After Each Job, Staple: Top Left"))
      << description.toStdString();

  // Without a mouse: the focused pop-up's reasons are on the message line,
  // and go with the focus.
  fold->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(window->messageLine()->text().contains(description))
      << window->messageLine()->text().toStdString();
  window->cancelButton()->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(window->messageLine()->text().contains(description));

  // One of the two causes goes while the item stays greyed: the
  // description follows at once.
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "None"));
  const QString rest = AccessibleText(fold, QAccessible::Description);
  EXPECT_TRUE(rest.contains("not with Offset Output: After Each Job")) << rest.toStdString();
  EXPECT_FALSE(rest.contains("Staple")) << rest.toStdString();
  fold->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(window->messageLine()->text().contains(rest))
      << window->messageLine()->text().toStdString();
}

// Print greyed by a conflict says why, and stops saying it with the change
// that resolves the conflict.
TEST_F(WindowAccessibility, PrintDescribesTheConflictUntilItIsResolved) {
  std::string document = config_.write("letter.ps", "%!PS\nshowpage\n");
  PrintWindow* window =
      Open({FixturePPD("host-options.ppd"), document, "--paper", "A5", "--duplex", "long-edge"});
  ASSERT_NE(window, nullptr);
  QPushButton* print = window->printButton();
  EXPECT_EQ(AccessibleText(print, QAccessible::Description), print->toolTip());
  EXPECT_FALSE(print->toolTip().isEmpty());

  QComboBox* duplex = window->generalTab()->duplexBox();
  ClickComboRow(duplex, duplex->findData("none"));
  EXPECT_TRUE(print->isEnabled());
  EXPECT_EQ(AccessibleText(print, QAccessible::Description), "");
}

}  // namespace
