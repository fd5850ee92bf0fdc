// How the panels' own work on a PPD compares with what libcups itself spends
// on the same PPD, in one process:
//
//   pde_ratio PPD [--mark KEY=CHOICE]... [--click KEY] [--repetitions N]
//             [--figure NAME]
//
// Both real plug-ins are loaded into the panel tests' dialog host over PPD
// (defaults marked, then each --mark), both panels are created and shown.
// Then, interleaved and repeated with the order rotated, it times a click on
// a Finishing pop-up (KEY, default the first enabled one) alternating its
// first two usable items, each panel's willShow, creating both panels, and,
// on the same PPD opened a second time with the same marks, one cached
// ppdConflicts and one ppdOpenFile. It prints the median of each figure,
// then the three ratios as its last lines. For a profiler, --repetitions
// sets how many rounds are timed (31) and --figure times only the figure
// named NAME (as printed, e.g. "click") and prints no ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pdecore/constraints/UIConstraintsList.h"
#include "tests/panels/support/PanelHarness.h"
#include "tests/pdecore/constraints/support/PanelKeyTables.h"

namespace {

constexpr int kDefaultRepetitions = 31;
// Each timed sample repeats its operation for about this long, so that the
// clock's resolution does not matter for the short ones.
constexpr double kSampleSeconds = 0.002;

using Clock = std::chrono::steady_clock;

struct Options {
  std::string ppdPath;
  std::vector<std::pair<std::string, std::string>> marks;
  std::string clickKeyword;
  int repetitions = kDefaultRepetitions;
  std::string figure;  // empty: all
};

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued =
        arg == "--mark" || arg == "--click" || arg == "--repetitions" || arg == "--figure";
    if (valued && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--click") {
        options->clickKeyword = value;
        continue;
      }
      if (arg == "--figure") {
        options->figure = value;
        continue;
      }
      if (arg == "--repetitions") {
        options->repetitions = std::atoi(value.c_str());
        if (options->repetitions <= 0) return false;
        continue;
      }
      const size_t equals = value.find('=');
      if (equals == std::string::npos || equals == 0) return false;
      options->marks.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (options->ppdPath.empty() && arg.rfind("--", 0) != 0) {
      options->ppdPath = arg;
    } else {
      return false;
    }
  }
  return !options->ppdPath.empty();
}

void MarkAll(ppd_file_t* ppd, const Options& options) {
  ppdMarkDefaults(ppd);
  for (const auto& [keyword, choice] : options.marks)
    ppdMarkOption(ppd, keyword.c_str(), choice.c_str());
}

// One timed figure: its operation and the per-call time of each sample.
struct Figure {
  Figure(const char* figureName, std::function<void()> operation)
      : name(figureName), run(std::move(operation)) {}

  const char* name;
  std::function<void()> run;
  int callsPerSample = 1;
  std::vector<double> seconds;

  double median() {
    std::sort(seconds.begin(), seconds.end());
    return seconds.empty() ? 0 : seconds[seconds.size() / 2];
  }
};

double TimeCalls(Figure& figure, int calls) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < calls; ++i) figure.run();
  return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

void Calibrate(Figure& figure) {
  figure.run();  // warm caches and lazily built tables
  const double once = TimeCalls(figure, 1);
  figure.callsPerSample = std::max(1, int(kSampleSeconds / std::max(once, 1e-9)));
}

// The pop-up the click alternates on and its first two usable items.
struct ClickTarget {
  NSPopUpButton* popUp = nullptr;
  std::string keyword;
  CFIndex items[2] = {-1, -1};
};

bool UsableItems(NSPopUpButton* popUp, CFIndex (&items)[2]) {
  int found = 0;
  for (CFIndex i = 0; popUp != nullptr && i < popUp->numberOfItems() && found < 2; ++i) {
    if (popUp->itemAtIndex(i)->isEnabled()) items[found++] = i;
  }
  return found == 2;
}

ClickTarget FindClickTarget(PDEPanel* panel, const std::string& keyword) {
  ClickTarget target;
  if (!keyword.empty()) {
    target.popUp = PopUpFor(panel, keyword.c_str());
    target.keyword = keyword;
    if (!target.popUp || !target.popUp->isEnabled() || !UsableItems(target.popUp, target.items))
      target.popUp = nullptr;
    return target;
  }
  for (NSView* view : panel->panelView()->subviews()) {
    auto* popUp = dynamic_cast<NSPopUpButton*>(view);
    if (popUp == nullptr || popUp->isHidden() || !popUp->isEnabled()) continue;
    if (!UsableItems(popUp, target.items)) continue;
    target.popUp = popUp;
    target.keyword = Utf8(popUp->identifier());
    return target;
  }
  return target;
}

int32_t KeptRows(ppd_file_t* ppd, const PPDKeyTableEntry* keyTable) {
  UIConstraintsList list{};
  int32_t kept = 0;
  UIConstraintsPPDInitializeArgument(ppd, &list);
  CreateUIConstrainstPPDListForEveryUserPaneArgument(keyTable, &kept, &list);
  ReleaseUIConstrainstPPDListForEveryUserPaneArgument(&list);
  UIConstraintsPPDFinalize(&list);
  return kept;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: pde_ratio PPD [--mark KEY=CHOICE]... [--click KEY] [--repetitions N]"
                 " [--figure NAME]\n");
    return 2;
  }
  NSBundle::setCurrentLanguage(CFSTR("en"));
  DialogHost host(options.ppdPath);
  ppd_file_t* reference = ppdOpenFile(options.ppdPath.c_str());
  if (host.ppd() == nullptr || reference == nullptr) {
    std::fprintf(stderr, "pde_ratio: cannot open %s\n", options.ppdPath.c_str());
    return 1;
  }
  MarkAll(host.ppd(), options);
  MarkAll(reference, options);

  Owned<PDEPlugIn*> finishingFactory = LoadPanelFactory("FinishingPDE");
  Owned<PDEPlugIn*> imageLayoutFactory = LoadPanelFactory("ImageLayoutPDE");
  Owned<PDEPanel*> finishing = finishingFactory ? host.makePanel(finishingFactory) : nullptr;
  Owned<PDEPanel*> imageLayout = imageLayoutFactory ? host.makePanel(imageLayoutFactory) : nullptr;
  if (!finishing || !imageLayout) {
    std::fprintf(stderr, "pde_ratio: the plug-ins did not make both panels\n");
    return 1;
  }
  finishing->willShow();
  imageLayout->willShow();
  ClickTarget click = FindClickTarget(finishing.get(), options.clickKeyword);
  if (click.popUp == nullptr) {
    std::fprintf(stderr, "pde_ratio: no Finishing pop-up %swith two usable items\n",
                 options.clickKeyword.empty() ? "" : (options.clickKeyword + " ").c_str());
    return 1;
  }

  std::printf("PPD: %s\n", options.ppdPath.c_str());
  std::printf("UIConstraints: %d\n", reference->num_consts);
  const int32_t finishingRows = KeptRows(host.ppd(), kFinishingKeyTable);
  std::printf("rows kept: Finishing %d, Image Layout %d\n", finishingRows,
              KeptRows(host.ppd(), kImageLayoutKeyTable));
  std::printf("click: %s items %ld and %ld\n", click.keyword.c_str(), long(click.items[0]),
              long(click.items[1]));
  std::printf("conflicts: %d\n", ppdConflicts(reference));  // also builds libcups' cache

  int clicks = 0;
  bool refused = false;
  std::vector<Owned<PDEPanel*>> created;
  std::vector<ppd_file_t*> opened;
  Figure figures[] = {
      {"click", [&] { refused |= !click.popUp->clickItemAtIndex(click.items[++clicks & 1]); }},
      {"willShow Finishing", [&] { finishing->willShow(); }},
      {"willShow Image Layout", [&] { imageLayout->willShow(); }},
      {"create both panels",
       [&] {
         created.push_back(host.makePanel(finishingFactory));
         created.push_back(host.makePanel(imageLayoutFactory));
       }},
      {"ppdConflicts", [&] { ppdConflicts(reference); }},
      {"ppdOpenFile", [&] { opened.push_back(ppdOpenFile(options.ppdPath.c_str())); }},
  };
  const auto releaseMade = [&] {
    created.clear();
    for (ppd_file_t* ppd : opened) ppdClose(ppd);
    opened.clear();
  };
  const auto timed = [&](const Figure& figure) {
    return options.figure.empty() || options.figure == figure.name;
  };
  for (Figure& figure : figures) {
    if (!timed(figure)) continue;
    Calibrate(figure);
    releaseMade();
  }
  constexpr int kFigureCount = int(std::size(figures));
  for (int repetition = 0; repetition < options.repetitions; ++repetition) {
    for (int step = 0; step < kFigureCount; ++step) {
      Figure& figure = figures[(repetition + step) % kFigureCount];
      if (!timed(figure)) continue;
      figure.seconds.push_back(TimeCalls(figure, figure.callsPerSample));
      releaseMade();
    }
  }
  if (refused) {
    std::fprintf(stderr, "pde_ratio: a click on %s was refused\n", click.keyword.c_str());
    return 1;
  }

  double median[kFigureCount];
  for (int i = 0; i < kFigureCount; ++i) {
    median[i] = figures[i].median();
    if (!timed(figures[i])) continue;
    std::printf("%s: %.2f us\n", figures[i].name, median[i] * 1e6);
  }
  if (!options.figure.empty()) {
    ppdClose(reference);
    return 0;
  }
  if (finishingRows > 0)
    std::printf("willShow Finishing per kept row: %.1f ns\n", median[1] * 1e9 / finishingRows);
  const double conflicts = median[4];
  std::printf("click/ppdConflicts %.2f\n", median[0] / conflicts);
  std::printf("willShow/ppdConflicts %.2f\n", std::max(median[1], median[2]) / conflicts);
  std::printf("create/ppdOpen %.2f\n", median[3] / median[5]);
  ppdClose(reference);
  return 0;
}
