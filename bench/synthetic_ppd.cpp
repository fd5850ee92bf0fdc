// Writes a PPD with a given number of UI constraint rows among the Finishing
// panel's options, for measuring how the panels scale with the rows of a
// large real PPD:
//
//   synthetic_ppd ROWS [BASE_PPD] > out.ppd
//
// The output is BASE_PPD (default: the series' sample PPD) without its own
// UIConstraints, with enough extra choices ("SynNNN") added to each Finishing
// option to give ROWS distinct rows. Every row names two different Finishing
// options and forbids an extra choice, so the defaults and the original
// choices stay usable: rows whose choice1 is current grey extra items but
// never move a stored choice. The file passes cupstestppd.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The Finishing panel's PPD keywords.
const char* const kFinishingOptions[] = {"Jog",          "ZRStapleLocation", "ZRPunchSet",
                                         "ZRPunchHoles", "ZRFoldType",       "OutputBin",
                                         "OutputFaceup"};
constexpr int kOptionCount = int(std::size(kFinishingOptions));

int FinishingIndex(std::string_view keyword) {
  for (int i = 0; i < kOptionCount; ++i)
    if (keyword == kFinishingOptions[i]) return i;
  return -1;
}

std::string ExtraChoice(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "Syn%03d", n + 1);
  return name;
}

// Distinct rows that `extra` added choices per option allow.
long RowCapacity(const std::vector<std::vector<std::string>>& original, int extra) {
  long total = 0;
  for (int o1 = 0; o1 < kOptionCount; ++o1)
    total += long(original[o1].size() + extra) * (kOptionCount - 1) * extra;
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::atol(argv[1]) <= 0) {
    std::cerr << "usage: synthetic_ppd ROWS [BASE_PPD]\n";
    return 2;
  }
  const long rows = std::atol(argv[1]);
  const std::string basePath =
      argc == 3 ? argv[2] : std::string(PDE_SOURCE_DIR) + "/examples/QLSeries.ppd";
  std::ifstream base(basePath);
  if (!base) {
    std::cerr << "synthetic_ppd: cannot read " << basePath << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  std::vector<std::string> languages;  // of *cupsLanguages, each given a text
  for (std::string line; std::getline(base, line);) {
    if (line.rfind("*UIConstraints:", 0) == 0) continue;
    if (line.rfind("*cupsLanguages:", 0) == 0) {
      const size_t open = line.find('"');
      const size_t close = line.rfind('"');
      std::string word;
      for (size_t i = open + 1; open != std::string::npos && i <= close; ++i) {
        if (i == close || line[i] == ' ') {
          if (!word.empty()) languages.push_back(word);
          word.clear();
        } else {
          word += line[i];
        }
      }
    }
    lines.push_back(line);
  }

  // The original choices of each Finishing option: "*Keyword Choice/Text:".
  std::vector<std::vector<std::string>> original(kOptionCount);
  for (const std::string& line : lines) {
    if (line.size() < 2 || line[0] != '*') continue;
    const size_t space = line.find(' ');
    const size_t colon = line.find(':');
    if (space == std::string::npos || colon == std::string::npos || colon < space) continue;
    const int option = FinishingIndex(std::string_view(line).substr(1, space - 1));
    if (option < 0) continue;
    std::string choice = line.substr(space + 1, colon - space - 1);
    choice = choice.substr(0, choice.find('/'));
    original[option].push_back(choice);
  }
  int extra = 1;
  while (RowCapacity(original, extra) < rows) ++extra;

  for (const std::string& line : lines) {
    if (line.rfind("*CloseUI: *", 0) == 0) {
      const int option = FinishingIndex(std::string_view(line).substr(11));
      for (int n = 0; option >= 0 && n < extra; ++n) {
        const std::string choice = ExtraChoice(n);
        std::cout << '*' << kFinishingOptions[option] << ' ' << choice << "/Synthetic " << n + 1
                  << ": \"\"\n";
        for (const std::string& language : languages)
          std::cout << '*' << language << '.' << kFinishingOptions[option] << ' ' << choice
                    << "/Synthetic " << n + 1 << ": \"\"\n";
      }
    }
    std::cout << line << '\n';
  }

  // Forbidden extra choice outermost, so that even a small shape spreads
  // over every pair of options and every choice1.
  long written = 0;
  for (int c2 = 0; c2 < extra && written < rows; ++c2) {
    for (int o2 = 0; o2 < kOptionCount && written < rows; ++o2) {
      for (int o1 = 0; o1 < kOptionCount && written < rows; ++o1) {
        if (o1 == o2) continue;
        const int choices = int(original[o1].size()) + extra;
        for (int c1 = 0; c1 < choices && written < rows; ++c1, ++written) {
          const std::string choice1 = c1 < int(original[o1].size())
                                          ? original[o1][c1]
                                          : ExtraChoice(c1 - int(original[o1].size()));
          std::cout << "*UIConstraints: *" << kFinishingOptions[o1] << ' ' << choice1 << " *"
                    << kFinishingOptions[o2] << ' ' << ExtraChoice(c2) << '\n';
        }
      }
    }
  }
  return 0;
}
