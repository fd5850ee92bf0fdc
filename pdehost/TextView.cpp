#include "pdehost/TextView.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "dialog/explain/ExplanationText.h"
#include "dialog/job/PrintJob.h"
#include "pdehost/DisplayWidth.h"

using nlohmann::ordered_json;

namespace {

// The narrowest label column; a longer label widens it for the whole view.
constexpr size_t kLabelColumn = 28;

// How the rows are drawn: the width a leading label is padded to (its value
// follows two spaces later), and whether keywords are shown.
struct RowStyle {
  size_t labelColumn = kLabelColumn;
  bool keywords = false;
};

// The view's own words, English or German as the dialog speaks.
const char* Say(const char* english, const char* german) {
  return InDialogLanguage(english, german);
}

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

std::string Items(const ordered_json& popUp, const RowStyle& style) {
  std::string text;
  int selected = static_cast<int>(Number(popUp, "selected", -1));
  int index = 0;
  for (const ordered_json& item : Field(popUp, "items")) {
    std::string title = Text(item, "title", "");
    if (style.keywords) title += " {" + Text(item, "choice", "") + "}";
    if (!Flag(item, "enabled", true)) title = "~" + title + "~" + Why(item);
    if (index == selected) title = "[" + title + "]";
    if (!text.empty()) text += " | ";
    text += title;
    ++index;
  }
  return text.empty() ? Say("(no items)", "(keine Einträge)") : text;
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

std::string CheckBox(const ordered_json& checkBox, const RowStyle& style) {
  int state = static_cast<int>(Number(checkBox, "state", 0));
  const char* mark = state == 1 ? "[x] " : state == -1 ? "[-] " : "[ ] ";
  return mark + Text(checkBox, "title", "") + (style.keywords ? " {True|False}" : "");
}

std::string Control(const ordered_json& control, const RowStyle& style) {
  std::string type = Text(control, "type", "");
  std::string text;
  if (type == "label") {
    text = Text(control, "text", "");
    if (Text(control, "color", "black") == "gray") text += Say(" (grey)", " (grau)");
  } else if (type == "popup") {
    text = Items(control, style);
  } else if (type == "checkbox") {
    text = CheckBox(control, style);
  } else if (type == "edittext") {
    text.append("\"").append(Text(control, "text", "")).append("\"");
  } else if (type == "radio") {
    text = Cells(control);
  } else if (type == "image") {
    text = Say("image ", "Bild ") + Text(control, "image", Say("(none)", "(keines)"));
  } else {
    text = type;
  }
  // The option keyword goes first, where --set names it.
  if (style.keywords && (type == "popup" || type == "checkbox"))
    text = "{" + Text(control, "identifier", "") + "} " + text;
  // A disabled control is marked, with its reason, before its items, so
  // neither can be read as belonging to the last item.
  if (type != "label" && !Flag(control, "enabled", true)) {
    std::string why = Text(control, "why", "");
    std::string mark = why.empty() ? Say("(disabled) ", "(gesperrt) ")
                                   : Say("(disabled: ", "(gesperrt: ") + why + ") ";
    return mark.append(text);
  }
  return text;
}

// The label of a feature's pop-up: its option's text, as the panels' labels
// read.
std::string FeatureLabel(const ordered_json& control) {
  return Text(control, "text", "") + ":";
}

// Whether the row starts with a label that a value follows.
bool LeadingLabel(const std::vector<ordered_json>& row) {
  return row.size() > 1 && Text(row.front(), "type", "") == "label";
}

std::string Row(const std::vector<ordered_json>& row, const RowStyle& style) {
  std::string line;
  for (const ordered_json& control : row) {
    std::string text = Control(control, style);
    size_t width = DisplayWidth(text);
    if (line.empty() && LeadingLabel(row) && width < style.labelColumn)
      text.append(style.labelColumn - width, ' ');
    else if (!line.empty())
      line += "  ";
    line += text;
  }
  return line;
}

std::string StringOr(const ordered_json& value, const char* fallback) {
  return value.is_string() ? value.get<std::string>() : fallback;
}

void RenderPanel(const ordered_json& panel, const std::vector<std::vector<ordered_json>>& rows,
                 const RowStyle& style, std::ostringstream& out) {
  const std::string name = Text(panel, "name", Say("(unnamed panel)", "(Bereich ohne Namen)"));
  out << "\n" << name << "\n";
  // A panel without any of its options on this printer says so, and has no
  // summary to show.
  if (Field(panel, "supportedPPDOptionKeys").empty()) {
    out << Say("  This printer has none of the ", "  Dieser Drucker hat keine der Optionen von ")
        << name << Say(" options.\n", ".\n");
    return;
  }
  for (const auto& row : rows) out << "  " << Row(row, style) << "\n";
  out << Say("  Summary:\n", "  Zusammenfassung:\n");
  const ordered_json& summary = Field(panel, "summary");
  for (const ordered_json& title : Field(summary, "order")) {
    std::string key = StringOr(title, "");
    out << "    " << key << ": " << Text(Field(summary, "values"), key.c_str(), "") << "\n";
  }
}

// A row of the printer's features: the option's text as the label of a
// pop-up, the check box on its own; an installable option's setting with
// the reason it cannot be changed.
std::string FeatureRow(const ordered_json& control, const RowStyle& style) {
  std::string value;
  if (Flag(control, "installable", false)) {
    int selected = static_cast<int>(Number(control, "selected", -1));
    const ordered_json& items = Field(control, "items");
    if (selected >= 0 && static_cast<size_t>(selected) < items.size()) {
      value = Text(items[selected], "title", "");
      if (style.keywords)
        value = "{" + Text(control, "option", "") + "} " + value + " {" +
                Text(items[selected], "choice", "") + "}";
    }
    value += Why(control);
  } else {
    value = Control(control, style);
  }
  if (Text(control, "type", "") == "checkbox") return value;
  std::string label = FeatureLabel(control);
  const size_t column = style.labelColumn - 2, width = DisplayWidth(label);
  if (width < column) label.append(column - width, ' ');
  return label + "  " + value;
}

void RenderFeatures(const ordered_json& features, const RowStyle& style, std::ostringstream& out) {
  if (features.empty()) return;
  out << Say("\nPrinter Features\n", "\nDruckerfunktionen\n");
  for (const ordered_json& group : features) {
    out << "  " << Text(group, "text", "") << "\n";
    for (const ordered_json& control : Field(group, "controls"))
      out << "    " << FeatureRow(control, style) << "\n";
  }
}

}  // namespace

std::string RenderTextView(const ordered_json& state, const TextViewOptions& options) {
  std::ostringstream out;
  if (state.contains("queue"))
    out << Say("Queue: ", "Warteschlange: ") << Text(state, "queue", "")
        << Say(" on server ", " auf Server ") << Text(state, "server", "") << "\n";
  else
    out << "PPD: " << Text(state, "ppd", "") << "\n";
  out << Say("Printer: ", "Drucker: ") << Text(state, "printer", Say("(none)", "(keiner)")) << "\n";
  out << Say("Marks: [selected]  ~disabled item~  (disabled) control  (grey) label",
             "Zeichen: [gewählt]  ~gesperrte Auswahl~  (gesperrt) Element  (grau) Beschriftung")
      << (options.keywords
              ? Say("  {keyword} for --set KEY=CHOICE", "  {Schlüsselwort} für --set KEY=CHOICE")
              : "")
      << "\n";

  // Every label of the view ends before the one value column, however long
  // a translation makes it.
  RowStyle style{kLabelColumn, options.keywords};
  std::vector<std::vector<std::vector<ordered_json>>> panelRows;
  for (const ordered_json& panel : Field(state, "panels")) {
    panelRows.push_back(Rows(Field(panel, "controls")));
    for (const auto& row : panelRows.back())
      if (LeadingLabel(row))
        style.labelColumn = std::max(style.labelColumn, DisplayWidth(Control(row.front(), style)));
  }
  // A feature's label sits two columns further in, under its group.
  for (const ordered_json& group : Field(state, "features"))
    for (const ordered_json& control : Field(group, "controls"))
      style.labelColumn = std::max(style.labelColumn, DisplayWidth(FeatureLabel(control)) + 2);
  size_t index = 0;
  for (const ordered_json& panel : Field(state, "panels"))
    RenderPanel(panel, panelRows[index++], style, out);
  RenderFeatures(Field(state, "features"), style, out);
  if (!Field(state, "moves").empty() || !Field(state, "mismatches").empty()) out << "\n";
  for (const ordered_json& move : Field(state, "moves")) out << Text(move, "text", "") << "\n";
  for (const ordered_json& mismatch : Field(state, "mismatches"))
    out << Say("Mismatch: ", "Widerspruch: ") << Text(mismatch, "text", "") << "\n";
  if (state.contains("jobOptions")) {
    JobOptions options;
    for (const auto& [name, value] : Field(state, "jobOptions").items())
      options.emplace_back(name, StringOr(value, ""));
    out << Say("\nJob options: ", "\nAuftragsoptionen: ") << JobOptionWords(options) << "\n";
  }
  if (state.contains("jobID"))
    out << Say("Job ID: ", "Auftragsnummer: ") << Field(state, "jobID").dump() << "\n";
  return out.str();
}
