#include "pdedialog/QtPlatform.h"

#include <QString>
#include <QStringList>

namespace {

// Platforms that draw into memory, a framebuffer or a remote viewer.
const QStringList kDisplaylessPlatforms = {"offscreen", "minimal", "linuxfb", "eglfs", "vnc"};

QtMessageHandler previousHandler = nullptr;

bool IsQtPlatformNoise(const QString& message) {
  return message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ") ||
         message == "This plugin does not support propagateSizeHints()";
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsQtPlatformNoise(message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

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
