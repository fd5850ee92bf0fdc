// The explanations as sentences for the person at the dialog, in the
// dialog's language (English, or German for "de"); the option and choice
// texts are the PPD's own, already localized.
#pragma once

#include <string>

#include "dialog/explain/ChoiceMoves.h"
#include "dialog/explain/Explanations.h"

// Whether the dialog speaks German ("de"); else it speaks English.
bool DialogSpeaksGerman();

// One of the host's own phrases in the dialog's language.
template <typename Phrase>
Phrase InDialogLanguage(Phrase english, Phrase german) {
  return DialogSpeaksGerman() ? german : english;
}

// The reasons of a greyed item: "not with Offset Output: After Each Job";
// empty for no reasons.
std::string ReasonsSentence(const ChoiceReasons& reasons);

// The reasons of a disabled control: those of the rows that disabled it,
// as above; for a pop-up disabled for the items it has left, the causes of
// those items, "On is not available with Staple: Top Left", or "only one
// choice is available" when no row greyed an item. Empty for an enabled
// control or no reasons.
std::string ControlReasonsSentence(const ControlExplanation& control);

// "Fold: Tri-Fold -> Half Fold (Tri-Fold is not available with Offset
// Output: After Each Job)".
std::string MoveSentence(const ChoiceMove& move);
