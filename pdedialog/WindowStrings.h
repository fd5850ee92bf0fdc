// The window's own texts, in the dialog's language: the Localizable.strings
// tables of Resources/<language>.lproj (built into the program), as the
// panels keep theirs.
#pragma once

#include <QString>

// The text for `key` in the current language's table (the host's current
// language: --lang, else the environment), else in English, else the key.
QString WindowString(const char* key);
