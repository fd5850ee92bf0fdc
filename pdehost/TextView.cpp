#include "pdehost/TextView.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "dialog/PrintJob.h"

using nlohmann::ordered_json;

namespace {

constexpr size_t kLabelColumn = 28;

// The member `key` of a JSON object, or null when there is none.
const ordered_json& Field(const ordered_json& object, const char* key) {
  static const ordered_json kNull;
  if (!object.is_object()) return kNull;
  auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

std::string Text(const ordered_json& object, const char* key, const char* fallback) {
  const ordered_json& value = Field(object, key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

double Number(const ordered_json& object, const char* key, double fallback) {
  const ordered_json& value = Field(object, key);
  return value.is_number() ? value.get<double>() : fallback;
}

bool Flag(const ordered_json& object, const char* key, bool fallback) {
  const ordered_json& value = Field(object, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

double Top(const ordered_json& control) {
  const ordered_json& frame = Field(control, "frame");
  return Number(frame, "y", 0.0) + Number(frame, "height", 0.0);
}

double Middle(const ordered_json& control) {
  const ordered_json& frame = Field(control, "frame");
  return Number(frame, "y", 0.0) + Number(frame, "height", 0.0) / 2;
}

double Bottom(const ordered_json& control) {
  return Number(Field(control, "frame"), "y", 0.0);
}

double Left(const ordered_json& control) {
  return Number(Field(control, "frame"), "x", 0.0);
}

// Visible controls in rows, top to bottom; a control belongs to a row when
// its middle lies within the row's first control. Each row left to right.
std::vector<std::vector<ordered_json>> Rows(const ordered_json& controls) {
  std::vector<ordered_json> visible;
  for (const ordered_json& control : controls)
    if (!Flag(control, "hidden", false)) visible.push_back(control);
  std::stable_sort(visible.begin(), visible.end(),
                   [](const auto& a, const auto& b) { return Top(a) > Top(b); });

  std::vector<std::vector<ordered_json>> rows;
  for (ordered_json& control : visible) {
    if (!rows.empty()) {
      const ordered_json& first = rows.back().front();
      double middle = Middle(control);
      if (middle >= Bottom(first) && middle <= Top(first)) {
        rows.back().push_back(std::move(control));
        continue;
      }
    }
    rows.push_back({std::move(control)});
  }
  for (auto& row : rows)
    std::stable_sort(row.begin(), row.end(),
                     [](const auto& a, const auto& b) { return Left(a) < Left(b); });
  return rows;
}

// The reason of a greyed item or control after it: " (not with ...)".
std::string Why(const ordered_json& object) {
  std::string why = Text(object, "why", "");
  return why.empty() ? why : " (" + why + ")";
}

std::string Items(const ordered_json& popUp) {
  std::string text;
  int selected = static_cast<int>(Number(popUp, "selected", -1));
  int index = 0;
  for (const ordered_json& item : Field(popUp, "items")) {
    std::string title = Text(item, "title", "");
    if (!Flag(item, "enabled", true)) title = "~" + title + "~" + Why(item);
    if (index == selected) title = "[" + title + "]";
    if (!text.empty()) text += " | ";
    text += title;
    ++index;
  }
  return text.empty() ? "(no items)" : text;
}

std::string Cells(const ordered_json& matrix) {
  std::string text;
  for (const ordered_json& cell : Field(matrix, "cells")) {
    std::string title = Text(cell, "title", "");
    if (!Flag(cell, "enabled", true)) title = "~" + title + "~";
    if (!text.empty()) text += " ";
    text += (Number(cell, "state", 0) == 1 ? "(*) " : "( ) ") + title;
  }
  return text;
}

std::string CheckBox(const ordered_json& checkBox) {
  int state = static_cast<int>(Number(checkBox, "state", 0));
  const char* mark = state == 1 ? "[x] " : state == -1 ? "[-] " : "[ ] ";
  return mark + Text(checkBox, "title", "");
}

std::string Control(const ordered_json& control) {
  std::string type = Text(control, "type", "");
  std::string text;
  if (type == "label") {
    text = Text(control, "text", "");
    if (Text(control, "color", "black") == "gray") text += " (grey)";
  } else if (type == "popup") {
    text = Items(control);
  } else if (type == "checkbox") {
    text = CheckBox(control);
  } else if (type == "edittext") {
    text.append("\"").append(Text(control, "text", "")).append("\"");
  } else if (type == "radio") {
    text = Cells(control);
  } else if (type == "image") {
    text = "image " + Text(control, "image", "(none)");
  } else {
    text = type;
  }
  // A disabled control is marked before its items, so the mark cannot be
  // read as belonging to the last item.
  if (type != "label" && !Flag(control, "enabled", true))
    return std::string("(disabled) ").append(text).append(Why(control));
  return text;
}

// Characters, not bytes, so that translated labels line up too.
size_t DisplayWidth(const std::string& text) {
  return std::count_if(text.begin(), text.end(),
                       [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

std::string Row(const std::vector<ordered_json>& row) {
  std::string line;
  for (const ordered_json& control : row) {
    std::string text = Control(control);
    size_t width = DisplayWidth(text);
    if (line.empty() && Text(control, "type", "") == "label" && row.size() > 1 &&
        width < kLabelColumn)
      text.append(kLabelColumn - width, ' ');
    else if (!line.empty())
      line += "  ";
    line += text;
  }
  return line;
}

std::string StringOr(const ordered_json& value, const char* fallback) {
  return value.is_string() ? value.get<std::string>() : fallback;
}

void RenderPanel(const ordered_json& panel, std::ostringstream& out) {
  out << "\n" << Text(panel, "name", "(unnamed panel)") << "\n";
  for (const auto& row : Rows(Field(panel, "controls"))) out << "  " << Row(row) << "\n";
  out << "  Summary:\n";
  const ordered_json& summary = Field(panel, "summary");
  for (const ordered_json& title : Field(summary, "order")) {
    std::string key = StringOr(title, "");
    out << "    " << key << ": " << Text(Field(summary, "values"), key.c_str(), "") << "\n";
  }
}

}  // namespace

std::string RenderTextView(const ordered_json& state) {
  std::ostringstream out;
  if (state.contains("queue"))
    out << "Queue: " << Text(state, "queue", "") << " on server " << Text(state, "server", "")
        << "\n";
  else
    out << "PPD: " << Text(state, "ppd", "") << "\n";
  out << "Printer: " << Text(state, "printer", "(none)") << "\n";
  out << "Marks: [selected]  ~disabled item~  (disabled) control  (grey) label\n";
  for (const ordered_json& panel : Field(state, "panels")) RenderPanel(panel, out);
  if (!Field(state, "moves").empty() || !Field(state, "mismatches").empty()) out << "\n";
  for (const ordered_json& move : Field(state, "moves")) out << Text(move, "text", "") << "\n";
  for (const ordered_json& mismatch : Field(state, "mismatches"))
    out << "Mismatch: " << Text(mismatch, "text", "") << "\n";
  if (state.contains("jobOptions")) {
    JobOptions options;
    for (const auto& [name, value] : Field(state, "jobOptions").items())
      options.emplace_back(name, StringOr(value, ""));
    out << "\nJob options: " << JobOptionWords(options) << "\n";
  }
  if (state.contains("jobID")) out << "Job ID: " << Field(state, "jobID").dump() << "\n";
  return out.str();
}
