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

// "not with Offset Output: After Each Job", "only one choice is available";
// empty for no reasons.
std::string ReasonsSentence(const ChoiceReasons& reasons);

// "Fold: Tri-Fold -> Half Fold (Tri-Fold is not available with Offset
// Output: After Each Job)".
std::string MoveSentence(const ChoiceMove& move);

// "Fold: Half Fold is greyed, but no reason was found".
std::string MismatchSentence(const ReasonMismatch& mismatch);
