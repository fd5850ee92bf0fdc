/*
 * Builds the host side of a print dialog around a PPD, lets a plug-in make its panel there and
 * reads back what the panel stored. A test loads a factory, creates a DialogHost and passes the
 * factory to makePanel, which hands over the host's callback with its session, settings and PPD.
 * Afterwards ticket() reads the current queue's choices and root() the top level of the same
 * settings. The free functions at the end find a panel's widgets and turn its strings into UTF-8.
 */
#include "PanelHarness.h"

Owned<PDEPlugIn*> LoadPanelFactory(const char* bundleName) {
  std::string path = std::string(PDE_PLUGIN_DIR) + "/" + bundleName + ".plugin";
  Owned<CFStringRef> bundlePath = CFStringCreateWithUTF8(path);
  NSBundle* bundle = NSBundle::bundleWithPath(bundlePath);
  if (bundle == nullptr || !bundle->load()) return nullptr;
  Owned<NSObject*> principal = bundle->createPrincipalObject();
  auto* factory = dynamic_cast<PDEPlugIn*>(principal.get());
  if (factory == nullptr) return nullptr;
  factory->initWithBundle(bundle);
  // `principal` gives up its reference on return, so the result takes one of its own.
  return Owned<PDEPlugIn*>::retain(factory);
}

DialogHost::DialogHost(const std::string& ppdPath, const char* printerID)
    : session_(PMHostCreateSession()),
      settings_(PMHostCreatePrintSettings()),
      callback_(PDEHostCallback::create()) {
  // The PPD is opened before the session and the callback receive it, and both get the same
  // pointer, so a choice marked through one shows through the other. With an empty path both get
  // null.
  if (!ppdPath.empty()) ppd_ = ppdOpenFile(ppdPath.c_str());
  setCurrentPrinter(printerID);
  PMHostSessionSetPPD(session_, ppd_);
  callback_->setPrintSession(session_);
  callback_->setPrintSettings(settings_);
  callback_->setPPDFile(ppd_);
}

DialogHost::~DialogHost() {
  if (ppd_ != nullptr) ppdClose(ppd_);
}

void DialogHost::setCurrentPrinter(const char* printerID) {
  // The name is kept because model() finds the queue's dictionary by it. Null becomes an empty
  // name, and the session's current printer is cleared below.
  printerID_ = printerID ? printerID : "";
  Owned<PMPrinter> printer;
  if (printerID != nullptr) printer = PMHostCreatePrinter(CFStringCreateWithUTF8(printerID));
  PMHostSessionSetCurrentPrinter(session_, printer);
}

Owned<PDEPanel*> DialogHost::makePanel(PDEPlugIn* factory) const {
  Owned<CFArrayRef> panels = factory->PDEPanelsForType(kGeneralPrintDialogTypeIDStr, callback_);
  // A count other than one gives null, so a test's ASSERT_TRUE(panel) also catches a factory that
  // makes no panel or several.
  if (CFArrayGetCount(panels) != 1) return nullptr;
  auto* panel = dynamic_cast<PDEPanel*>(const_cast<NSObject*>(CFArrayGetValueAtIndex(panels, 0)));
  return Owned<PDEPanel*>::retain(panel);
}

// Goes from the settings through QLSeries to the queue's entry. An entry of another type reads as
// null, and the result is borrowed from the settings.
CFDictionaryRef DialogHost::model() const {
  CFTypeRef series = nullptr;
  if (PMPrintSettingsGetValue(settings_, CFSTR("QLSeries"), &series) != noErr) return nullptr;
  if (CFGetTypeID(series) != kCFDictionaryTypeID) return nullptr;
  Owned<CFStringRef> queue = CFStringCreateWithUTF8(printerID_);
  CFTypeRef model = CFDictionaryGetValue(static_cast<CFDictionaryRef>(series), queue);
  if (CFGetTypeID(model) != kCFDictionaryTypeID) return nullptr;
  return static_cast<CFDictionaryRef>(model);
}

std::string DialogHost::ticket(const char* keyword) const {
  Owned<CFStringRef> key = CFStringCreateWithUTF8(keyword);
  CFTypeRef value = CFDictionaryGetValue(model(), key);
  return value ? Utf8(value) : "<none>";
}

std::string DialogHost::root(const char* key) const {
  Owned<CFStringRef> name = CFStringCreateWithUTF8(key);
  CFTypeRef value = nullptr;
  if (PMPrintSettingsGetValue(settings_, name, &value) != noErr) return "<none>";
  return Utf8(value);
}

std::string PanelFixture(const char* name) {
  return std::string(PDE_FIXTURE_DIR) + "/ppd/" + name;
}

std::string SamplePPD() {
  return std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
}

NSPopUpButton* PopUpFor(PDEPanel* panel, const char* keyword) {
  Owned<CFStringRef> identifier = CFStringCreateWithUTF8(keyword);
  // Value controls carry their PPD keyword as identifier. The cast gives null when the widget is
  // missing or of another class, such as a check box.
  return dynamic_cast<NSPopUpButton*>(panel->panelView()->viewWithIdentifier(identifier));
}

NSButton* CheckBoxFor(PDEPanel* panel, const char* keyword) {
  Owned<CFStringRef> identifier = CFStringCreateWithUTF8(keyword);
  return dynamic_cast<NSButton*>(panel->panelView()->viewWithIdentifier(identifier));
}

NSView* ViewForOutlet(PDEPanel* panel, const char* outlet) {
  Owned<CFStringRef> name = CFStringCreateWithUTF8(outlet);
  // Looks at the view's direct subviews by outlet name, which also reaches labels; hidden ones are
  // found as well.
  for (NSView* view : panel->panelView()->subviews())
    if (CFEqual(view->outlet(), name)) return view;
  return nullptr;
}

std::string Utf8(CFTypeRef string) {
  if (CFGetTypeID(string) != kCFStringTypeID) return "<not a string>";
  return CFStringGetUTF8(static_cast<CFStringRef>(string));
}
