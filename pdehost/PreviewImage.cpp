#include "pdehost/PreviewImage.h"

#include <dlfcn.h>

#include "dialog/opening/InstallPaths.h"

namespace {

// The module that draws with Qt, beside libhost in the program's library
// folder, in the build tree and installed alike. It is loaded by its path:
// a sanitizer's dlopen does not search the program's run path.
constexpr char kModule[] = "libpdehostpreview.so";

}  // namespace

DialogStatus WritePreviewImage(const PreviewLayout& layout, const std::string& path) {
  // Qt is loaded only for the image: every other run of pdehost stays as
  // small and quick to start as before.
  std::string modulePath = DefaultLibraryDir() + "/" + kModule;
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module)
    return DialogStatus::Failed(std::string("cannot load the preview's painter: ") + dlerror());
  auto* write = reinterpret_cast<PreviewImageWriter*>(dlsym(module, kPreviewImageWriter));
  if (!write) return DialogStatus::Failed(std::string(kModule) + " has no " + kPreviewImageWriter);
  std::string error;
  // The module stays loaded: Qt's libraries do not all unload cleanly.
  return write(layout, path, &error) ? DialogStatus::Success() : DialogStatus::Failed(error);
}
