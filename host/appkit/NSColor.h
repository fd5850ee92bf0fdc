// Colours: the toolkit knows the two text colours the panels use, black for
// usable controls and grey for the labels of disabled ones. Each colour is a
// process-wide singleton, so colours compare by identity.
#pragma once

#include "host/cf/CFBase.h"

class NSColor : public NSObject {
 public:
  const char* className() const override { return "NSColor"; }

  static NSColor* blackColor();
  static NSColor* grayColor();

  // "black" or "gray", as widget descriptions report it.
  const char* colorName() const { return name_; }

 private:
  explicit NSColor(const char* name) : name_(name) { makeImmortal(); }
  const char* name_;
};
