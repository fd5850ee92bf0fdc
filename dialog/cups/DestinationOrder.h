// The order a printer pop-up lists the destinations in: the default
// destination's queue first, then the other queues by name as CUPS compares
// names (regardless of case), each queue followed by its instances by name.
#pragma once

#include <vector>

#include "dialog/cups/Destinations.h"

void SortForPrinterList(std::vector<DestinationEntry>* entries);
