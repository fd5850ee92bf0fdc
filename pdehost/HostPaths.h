// Where the host program finds the sample PPD and the plug-ins by default.
#pragma once

#include <string>

// The sample PPD: examples/QLSeries.ppd of the source tree, found from the
// binary's location in build/bin, else from the tree it was built from.
std::string DefaultPPDPath();

// The plug-in folder: PlugIns beside the binary's folder (build/PlugIns for
// build/bin), else the build tree's plug-in folder.
std::string DefaultPluginDir();
