// Where the host program finds the sample PPD and the plug-ins by default.
#pragma once

#include <string>

// The sample PPD: examples/QLSeries.ppd of the source tree, found from the
// binary's location in build/bin, else the installed copy.
std::string DefaultPPDPath();

// The plug-in folder: PlugIns beside the binary's folder (build/PlugIns for
// build/bin), else the installed plug-in folder.
std::string DefaultPluginDir();
