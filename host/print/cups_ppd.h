// The one place that includes the CUPS PPD interface.
//
// libcups marks the whole PPD API deprecated in favour of its destination
// API, but the panels work on the queue's PPD by design. Declaring ourselves a
// CUPS source here turns the deprecation attributes off for the PPD calls,
// without silencing deprecation warnings anywhere else. Include this header,
// never <cups/ppd.h> or <cups/cups.h> directly.
#pragma once

#ifndef _CUPS_SOURCE
#define _CUPS_SOURCE
#define PDE_DEFINED_CUPS_SOURCE
#endif
#include <cups/cups.h>
#include <cups/ppd.h>
#ifdef PDE_DEFINED_CUPS_SOURCE
#undef _CUPS_SOURCE
#undef PDE_DEFINED_CUPS_SOURCE
#endif
