#include "dialog/HostPPD.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

HostStatus OpenFromCupsFile(cups_file_t* file, const std::string& name, PPDHandle* ppd) {
  ppd->reset(ppdOpen2(file));
  cupsFileClose(file);
  if (*ppd) return HostStatus::Success();
  int line = 0;
  ppd_status_t status = ppdLastError(&line);
  return HostStatus::Refused("PPD " + name + " rejected by libcups: " + ppdErrorString(status) +
                             " (line " + std::to_string(line) + ")");
}

}  // namespace

HostStatus OpenPPDFile(const std::string& path, PPDHandle* ppd) {
  // cupsFileOpen reads gzip-compressed files transparently.
  cups_file_t* file = cupsFileOpen(path.c_str(), "r");
  if (!file) return HostStatus::Refused("cannot read PPD " + path + ": " + std::strerror(errno));
  return OpenFromCupsFile(file, path, ppd);
}

HostStatus OpenQueuePPD(const std::string& queue, PPDHandle* ppd) {
  char path[1024] = "";
  time_t modified = 0;
  http_status_t status =
      cupsGetPPD3(CUPS_HTTP_DEFAULT, queue.c_str(), &modified, path, sizeof(path));
  if (status == HTTP_STATUS_NOT_FOUND)
    return HostStatus::Refused("queue " + queue + " has no PPD on server " + cupsServer());
  if (status != HTTP_STATUS_OK)
    return HostStatus::Failed("cannot get the PPD of queue " + queue + " from server " +
                              cupsServer() + ": " + cupsLastErrorString());
  cups_file_t* file = cupsFileOpen(path, "r");
  // The file is a private temporary copy: it can go as soon as it is open.
  unlink(path);
  if (!file) return HostStatus::Failed("cannot read the PPD of queue " + queue);
  return OpenFromCupsFile(file, "of queue " + queue, ppd);
}

HostStatus OpenDialogPPD(const std::string& path, const std::string& queue, PPDHandle* ppd) {
  HostStatus status = queue.empty() ? OpenPPDFile(path, ppd) : OpenQueuePPD(queue, ppd);
  if (status.ok()) PreparePPDForDialog(ppd->get());
  return status;
}

void PreparePPDForDialog(ppd_file_t* ppd) {
  ppdLocalize(ppd);
  ppdMarkDefaults(ppd);
}

void SetPPDLanguage(const std::string& language) {
  if (language.empty()) return;
  // libcups takes its default language from the environment; a bare
  // language code gets a character set so that libcups reads it as intended.
  std::string locale = language.find('.') == std::string::npos ? language + ".UTF-8" : language;
  setenv("LC_ALL", locale.c_str(), 1);
}
