#include "dialog/explain/ExplanationText.h"

#include "host/foundation/NSBundle.h"

namespace {

// The host's own phrases, English and German.
struct Phrases {
  const char* notWith;           // before the causes of a greyed item or control
  const char* single;            // a pop-up with one usable item
  const char* none;              // a pop-up with no usable item
  const char* notAvailableWith;  // between an old choice and its causes
  const char* movedUnexplained;
  const char* greyedUnexplained;
  const char* usableDespite;
  const char* thenChanged;  // after a cause whose choice the update then moved
};

constexpr Phrases kEnglish = {"not with",
                              "only one choice is available",
                              "no choice is available",
                              "is not available with",
                              "moved, but no reason was found",
                              "is greyed, but no reason was found",
                              "is usable, yet forbidden with",
                              ", which was then changed"};
constexpr Phrases kGerman = {"nicht mit",
                             "nur eine Auswahl ist möglich",
                             "keine Auswahl ist möglich",
                             "ist nicht möglich mit",
                             "verschoben, aber kein Grund gefunden",
                             "ist ausgegraut, aber kein Grund gefunden",
                             "ist wählbar, obwohl verboten mit",
                             ", danach geändert"};

const Phrases& Current() {
  return DialogSpeaksGerman() ? kGerman : kEnglish;
}

std::string Causes(const Phrases& phrases, const ChoiceReasons& reasons) {
  std::string text;
  for (const ChoiceReason& reason : reasons) {
    if (reason.kind != ChoiceReason::Kind::kConstraint) continue;
    if (!text.empty()) text += ", ";
    text += reason.optionText + ": " + reason.choiceText;
    if (reason.moved) text += phrases.thenChanged;
  }
  return text;
}

}  // namespace

bool DialogSpeaksGerman() {
  // The dialog's language as the panels' bundles take it: the --lang
  // override, else the environment.
  return CFStringGetUTF8(NSBundle::currentLanguage()).compare(0, 2, "de") == 0;
}

std::string ReasonsSentence(const ChoiceReasons& reasons) {
  if (reasons.empty()) return "";
  const Phrases& phrases = Current();
  // The causes of the other items stand at those items.
  if (reasons.front().kind == ChoiceReason::Kind::kSingleChoice) return phrases.single;
  if (reasons.front().kind == ChoiceReason::Kind::kNoChoice) return phrases.none;
  return std::string(phrases.notWith) + " " + Causes(phrases, reasons);
}

std::string MoveSentence(const ChoiceMove& move) {
  const Phrases& phrases = Current();
  std::string text = move.optionText + ": " + move.fromText + " -> " + move.toText;
  if (!move.reasons.empty())
    text += " (" + move.fromText + " " + phrases.notAvailableWith + " " +
            Causes(phrases, move.reasons) + ")";
  return text;
}

std::string MismatchSentence(const ReasonMismatch& mismatch) {
  const Phrases& phrases = Current();
  std::string subject = mismatch.option + (mismatch.choice.empty() ? "" : ": " + mismatch.choice);
  switch (mismatch.kind) {
    case ReasonMismatch::Kind::kGreyedWithoutReason:
      return subject + " " + phrases.greyedUnexplained;
    case ReasonMismatch::Kind::kMovedWithoutReason:
      return subject + " " + phrases.movedUnexplained;
    case ReasonMismatch::Kind::kUsableDespiteReason:
      break;
  }
  return subject + " " + phrases.usableDespite + " " + Causes(phrases, mismatch.reasons);
}
