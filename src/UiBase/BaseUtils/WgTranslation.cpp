/*
 * Puts at most one QTranslator in front of the library's Chinese source texts. installTranslator
 * loads the file for the locale's language first and swaps it with the installed one afterwards,
 * so a failed load changes nothing. The installed translator and the generation counter are
 * function-local statics shared by the functions here.
 */
#include "BaseUtils/WgTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

#include "BaseUtils/WgLog.h"

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function that must be
// global.
static void initTranslationResources()
{
#ifdef WG_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(wg_translations);
#endif
}

namespace Wg {

namespace {

const char kResourceDir[] = ":/wg/translations";

// A QPointer, because the translator is a child of the application and may be deleted with it.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> s_pTranslator;
    return s_pTranslator;
}

int &generation()
{
    static int s_nGeneration = 0;
    return s_nGeneration;
}

QString languageCode(const QLocale &locale)
{
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

} // namespace

int translationGeneration()
{
    return generation();
}

QStringList availableTranslations()
{
    initTranslationResources();
    QStringList list { QStringLiteral("zh") };
    const QStringList files
        = QDir(QLatin1String(kResourceDir)).entryList({ QStringLiteral("wg_*.qm") }, QDir::Files);
    // "wg_en.qm" has 8 characters, so 2 are taken from position 3: "en".
    for (const QString &qsFile : files)
        list << qsFile.mid(3, qsFile.size() - 6);
    return list;
}

bool installTranslator(const QLocale &locale)
{
    initTranslationResources();
    QPointer<QTranslator> &pInstalled = installedTranslator();
    const QString qsLanguage = languageCode(locale);
    QTranslator *pTranslator = nullptr;
    // Chinese needs no translator: the pointer stays null and the old one is just removed.
    if (qsLanguage != QLatin1String("zh")) {
        pTranslator = new QTranslator(QCoreApplication::instance());
        if (!pTranslator->load(QStringLiteral("wg_%1").arg(qsLanguage),
                               QLatin1String(kResourceDir))) {
            // The language shown so far stays.
            WG_LOG_WARN(nullptr, "the library has no translation for %1%", locale.name());
            delete pTranslator;
            return false;
        }
    }
    if (pInstalled) {
        QCoreApplication::removeTranslator(pInstalled);
        delete pInstalled;
    }
    if (pTranslator) {
        QCoreApplication::installTranslator(pTranslator);
        pInstalled = pTranslator;
    }
    ++generation();
    return true;
}

} // namespace Wg
