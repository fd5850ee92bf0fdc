// How the window meets Qt's platform plug-ins before QApplication exists:
// whether the platform can show a window here, and which of the platform's
// routine warnings are noise on the window's stderr.
#pragma once

// Whether Qt can show the window: a display server is named (DISPLAY,
// WAYLAND_DISPLAY), or QT_QPA_PLATFORM names a platform that draws without
// one (offscreen, minimal, a framebuffer, VNC). Without either the xcb
// plug-in aborts the program.
bool DisplayAvailable();

// The line the window says when it cannot be shown here.
extern const char kNeedsDisplayMessage[];

// Drops the warnings Qt gives in every ordinary run (XDG_RUNTIME_DIR not
// set; the offscreen platform's missing size hints) and hands every other
// message to the handler that was installed before. When no platform
// plug-in starts (a display that is named but cannot be reached), Qt would
// abort: the program says why instead and exits with status 2.
void InstallQtMessageFilter();
