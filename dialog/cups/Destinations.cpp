/*
 * Asks libcups for the destinations and turns its answers into the dialog's own types, copying
 * names and options out before the handles free the libcups lists. A lookup goes from the typed
 * text through ParseDestinationName to the PPD, then to the queue and, if one is named, its
 * instance. Listing and looking up both check the lpoptions files before the first libcups call
 * that would read them. Bad or unknown names come back as refusals, an unreachable server as a
 * failure.
 */
#include "dialog/cups/Destinations.h"

#include <cstring>
#include <memory>

#include "dialog/cups/LpoptionsFile.h"
#include "host/print/cups_ppd.h"

namespace {

// CUPS keeps names of up to 127 bytes.
constexpr size_t kMaxNameLength = 127;

// cupsFreeDests needs the length of the array, so each handle carries the count that came with its
// pointer; a single destination counts as 1.
struct DestsCloser {
  int count = 0;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
using DestsHandle = std::unique_ptr<cups_dest_t, DestsCloser>;

// Reads the error libcups left from its latest call, so it must be asked before another libcups
// call replaces it.
bool ServerUnreachable() {
  return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

DialogStatus ServerFailure(const std::string& what) {
  return DialogStatus::Failed("cannot " + what + " from print server " + PrintServerName() + ": " +
                              cupsLastErrorString());
}

// The server's description of the printer (its state, make, device and
// the like), which libcups hands out among the options but which no job
// carries.
bool IsPrinterAttribute(const char* name) {
  return !std::strcmp(name, "auth-info-required") || !std::strcmp(name, "device-uri") ||
         !std::strncmp(name, "marker-", 7) || !std::strncmp(name, "printer-", 8);
}

}  // namespace

DialogStatus CheckInstanceName(const std::string& instance, const std::string& what) {
  if (instance.empty()) return DialogStatus::Refused(what + ": the instance name is empty");
  if (instance.size() > kMaxNameLength)
    return DialogStatus::Refused(what + ": the instance name is longer than " +
                                 std::to_string(kMaxNameLength) + " bytes");
  for (unsigned char c : instance) {
    // The range test comes first because strchr also matches a terminating zero byte. The byte is
    // unsigned, so those above 0x7f, as in UTF-8 names, pass.
    if (c <= ' ' || c == 0x7f || std::strchr("/#\\'\"", c))
      return DialogStatus::Refused(what +
                                   ": an instance name takes no spaces, control characters, "
                                   "/, #, quotes or backslashes");
  }
  return DialogStatus::Success();
}

DialogStatus ParseDestinationName(const std::string& text, DestinationName* out) {
  size_t slash = text.find('/');
  // Only the first slash splits: "Q/booklet" gives "Q" and "booklet", while "Q/a/b" gives the
  // instance "a/b", which CheckInstanceName then refuses for its slash.
  DestinationName parsed{text.substr(0, slash),
                         slash == std::string::npos ? "" : text.substr(slash + 1)};
  if (parsed.name.empty()) return DialogStatus::Refused("--queue \"" + text + "\": no queue name");
  // The test is for the slash, not for a non-empty instance, so that "Q/" is refused while plain
  // "Q" passes.
  if (slash != std::string::npos) {
    DialogStatus status = CheckInstanceName(parsed.instance, "--queue \"" + text + "\"");
    if (!status.ok()) return status;
  }
  *out = parsed;
  return DialogStatus::Success();
}

DialogStatus ListDestinations(std::vector<DestinationEntry>* out) {
  DialogStatus readable = CheckLpoptionsReadable();
  if (!readable.ok()) return readable;
  cups_dest_t* dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  DestsHandle owned(dests, DestsCloser{count});
  // No destinations from a server that did answer is a valid, empty list.
  if (count == 0 && ServerUnreachable()) {
    // libcups's own error then is whatever its last socket call left
    // behind; a connection of our own says why.
    HttpHandle http;
    DialogStatus connected = ConnectToPrintServer(&http);
    return connected.ok() ? ServerFailure("list the destinations") : connected;
  }

  // The destination that lp prints on without -d: LPDEST or PRINTER, the
  // lpoptions files' Default line, else the server's default.
  DestsHandle fallback(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), DestsCloser{1});
  // The default is looked up again inside the list so that the loop below can recognise it by
  // address. If it is not listed, no entry is marked.
  cups_dest_t* defaultDest =
      fallback ? cupsGetDest(fallback->name, fallback->instance, count, dests) : nullptr;

  // The caller's list is cleared only here, so a failure above leaves it untouched.
  out->clear();
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    const char* model = cupsGetOption("printer-make-and-model", dest.num_options, dest.options);
    out->push_back({{dest.name, dest.instance ? dest.instance : ""},
                    &dest == defaultDest,
                    model ? model : ""});
  }
  return DialogStatus::Success();
}

DialogStatus LookUpDestination(const DestinationName& wanted, Destination* out) {
  DialogStatus readable = CheckLpoptionsReadable();
  if (!readable.ok()) return readable;
  DestsHandle queue(cupsGetNamedDest(CUPS_HTTP_DEFAULT, wanted.name.c_str(), nullptr),
                    DestsCloser{1});
  if (!queue) {
    if (ServerUnreachable()) return ServerFailure("look up destination " + wanted.name);
    return DialogStatus::Refused("unknown destination " + wanted.name + " on server " +
                                 cupsServer());
  }

  // libcups makes up any instance it is asked for; only the lpoptions files
  // say which exist.
  DestinationName found{queue->name, ""};
  // The instance is searched for in the full list, which holds only those that are defined.
  if (!wanted.instance.empty()) {
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    DestsHandle owned(dests, DestsCloser{count});
    cups_dest_t* instance = cupsGetDest(found.name.c_str(), wanted.instance.c_str(), count, dests);
    if (!instance)
      return DialogStatus::Refused("destination " + found.name + " has no instance " +
                                   wanted.instance);
    // From here on the instance is spelt as the list has it, whatever case the caller used.
    found.instance = instance->instance;
  }

  // The queue itself was fetched above; an instance carries options of its own.
  DestsHandle instanceDest(
      found.instance.empty()
          ? nullptr
          : cupsGetNamedDest(CUPS_HTTP_DEFAULT, found.name.c_str(), found.instance.c_str()),
      DestsCloser{1});
  // This only borrows from one of the two handles, which both live until the function returns.
  const cups_dest_t* dest = found.instance.empty() ? queue.get() : instanceDest.get();
  if (!dest) return ServerFailure("look up destination " + found.id());
  out->destination = found;
  out->options.clear();
  for (int i = 0; i < dest->num_options; ++i) {
    const cups_option_t& option = dest->options[i];
    if (!IsPrinterAttribute(option.name)) out->options.emplace_back(option.name, option.value);
  }
  return DialogStatus::Success();
}

DialogStatus OpenDestinationPPD(const std::string& text, PPDHandle* ppd, Destination* out) {
  DestinationName wanted;
  DialogStatus status = ParseDestinationName(text, &wanted);
  // Each step runs only if the one before succeeded, and the first failure is what the caller
  // gets. When the lookup is the step that fails, the PPD has already been opened.
  if (status.ok()) status = OpenDialogPPD("", wanted.name, ppd);
  if (status.ok()) status = LookUpDestination(wanted, out);
  return status;
}
