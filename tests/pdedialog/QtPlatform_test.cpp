// The window checks for a display before Qt's platform plug-in can abort
// the program, and keeps Qt's routine platform warnings off its stderr.
#include "pdedialog/QtPlatform.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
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

struct DisplayCase {
  const char* name;
  const char* display;
  const char* waylandDisplay;
  const char* platform;
  bool available;
};

void PrintTo(const DisplayCase& param, std::ostream* out) {
  *out << param.name;
}

class DisplayCheck : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, KnowsWhetherQtCanShowTheWindow) {
  const DisplayCase& param = GetParam();
  ScopedVariable display("DISPLAY", param.display);
  ScopedVariable wayland("WAYLAND_DISPLAY", param.waylandDisplay);
  ScopedVariable platform("QT_QPA_PLATFORM", param.platform);
  EXPECT_EQ(DisplayAvailable(), param.available);
}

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

QStringList recorded;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
  recorded << message;
}

TEST(QtMessageFilter, DropsOnlyThePlatformsRoutineWarnings) {
  recorded.clear();
  qInstallMessageHandler(Record);
  InstallQtMessageFilter();
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-test'");
  qWarning("This plugin does not support propagateSizeHints()");
  qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/x");
  qWarning("This plugin does not support propagateSizeHints() at all");
  qCritical("This plugin does not support propagateSizeHints()");
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(recorded, QStringList({"QStandardPaths: wrong permissions on runtime directory /tmp/x",
                                   "This plugin does not support propagateSizeHints() at all",
                                   "This plugin does not support propagateSizeHints()"}));
}

TEST(WindowWithoutDisplay, SaysSoAndIsRefused) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(environment);
  process.start(PDEDIALOG_BINARY, {"--plugins", PDE_PLUGIN_DIR});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_EQ(process.readAllStandardError().toStdString(),
            "pdedialog: the print dialog window needs a display (DISPLAY or WAYLAND_DISPLAY); "
            "pdedialog --screenshot DIR works anywhere and renders every tab to DIR/<tab>.png\n");
}

}  // namespace
