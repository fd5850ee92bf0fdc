// The private cupsd that CTest starts for the print tests (cupsd-private.sh),
// and what the tests ask of it.
#pragma once

#include <map>
#include <string>

// The server's CUPS_SERVER value; empty when cupsd could not run here, and
// then `skipReason` says why.
std::string PrivateServerAddress(std::string* skipReason);

// The attributes of the job, each as ippAttributeString writes its value
// ("true" for booleans, comma-separated lists); empty when the server does
// not answer, with the reason in `error`.
std::map<std::string, std::string> JobAttributes(int jobID, std::string* error);

// The job ID in lp's "request id is QUEUE-ID (1 file(s))"; 0 when there is
// none.
int JobIDFromLp(const std::string& output);

// The CUPS command `name`: /usr/sbin/NAME where the administration commands
// live (outside most users' PATH), else NAME as PATH finds it.
std::string CupsCommand(const std::string& name);
