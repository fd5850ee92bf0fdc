/*
 * Sorts the list in place with one comparison that tests default queue, queue name and instance in
 * turn, ignoring case throughout.
 */
#include "dialog/cups/DestinationOrder.h"

#include <strings.h>
#include <algorithm>
#include <string>

#include "dialog/job/PrintJob.h"

void SortForPrinterList(std::vector<DestinationEntry>* entries) {
  std::string defaultQueue;
  for (const DestinationEntry& entry : *entries)
    if (entry.isDefault) defaultQueue = entry.destination.name;
  auto before = [&](const DestinationEntry& a, const DestinationEntry& b) {
    const DestinationName& x = a.destination;
    const DestinationName& y = b.destination;
    const bool xDefault = SameCupsName(x.name, defaultQueue);
    // This decides only when exactly one of the two belongs to the default queue, so that queue's
    // instances move to the front with it.
    if (xDefault != SameCupsName(y.name, defaultQueue)) return xDefault;
    if (int order = strcasecmp(x.name.c_str(), y.name.c_str())) return order < 0;
    // The queue itself (no instance) sorts before its instances.
    return strcasecmp(x.instance.c_str(), y.instance.c_str()) < 0;
  };
  std::stable_sort(entries->begin(), entries->end(), before);
}
