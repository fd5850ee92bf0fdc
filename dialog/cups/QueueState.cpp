/*
 * Asks the print server over IPP for four attributes of one queue and turns the reply into a
 * QueueState. The status of the request is sorted first into refused, failed or usable, and only a
 * usable reply is read, attribute by attribute. An attribute that the reply lacks leaves its field
 * at the default, so a bare reply reads as idle and accepting jobs.
 */
#include "dialog/cups/QueueState.h"

#include <cstring>

#include "dialog/opening/DialogPPD.h"
#include "host/print/cups_ppd.h"

namespace {

struct IppResponse {
  ipp_t* ipp = nullptr;
  ~IppResponse() { ippDelete(ipp); }
};

}  // namespace

DialogStatus GetQueueState(const std::string& name, QueueState* out) {
  static const char* const kWanted[] = {"printer-state", "printer-state-message",
                                        "printer-state-reasons", "printer-is-accepting-jobs"};
  ipp_t* request = NewPrinterAttributesRequest(name, kWanted, sizeof(kWanted) / sizeof(kWanted[0]));
  // cupsDoRequest takes the request and frees it.
  IppResponse response{cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/")};
  const ipp_status_t status = cupsLastError();
  // Tested before the general check below, which would also catch this status and report a failure
  // instead of a refusal.
  if (status == IPP_STATUS_ERROR_NOT_FOUND)
    return DialogStatus::Refused("unknown queue " + name + " on server " + cupsServer());
  // The statuses up to this one are successes, including those with ignored or conflicting
  // attributes.
  if (!response.ipp || status > IPP_STATUS_OK_CONFLICTING)
    return DialogStatus::Failed("cannot ask print server " + std::string(cupsServer()) +
                                " for the state of " + name + ": " + cupsLastErrorString());

  // Filled locally, so that both error returns above leave `*out` as the caller had it.
  QueueState state;
  if (ipp_attribute_t* attribute = ippFindAttribute(response.ipp, "printer-state", IPP_TAG_ENUM)) {
    const int value = ippGetInteger(attribute, 0);
    // Any state other than stopped or processing counts as idle.
    state.activity = value == IPP_PSTATE_STOPPED      ? QueueActivity::kStopped
                     : value == IPP_PSTATE_PROCESSING ? QueueActivity::kPrinting
                                                      : QueueActivity::kIdle;
  }
  if (ipp_attribute_t* attribute =
          ippFindAttribute(response.ipp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
    state.acceptingJobs = ippGetBoolean(attribute, 0);
  if (ipp_attribute_t* attribute =
          ippFindAttribute(response.ipp, "printer-state-message", IPP_TAG_TEXT))
    if (const char* text = ippGetString(attribute, 0, nullptr)) state.message = text;
  if (ipp_attribute_t* attribute =
          ippFindAttribute(response.ipp, "printer-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(attribute); ++i) {
      const char* reason = ippGetString(attribute, i, nullptr);
      if (reason && std::strcmp(reason, "none") != 0) state.reasons.emplace_back(reason);
    }
  }
  *out = std::move(state);
  return DialogStatus::Success();
}
