// Property-list text nesting arrays `levels` deep, for the tests of hostile
// settings files: closed, or left open as a damaged or endless file leaves
// them.
#pragma once

#include <string>

inline std::string NestedXMLArrays(int levels, bool closed) {
  std::string xml = "<plist version=\"1.0\">";
  for (int i = 0; i < levels; ++i) xml += "<array>";
  if (closed)
    for (int i = 0; i < levels; ++i) xml += "</array>";
  return xml + "</plist>\n";
}
