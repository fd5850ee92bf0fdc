// The lines of an lpoptions file, read as libcups reads them and edited one
// destination at a time: every line that an edit does not touch (comments,
// lines libcups does not know, other destinations' lines) comes out
// byte for byte as it went in.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "dialog/cups/Destinations.h"
#include "dialog/job/PrintJob.h"

class LpoptionsLines {
 public:
  // Takes the file's text; lines may be of any length.
  explicit LpoptionsLines(const std::string& text);

  bool Holds(const DestinationName& destination) const;

  // The destination's options as libcups reads them: those of all its lines,
  // a later line's value winning.
  JobOptions Options(const DestinationName& destination) const;

  // Gives the destination `options` (all of them, in this order) in one line
  // that takes the place of its first line, or of its Default line when it
  // is the file's default, so that the default stays; its other lines go. A
  // destination the file does not hold gets a line at the end.
  void SetOptions(const DestinationName& destination, const JobOptions& options);

  // Removes every line of the destination.
  void Remove(const DestinationName& destination);

  // The file's text; every line ends in a newline.
  std::string Text() const;

 private:
  struct Line {
    std::string text;  // without its line end
    bool removed = false;
  };
  std::vector<Line> lines_;
  // The lines of each destination, in file order, by a key that compares
  // names as CUPS does (without case).
  std::unordered_map<std::string, std::vector<size_t>> destinationLines_;
  size_t defaultLine_;  // the last Default line, which libcups takes
};

// One option of an lpoptions line, "name=value" (or "name" without value),
// quoted so that cupsParseOptions gives the value back as it is.
std::string LpoptionsWord(const std::string& name, const std::string& value);
