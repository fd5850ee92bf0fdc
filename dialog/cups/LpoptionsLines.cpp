/*
 * Holds an lpoptions file as its original lines, plus an index from destination to line numbers,
 * so that an edit rewrites only the lines of one destination. Reading a line takes two steps:
 * ReadConfLine strips comments and splits off the keyword, then ReadDestLine finds the destination
 * and its options. Edits mark lines as removed instead of erasing them, because the index and
 * defaultLine_ hold positions that must stay valid. Text() then joins what is left.
 */
#include "dialog/cups/LpoptionsLines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "host/print/cups_ppd.h"

namespace {

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Lowercasing makes lookups ignore case. A queue without an instance gets a key ending in the
// slash, so "Q" becomes "q/" and cannot collide with "q/booklet".
std::string KeyOf(std::string_view name, std::string_view instance) {
  return Lowercase(name) + "/" + Lowercase(instance);
}

// A line as cupsFileGetConf hands it over: "#" starts a comment unless a
// backslash escapes it, and the keyword and its value are trimmed.
struct ConfLine {
  std::string keyword;
  std::string value;
};

ConfLine ReadConfLine(const std::string& text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '#') {
      line += text[i];
    } else if (!line.empty() && line.back() == '\\') {
      // The backslash already copied is overwritten, so "a\#b" reads as "a#b" and the scan goes
      // on.
      line.back() = '#';
    } else {
      break;
    }
  }
  size_t start = 0;
  while (start < line.size() && IsSpace(line[start])) ++start;
  size_t end = line.size();
  while (end > start && IsSpace(line[end - 1])) --end;
  size_t keywordEnd = start;
  while (keywordEnd < end && !IsSpace(line[keywordEnd])) ++keywordEnd;
  size_t valueStart = keywordEnd;
  while (valueStart < end && IsSpace(line[valueStart])) ++valueStart;
  return {line.substr(start, keywordEnd - start), line.substr(valueStart, end - valueStart)};
}

// "Dest NAME[/INSTANCE] OPTIONS" and "Default ...", as libcups reads them.
struct DestLine {
  bool isDest = false;
  bool isDefault = false;
  std::string_view name, instance, options;
};

// The result holds views into conf.value, so conf must outlive it; callers therefore keep the
// ConfLine in a variable of its own.
DestLine ReadDestLine(const ConfLine& conf) {
  DestLine line;
  line.isDefault = !strcasecmp(conf.keyword.c_str(), "default");
  line.isDest =
      (line.isDefault || !strcasecmp(conf.keyword.c_str(), "dest")) && !conf.value.empty();
  if (!line.isDest) return line;
  std::string_view value = conf.value;
  // For "Q/booklet sides=x" the name is "Q", the instance "booklet" and the options " sides=x",
  // leading space included.
  size_t end = 0;
  while (end < value.size() && !IsSpace(value[end]) && value[end] != '/') ++end;
  line.name = value.substr(0, end);
  if (end < value.size() && value[end] == '/') {
    size_t instance = ++end;
    while (end < value.size() && !IsSpace(value[end])) ++end;
    line.instance = value.substr(instance, end - instance);
  }
  line.options = value.substr(end);
  return line;
}

}  // namespace

LpoptionsLines::LpoptionsLines(const std::string& text) : defaultLine_(std::string::npos) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline is still taken. A text that ends in a newline adds no empty
    // line after it.
    if (end == std::string::npos) end = text.size();
    lines_.push_back({text.substr(start, end - start)});
    start = end + 1;
  }
  for (size_t i = 0; i < lines_.size(); ++i) {
    ConfLine conf = ReadConfLine(lines_[i].text);
    DestLine dest = ReadDestLine(conf);
    if (!dest.isDest) continue;
    // A destination may stand on several lines; their numbers are kept in file order.
    destinationLines_[KeyOf(dest.name, dest.instance)].push_back(i);
    // With several Default lines the last one counts.
    if (dest.isDefault) defaultLine_ = i;
  }
}

bool LpoptionsLines::Holds(const DestinationName& destination) const {
  return destinationLines_.contains(KeyOf(destination.name, destination.instance));
}

JobOptions LpoptionsLines::Options(const DestinationName& destination) const {
  JobOptions options;
  auto found = destinationLines_.find(KeyOf(destination.name, destination.instance));
  if (found == destinationLines_.end()) return options;
  int count = 0;
  cups_option_t* parsed = nullptr;
  for (size_t index : found->second) {
    ConfLine conf = ReadConfLine(lines_[index].text);
    std::string text(ReadDestLine(conf).options);
    // Passing the count and array back in makes the lines add up: an option repeated on a later
    // line replaces the earlier value.
    count = cupsParseOptions(text.c_str(), count, &parsed);
  }
  for (int i = 0; i < count; ++i) options.emplace_back(parsed[i].name, parsed[i].value);
  cupsFreeOptions(count, parsed);
  return options;
}

void LpoptionsLines::SetOptions(const DestinationName& destination, const JobOptions& options) {
  std::vector<size_t>& indexes = destinationLines_[KeyOf(destination.name, destination.instance)];
  // Without a Default line defaultLine_ is npos, which no index list contains.
  bool isDefault = std::find(indexes.begin(), indexes.end(), defaultLine_) != indexes.end();
  std::string text = (isDefault ? "Default " : "Dest ") + destination.id();
  for (const auto& [name, value] : options) text += " " + LpoptionsWord(name, value);

  // The new text takes the place of the Default line if this destination has it, else of its first
  // line; a destination not in the file gets a new line at the end.
  size_t kept = isDefault ? defaultLine_ : indexes.empty() ? lines_.size() : indexes.front();
  if (kept == lines_.size()) lines_.push_back({});
  // All old lines are marked first, and the fresh Line assigned next brings the kept one back. In
  // the other order the new text would be dropped too.
  for (size_t index : indexes) lines_[index].removed = true;
  lines_[kept] = {text};
  indexes = {kept};
}

void LpoptionsLines::Remove(const DestinationName& destination) {
  auto found = destinationLines_.find(KeyOf(destination.name, destination.instance));
  if (found == destinationLines_.end()) return;
  for (size_t index : found->second) lines_[index].removed = true;
  // With the entry gone, setting options for this destination later appends a "Dest" line, even if
  // the removed one was the Default line.
  destinationLines_.erase(found);
}

std::string LpoptionsLines::Text() const {
  std::string text;
  for (const Line& line : lines_)
    if (!line.removed) text += line.text + "\n";
  return text;
}

std::string LpoptionsWord(const std::string& name, const std::string& value) {
  // As libcups writes a value, quoted when it holds a space, a quote or a
  // backslash, and with "#" escaped too, which libcups' line reader would
  // otherwise take for a comment. An empty value is quoted: a bare name
  // would read back as "true".
  bool plain = !value.empty() && value.find_first_of(" \t\\\"'#") == std::string::npos;
  if (plain) return name + "=" + value;
  std::string word = name + "=\"";
  for (char c : value) {
    // The value a#b is written as "a\#b" within the quotes, and ReadConfLine turns it back into
    // a#b. The name is written unescaped, so it must hold no space, "=" or "#".
    if (std::strchr("\"'\\#", c)) word += '\\';
    word += c;
  }
  return word + "\"";
}
