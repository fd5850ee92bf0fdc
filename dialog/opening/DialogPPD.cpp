#include "dialog/opening/DialogPPD.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "dialog/settings/WholeFile.h"

namespace {

DialogStatus OpenFromCupsFile(cups_file_t* file, const std::string& name, PPDHandle* ppd) {
  ppd->reset(ppdOpen2(file));
  cupsFileClose(file);
  if (*ppd) return DialogStatus::Success();
  int line = 0;
  ppd_status_t status = ppdLastError(&line);
  return DialogStatus::Refused("PPD " + name + " rejected by libcups: " + ppdErrorString(status) +
                               " (line " + std::to_string(line) + ")");
}

DialogStatus Unreachable(const std::string& why) {
  return DialogStatus::Failed("cannot reach print server " + PrintServerName() + ": " + why);
}

}  // namespace

DialogStatus OpenPPDFile(const std::string& path, PPDHandle* ppd) {
  // A pipe or a device may never end: only a regular file is read.
  int fd = -1;
  DialogStatus opened = OpenRegularFile(path, "PPD", &fd);
  if (!opened.ok()) return opened;
  // libcups reads gzip-compressed files transparently.
  cups_file_t* file = cupsFileOpenFd(fd, "r");
  if (!file) {
    int code = errno;
    close(fd);
    return DialogStatus::Refused("cannot read PPD " + path + ": " + std::strerror(code));
  }
  return OpenFromCupsFile(file, path, ppd);
}

std::string PrintServerName() {
  std::string server = cupsServer();
  if (server.starts_with("/")) return server;  // a local socket
  return server + ":" + std::to_string(ippPort());
}

DialogStatus ConnectToPrintServer(HttpHandle* http) {
  // Made without connecting, so that a failed connection leaves its cause.
  http->reset(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr));
  if (!*http) return Unreachable("the server's name cannot be resolved");
  if (httpReconnect2(http->get(), 30000, nullptr) != 0) {
    // libcups reports a refused connection, and a socket nobody listens on,
    // as a host that is down.
    int error = httpError(http->get());
    bool nobody = error == EHOSTDOWN || error == ECONNREFUSED || error == ENOENT;
    http->reset();
    return Unreachable(nobody ? "no print server answers there" : std::strerror(error));
  }
  return DialogStatus::Success();
}

ipp_t* NewPrinterAttributesRequest(const std::string& queue, const char* const* wanted, int count) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr,
                wanted);
  return request;
}

DialogStatus OpenQueuePPD(const std::string& queue, PPDHandle* ppd) {
  const std::string server = PrintServerName();
  HttpHandle http;
  DialogStatus connected = ConnectToPrintServer(&http);
  if (!connected.ok()) return connected;

  // Whether the server knows the queue, asked first: a missing PPD and a
  // missing queue look the same in the answer to the PPD request.
  static const char* const kName[] = {"printer-name"};
  ipp_t* request = NewPrinterAttributesRequest(queue, kName, 1);
  ippDelete(cupsDoRequest(http.get(), request, "/"));
  ipp_status_t known = cupsLastError();
  if (known == IPP_STATUS_ERROR_NOT_FOUND)
    return DialogStatus::Refused("print server " + server + " has no queue " + queue);
  if (known >= IPP_STATUS_ERROR_INTERNAL) return Unreachable(cupsLastErrorString());
  if (known > IPP_STATUS_OK_EVENTS_COMPLETE)
    return DialogStatus::Failed("cannot ask print server " + server + " for queue " + queue + ": " +
                                cupsLastErrorString());

  char path[1024] = "";
  time_t modified = 0;
  http_status_t status = cupsGetPPD3(http.get(), queue.c_str(), &modified, path, sizeof(path));
  if (status == HTTP_STATUS_NOT_FOUND)
    return DialogStatus::Refused("queue " + queue + " has no PPD on server " + server);
  if (status != HTTP_STATUS_OK)
    return DialogStatus::Failed("cannot get the PPD of queue " + queue + " from server " + server +
                                ": " + cupsLastErrorString());
  cups_file_t* file = cupsFileOpen(path, "r");
  // The file is a private temporary copy: it can go as soon as it is open.
  unlink(path);
  if (!file) return DialogStatus::Failed("cannot read the PPD of queue " + queue);
  return OpenFromCupsFile(file, "of queue " + queue, ppd);
}

DialogStatus OpenDialogPPD(const std::string& path, const std::string& queue, PPDHandle* ppd) {
  DialogStatus status = queue.empty() ? OpenPPDFile(path, ppd) : OpenQueuePPD(queue, ppd);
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
