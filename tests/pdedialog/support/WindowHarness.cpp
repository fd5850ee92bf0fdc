/*
 * Opens the print window in the test process, drives its Qt widgets with mouse clicks and reads
 * the outcome from the toolkit views, the widgets and the job ticket. The panel helpers rest on a
 * tab's mirror, a list that pairs a toolkit view with the Qt widget standing for it: a key or
 * outlet name finds the view, and the pair gives the widget. Perform combines the lookups and
 * clicks into one user action, after which ExpectMirrorAgrees, ShownChoice and TicketChoice can
 * check the result.
 */
#include "support/WindowHarness.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

#include "common/CupsServer.h"
#include "host/appkit/NSButton.h"
#include "host/appkit/NSPopUpButton.h"
#include "host/appkit/NSTextField.h"

std::string SamplePPD() {
  return std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

std::string FixturePPD(const std::string& name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

bool ParseTestWindowOptions(const std::vector<std::string>& args, WindowOptions* options,
                            DialogStatus* status) {
  std::vector<std::string> words = {"pdedialog", "--plugins", PDE_PLUGIN_DIR};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings' own buffers, so `words` must stay alive and unchanged until
  // the parser has returned.
  for (std::string& word : words) argv.push_back(word.data());
  bool exitNow = false;
  *status = ParseWindowOptions(static_cast<int>(argv.size()), argv.data(), options, &exitNow);
  return !exitNow;
}

std::unique_ptr<OpenedWindow> OpenWindow(const std::vector<std::string>& args) {
  auto opened = std::make_unique<OpenedWindow>();
  WindowOptions options;
  // After an early stop or a failed open, `window` stays null and `status` holds what was
  // reported; callers test `window` before using it.
  if (!ParseTestWindowOptions(args, &options, &opened->status)) return opened;
  opened->status = OpenDialogSession(options, &opened->session);
  // The window is built on the session in the same OpenedWindow, where it is declared last and is
  // therefore destroyed before the session.
  if (opened->status.ok()) opened->window = std::make_unique<PrintWindow>(opened->session);
  return opened;
}

void WindowTest::SetUp() {
  setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
}

void WindowTest::TearDown() {
  // The window goes while XDG_CONFIG_HOME still names the test's folder.
  opened_.reset();
  unsetenv("XDG_CONFIG_HOME");
}

PrintWindow* WindowTest::Open(const std::vector<std::string>& args) {
  opened_ = OpenWindow(args);
  EXPECT_TRUE(opened_->status.ok()) << opened_->status.message;
  if (!opened_->window) return nullptr;
  opened_->window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(opened_->window.get()));
  return opened_->window.get();
}

PanelTab* TabNamed(PrintWindow* window, const QString& fileName) {
  // The first tab with the file name wins. A miss is a non-fatal failure, so the caller goes on
  // and has to check for null.
  for (PanelTab* tab : window->panelTabs())
    if (tab->fileName() == fileName) return tab;
  ADD_FAILURE() << "no panel tab " << fileName.toStdString();
  return nullptr;
}

void ClickTab(PrintWindow* window, QWidget* page) {
  QTabBar* bar = window->tabs()->tabBar();
  int index = window->tabs()->indexOf(page);
  // A failed ASSERT leaves only this function; the calling helper or test carries on.
  ASSERT_GE(index, 0);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  ASSERT_EQ(window->tabs()->currentIndex(), index);
}

namespace {

NSView* ValueControl(PanelTab* tab, const char* key) {
  Owned<CFStringRef> identifier = CFStringCreateWithUTF8(key);
  for (const MirroredView& entry : tab->mirror().views) {
    // Only pop-ups and buttons count, so another kind of view with the same identifier is passed
    // over.
    bool valueControl =
        dynamic_cast<NSPopUpButton*>(entry.view) || dynamic_cast<NSButton*>(entry.view);
    if (valueControl && CFEqual(entry.view->identifier(), identifier)) return entry.view;
  }
  return nullptr;
}

QWidget* WidgetOf(PanelTab* tab, NSView* view) {
  // A null view matches no entry, so a key without a control comes out as a null widget.
  for (const MirroredView& entry : tab->mirror().views)
    if (entry.view == view) return entry.widget;
  return nullptr;
}

QString QtText(CFStringRef text) {
  return QString::fromStdString(CFStringGetUTF8(text));
}

}  // namespace

QWidget* WidgetFor(PanelTab* tab, const char* key) {
  return WidgetOf(tab, ValueControl(tab, key));
}

QComboBox* ComboFor(PanelTab* tab, const char* key) {
  // The cast of a null widget is null too, so a missing control and one of another type fail
  // alike.
  auto* combo = qobject_cast<QComboBox*>(WidgetFor(tab, key));
  EXPECT_NE(combo, nullptr) << key;
  return combo;
}

QCheckBox* CheckBoxFor(PanelTab* tab, const char* key) {
  auto* checkBox = qobject_cast<QCheckBox*>(WidgetFor(tab, key));
  EXPECT_NE(checkBox, nullptr) << key;
  return checkBox;
}

QWidget* WidgetForOutlet(PanelTab* tab, const char* outlet) {
  Owned<CFStringRef> name = CFStringCreateWithUTF8(outlet);
  for (const MirroredView& entry : tab->mirror().views)
    if (CFEqual(entry.view->outlet(), name)) return entry.widget;
  ADD_FAILURE() << "no view " << outlet;
  return nullptr;
}

int RowOfChoice(PanelTab* tab, const char* key, const char* choice) {
  auto* popUp = dynamic_cast<NSPopUpButton*>(ValueControl(tab, key));
  Owned<CFStringRef> keyword = CFStringCreateWithUTF8(choice);
  // A key whose control is not a pop-up gives -1, the same answer as an unknown choice.
  return popUp ? static_cast<int>(popUp->indexOfItemWithRepresentedObject(keyword)) : -1;
}

void ClickComboRow(QComboBox* combo, int row) {
  ASSERT_NE(combo, nullptr);
  // The list is laid out and can take clicks only once its pop-up window is exposed, hence the
  // wait before the row's rectangle is read.
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // visualRect answers in viewport coordinates, so the click goes to the viewport. A row outside
  // the model, such as -1, has an invalid rectangle and stops here.
  QRect item = list->visualRect(list->model()->index(row, 0));
  ASSERT_TRUE(item.isValid()) << "row " << row;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  // A click on a disabled row leaves the pop-up open, as it does for a user.
  if (list->window()->isVisible()) combo->hidePopup();
}

std::vector<std::string> VisibleValueKeys(PanelTab* tab) {
  std::vector<std::string> keys;
  for (const MirroredView& entry : tab->mirror().views) {
    bool valueControl =
        dynamic_cast<NSPopUpButton*>(entry.view) || dynamic_cast<NSButton*>(entry.view);
    if (valueControl && entry.view->identifier() && !entry.view->isHiddenOrHasHiddenAncestor())
      keys.push_back(CFStringGetUTF8(entry.view->identifier()));
  }
  return keys;
}

std::string ShownChoice(PanelTab* tab, const char* key) {
  NSView* view = ValueControl(tab, key);
  QWidget* widget = WidgetOf(tab, view);
  if (auto* checkBox = qobject_cast<QCheckBox*>(widget))
    return checkBox->isChecked() ? "True" : "False";
  auto* combo = qobject_cast<QComboBox*>(widget);
  auto* popUp = dynamic_cast<NSPopUpButton*>(view);
  if (!combo || !popUp || combo->currentIndex() < 0) return "";
  // The combo's row number is used as the pop-up's item number, which holds only while both list
  // the same items in the same order; ExpectPopUpAgrees checks that.
  NSMenuItem* item = popUp->itemAtIndex(combo->currentIndex());
  // An item may carry no represented object or one that is not a string; both give an empty
  // result.
  auto keyword = item ? static_cast<CFStringRef>(item->representedObject()) : nullptr;
  return keyword && CFGetTypeID(keyword) == CFStringGetTypeID() ? CFStringGetUTF8(keyword) : "";
}

void Perform(PrintWindow* window, const WindowAction& action) {
  // Adds the action to failures reported by the helpers called below, which otherwise show only
  // their own values.
  SCOPED_TRACE(testing::Message() << action.tab << " " << action.key << "=" << action.choice);
  if (std::string(action.tab) == "General") {
    GeneralTab* general = window->generalTab();
    ClickTab(window, general);
    // Any key other than "duplex" selects the paper box.
    QComboBox* box =
        std::string(action.key) == "duplex" ? general->duplexBox() : general->paperBox();
    int row = box->findData(action.choice);
    ASSERT_GE(row, 0);
    ClickComboRow(box, row);
    return;
  }
  PanelTab* tab = TabNamed(window, action.tab);
  ASSERT_NE(tab, nullptr);
  ClickTab(window, tab);
  NSView* view = ValueControl(tab, action.key);
  if (dynamic_cast<NSButton*>(view)) {
    QCheckBox* checkBox = CheckBoxFor(tab, action.key);
    // A click toggles, so it is sent only when the state differs: "True" on a checked box does
    // nothing, and any choice but "True" asks for unchecked. It lands 8 pixels from the left at
    // mid-height, so it does not depend on how far the text reaches.
    if (checkBox->isChecked() != (std::string(action.choice) == "True"))
      QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(8, checkBox->height() / 2));
    return;
  }
  int row = RowOfChoice(tab, action.key, action.choice);
  ASSERT_GE(row, 0);
  ClickComboRow(ComboFor(tab, action.key), row);
}

namespace {

void ExpectPopUpAgrees(NSPopUpButton* popUp, QComboBox* combo, const std::string& what) {
  ASSERT_NE(combo, nullptr) << what;
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  ASSERT_NE(model, nullptr) << what;
  // Fatal, because the loop uses one index for both lists.
  ASSERT_EQ(model->rowCount(), popUp->numberOfItems()) << what;
  for (int i = 0; i < model->rowCount(); ++i) {
    NSMenuItem* item = popUp->itemAtIndex(i);
    EXPECT_EQ(model->item(i)->text(), QtText(item->title())) << what << " item " << i;
    EXPECT_EQ(model->item(i)->isEnabled(), item->isEnabled()) << what << " item " << i;
  }
  EXPECT_EQ(combo->currentIndex(), popUp->indexOfSelectedItem()) << what;
}

void ExpectLabelAgrees(NSTextField* field, QLabel* label, const std::string& what) {
  ASSERT_NE(label, nullptr) << what;
  // The string is compared with the accessible name, not with the label's text().
  EXPECT_EQ(label->accessibleName(), QtText(field->stringValue())) << what;
  // Two cases are told apart: the toolkit's gray expects RGB 128, 128, 128, and any other text
  // colour expects black.
  const bool gray = field->textColor() == NSColor::grayColor();
  EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText),
            gray ? QColor(128, 128, 128) : QColor(0, 0, 0))
      << what;
}

}  // namespace

void ExpectMirrorAgrees(PanelTab* tab) {
  ASSERT_NE(tab, nullptr);
  QWidget* container = tab->mirror().root.widget;
  NSSize size = tab->mirror().root.view->frame().size;
  EXPECT_EQ(container->size(), QSize(static_cast<int>(size.width), static_cast<int>(size.height)));
  for (const MirroredView& entry : tab->mirror().views) {
    NSView* view = entry.view;
    QWidget* widget = entry.widget;
    const std::string what = CFStringGetUTF8(view->outlet());
    // A hidden view is checked for nothing else; its frame and contents may differ from the
    // widget's.
    if (view->isHiddenOrHasHiddenAncestor()) {
      // Visibility is asked relative to the container, so the check also works on a tab that is
      // not in front.
      EXPECT_FALSE(widget->isVisibleTo(container)) << what;
      continue;
    }
    EXPECT_TRUE(widget->isVisibleTo(container)) << what;
    // Frames: the toolkit's lower-left origin with y up, Qt's upper left.
    NSRect frame = view->frame();
    // The flip uses the direct superview's height, as the frame is relative to it. In a parent 200
    // high, a view at y 30 with height 20 has its top at 200 - 30 - 20 = 150 in Qt.
    double parentHeight = view->superview()->frame().size.height;
    EXPECT_EQ(widget->geometry(),
              QRect(static_cast<int>(frame.origin.x),
                    static_cast<int>(parentHeight - frame.origin.y - frame.size.height),
                    static_cast<int>(frame.size.width), static_cast<int>(frame.size.height)))
        << what;
    EXPECT_EQ(widget->isEnabled(), view->isEnabled()) << what;
    if (auto* popUp = dynamic_cast<NSPopUpButton*>(view)) {
      ExpectPopUpAgrees(popUp, qobject_cast<QComboBox*>(widget), what);
    } else if (auto* button = dynamic_cast<NSButton*>(view)) {
      auto* checkBox = qobject_cast<QCheckBox*>(widget);
      ASSERT_NE(checkBox, nullptr) << what;
      EXPECT_EQ(checkBox->text(), QtText(button->title())) << what;
      // A state that is neither on nor off expects a partially checked box.
      EXPECT_EQ(checkBox->checkState(), button->state() == NSOnState    ? Qt::Checked
                                        : button->state() == NSOffState ? Qt::Unchecked
                                                                        : Qt::PartiallyChecked)
          << what;
    } else if (auto* field = dynamic_cast<NSTextField*>(view); field && !field->isEditable()) {
      ExpectLabelAgrees(field, qobject_cast<QLabel*>(widget), what);
    }
  }
}

std::string TicketChoice(DialogSession& session, const char* key) {
  PrintDialog& dialog = *session.dialog;
  // The choice lies under nested keys: "QLSeries", then the printer ID, then the option key. A
  // value of an unexpected type on the way, or a dialog without a printer ID, gives an empty
  // string.
  CFDictionaryRef settings = PMHostPrintSettingsGetDictionary(dialog.settings());
  auto series = static_cast<CFDictionaryRef>(CFDictionaryGetValue(settings, CFSTR("QLSeries")));
  if (CFGetTypeID(series) != CFDictionaryGetTypeID() || !dialog.printerID()) return "";
  Owned<CFStringRef> printer = CFStringCreateWithUTF8(*dialog.printerID());
  auto model = static_cast<CFDictionaryRef>(CFDictionaryGetValue(series, printer));
  if (CFGetTypeID(model) != CFDictionaryGetTypeID()) return "";
  Owned<CFStringRef> keyString = CFStringCreateWithUTF8(key);
  CFTypeRef choice = CFDictionaryGetValue(model, keyString);
  return CFGetTypeID(choice) == CFStringGetTypeID()
             ? CFStringGetUTF8(static_cast<CFStringRef>(choice))
             : "";
}
