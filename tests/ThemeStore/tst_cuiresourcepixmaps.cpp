/*
 * Checks that the store shares rendered pictures, by comparing QPixmap::cacheKey(), which is equal
 * for copies of one pixmap and differs between separately made ones. Both tests ask the same
 * singleton for the same picture, so init() has to put scale and theme back before each test.
 */
#include <QtTest>

#include <QPixmap>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

using Wg::CUiResource;

// Pictures are rendered once per file, size and scale and shared after that;
// a theme or scale change gives fresh ones.
class tst_CUiResourcePixmaps : public QObject
{
    Q_OBJECT

private:
    static CUiResource *store() { return Wg::CSingletonT<CUiResource>::instance(); }
    static const QString &key()
    {
        static const QString s_qs = QStringLiteral("img_checkbox_checked");
        return s_qs;
    }

private slots:
    void init()
    {
        store()->setScale(1.0);
        store()->loadTheme(QStringLiteral("light"));
    }

    void sameRequestSharesOneRendering()
    {
        const QPixmap first = store()->getPixmap(key(), QSize(16, 16));
        QVERIFY(!first.isNull());
        QCOMPARE(store()->getPixmap(key(), QSize(16, 16)).cacheKey(), first.cacheKey());
        // Another size must be a rendering of its own, not the shared 16 by 16 one.
        const QPixmap bigger = store()->getPixmap(key(), QSize(32, 32));
        QCOMPARE(bigger.size(), QSize(32, 32));
        QVERIFY(bigger.cacheKey() != first.cacheKey());
    }

    void themeAndScaleGiveFreshPictures()
    {
        const QPixmap light = store()->getPixmap(key());
        store()->loadTheme(QStringLiteral("dark"));
        const QPixmap dark = store()->getPixmap(key());
        QVERIFY(dark.cacheKey() != light.cacheKey());
        store()->setScale(1.5);
        const QPixmap scaled = store()->getPixmap(key());
        // The dark picture was taken at scale 1.0, so a width of 16 would become 24.
        QCOMPARE(scaled.width(), qRound(dark.width() * 1.5));
    }
};

QTEST_MAIN(tst_CUiResourcePixmaps)
#include "tst_cuiresourcepixmaps.moc"
