/*
 * Keeps one translator for the whole process and reloads it only when the language part of the
 * host's current language changes.
 */
#include "pdedialog/WindowTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include "host/cf/CFString.h"
#include "host/foundation/NSBundle.h"

void UseWindowLanguage() {
  static QTranslator translator;
  static QString loaded;
  // "de_DE" and "de" share the German catalogue.
  const QString language =
      QString::fromStdString(CFStringGetUTF8(NSBundle::currentLanguage())).section('_', 0, 0);
  if (language == loaded) return;
  QCoreApplication::removeTranslator(&translator);
  // Remembered even if the load fails, so a language without a catalogue is not tried at every
  // call.
  loaded = language;
  if (translator.load(":/pdedialog/translations/pdedialog_" + language + ".qm"))
    QCoreApplication::installTranslator(&translator);
}
