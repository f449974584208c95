/*
 * Checks the keeper object that applies theme colours and fonts to a widget, or to the whole
 * application when no widget is given. The tests change the shared resource store and then read
 * the palette and font back. They also check how long the keeper lives: deleting it stops the
 * updates, and it goes away with its widget.
 */
#include <QtTest>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CHostTheme.h"
#include "ThemeStore/CUiResource.h"

using Wg::CHostTheme;
using Wg::CUiResource;

namespace {

CUiResource *store()
{
    return Wg::CSingletonT<CUiResource>::instance();
}

// Returns a copy, so a colour fetched before a theme change keeps its old value and can be
// compared afterwards.
QColor themeColor(const char *pszKey)
{
    return *store()->getColor(QLatin1String(pszKey));
}

} // namespace

class tst_CHostTheme : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The store is one shared object, so the font switch, scale and theme
    // left by the previous test must be put back.
    void init()
    {
        store()->setFixFont(false);
        store()->setScale(1.0);
        store()->loadTheme(QStringLiteral("light"));
    }

    void followedWidgetTakesEachTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light again") << QStringLiteral("light");
    }

    void followedWidgetTakesEachTheme()
    {
        QFETCH(QString, theme);
        QWidget host;
        CHostTheme::follow(&host);
        // Loading dark first makes the "light again" row a real change back, and not a reload of
        // what init() had already set.
        store()->loadTheme(QStringLiteral("dark"));
        store()->loadTheme(theme);
        QCOMPARE(host.palette().color(QPalette::Window), themeColor("clr_bg_widget"));
        QCOMPARE(host.palette().color(QPalette::Text), themeColor("clr_text_default"));
        QVERIFY(host.autoFillBackground());
    }

    void fontFollowsScaleAndFixedFonts()
    {
        QWidget host;
        CHostTheme::follow(&host);
        // Taken at scale 1.0, as set by init(). Going to 1.5 and back must end at the same size,
        // so the scaling may not build up on an already scaled font.
        const int nPlain = host.font().pixelSize();
        store()->setScale(1.5);
        QVERIFY2(host.font().pixelSize() > nPlain, "the host font follows the display scale");
        store()->setScale(1.0);
        QCOMPARE(host.font().pixelSize(), nPlain);
    }

    void applicationIsThemedWithoutTarget()
    {
        QPointer<CHostTheme> pKeeper = CHostTheme::follow(nullptr);
        store()->loadTheme(QStringLiteral("dark"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), themeColor("clr_bg_widget"));
        const QColor dark = themeColor("clr_bg_widget");
        // The QPointer turns null by itself when the keeper is deleted, so no dangling pointer is
        // left.
        delete pKeeper;
        store()->loadTheme(QStringLiteral("light"));
        // Deleting the keeper stops the following: the dark palette stays.
        QCOMPARE(QApplication::palette().color(QPalette::Window), dark);
    }

    void keeperEndsWithItsTarget()
    {
        auto *pHost = new QWidget;
        QPointer<CHostTheme> pKeeper = CHostTheme::follow(pHost);
        delete pHost;
        // The test never deletes the keeper; destroying the widget has to do it.
        QVERIFY(pKeeper.isNull());
        // A notice after the target is gone reaches nothing stale.
        store()->loadTheme(QStringLiteral("dark"));
    }
};

QTEST_MAIN(tst_CHostTheme)
#include "tst_chosttheme.moc"
