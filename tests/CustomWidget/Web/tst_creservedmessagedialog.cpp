/*
 * Checks a dialog that shows a title, a time and a message text in a web view, either in a page it
 * generates itself or in a host page whose initData function it calls. Messages full of quotes,
 * tags and script must come out as plain text on both routes. Further tests cover size, theme
 * colours, Escape, incomplete messages and the check box. Loading is asynchronous, so the page
 * tests attach a spy or poll the page before they read anything from it.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "CoreWidgets/CCheckBox.h"
#include "Web/CCefWebView.h"
#include "Web/CReservedMessageDialog.h"
#include "ThemeStore/CUiResource.h"
#include "common/ThemeReset.h"
#include "common/WebTestMain.h"

using Wg::CReservedMessageDialog;

namespace {

const int kTimeoutMs = 15000;

// Shortens the calls below. The value comes back as a QVariant, so each caller converts it to the
// type it compares.
QVariant evaluate(Wg::CCefWebView *pView, const QString &qsScript)
{
    return WgTest::evaluate(pView, qsScript);
}

// A host page that shows the message as text and keeps what initData got.
const char kHostPage[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
window.pwned = false;
function initData(title, time, content, c1, c2, c3, c4) {
    window.got = [title, time, content, c1, c2, c3, c4];
    document.getElementById('t').textContent = title;
    document.getElementById('c').textContent = content;
}
</script></head><body><div id="t"></div><div id="c" style="white-space: pre-wrap"></div>
</body></html>)";

// Begins by closing a double-quoted string and a call, so pasting it unescaped into a script would
// set window.pwned. The img tag does the same if the title is inserted as HTML.
const QString kHostileTitle
    = QStringLiteral("\"); window.pwned = true; //<img src=x onerror=\"window.pwned=true\">");
// The backslash and single quote aim at single-quoted strings, and the closing script tag ends an
// inline script block even in the middle of a string.
const QString kHostileTime
    = QStringLiteral("2027-01-04 08:30\\'</script><script>window.pwned=true</script>");
// Adds line breaks, a tab and U+2028, a line separator that older JavaScript does not accept
// inside a string literal. All of them must reach the page unchanged.
const QString kHostileContent = QStringLiteral("<img src=x onerror=\"window.pwned=true\">\r\n")
    + QChar(0x2028) + QStringLiteral("第二行\t结束");

} // namespace

class tst_CReservedMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void contentConversion_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("converted");
        // The carriage return and the line feed each become a break, so one CRLF gives two.
        QTest::newRow("space and CRLF")
            << QStringLiteral("a b\r\nc") << QStringLiteral("a&nbsp;b<br/><br/>c");
        // A tab widens to four non-breaking spaces, since HTML would otherwise collapse it.
        QTest::newRow("tab") << QStringLiteral("\tx")
                             << QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;x");
        // Each special character is escaped exactly once. Escaping the ampersand after the others
        // would turn &lt; into &amp;lt; and fail this row.
        QTest::newRow("markup") << QStringLiteral("<b>&\"")
                                << QStringLiteral("&lt;b&gt;&amp;&quot;");
    }
    void contentConversion()
    {
        QFETCH(QString, content);
        QFETCH(QString, converted);
        QCOMPARE(CReservedMessageDialog::convertContent(content), converted);
    }

    void sizesOfBothVariants_data()
    {
        QTest::addColumn<bool>("withCheckBox");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plain") << false << QSize(750, 540);
        // The check box row adds 80 pixels of height, and the width stays the same.
        QTest::newRow("with check box") << true << QSize(750, 620);
    }
    void sizesOfBothVariants()
    {
        QFETCH(bool, withCheckBox);
        QFETCH(QSize, size);
        CReservedMessageDialog dialog(withCheckBox, nullptr);
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.title(), QStringLiteral("系统预留信息"));
    }

    void generatedPageRunsNoScriptFromTheMessage()
    {
        CReservedMessageDialog dialog(false, nullptr);
        dialog.show();
        // Attached before setMessage(), which starts the load, so the signal cannot be missed.
        QSignalSpy loaded(dialog.webView(), &Wg::CCefWebView::loadFinished);
        dialog.setMessage(kHostileTitle, kHostileTime, kHostileContent);
        QVERIFY(loaded.wait(kTimeoutMs));
        // An onerror handler fires only after its image has failed to load, which can be later
        // than loadFinished. The pause gives it time to run.
        QTest::qWait(200);
        Wg::CCefWebView *pView = dialog.webView();
        // The generated page does not define this variable, so any type other than undefined means
        // that text from the message ran as script.
        QCOMPARE(evaluate(pView, QStringLiteral("typeof window.pwned")).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(evaluate(pView, QStringLiteral("document.images.length")).toInt(), 0);
        // The text must match in full, which shows that the markup was escaped and not stripped.
        QCOMPARE(evaluate(pView, QStringLiteral("document.querySelector('.title').textContent"))
                     .toString(),
                 kHostileTitle);
        QCOMPARE(
            evaluate(pView, QStringLiteral("document.querySelector('.update-time').textContent"))
                .toString(),
            kHostileTime);
    }

    void hostPageReceivesTheMessageAsText()
    {
        QTemporaryDir dir;
        const QString qsPage = dir.filePath(QStringLiteral("notice.html"));
        QFile file(qsPage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHostPage);
        // Flushes the page to disk before the web view reads it.
        file.close();

        CReservedMessageDialog dialog(true, nullptr);
        dialog.show();
        // The message is set before the host page is loaded, so the dialog has to keep it and hand
        // it over once that page is ready.
        dialog.setMessage(kHostileTitle, kHostileTime, kHostileContent);
        dialog.load(QUrl::fromLocalFile(qsPage));
        Wg::CCefWebView *pView = dialog.webView();
        // window.got exists only after initData has run in the host page, so this waits for the
        // call itself and not merely for the end of a load.
        QVERIFY(QTest::qWaitFor(
            [&] { return evaluate(pView, QStringLiteral("window.got !== undefined")).toBool(); },
            kTimeoutMs));
        const QStringList got = evaluate(pView, QStringLiteral("window.got")).toStringList();
        // Title, time and content come first, followed by four colours.
        QCOMPARE(got.size(), 7);
        QCOMPARE(got.at(0), kHostileTitle);
        QCOMPARE(got.at(1), kHostileTime);
        QCOMPARE(got.at(2), kHostileContent);
        // The colours must be in the form #rrggbb with lower-case digits. A name or a value with
        // alpha would not match.
        for (int i = 3; i < 7; ++i)
            QVERIFY2(
                QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(got.at(i)).hasMatch(),
                qPrintable(got.at(i)));
        // This page sets the variable to false itself, so here the value is tested and not the
        // type.
        QCOMPARE(evaluate(pView, QStringLiteral("window.pwned")).toBool(), false);
        QCOMPARE(evaluate(pView, QStringLiteral("document.images.length")).toInt(), 0);
    }

    // The generated page is drawn in the theme's colours, and again in the
    // new theme's after a switch (it was white in the dark theme).
    void generatedPageTakesTheThemeColours_data()
    {
        QTest::addColumn<QString>("startTheme");
        QTest::addColumn<QString>("endTheme");
        QTest::newRow("light") << "light"
                               << "light";
        QTest::newRow("dark") << "dark"
                              << "dark";
        QTest::newRow("light, then dark") << "light"
                                          << "dark";
    }
    void generatedPageTakesTheThemeColours()
    {
        QFETCH(QString, startTheme);
        QFETCH(QString, endTheme);
        // The theme is set before the dialog exists, so its first page is already drawn in the
        // starting colours.
        WgTest::resetTheme(startTheme);
        CReservedMessageDialog dialog(false, nullptr);
        dialog.show();
        Wg::CCefWebView *pView = dialog.webView();
        QSignalSpy loaded(pView, &Wg::CCefWebView::loadFinished);
        dialog.setMessage(QStringLiteral("停牌公告"), QStringLiteral("2027-01-04 08:30:00"),
                          QStringLiteral("正文"));
        QVERIFY(loaded.wait(kTimeoutMs));
        // Only a real change of theme brings a second load. Waiting for one in the other rows
        // would run into the timeout.
        if (endTheme != startTheme) {
            WgTest::res()->loadTheme(endTheme);
            QVERIFY(loaded.wait(kTimeoutMs));
        }
        // getComputedStyle reports an opaque colour as rgb() with decimal values, so #ff8000 has
        // to be written as rgb(255, 128, 0), spaces included.
        const auto rgb = [](const char *pszKey) {
            const QColor c = *WgTest::res()->getColor(QLatin1String(pszKey));
            return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        // Both arguments go into one arg() call, which fills %1 and %2 in a single pass, so a
        // percent sign in the selector could not be taken for a placeholder.
        const auto style = [&](const char *pszSelector, const char *pszProperty) {
            return evaluate(pView,
                            QStringLiteral("getComputedStyle(document.querySelector('%1'))"
                                           ".%2")
                                .arg(QLatin1String(pszSelector), QLatin1String(pszProperty)))
                .toString();
        };
        QCOMPARE(style("body", "backgroundColor"), rgb("clr_reserved_msg_bg"));
        QCOMPARE(style(".title", "color"), rgb("clr_reserved_msg_title_text"));
        QCOMPARE(style(".update-time", "color"), rgb("clr_reserved_msg_time_text"));
        QCOMPARE(style(".content", "color"), rgb("clr_reserved_msg_content_text"));
        WgTest::resetTheme();
    }

    // Escape typed into the page (where the focus is after a click on it)
    // closes the dialog as Escape elsewhere in it does.
    void escapeInThePage_closesTheDialog_data()
    {
        QTest::addColumn<bool>("withCheckBox");
        QTest::newRow("plain") << false;
        QTest::newRow("with check box") << true;
    }
    void escapeInThePage_closesTheDialog()
    {
        QFETCH(bool, withCheckBox);
        CReservedMessageDialog dialog(withCheckBox, nullptr);
        dialog.show();
        QSignalSpy loaded(dialog.webView(), &Wg::CCefWebView::loadFinished);
        dialog.setMessage(QStringLiteral("停牌公告"), QStringLiteral("2027-01-04 08:30:00"),
                          QStringLiteral("正文"));
        QVERIFY(loaded.wait(kTimeoutMs));
        // Keys have to go to the widget that really takes the page's input, not to the view around
        // it. It is found as the focus proxy of one of the view's children, and polled for because
        // it may appear late.
        QWidget *pPage = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QWidget *pChild : dialog.webView()->findChildren<QWidget *>())
                    if (pChild->focusProxy())
                        pPage = pChild->focusProxy();
                return pPage != nullptr;
            },
            kTimeoutMs));
        // An ordinary key sent the same way must leave the dialog open, so the closing below is
        // due to Escape and not to just any key.
        QTest::keyClick(pPage, Qt::Key_A);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(pPage, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Escape counts as a rejection, the same result QDialog gives for it elsewhere.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void nothingToShowWithoutUpdateTime()
    {
        CReservedMessageDialog dialog(false, nullptr);
        // Without a time the script stays empty, even though title and content are present.
        dialog.setMessage(QStringLiteral("停牌公告"), QString(), QStringLiteral("正文"));
        QVERIFY(dialog.initDataScript().isEmpty());
        // A time alone is not enough either, as both title and content are empty.
        dialog.setMessage(QString(), QStringLiteral("08:30"), QString());
        QVERIFY(dialog.initDataScript().isEmpty());
        // The title may be missing: a time and a content are enough to produce the script.
        dialog.setMessage(QString(), QStringLiteral("08:30"), QStringLiteral("正文"));
        QVERIFY(!dialog.initDataScript().isEmpty());
    }

    void checkBoxReportsTheChoice()
    {
        CReservedMessageDialog dialog(true, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *pBox = dialog.findChild<Wg::CCheckBox *>();
        QVERIFY(pBox);
        QCOMPARE(pBox->text(), QStringLiteral("下次不再显示"));
        QSignalSpy choice(&dialog, &CReservedMessageDialog::sigShowReserveMsg);
        // The click lands 6 pixels from the left edge, on the box itself, and not in the middle of
        // the widget. The second click undoes the first.
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QCOMPARE(choice.count(), 2);
        // The signal says whether to show the message again, the opposite of the box's state:
        // ticking "do not show next time" sends false, clearing it sends true.
        QCOMPARE(choice.at(0).at(0).toBool(), false);
        QCOMPARE(choice.at(1).at(0).toBool(), true);
    }
};

WG_WEB_TEST_MAIN(tst_CReservedMessageDialog)
#include "tst_creservedmessagedialog.moc"
