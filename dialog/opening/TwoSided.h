// Two-sided printing has four vocabularies: the front ends' word, the host's
// duplex mode in the print settings, the PPD's Duplex choice and IPP's
// "sides" value. This table is the one place that maps between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/print/PrintCore.h"

struct TwoSided {
  const char* word;       // "none", "long-edge", "short-edge"
  SInt32 duplexMode;      // kPMDuplexNone, kPMDuplexNoTumble, kPMDuplexTumble
  const char* ppdChoice;  // "None", "DuplexNoTumble", "DuplexTumble"
  const char* sides;      // "one-sided", "two-sided-long-edge", "two-sided-short-edge"
};

// The three in the order a dialog offers them, one-sided first.
const std::vector<TwoSided>& TwoSidedModes();

// The entry for a front end's word, a host duplex mode, or a value a
// destination saved (IPP "sides" or a PPD Duplex choice, compared as CUPS
// compares option values); null when none matches.
const TwoSided* TwoSidedForWord(std::string_view word);
const TwoSided* TwoSidedForDuplexMode(SInt32 mode);
const TwoSided* TwoSidedForSavedValue(const std::string& value);

// The front ends' words, for their command lines.
std::vector<std::string> TwoSidedWords();
