// The mirror on a toolkit view built here, with the kinds the panels do not
// use (radio matrices, image views, edit fields, push buttons, nested and
// hidden views): each becomes its Qt widget at its frame, a user's input
// goes to the toolkit control and its action, and sync follows the toolkit.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/TempDirectory.h"
#include "host/appkit/AppKit.h"
#include "pdedialog/ToolkitSync.h"
#include "pdedialog/ToolkitWidgets.h"

namespace {

// The target of every control: counts the actions it is sent.
class ActionTarget : public NSObject {
 public:
  bool respondsToSelector(std::string_view selector) const override { return selector == "act:"; }
  bool performSelector(std::string_view selector, NSObject* sender) override {
    if (selector != "act:") return false;
    ++actions;
    lastSender = sender;
    return true;
  }
  // Counts add up over a test, so each expectation includes the actions sent before it.
  int actions = 0;
  NSObject* lastSender = nullptr;
};

// The parameter gives up its reference when this returns, so the pointer handed back is good only
// while the parent holds the view.
template <class T>
T* Add(NSView* parent, Owned<T*> view) {
  parent->addSubview(view.get());
  return view.get();
}

template <class T>
T* Add(NSView* parent, Owned<T*> control, ActionTarget* target) {
  control->setTarget(target);
  control->setAction("act:");
  return Add(parent, std::move(control));
}

class ToolkitMirrorTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = NSCreate<NSView>(NSMakeRect(0, 0, 300, 200));
    matrix_ = Add(root_.get(), NSCreate<NSMatrix>(NSMakeRect(10, 150, 240, 20), 1, 3), &target_);
    for (CFIndex column = 0; column < 3; ++column)
      matrix_->cellAtRow(0, column)->setTitle(column == 0   ? CFSTR("One")
                                              : column == 1 ? CFSTR("Two")
                                                            : CFSTR("Three"));
    // One disabled cell in an enabled matrix shows whether the state is mirrored per cell.
    matrix_->cellAtRow(0, 2)->setEnabled(false);
    // Made with the additional true, this field is mirrored as a QLineEdit that takes typing.
    edit_ = Add(root_.get(), NSCreate<NSTextField>(NSMakeRect(10, 110, 200, 22), true), &target_);
    push_ =
        Add(root_.get(), NSCreate<NSButton>(NSMakeRect(220, 110, 70, 24), NSMomentaryPushInButton),
            &target_);
    push_->setTitle(CFSTR("Apply"));
    group_ = Add(root_.get(), NSCreate<NSView>(NSMakeRect(10, 10, 200, 90)));
    label_ = Add(group_, NSCreate<NSTextField>(NSMakeRect(5, 60, 150, 17)));
    label_->setStringValue(CFSTR("Inside"));
    image_ = Add(group_, NSCreate<NSImageView>(NSMakeRect(5, 5, 40, 40)));

    // The callback reads mirror_ when it is called, not when it is made; mirror_ holds the new
    // mirror only once this assignment is done.
    mirror_ = BuildToolkitMirror(root_.get(), &container_,
                                 [this](NSView*) { SyncToolkitMirror(mirror_); });
    SyncToolkitMirror(mirror_);
    // Qt reports a child as visible only if its ancestors are shown, which the visibility checks
    // rely on.
    container_.show();
  }

  // Gives null for a view that has no entry; most callers dereference the result directly.
  QWidget* WidgetOf(NSView* view) const {
    for (const MirroredView& entry : mirror_.views)
      if (entry.view == view) return entry.widget;
    return nullptr;
  }

  // Members are destroyed in reverse order, so the target outlives the controls under root_ that
  // point to it, and mirror_ goes before the container whose widgets it lists. The raw pointers
  // below refer to views in the tree of root_.
  ActionTarget target_;
  Owned<NSView*> root_;
  NSMatrix* matrix_ = nullptr;
  NSTextField* edit_ = nullptr;
  NSButton* push_ = nullptr;
  NSView* group_ = nullptr;
  NSTextField* label_ = nullptr;
  NSImageView* image_ = nullptr;
  QWidget container_;
  ToolkitMirror mirror_;
};

TEST_F(ToolkitMirrorTest, FramesTurnFromLowerLeftToUpperLeftInTheirParent) {
  EXPECT_EQ(container_.size(), QSize(300, 200));
  // The toolkit measures y upwards from the parent's bottom edge and Qt downwards from its top, so
  // the new y is parent height - y - height: 200 - 150 - 20 = 30 for the matrix, 200 - 10 - 90 =
  // 100 for the group and 90 - 60 - 17 = 13 for the label.
  EXPECT_EQ(WidgetOf(matrix_)->geometry(), QRect(10, 30, 240, 20));
  EXPECT_EQ(WidgetOf(group_)->geometry(), QRect(10, 100, 200, 90));
  // Inside the group: its own height, 90, is the reference.
  EXPECT_EQ(WidgetOf(label_)->geometry(), QRect(5, 13, 150, 17));
  EXPECT_EQ(WidgetOf(label_)->parentWidget(), WidgetOf(group_));

  // Moving both checks parent and child separately: 200 - 40 - 90 = 70 and 90 - 50 - 17 = 23.
  group_->setFrameOrigin(NSMakePoint(10, 40));
  label_->setFrameOrigin(NSMakePoint(5, 50));
  SyncToolkitMirror(mirror_);
  EXPECT_EQ(WidgetOf(group_)->geometry(), QRect(10, 70, 200, 90));
  EXPECT_EQ(WidgetOf(label_)->geometry(), QRect(5, 23, 150, 17));
}

TEST_F(ToolkitMirrorTest, ARadioClickSelectsTheCellAndSendsTheAction) {
  auto radios = WidgetOf(matrix_)->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 3);
  EXPECT_EQ(radios[1]->text(), "Two");
  EXPECT_FALSE(radios[2]->isEnabled());
  // Qt accepts a click on a radio button only on its indicator or text, so this aims near the left
  // edge; the centre of a wide button may be blank.
  QTest::mouseClick(radios[1], Qt::LeftButton, {}, QPoint(6, radios[1]->height() / 2));
  EXPECT_EQ(matrix_->selectedColumn(), 1);
  EXPECT_EQ(target_.actions, 1);
  EXPECT_EQ(target_.lastSender, matrix_);
  EXPECT_TRUE(radios[1]->isChecked());
  EXPECT_FALSE(radios[0]->isChecked());

  // The toolkit decides, also when it leaves no cell selected.
  matrix_->selectCellAtRow(-1, -1);
  SyncToolkitMirror(mirror_);
  // By default Qt keeps one button of an auto-exclusive group checked and ignores a plain
  // setChecked(false) on it, so clearing the last one takes more than that.
  for (QRadioButton* radio : radios) EXPECT_FALSE(radio->isChecked());
}

TEST_F(ToolkitMirrorTest, AnEditAndAPushGoToTheToolkit) {
  auto* edit = qobject_cast<QLineEdit*>(WidgetOf(edit_));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QTest::keyClicks(edit, "12");
  // Return ends the edit. The count of 1 below shows that the two typed characters did not send an
  // action of their own.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(CFStringGetUTF8(edit_->stringValue()), "12");
  EXPECT_EQ(target_.actions, 1);

  auto* push = qobject_cast<QPushButton*>(WidgetOf(push_));
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->text(), "Apply");
  QTest::mouseClick(push, Qt::LeftButton);
  // One action from the edit and one from the push make 2.
  EXPECT_EQ(target_.actions, 2);
  EXPECT_EQ(target_.lastSender, push_);
}

TEST_F(ToolkitMirrorTest, HiddenDisabledColouredAndImages) {
  group_->setHidden(true);
  matrix_->setEnabled(false);
  label_->setTextColor(NSColor::grayColor());
  SyncToolkitMirror(mirror_);
  EXPECT_FALSE(WidgetOf(group_)->isVisible());
  EXPECT_FALSE(WidgetOf(label_)->isVisible());  // inside the hidden group
  EXPECT_FALSE(WidgetOf(matrix_)->isEnabled());
  // The toolkit's grey is half white: 0.5 * 255 = 127.5, which rounds to 128.
  EXPECT_EQ(WidgetOf(label_)->palette().color(QPalette::Active, QPalette::WindowText),
            QColor(128, 128, 128));

  TempDirectory dir;
  // The picture is smaller than the 40 by 40 view, so the pixmap's size below shows that it was
  // scaled up to the frame.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const std::string path = dir.path() + "/red.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
  Owned<CFURLRef> url = CFURLCreateFromFileSystemRepresentation(
      reinterpret_cast<const UInt8*>(path.data()), static_cast<CFIndex>(path.size()), false);
  Owned<NSImage*> image = NSImage::initWithContentsOfURL(url);
  ASSERT_TRUE(image);
  image_->setImage(image.get());
  SyncToolkitMirror(mirror_);
  // This pointer is used again after the next sync, which therefore has to update the existing
  // label and not replace it.
  auto* shown = qobject_cast<QLabel*>(WidgetOf(image_));
  ASSERT_NE(shown, nullptr);
  QPixmap pixmap = shown->pixmap();
  ASSERT_FALSE(pixmap.isNull());
  EXPECT_EQ(pixmap.size(), QSize(40, 40));
  EXPECT_EQ(pixmap.toImage().pixelColor(20, 20), QColor(Qt::red));

  // Taking the image away must also clear the pixmap, or the old picture would stay on screen.
  image_->setImage(nullptr);
  SyncToolkitMirror(mirror_);
  EXPECT_TRUE(shown->pixmap().isNull());
}

}  // namespace
