// The private cupsd that CTest starts for the print tests
// (tests/pdehost/cupsd-private.sh in PDE_CUPSD_DIR), and what the tests ask
// of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "host/print/cups_ppd.h"

// The first line of the file `name` in the server's folder.
inline std::string CupsdFileLine(const char* name) {
  std::ifstream in(std::string(PDE_CUPSD_DIR) + "/" + name);
  std::string line;
  std::getline(in, line);
  return line;
}

// The server's CUPS_SERVER value; empty when it is not running. Where cupsd
// is not installed, `skipReason` says so; a server that is missing for any
// other reason (the test run without CTest's fixture) fails the test.
inline std::string PrivateServerAddress(std::string* skipReason) {
  std::string server = CupsdFileLine("server");
  if (!server.empty()) return server;
  *skipReason = CupsdFileLine("skip");
  if (skipReason->empty())
    ADD_FAILURE() << "no private cupsd in " << PDE_CUPSD_DIR << ": start it with "
                  << "tests/pdehost/cupsd-private.sh start " << PDE_CUPSD_DIR;
  else
    *skipReason = "no private cupsd: " + *skipReason;
  return server;
}

// The attributes of the server's answer to `request` (which it takes),
// each as ippAttributeString writes its value ("true" for booleans,
// comma-separated lists); empty when the server does not answer, with the
// reason in `error`.
inline std::map<std::string, std::string> AnsweredAttributes(ipp_t* request, std::string* error) {
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::map<std::string, std::string> attributes;
  if (!response || ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
    *error = cupsLastErrorString();
    ippDelete(response);
    return attributes;
  }
  for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute;
       attribute = ippNextAttribute(response)) {
    if (!ippGetName(attribute)) continue;
    char value[1024];
    ippAttributeString(attribute, value, sizeof(value));
    attributes[ippGetName(attribute)] = value;
  }
  ippDelete(response);
  return attributes;
}

// The attributes of the job (see AnsweredAttributes).
inline std::map<std::string, std::string> JobAttributes(int jobID, std::string* error) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/jobs/%d", jobID);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  return AnsweredAttributes(request, error);
}

// The attributes of the queue, its defaults among them (see
// AnsweredAttributes).
inline std::map<std::string, std::string> QueueAttributes(const std::string& queue,
                                                          std::string* error) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/printers/%s", queue.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  return AnsweredAttributes(request, error);
}

// How many jobs the server holds for `queue`, done or not; -1 when it does
// not answer, with the reason in `error`.
inline int QueueJobCount(const std::string& queue, std::string* error) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/printers/%s", queue.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "job-id");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  int count = -1;
  if (!response || ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
    *error = cupsLastErrorString();
  } else {
    count = 0;
    for (ipp_attribute_t* attribute = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
         attribute; attribute = ippFindNextAttribute(response, "job-id", IPP_TAG_INTEGER))
      ++count;
  }
  ippDelete(response);
  return count;
}

// The job ID in lp's "request id is QUEUE-ID (1 file(s))"; 0 when there is
// none.
inline int JobIDFromLp(const std::string& output) {
  const std::string marker = "request id is ";
  size_t start = output.find(marker);
  if (start == std::string::npos) return 0;
  size_t end = output.find(' ', start + marker.size());
  std::string request = output.substr(start + marker.size(), end - start - marker.size());
  size_t dash = request.rfind('-');
  return dash == std::string::npos ? 0 : std::atoi(request.c_str() + dash + 1);
}

// The CUPS command `name`: /usr/sbin/NAME where the administration commands
// live (outside most users' PATH), else NAME as PATH finds it.
inline std::string CupsCommand(const std::string& name) {
  std::string admin = "/usr/sbin/" + name;
  std::error_code error;
  return std::filesystem::exists(admin, error) ? admin : name;
}
