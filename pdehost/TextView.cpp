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

// A summary in display order, below its panel or section.
void RenderSummary(const ordered_json& summary, std::ostringstream& out) {
  out << Say("  Summary:\n", "  Zusammenfassung:\n");
  for (const ordered_json& title : Field(summary, "order")) {
    std::string key = StringOr(title, "");
    out << "    " << key << ": " << Text(Field(summary, "values"), key.c_str(), "") << "\n";
  }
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
  RenderSummary(Field(panel, "summary"), out);
}

// What sets a host control on the command line: a PPD option's keyword for
// --set, else the option's own flag.
std::string HostKeyword(const std::string& option) {
  static const std::pair<const char*, const char*> kFlags[] = {
      {"copies", "--copies"},       {"collate", "--collate"},
      {"page-ranges", "--pages"},   {"orientation-requested", "--orientation"},
      {"number-up", "--number-up"}, {"number-up-layout", "--number-up-layout"},
      {"sides", "--duplex"}};
  for (const auto& [name, flag] : kFlags)
    if (option == name) return flag;
  return option;
}

// What an installable option is set to: only its selected item, since no
// other can be chosen here.
std::string Setting(const ordered_json& control, const RowStyle& style) {
  const ordered_json& items = Field(control, "items");
  int selected = static_cast<int>(Number(control, "selected", -1));
  if (selected < 0 || static_cast<size_t>(selected) >= items.size())
    return Say("(none)", "(keine)");
  std::string title = Text(items[selected], "title", "");
  return style.keywords ? title + " {" + Text(items[selected], "choice", "") + "}" : title;
}

// A control of the host's own, one row: its title, then its items (or its
// value, or an installable option's setting), as the panels' rows are drawn.
std::string HostRow(const ordered_json& control, const RowStyle& style) {
  std::string label = Text(control, "title", "") + ":";
  std::string value = !Field(control, "items").is_array() ? "\"" + Text(control, "text", "") + "\""
                      : Flag(control, "installable", false) ? Setting(control, style)
                                                            : Items(control, style);
  if (style.keywords) value = "{" + HostKeyword(Text(control, "option", "")) + "} " + value;
  if (Flag(control, "installable", false))
    value = Say("(set by the administrator) ", "(vom Administrator gesetzt) ") + value;
  size_t width = DisplayWidth(label);
  if (width < style.labelColumn) label.append(style.labelColumn - width, ' ');
  return label + "  " + value;
}

void RenderHostSection(const char* name, const ordered_json& section, const RowStyle& style,
                       std::ostringstream& out) {
  out << "\n" << name << "\n";
  for (const ordered_json& control : Field(section, "controls"))
    out << "  " << HostRow(control, style) << "\n";
  RenderSummary(Field(section, "summary"), out);
}

// The printer's features after the panels: each group under its text, its
// controls drawn as the host's own, two columns further in and so with a
// label column two narrower.
void RenderFeatures(const ordered_json& features, const RowStyle& style, std::ostringstream& out) {
  if (features.empty()) return;
  out << Say("\nPrinter Features\n", "\nDruckerfunktionen\n");
  RowStyle nested = style;
  nested.labelColumn -= 2;
  for (const ordered_json& group : features) {
    out << "  " << Text(group, "text", "") << "\n";
    for (const ordered_json& control : Field(group, "controls"))
      out << "    " << HostRow(control, nested) << "\n";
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
      style.labelColumn =
          std::max(style.labelColumn, DisplayWidth(Text(control, "title", "") + ":") + 2);
  // The dialog's own options first, as its General tab comes first.
  if (state.contains("general"))
    RenderHostSection(Say("General", "Allgemein"), Field(state, "general"), style, out);
  size_t index = 0;
  for (const ordered_json& panel : Field(state, "panels"))
    RenderPanel(panel, panelRows[index++], style, out);
  RenderFeatures(Field(state, "features"), style, out);
  if (!Field(state, "moves").empty()) out << "\n";
  for (const ordered_json& move : Field(state, "moves")) out << Text(move, "text", "") << "\n";
  for (const ordered_json& conflict : Field(state, "conflicts"))
    out << Say("Conflict: ", "Konflikt: ") << Text(conflict, "text", "") << "\n";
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
