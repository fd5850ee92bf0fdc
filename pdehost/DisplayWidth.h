// The width of a text in a terminal's columns, for lining up columns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Characters, not bytes, so that translated and accented texts line up too.
inline size_t DisplayWidth(const std::string& text) {
  return std::count_if(text.begin(), text.end(),
                       [](unsigned char c) { return (c & 0xC0) != 0x80; });
}
