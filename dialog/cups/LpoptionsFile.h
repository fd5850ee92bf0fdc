// The user's lpoptions file: the options a user saved for a destination,
// and the instances ("presets") made from a queue, which every
// application's print dialog and lp start from.
#pragma once

#include <string>

#include "dialog/cups/Destinations.h"
#include "dialog/job/PrintJob.h"
#include "dialog/opening/DialogStatus.h"

// The file that libcups reads last and writes: .cups/lpoptions in the
// user's home ($HOME, else the password database), for root as well; the
// server root's lpoptions ($CUPS_SERVERROOT, else /etc/cups) without a home.
std::string UserLpoptionsPath();

// Refuses the lpoptions files that libcups reads whenever it lists the
// destinations (the server root's and the user's) when one of them is no
// regular file: libcups would wait for a pipe or read a device forever.
DialogStatus CheckLpoptionsReadable();

// Refuses to save into a file that FindFileToReplace refuses (no regular
// file, a link of another user), is read-only or cannot be written, or that
// cannot be made in its folder.
DialogStatus CheckLpoptionsWritable(const std::string& path);

// Sets the options for the destination in the user's lpoptions file; an
// instance that the file does not hold yet is added. Saving "sides" drops
// the destination's "Duplex", saving "PageSize" its "media" and
// "PageRegion", so that the line says one thing. Every other line keeps
// its destination and options, also lines of destinations the server does
// not list now, and the Default line stays as it is; so does every comment
// and every line that libcups does not read. The file is replaced whole
// under a lock (see FolderLock): concurrent saves keep each other's lines,
// a reader sees the old file or the new one, and a failed write leaves the
// old file.
DialogStatus SaveDestinationOptions(const DestinationName& destination, const JobOptions& options);

// Removes the instance from the user's lpoptions file, and nothing else. An
// instance that the file does not hold is refused.
DialogStatus RemoveSavedInstance(const DestinationName& instance);
