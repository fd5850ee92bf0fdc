// The window's own texts are written with tr() in English; their German
// (and any other language's) comes from the .qm catalogues that lrelease
// builds from translations/pdedialog_<language>.ts into the program.
#pragma once

// Installs the catalogue of the dialog's language (--lang, else the
// environment, as the panels and the PPD texts follow it) into the
// application, replacing the one of an earlier language. English, and a
// language without a catalogue, keep the texts as written.
void UseWindowLanguage();
