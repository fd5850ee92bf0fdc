// The CUPS destinations as a table for a person at the command line, as
// lpstat lists printers: one destination a row under a header.
#pragma once

#include <string>
#include <vector>

#include "dialog/cups/Destinations.h"

// Columns Queue, Instance, Default and Make and model, lined up; an empty
// cell where a queue has no instance, is not the default or names no model.
std::string RenderDestinationTable(const std::vector<DestinationEntry>& entries);
