// The window from the keyboard alone, keys pressed as a user presses them:
// Escape and Cancel end the dialog unaccepted, every label and button has
// a mnemonic of its own in English and German and reaches its control, Tab
// runs top to bottom and left to right, and the focus can be seen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "host/appkit/NSTextField.h"
#include "host/foundation/NSBundle.h"
#include "pdedialog/DialogWindows.h"
#include "pdedialog/KeyboardAccess.h"
#include "support/WindowHarness.h"

namespace {

// The mnemonic letter of a text, lower case; null when it has none.
QChar Mnemonic(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (i + 1 < text.size() && text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

// The labels with a buddy and the buttons below `root` that are shown.
QList<QWidget*> MnemonicWidgets(QWidget* root) {
  QList<QWidget*> widgets;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    auto* label = qobject_cast<QLabel*>(widget);
    if ((label && label->buddy()) || qobject_cast<QAbstractButton*>(widget)) widgets << widget;
  }
  return widgets;
}

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return static_cast<QAbstractButton*>(widget)->text();
}

using WindowKeyboard = WindowTest;

TEST_F(WindowKeyboard, EscapeAndCancelEndTheDialogUnaccepted) {
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->generalTab()->copiesBox()->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Rejected);

  window = Open();
  // A button's mnemonic clicks it as a short press does.
  QTest::keyClick(window, 'c', Qt::AltModifier);  // &Cancel
  EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }));
  EXPECT_EQ(window->result(), QDialog::Rejected);
}

// What pdedialog's exit status comes from: the open window's end, as the
// dialog's windows pass it on.
TEST_F(WindowKeyboard, TheDialogsWindowsSayHowTheDialogEnded) {
  WindowOptions options;
  DialogStatus status;
  ASSERT_TRUE(ParseTestWindowOptions({SamplePPD()}, &options, &status)) << status.message;
  DialogWindows windows(options);
  ASSERT_TRUE(windows.open().ok());
  std::vector<int> results;
  QObject::connect(&windows, &DialogWindows::finished,
                   [&](int result) { results.push_back(result); });
  windows.window()->show();
  windows.window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(windows.window()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(results, std::vector<int>{QDialog::Rejected});
}

TEST_F(WindowKeyboard, PrintIsTheDefaultButton) {
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->printButton()->isDefault());
  // No other button takes Return for itself when it has the focus.
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button == window->printButton()) continue;
    EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
  }
}

class WindowMnemonics : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  PrintWindow* OpenIn(const char* language) {
    NSBundle::setCurrentLanguage(CFStringCreateWithUTF8(language));
    PrintWindow* window = Open({"--set", "ZRStapleLocation=TopLeft"});
    NSBundle::setCurrentLanguage(CFSTR("en"));
    return window;
  }
};

TEST_P(WindowMnemonics, EveryLabelAndButtonHasOneOfItsOwn) {
  PrintWindow* window = OpenIn(GetParam());
  ASSERT_NE(window, nullptr);
  for (int index = 0; index < window->tabs()->count(); ++index) {
    window->tabs()->setCurrentIndex(index);
    const QString tab = window->tabs()->tabText(index);
    ASSERT_FALSE(Mnemonic(tab).isNull()) << tab.toStdString();
    // What is shown at once: the printer line, the tab titles, the page
    // and the buttons.
    QMultiMap<QChar, QString> seen;
    for (int other = 0; other < window->tabs()->count(); ++other) {
      const QString title = window->tabs()->tabText(other);
      EXPECT_FALSE(seen.contains(Mnemonic(title))) << title.toStdString();
      seen.insert(Mnemonic(title), title);
    }
    QList<QString> texts;
    for (QWidget* widget : MnemonicWidgets(window))
      if (!WithoutMnemonic(TextOf(widget)).isEmpty()) texts << TextOf(widget);
    for (const QString& text : texts) {
      const QChar letter = Mnemonic(text);
      EXPECT_FALSE(letter.isNull()) << tab.toStdString() << ": " << text.toStdString();
      if (!letter.isNull()) seen.insert(letter, text);
    }
    // A letter is shared only by a text all of whose letters are taken.
    for (const QString& text : texts) {
      const QChar letter = Mnemonic(text);
      if (letter.isNull() || seen.count(letter) == 1) continue;
      for (QChar c : WithoutMnemonic(text)) {
        if (!c.isLetterOrNumber()) continue;
        EXPECT_TRUE(seen.contains(c.toLower()))
            << tab.toStdString() << ": " << text.toStdString() << " shares "
            << QString(letter).toStdString() << " though " << QString(c).toStdString()
            << " is free";
      }
    }
  }
}

TEST_P(WindowMnemonics, ALabelsMnemonicFocusesItsControlAndATabsShowsIt) {
  PrintWindow* window = OpenIn(GetParam());
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  const int index = window->indexOfPage(finishing);
  QTest::keyClick(window, Mnemonic(window->tabs()->tabText(index)).toLatin1(), Qt::AltModifier);
  ASSERT_EQ(window->tabs()->currentIndex(), index);

  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  QLabel* label = nullptr;
  for (QLabel* candidate : finishing->findChildren<QLabel*>())
    if (candidate->buddy() == fold) label = candidate;
  ASSERT_NE(label, nullptr);
  QTest::keyClick(window, Mnemonic(label->text()).toLatin1(), Qt::AltModifier);
  EXPECT_TRUE(fold->hasFocus()) << label->text().toStdString();
}

// A panel that renames a control's label: at the next change the new text
// has a letter of its own among what is shown, and the letter reaches the
// control.
TEST_F(WindowKeyboard, ALabelThatANewTextReplacesGetsAMnemonicAtOnce) {
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  QComboBox* fold = ComboFor(finishing, "ZRFoldType");
  const MirroredView* label = nullptr;
  for (const MirroredView& entry : finishing->mirror().views)
    if (auto* text = qobject_cast<QLabel*>(entry.widget); text && text->buddy() == fold)
      label = &entry;
  ASSERT_NE(label, nullptr);
  auto* field = dynamic_cast<NSTextField*>(label->view);
  ASSERT_NE(field, nullptr);
  field->setStringValue(CFSTR("Zigzag Folding:"));
  ClickComboRow(ComboFor(finishing, "Jog"), RowOfChoice(finishing, "Jog", "EndOfSet"));

  const QString text = static_cast<QLabel*>(label->widget)->text();
  EXPECT_EQ(WithoutMnemonic(text), "Zigzag Folding:");
  const QChar letter = Mnemonic(text);
  ASSERT_FALSE(letter.isNull()) << text.toStdString();
  for (QWidget* other : MnemonicWidgets(window)) {
    if (other == label->widget) continue;
    EXPECT_NE(Mnemonic(TextOf(other)), letter) << TextOf(other).toStdString();
  }
  for (int index = 0; index < window->tabs()->count(); ++index)
    EXPECT_NE(Mnemonic(window->tabs()->tabText(index)), letter);
  QTest::keyClick(window, letter.toLatin1(), Qt::AltModifier);
  EXPECT_TRUE(fold->hasFocus()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowMnemonics, testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

// The widget's top left corner in the window.
QPoint WindowPosition(PrintWindow* window, QWidget* widget) {
  return widget->mapTo(window, QPoint(0, 0));
}

TEST_F(WindowKeyboard, TabRunsTopToBottomAndLeftToRight) {
  // With a document Print can be pressed, so Tab stops there too.
  PrintWindow* window = Open({SamplePPD(), config_.write("doc.ps", "%!PS\nshowpage\n")});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  window->printerLine()->setFocus();
  QList<QWidget*> visited{window->printerLine()};
  for (int step = 0; step < 40; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == window->printerLine()) break;
    visited << QApplication::focusWidget();
  }
  ASSERT_EQ(QApplication::focusWidget(), window->printerLine()) << "Tab came back round";
  ASSERT_GE(visited.size(), 6);
  EXPECT_EQ(visited[1], window->printerBar()->presetsButton());
  EXPECT_EQ(visited[2], window->tabs()->tabBar());
  EXPECT_EQ(visited.mid(visited.size() - 3),
            (QList<QWidget*>{window->saveButton(), window->cancelButton(), window->printButton()}));
  // The page's controls: each below the one before, or beside it and to its right.
  // The page's controls, then the side panes'.
  QList<QWidget*> page = visited.mid(3, visited.size() - 6);
  for (QWidget* pane : window->sidePanes()) {
    while (!page.isEmpty() && pane->isAncestorOf(page.last())) page.removeLast();
  }
  ASSERT_FALSE(page.isEmpty());
  for (QWidget* widget : page) EXPECT_TRUE(finishing->isAncestorOf(widget));
  for (int i = 1; i < page.size(); ++i) {
    QPoint before = WindowPosition(window, page[i - 1]);
    QPoint now = WindowPosition(window, page[i]);
    EXPECT_TRUE(now.y() > before.y() || (now.y() == before.y() && now.x() > before.x()))
        << page[i - 1]->objectName().toStdString() << " then "
        << page[i]->objectName().toStdString();
  }
}

TEST_F(WindowKeyboard, TheFocusCanBeSeen) {
  PrintWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->saveButton()->setFocus(Qt::MouseFocusReason);
  const QImage focused = window->saveButton()->grab().toImage();
  window->cancelButton()->setFocus(Qt::MouseFocusReason);
  EXPECT_NE(window->saveButton()->grab().toImage(), focused)
      << "the focused button looks as it does without the focus";
}

}  // namespace
