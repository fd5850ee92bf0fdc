// pdehost's --preview: the first sheet of the preview as a PNG file, drawn
// with Qt's painter on its offscreen platform, so no display is needed. The
// drawing lives in a module of its own (libpdehostpreview.so) that pdehost
// loads only then.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"
#include "dialog/preview/PreviewLayout.h"

// Writes the first sheet (front and back side by side where two-sided) at
// 1.5 pixels per point; the document's pages are numbered frames.
DialogStatus WritePreviewImage(const PreviewLayout& layout, const std::string& path);

// The module's entry: true when the image was written, else false with the
// reason in `error`.
using PreviewImageWriter = bool(const PreviewLayout& layout, const std::string& path,
                                std::string* error);
inline constexpr char kPreviewImageWriter[] = "PdeWritePreviewImage";
