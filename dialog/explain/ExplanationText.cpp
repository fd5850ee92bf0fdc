#include "dialog/explain/ExplanationText.h"

#include "host/foundation/NSBundle.h"

namespace {

// The host's own phrases, English and German.
struct Phrases {
  const char* notWith;           // before the causes of a greyed item or control
  const char* single;            // a pop-up with one usable item
  const char* none;              // a pop-up with no usable item
  const char* notAvailableWith;  // between a choice and its causes
  const char* thenChanged;       // after a cause whose choice the update then moved
};

constexpr Phrases kEnglish = {"not with", "only one choice is available", "no choice is available",
                              "is not available with", ", which was then changed"};
constexpr Phrases kGerman = {"nicht mit", "nur eine Auswahl ist möglich",
                             "keine Auswahl ist möglich", "ist nicht möglich mit",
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
  const Phrases& phrases = Current();
  const std::string causes = Causes(phrases, reasons);
  return causes.empty() ? causes : std::string(phrases.notWith) + " " + causes;
}

std::string ControlReasonsSentence(const ControlExplanation& control) {
  if (!control.disabled || control.reasons.empty()) return "";
  const ChoiceReason::Kind kind = control.reasons.front().kind;
  if (kind == ChoiceReason::Kind::kConstraint) return ReasonsSentence(control.reasons);
  const Phrases& phrases = Current();
  std::string text;
  for (const ItemExplanation& item : control.items) {
    const std::string causes = Causes(phrases, item.reasons());
    if (causes.empty()) continue;
    if (!text.empty()) text += "; ";
    text += item.text + " " + phrases.notAvailableWith + " " + causes;
  }
  if (!text.empty()) return text;
  return kind == ChoiceReason::Kind::kSingleChoice ? phrases.single : phrases.none;
}

std::string MoveSentence(const ChoiceMove& move) {
  const Phrases& phrases = Current();
  std::string text = move.optionText + ": " + move.fromText + " -> " + move.toText;
  if (!move.reasons.empty())
    text += " (" + move.fromText + " " + phrases.notAvailableWith + " " +
            Causes(phrases, move.reasons) + ")";
  return text;
}
