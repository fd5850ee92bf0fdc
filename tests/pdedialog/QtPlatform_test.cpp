// The window checks for a display before Qt's platform plug-in can abort
// the program, and keeps Qt's routine platform warnings off its stderr.
#include "pdedialog/QtPlatform.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  // A null value unsets the variable. The old value is copied because setenv may invalidate the
  // pointer from getenv. The name is kept as a bare pointer, so it has to outlive the object, as
  // the string literals used here do.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable was unset before, which is not the same as set to an empty
  // string, so it is unset again.
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// In the three variable fields null means unset, while "" means set but empty.
struct DisplayCase {
  const char* name;
  const char* display;
  const char* waylandDisplay;
  const char* platform;
  bool available;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DisplayCase& param, std::ostream* out) {
  *out << param.name;
}

class DisplayCheck : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, KnowsWhetherQtCanShowTheWindow) {
  const DisplayCase& param = GetParam();
  // The guards restore the environment when the test body ends, so the check has to run while they
  // are in scope.
  ScopedVariable display("DISPLAY", param.display);
  ScopedVariable wayland("WAYLAND_DISPLAY", param.waylandDisplay);
  ScopedVariable platform("QT_QPA_PLATFORM", param.platform);
  EXPECT_EQ(DisplayAvailable(), param.available);
}

// A platform named in the last variable counts over the lack of a display. "wayland;offscreen"
// passes because its second entry needs no display; "wayland;xcb" fails because both do and none
// is set. What follows the colon in "vnc:size=800x600" is an argument, not part of the name.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    testing::Values(DisplayCase{"Nothing", nullptr, nullptr, nullptr, false},
                    DisplayCase{"EmptyDisplay", "", "", nullptr, false},
                    DisplayCase{"X", ":0", nullptr, nullptr, true},
                    DisplayCase{"Wayland", nullptr, "wayland-0", nullptr, true},
                    DisplayCase{"XcbWithoutX", nullptr, nullptr, "xcb", false},
                    DisplayCase{"Offscreen", nullptr, nullptr, "offscreen", true},
                    DisplayCase{"Minimal", nullptr, nullptr, "minimal", true},
                    DisplayCase{"WithArguments", nullptr, nullptr, "vnc:size=800x600", true},
                    DisplayCase{"FallbackList", nullptr, nullptr, "wayland;offscreen", true},
                    DisplayCase{"NoFallback", nullptr, nullptr, "wayland;xcb", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt takes a plain function pointer as message handler, which cannot capture, so the messages are
// collected at namespace scope.
QStringList recorded;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
  recorded << message;
}

TEST(QtMessageFilter, DropsOnlyThePlatformsRoutineWarnings) {
  recorded.clear();
  // The recorder goes in first: the filter installed over it has to pass the messages it keeps to
  // the handler it replaced.
  qInstallMessageHandler(Record);
  InstallQtMessageFilter();
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-test'");
  qWarning("This plugin does not support propagateSizeHints()");
  // This and the next two are near misses that must get through: another text with the same
  // prefix, a longer text, and a dropped text at critical level.
  qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/x");
  qWarning("This plugin does not support propagateSizeHints() at all");
  qCritical("This plugin does not support propagateSizeHints()");
  // Null brings back Qt's default handler, so later tests are not recorded.
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(recorded, QStringList({"QStandardPaths: wrong permissions on runtime directory /tmp/x",
                                   "This plugin does not support propagateSizeHints() at all",
                                   "This plugin does not support propagateSizeHints()"}));
}

constexpr char kNeedsDisplayLine[] =
    "pdedialog: the print dialog window needs a display (DISPLAY or WAYLAND_DISPLAY); "
    "pdedialog --screenshot DIR works anywhere and renders every tab to DIR/<tab>.png\n";

// Runs the window with DISPLAY set to `display` (unset when null) and no
// other display or platform named; its exit code and stderr.
std::pair<int, std::string> RunWindowWithDisplay(const char* display) {
  // The window runs in a child process, so an abort there becomes a result here instead of ending
  // the tests.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  if (display) environment.insert("DISPLAY", display);
  process.setProcessEnvironment(environment);
  process.start(PDEDIALOG_BINARY, {"--plugins", PDE_PLUGIN_DIR});
  if (!process.waitForFinished(60000)) return {-1, "timed out"};
  // A crash has no meaningful exit code; -1 keeps it apart from the 2 that the tests expect.
  int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return {code, process.readAllStandardError().toStdString()};
}

TEST(WindowWithoutDisplay, SaysSoAndIsRefused) {
  auto [code, err] = RunWindowWithDisplay(nullptr);
  EXPECT_EQ(code, 2);
  // The whole of stderr is compared, so any additional message from Qt fails the test.
  EXPECT_EQ(err, kNeedsDisplayLine);
}

// A display that is named but does not answer: Qt says which, then the
// window says what to do instead of aborting.
TEST(WindowWithoutDisplay, AnUnreachableDisplayIsRefusedToo) {
  auto [code, err] = RunWindowWithDisplay(":97531");
  EXPECT_EQ(code, 2) << err;
  EXPECT_NE(err.find(":97531"), std::string::npos) << err;
  EXPECT_TRUE(err.ends_with(kNeedsDisplayLine)) << err;
}

}  // namespace
