/*
 * Lays the destinations out in two passes. RenderDestinationTable turns each entry into four cells
 * under a header row, and AlignedRows measures every column over all rows before it pads any line.
 */
#include "pdehost/DestinationTable.h"

#include <array>

#include "pdehost/DisplayWidth.h"

namespace {

constexpr size_t kColumns = 4;
using TableRow = std::array<std::string, kColumns>;

// Two spaces between columns; the last column is not padded, so that no
// row ends in blanks.
std::string AlignedRows(const std::vector<TableRow>& rows) {
  // The braces zero the widths, which std::max needs as a starting value.
  std::array<size_t, kColumns> widths{};
  for (const TableRow& row : rows)
    for (size_t column = 0; column < kColumns; ++column)
      widths[column] = std::max(widths[column], DisplayWidth(row[column]));

  std::string text;
  for (const TableRow& row : rows) {
    std::string line;
    for (size_t column = 0; column < kColumns; ++column) {
      line += row[column];
      if (column + 1 < kColumns) line.append(widths[column] - DisplayWidth(row[column]) + 2, ' ');
    }
    // An empty last cell would leave the padding of the cell before it at the line's end. For an
    // all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string RenderDestinationTable(const std::vector<DestinationEntry>& entries) {
  // The header is measured like any row, so the Instance column is at least 8 wide, and an empty
  // list still prints the header.
  std::vector<TableRow> rows = {{"Queue", "Instance", "Default", "Make and model"}};
  for (const DestinationEntry& entry : entries)
    rows.push_back({entry.destination.name, entry.destination.instance,
                    entry.isDefault ? "yes" : "", entry.makeAndModel});
  return AlignedRows(rows);
}
