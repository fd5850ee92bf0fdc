/*
 * Makes each colour on its first request and returns that object afterwards.
 */
#include "host/appkit/NSColor.h"

NSColor* NSColor::blackColor() {
  static NSColor* const black = new NSColor("black");
  return black;
}

NSColor* NSColor::grayColor() {
  static NSColor* const gray = new NSColor("gray");
  return gray;
}
