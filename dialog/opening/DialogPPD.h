// The queue's PPD as the host opens it: from a file or from the CUPS server,
// localized into the dialog's language, with its defaults marked. The host
// owns the parsed file; the panels borrow it.
#pragma once

#include <memory>
#include <string>

#include "dialog/opening/DialogStatus.h"
#include "host/print/cups_ppd.h"

struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPDHandle = std::unique_ptr<ppd_file_t, PPDCloser>;

// Opens a PPD file, plain or gzip-compressed. A file that cannot be read or
// that libcups rejects is refused.
DialogStatus OpenPPDFile(const std::string& path, PPDHandle* ppd);

// The CUPS server that queues are asked for, as CUPS_SERVER and the client
// configuration choose it: "host:port", or the path of a local socket.
std::string PrintServerName();

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpHandle = std::unique_ptr<http_t, HttpCloser>;

// Connects to the print server, so that a server that cannot be reached is
// told apart from one that answers with an error: a failure naming the
// server and the cause ("no print server answers there").
DialogStatus ConnectToPrintServer(HttpHandle* http);

// A Get-Printer-Attributes request for the server's queue `queue`, asking
// for the `count` attributes `wanted`; the caller sends it (and libcups
// frees it).
ipp_t* NewPrinterAttributesRequest(const std::string& queue, const char* const* wanted, int count);

// Fetches the PPD of a CUPS queue from the server and opens it. A queue the
// server does not know, or one for which it has no PPD, is refused; a server
// that cannot be reached or fails to answer is a failure, and says so.
DialogStatus OpenQueuePPD(const std::string& queue, PPDHandle* ppd);

// The dialog's PPD: the queue's from the server when `queue` is given, else
// the file at `path`; prepared for the dialog (see below).
DialogStatus OpenDialogPPD(const std::string& path, const std::string& queue, PPDHandle* ppd);

// What a print dialog does after opening: takes the PPD's translations for
// the current language (*de.Translation and the like) and marks the
// defaults, so that marked-choice queries answer before any choice is made.
void PreparePPDForDialog(ppd_file_t* ppd);

// Makes `language` ("de", "fr_CA", ...) the language of the PPD's texts. Must
// run before the first CUPS call, since libcups settles its language once.
void SetPPDLanguage(const std::string& language);
