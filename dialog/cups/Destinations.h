// The CUPS destinations as every application on the system sees them: the
// server's queues (CUPS_SERVER and the client configuration choose the
// server) and the instances saved in the lpoptions files.
#pragma once

#include <string>
#include <vector>

#include "dialog/job/PrintJob.h"
#include "dialog/opening/DialogPPD.h"
#include "dialog/opening/DialogStatus.h"

// A destination by name: a queue, or one of its instances ("Q/booklet").
struct DestinationName {
  std::string name;
  std::string instance;  // empty for the queue itself

  // "NAME" or "NAME/INSTANCE": the current printer's ID of the dialog.
  std::string id() const { return instance.empty() ? name : name + "/" + instance; }
};

// One line of the destination list.
struct DestinationEntry {
  DestinationName destination;
  bool isDefault = false;
  std::string makeAndModel;  // empty when the server does not say
};

// A destination with its saved options: the server's defaults, then the
// lpoptions files' (the system's, then the user's; an instance's on top of
// its queue's). The names are spelt as CUPS spells them.
struct Destination {
  DestinationName destination;
  JobOptions options;  // job options only; the server's printer attributes are left out
};

// Splits "NAME[/INSTANCE]"; an empty name and an instance that lpoptions
// cannot hold are refused.
DialogStatus ParseDestinationName(const std::string& text, DestinationName* out);

// Refuses an instance name that an lpoptions line cannot carry: empty,
// longer than CUPS allows, or with spaces, control characters, "/", "#",
// quotes or backslashes. `what` names it in the message.
DialogStatus CheckInstanceName(const std::string& instance, const std::string& what);

// Every destination, sorted as CUPS sorts them; the default is the one lp
// prints on without -d. A server that cannot be reached is a failure.
DialogStatus ListDestinations(std::vector<DestinationEntry>* out);

// The destination and its saved options. An unknown queue, or an instance
// that no lpoptions file defines, is refused; a server that cannot be
// reached is a failure.
DialogStatus LookUpDestination(const DestinationName& wanted, Destination* out);

// What a dialog opens for the destination "NAME[/INSTANCE]": the PPD of the
// queue NAME (the server answering and knowing the queue are checked with
// it), then the destination with its saved options.
DialogStatus OpenDestinationPPD(const std::string& text, PPDHandle* ppd, Destination* out);
