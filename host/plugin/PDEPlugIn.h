// The protocols between the print dialog and a panel plug-in.
//
// A plug-in bundle's principal class is a PDEPlugIn factory. The host creates
// it, hands it its bundle, and asks it for panels of a panel type with its
// callback object; each panel it returns is a PDEPanel.
#pragma once

#include "host/cf/CoreFoundation.h"
#include "host/print/PrintCore.h"

class NSBundle;
class NSView;
class NSError;
struct ppd_file_s;
using ppd_file_t = ppd_file_s;

// The panel type of the print dialog's panels.
#define kGeneralPrintDialogTypeIDStr CFSTR("BDB091F4-E57F-11D3-B5CC-0050E4603277")

// The host's callback object: the dialog's live print objects and the queue's
// parsed PPD, all owned by the host.
class PDEPluginCallback : public NSObject {
 public:
  const char* className() const override { return "PDEPluginCallback"; }
  virtual PMPrintSession printSession() = 0;
  virtual PMPrintSettings printSettings() = 0;
  virtual PMPageFormat pageFormat() = 0;
  virtual ppd_file_t* ppdFile() = 0;
};

class PDEPlugIn : public NSObject {
 public:
  virtual bool initWithBundle(NSBundle* bundle) = 0;
  // A new list of panels (each a PDEPanel), an empty list, or null.
  virtual Owned<CFArrayRef> PDEPanelsForType(CFStringRef panelType,
                                             PDEPluginCallback* hostInfo) = 0;
};

class PDEPanel : public NSObject {
 public:
  virtual NSView* panelView() = 0;
  virtual CFStringRef panelName() = 0;
  virtual CFStringRef panelKind() = 0;
  virtual Owned<CFDictionaryRef> summaryInfo() = 0;
  virtual void willShow() = 0;
  virtual bool shouldHide() = 0;
  virtual bool saveValuesAndReturnError(NSError** error) = 0;
  virtual bool restoreValuesAndReturnError(NSError** error) = 0;
  virtual Owned<CFArrayRef> supportedPPDOptionKeys() = 0;
  virtual void PPDOptionKeyValueDidChange(CFStringRef option, CFStringRef choice) = 0;
  virtual bool shouldPrint() = 0;
};

// Key of the summary dictionary that lists its titles in display order.
#define kPDESummaryDisplayOrderKey CFSTR("Summary Display Order")
