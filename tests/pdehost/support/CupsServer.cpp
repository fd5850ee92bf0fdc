/*
 * Asks CUPS, directly or through the text its tools print, what became of a print job. The server
 * address comes from files in a build-time directory, while job details come from an IPP request
 * on the default CUPS connection. A job ID parsed from lp's output can be passed on to the
 * attribute query.
 */
#include "support/CupsServer.h"

#include <cups/cups.h>

#include <filesystem>
#include <fstream>

namespace {

// A file that cannot be opened gives the same empty string as an empty first line.
std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

std::string PrivateServerAddress(std::string* skipReason) {
  std::string server = ReadLine(std::string(PDE_CUPSD_DIR) + "/server");
  if (server.empty())
    *skipReason = "no private cupsd: " + ReadLine(std::string(PDE_CUPSD_DIR) + "/skip");
  return server;
}

std::map<std::string, std::string> JobAttributes(int jobID, std::string* error) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/jobs/%d", jobID);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  // cupsDoRequest frees the request, so only the response is deleted here.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::map<std::string, std::string> attributes;
  if (!response || ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
    *error = cupsLastErrorString();
    ippDelete(response);
    return attributes;
  }
  for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute;
       attribute = ippNextAttribute(response)) {
    // Separators between attribute groups have no name and would break the map key.
    if (!ippGetName(attribute)) continue;
    char value[1024];
    ippAttributeString(attribute, value, sizeof(value));
    attributes[ippGetName(attribute)] = value;
  }
  ippDelete(response);
  return attributes;
}

int JobIDFromLp(const std::string& output) {
  const std::string marker = "request id is ";
  size_t start = output.find(marker);
  if (start == std::string::npos) return 0;
  // With no space after the ID, the count passed to substr is huge and is clamped to the end of
  // the text.
  size_t end = output.find(' ', start + marker.size());
  std::string request = output.substr(start + marker.size(), end - start - marker.size());
  // Queue names may hold dashes, so the last one counts: "my-queue-42" gives 42.
  size_t dash = request.rfind('-');
  return dash == std::string::npos ? 0 : std::atoi(request.c_str() + dash + 1);
}

std::string CupsCommand(const std::string& name) {
  std::string admin = "/usr/sbin/" + name;
  std::error_code error;
  return std::filesystem::exists(admin, error) ? admin : name;
}
