// Where the host program finds the sample PPD and the plug-ins by default:
// relative to the running binary's own folder, in the installed layout
// (bin/../lib/qlseries/PlugIns, bin/../share/qlseries/QLSeries.ppd) or in
// the build tree, so that an installed tree works wherever it is put.
#pragma once

#include <string>

// The sample PPD: the installed copy, else examples/QLSeries.ppd of the
// source tree for a binary in build/bin.
std::string DefaultPPDPath();

// The plug-in folder: the installed one, else PlugIns beside the binary's
// folder (build/PlugIns for build/bin).
std::string DefaultPluginDir();

// The folder of the program's own libraries (libhost, pdehost's preview
// module): the installed one, else lib beside the binary's folder.
std::string DefaultLibraryDir();
