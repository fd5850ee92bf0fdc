// Property values as JSON, for the host program's state output.
#pragma once

#include <nlohmann/json.hpp>

#include "host/cf/CoreFoundation.h"

// Dictionaries become objects (string keys; other keys by their
// description), arrays arrays, strings strings, numbers and booleans
// themselves, URLs their path, dates their ISO 8601 text and raw data its
// bytes in hexadecimal. Null becomes JSON null.
nlohmann::ordered_json PropertyToJSON(CFTypeRef value);
