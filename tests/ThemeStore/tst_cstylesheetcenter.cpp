/*
 * Checks the style sheets made for the numbered control kinds in both shipped themes. A sheet must
 * be non-empty, must cause no missing-key warning in the log, and must be accepted by Qt when a
 * real control is drawn with it. Two separate channels are watched for this: the library's own
 * log, and Qt's messages through a handler installed for the whole run.
 */
#include <QtTest>

#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

#include <memory>

#include "BaseUtils/WgLog.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/ThemeReset.h"

using Wg::CStyleSheetCenter;
using Wg::SS_ControlType;

namespace {

// Collects Qt's own warnings, where a style sheet it cannot read shows up.
QStringList g_listQtWarnings;
// The handler that was active before this test's own. collectWarnings() passes messages on to it,
// and cleanupTestCase() puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Notes warnings and critical messages, then forwards each message whatever its type, so the
// normal test output loses nothing.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &qsMsg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_listQtWarnings << qsMsg;
    if (g_previousHandler)
        g_previousHandler(type, context, qsMsg);
}

// Picks a control that the sheet's selectors can match, since rules for other classes would not be
// exercised. Kinds without a case get a plain QWidget.
std::unique_ptr<QWidget> widgetFor(int nKind)
{
    switch (nKind) {
    case Wg::SS_TreeTable:
        return std::make_unique<QTreeView>();
    case Wg::SS_TreeTableVerticalHeader:
        return std::make_unique<QHeaderView>(Qt::Vertical);
    // The separator and the disabled entry are there so that the rules for those parts are used
    // when the menu is drawn.
    case Wg::SS_ContextMenu: {
        auto pMenu = std::make_unique<QMenu>();
        pMenu->addAction(QStringLiteral("复制"));
        pMenu->addSeparator();
        pMenu->addAction(QStringLiteral("导出"))->setEnabled(false);
        return pMenu;
    }
    default:
        return std::make_unique<QWidget>();
    }
}

} // namespace

class tst_CStyleSheetCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheetsForTheLibrarysKinds_data();
    void sheetsForTheLibrarysKinds();
    void sheetsFollowTheTheme_data();
    void sheetsFollowTheTheme();
    void unknownKindIsEmpty();
};

void tst_CStyleSheetCenter::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(collectWarnings);
}

void tst_CStyleSheetCenter::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void tst_CStyleSheetCenter::sheetsForTheLibrarysKinds_data()
{
    QTest::addColumn<QString>("qsTheme");
    QTest::addColumn<int>("nKind");
    // Two themes times four kinds makes eight rows, each named after both so that a failure says
    // which sheet is at fault.
    for (const char *szTheme : { "light", "dark" }) {
        for (int nKind : { 11, 13, 14, 15 })
            QTest::addRow("%s, kind %d", szTheme, nKind) << QString::fromLatin1(szTheme) << nKind;
    }
}

void tst_CStyleSheetCenter::sheetsForTheLibrarysKinds()
{
    QFETCH(QString, qsTheme);
    QFETCH(int, nKind);
    WgTest::resetTheme(qsTheme);

    // Starts after the theme reset, so only messages from building the sheet are compared.
    WgTest::CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getWarn());
    const QString qsSheet
        = CStyleSheetCenter::getStyle(static_cast<SS_ControlType>(nKind), nullptr);
    QVERIFY(!qsSheet.isEmpty());
    // Every key the sheet needs is in the theme: no neutral stand-ins.
    QCOMPARE(log.messages(), QStringList());

    // Qt reads the sheet without complaint when it styles a matching control.
    g_listQtWarnings.clear();
    std::unique_ptr<QWidget> pWidget = widgetFor(nKind);
    pWidget->setStyleSheet(qsSheet);
    pWidget->resize(200, 120);
    // Forces the style to be applied now. Otherwise this can wait until the widget is first shown,
    // which never happens here.
    pWidget->ensurePolished();
    // Draws the control into a pixmap without showing it, so problems that appear only while
    // painting are caught too.
    pWidget->grab();
    QCOMPARE(g_listQtWarnings, QStringList());
}

void tst_CStyleSheetCenter::sheetsFollowTheTheme_data()
{
    QTest::addColumn<int>("nKind");
    for (int nKind : { 11, 13, 14, 15 })
        QTest::addRow("kind %d", nKind) << nKind;
}

void tst_CStyleSheetCenter::sheetsFollowTheTheme()
{
    QFETCH(int, nKind);
    const auto eKind = static_cast<SS_ControlType>(nKind);
    WgTest::resetTheme(QStringLiteral("light"));
    const QString qsLight = CStyleSheetCenter::getStyle(eKind);
    WgTest::resetTheme(QStringLiteral("dark"));
    const QString qsDark = CStyleSheetCenter::getStyle(eKind);
    // The same call must give different text after a theme change; a sheet kept from the earlier
    // theme would fail here.
    QVERIFY(qsLight != qsDark);
}

void tst_CStyleSheetCenter::unknownKindIsEmpty()
{
    QCOMPARE(CStyleSheetCenter::getStyle(static_cast<SS_ControlType>(99)), QString());
    // Kind 12 lies between the supported 11 and 13, so the check must go by the single kind and
    // not by a range.
    QCOMPARE(CStyleSheetCenter::getStyle(static_cast<SS_ControlType>(12), nullptr), QString());
}

QTEST_MAIN(tst_CStyleSheetCenter)
#include "tst_cstylesheetcenter.moc"
