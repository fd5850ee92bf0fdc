#include "pdedialog/QtPlatform.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Platforms that draw into memory, a framebuffer or a remote viewer.
const QStringList kDisplaylessPlatforms = {"offscreen", "minimal", "linuxfb", "eglfs", "vnc"};

QtMessageHandler previousHandler = nullptr;

bool IsQtPlatformNoise(const QString& message) {
  return message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ") ||
         message == "This plugin does not support propagateSizeHints()";
}

bool IsNoPlatformStarted(const QString& message) {
  return message.startsWith(
      "This application failed to start because no Qt platform plugin could be initialized");
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsQtPlatformNoise(message)) return;
  if (type == QtFatalMsg && IsNoPlatformStarted(message)) {
    // Qt's own warnings above already named the display it could not reach.
    std::fprintf(stderr, "pdedialog: %s\n", kNeedsDisplayMessage);
    // QApplication is half made: leave without running its destructors.
    std::_Exit(2);
  }
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

const char kNeedsDisplayMessage[] =
    "the print dialog window needs a display (DISPLAY or WAYLAND_DISPLAY); "
    "pdedialog --screenshot DIR works anywhere and renders every tab to DIR/<tab>.png";

bool DisplayAvailable() {
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  // A list of platforms to try in turn, each NAME or NAME:ARGUMENTS.
  const QStringList platforms =
      qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts);
  for (const QString& platform : platforms)
    if (kDisplaylessPlatforms.contains(platform.section(':', 0, 0).trimmed())) return true;
  return false;
}

void InstallQtMessageFilter() {
  QtMessageHandler previous = qInstallMessageHandler(FilterMessage);
  if (previous != FilterMessage) previousHandler = previous;
}
