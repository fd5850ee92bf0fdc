/*
 * Sets up a print session, a control data table and a constraint list around one parsed PPD, then
 * lets tests run the constraint evaluation and read the controls back. The constructor builds
 * these in order, since the table needs the finished control rows and the filtered rows come out
 * of the constraint list. An update resets the table before it evaluates. Stored choices go to the
 * job ticket and to the matching control, and the readers look entries up by control ID.
 */
#include "pdecore/constraints/support/TestPanel.h"

#include <gtest/gtest.h>

#include "host/appkit/NSColor.h"
#include "host/cf/CFDictionary.h"
#include "host/cf/CFNumber.h"
#include "host/print/PrintHost.h"
#include "pdecore/constraints/UIConstraintsList.h"
#include "pdecore/constraints/UIConstraintsUpdate.h"
#include "pdecore/controls/PDEControlOps.h"
#include "pdecore/session/PDECoreTicket.h"

namespace {

Owned<CFStringRef> UTF8(const char* text) {
  return CFStringCreateWithCString(text, kCFStringEncodingUTF8);
}

}  // namespace

TestPanel::TestPanel(const char* ppdName, PanelKind kind)
    : TestPanel(OpenFixturePPD(ppdName), kind) {}

TestPanel::TestPanel(PPDFile ppd, PanelKind kind) : ppd_(std::move(ppd)) {
  EXPECT_NE(ppd_, nullptr);
  // Must come before the pop-ups are filled, because AddPopUp selects the choice whose marked flag
  // is set.
  ppdMarkDefaults(ppd_.get());

  printSession_ = PMHostCreateSession();
  PMHostSessionSetCurrentPrinter(printSession_, PMHostCreatePrinter(CFSTR("QL_7200")));
  PMHostSessionSetPPD(printSession_, ppd_.get());
  settings_ = PMHostCreatePrintSettings();
  callback_ = PDEHostCallback::create();
  callback_->setPrintSession(printSession_);
  callback_->setPrintSettings(settings_);
  callback_->setPPDFile(ppd_.get());
  session_.object = callback_.get();
  session_.Context = &context_;
  // Runs once the session points at both the callback and the context, so initialization sees a
  // connected record.
  PDECoreOnInitialize(&session_);

  if (kind == PanelKind::Finishing) {
    // Key n gets pop-up 301 + n and label 351 + n, so 303 and 353 belong together.
    for (int n = 0; n < 7; ++n) AddPopUp(301 + n, kFinishingKeyTable[n].keyword);
    for (int n = 0; n < 7; ++n) AddLabel(351 + n, kFinishingKeyTable[n].keyword);
    keyTable_ = kFinishingKeyTable;
    keyCount_ = 7;
  } else {
    AddPopUp(200, "ZRBooklet");
    AddCheckBox(201, "ZRImageShift");
    // Starts at 2 because 200 and 201 are added by hand above. Key 5 becomes pop-up 205 and label
    // 255; the check box gets no label, so 251 stays unused.
    for (int n = 2; n < 6; ++n) AddPopUp(200 + n, kImageLayoutKeyTable[n].keyword);
    AddLabel(250, "ZRBooklet");
    for (int n = 2; n < 6; ++n) AddLabel(250 + n, kImageLayoutKeyTable[n].keyword);
    keyTable_ = kImageLayoutKeyTable;
    keyCount_ = 6;
  }
  // The rows carry bare pointers; controls_ and keys_ hold the references that keep them valid for
  // the table's lifetime.
  CTblCreate(&table_, controlRows_.data(), SInt32(controlRows_.size()), ppd_.get(), nullptr);

  EXPECT_EQ(UIConstraintsPPDInitializeArgument(ppd_.get(), &context_.CstList), 0);
  rows_ =
      CreateUIConstrainstPPDListForEveryUserPaneArgument(keyTable_, &rowCount_, &context_.CstList);
  EXPECT_NE(rows_, nullptr);
}

TestPanel::~TestPanel() {
  // The filtered rows go before the constraint list they were made from. Members are destroyed
  // after this body, so the PPD, controls and keys still exist here.
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&context_.CstList);
  UIConstraintsPPDFinalize(&context_.CstList);
  CTblRelease(&table_);
}

// Items titled with the choices' texts, standing for their keywords, in PPD
// order; the PPD default selected.
void TestPanel::AddPopUp(SInt16 id, const char* keyword) {
  // Item i stands for choice i. An option the PPD lacks leaves the menu empty, but its control is
  // still registered.
  Owned<NSPopUpButton*> popUp = NSCreate<NSPopUpButton>();
  if (const ppd_option_t* option = ppdFindOption(ppd_.get(), keyword)) {
    for (int i = 0; i < option->num_choices; ++i) {
      popUp->addItemWithTitle(UTF8(option->choices[i].text));
      popUp->itemAtIndex(i)->setRepresentedObject(UTF8(option->choices[i].choice));
      if (option->choices[i].marked) popUp->selectItemAtIndex(i);
    }
  }
  keys_.push_back(UTF8(keyword));
  controlRows_.push_back({id, popUp.get(), kPDEControlKindPopb, keys_.back()});
  controls_.push_back(popUp);
}

void TestPanel::AddCheckBox(SInt16 id, const char* keyword) {
  Owned<NSButton*> box = NSCreate<NSButton>();
  keys_.push_back(UTF8(keyword));
  controlRows_.push_back({id, box.get(), kPDEControlKindCbox, keys_.back()});
  controls_.push_back(box);
}

void TestPanel::AddLabel(SInt16 id, const char* keyword) {
  Owned<NSTextField*> label = NSCreate<NSTextField>();
  keys_.push_back(UTF8(keyword));
  controlRows_.push_back({id, label.get(), kPDEControlKindStxt, keys_.back()});
  controls_.push_back(label);
}

void TestPanel::Update() {
  if (rows_ == nullptr) return;
  // Without this reset, controls disabled by an earlier update could carry over into the new
  // result.
  mEnableALL(table_);
  UpdateUIConstraintsPPDArgument(*rows_, keyTable_, keyCount_, table_, &session_);
}

void TestPanel::UpdateRowByRow() {
  if (rows_ == nullptr) return;
  // Only pointers are collected: the rows still belong to rows_, and the vector stays in scope
  // through the evaluation.
  std::vector<const PPDConstraintRow*> each;
  for (int32_t i = 0; i < rows_->count(); ++i) each.push_back(&(*rows_)[i]);
  const PPDConstraintRows elsewhere(each.data(), int32_t(each.size()));
  mEnableALL(table_);
  UpdateUIConstraintsPPDArgument(elsewhere, keyTable_, keyCount_, table_, &session_);
}

void TestPanel::Store(const char* keyword, const char* choice) {
  CFMutableDictionaryRef model = PDECoreGetModelDictionary(&session_);
  ASSERT_NE(model, nullptr);
  Owned<CFStringRef> key = UTF8(keyword);
  CFDictionarySetValue(model, key, UTF8(choice));
  for (SInt16 i = 0; i < PDEControlDataTblGetCount(table_); ++i) {
    PDEControlData* entry = PDEControlDataGetByIndex(table_, i);
    // A label has the same key as its pop-up, as 351 has with 301, so the kind check keeps the
    // choice away from it.
    if (PDEControlDataKind(entry) != SInt32(kPDEControlKindStxt) &&
        CFEqual(PDEControlDataKey(entry), key)) {
      PDEControlDataSetPPDValueString(entry, UTF8(choice));
    }
  }
}

std::string TestPanel::Stored(const char* keyword) {
  CFStringRef choice = nullptr;
  // A failed ticket access and a missing keyword both read as an empty string.
  if (PDECustomGetJobTicketPPDDict(&session_, UTF8(keyword), &choice) != noErr) return "";
  return CFStringGetUTF8(choice);
}

void TestPanel::SetDuplexMode(int mode) {
  CFMutableDictionaryRef store = PMHostPrintSettingsGetDictionary(settings_);
  if (mode == 0) {
    CFDictionaryRemoveValue(store, kPMDuplexingKey);
    return;
  }
  SInt32 value = mode;
  CFDictionarySetValue(store, kPMDuplexingKey, CFNumberCreate(kCFNumberSInt32Type, &value));
}

bool TestPanel::Enabled(SInt32 id) const {
  return PDEControlDataIsEnabled(Entry(id));
}

bool TestPanel::ItemEnabled(SInt32 id, CFIndex item) const {
  return PDEControlDataItemIsEnabled(Entry(id), item);
}

std::vector<bool> TestPanel::ItemsEnabled(SInt32 id) const {
  std::vector<bool> items;
  // Items count from 1 but the vector from 0, so element 2 answers for item 3.
  for (CFIndex item = 1; item <= PDEControlDataItemGetCount(Entry(id)); ++item) {
    items.push_back(ItemEnabled(id, item));
  }
  return items;
}

CFIndex TestPanel::Selected(SInt32 id) const {
  return PDEControlDataGetIntValue(Entry(id), false);
}

bool TestPanel::Grey(SInt32 labelID) const {
  return NS<NSTextField>(PDEControlDataControl(Entry(labelID)))->textColor() ==
         NSColor::grayColor();
}

// The ID must name a button, such as check box 201 of the image layout panel.
int TestPanel::State(SInt32 id) const {
  return NS<NSButton>(PDEControlDataControl(Entry(id)))->state();
}
