#pragma once

// The library's texts are its Chinese source texts; installTranslator puts
// the library's translation for a locale in front of them (English ships
// with the library). Widgets made afterwards show the new language.

#include <QLocale>
#include <QStringList>

namespace Wg {

// Installs the library's translation for locale's language, replacing the one
// installed before; a Chinese locale goes back to the source texts. False
// (and one WARN line) when the library has no translation for the language.
bool installTranslator(const QLocale &locale);
// The languages the library ships translations for, as "en", plus "zh".
QStringList availableTranslations();
// Grows by one with every language installTranslator puts in place, so that
// texts looked up often can keep their translation until it changes.
int translationGeneration();

} // namespace Wg
