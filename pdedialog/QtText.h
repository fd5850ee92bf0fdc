// Texts of the platform and the dialog library as Qt strings.
#pragma once

#include <QString>
#include <string>

#include "host/cf/CFString.h"

// The string's text; empty for null or for a value that is no string.
inline QString QtText(CFTypeRef text) {
  return CFGetTypeID(text) == CFStringGetTypeID()
             ? QString::fromStdString(CFStringGetUTF8(static_cast<CFStringRef>(text)))
             : QString();
}

inline QString QtText(const std::string& text) {
  return QString::fromStdString(text);
}
