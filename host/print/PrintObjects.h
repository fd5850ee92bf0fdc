// The host's print objects behind the Core Printing handles. Private to
// host/print: panels see only the opaque handles of PrintCore.h. Every handle
// is made by the host, so HostObject() may turn it back into its object.
#pragma once

#include "host/print/PrintCore.h"

class HostPrinter final : public OpaquePMPrinter {
 public:
  explicit HostPrinter(Owned<CFStringRef> printerID) : printerID_(std::move(printerID)) {}
  CFStringRef printerID() const { return printerID_; }

 private:
  Owned<CFStringRef> printerID_;
};

class HostPaper final : public OpaquePMPaper {
 public:
  HostPaper(Owned<CFStringRef> name, PMRect paperRect)
      : name_(std::move(name)), paperRect_(paperRect) {}
  CFStringRef name() const { return name_; }
  const PMRect& paperRect() const { return paperRect_; }

 private:
  Owned<CFStringRef> name_;
  PMRect paperRect_;
};

class HostPageFormat final : public OpaquePMPageFormat {
 public:
  HostPageFormat(PMPaper paper, PMOrientation orientation)
      : paper_(Owned<PMPaper>::retain(paper)), orientation_(orientation) {}
  PMPaper paper() const { return paper_; }
  void setPaper(PMPaper paper) { paper_ = Owned<PMPaper>::retain(paper); }
  PMOrientation orientation() const { return orientation_; }
  void setOrientation(PMOrientation orientation) { orientation_ = orientation; }

 private:
  Owned<PMPaper> paper_;
  PMOrientation orientation_;
};

class HostPrintSettings final : public OpaquePMPrintSettings {
 public:
  explicit HostPrintSettings(Owned<CFMutableDictionaryRef> store) : store_(std::move(store)) {}
  CFMutableDictionaryRef store() const { return store_; }
  PMPaper destinationPaper() const { return destinationPaper_; }
  void setDestinationPaper(PMPaper paper) { destinationPaper_ = Owned<PMPaper>::retain(paper); }

 private:
  Owned<CFMutableDictionaryRef> store_;
  Owned<PMPaper> destinationPaper_;
};

class HostPrintSession final : public OpaquePMPrintSession {
 public:
  HostPrintSession() : data_(CFDictionaryCreateMutable()) {}
  PMPrinter currentPrinter() const { return currentPrinter_; }
  void setCurrentPrinter(PMPrinter printer) { currentPrinter_ = Owned<PMPrinter>::retain(printer); }
  CFMutableDictionaryRef data() const { return data_; }
  OSStatus dataStatus() const { return dataStatus_; }
  void setDataStatus(OSStatus status) { dataStatus_ = status; }

 private:
  Owned<PMPrinter> currentPrinter_;
  Owned<CFMutableDictionaryRef> data_;
  OSStatus dataStatus_ = noErr;
};

inline HostPrinter* HostObject(PMPrinter printer) {
  return static_cast<HostPrinter*>(printer);
}
inline HostPaper* HostObject(PMPaper paper) {
  return static_cast<HostPaper*>(paper);
}
inline HostPageFormat* HostObject(PMPageFormat pageFormat) {
  return static_cast<HostPageFormat*>(pageFormat);
}
inline HostPrintSettings* HostObject(PMPrintSettings settings) {
  return static_cast<HostPrintSettings*>(settings);
}
inline HostPrintSession* HostObject(PMPrintSession session) {
  return static_cast<HostPrintSession*>(session);
}

// The key under which the data representation of print settings carries the
// destination paper: a dictionary with the paper's name and its rectangle.
#define kPMHostDestinationPaperKey CFSTR("PMHostDestinationPaper")
#define kPMHostPaperNameKey CFSTR("PMPaperName")
#define kPMHostPaperRectKey CFSTR("PMPaperRect")
