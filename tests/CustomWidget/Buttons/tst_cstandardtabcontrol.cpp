// Standard tab control: themed pages with the first-tab header keys on the
// first page only, tabs found, shown and hidden by their content widget,
// clear() deleting the dropped pages later, and theme and scale notices.

#include <QPushButton>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CBaseTabPage.h"
#include "CustomWidget/Buttons/CStandardTabControl.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::res;

class tst_CStandardTabControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pages_getTheStandardLook();
    void firstTab_usesFirstKeys_laterOnesTheOthers();
    void getTabWidget_byIndex();
    void setTabVisible_byContentWidget();
    void setTabVisible_foreignWidget_changesNothing();
    void clear_deletesDroppedPagesLater();
    void clear_fromInsidePageSignal_isSafe();
    void fixedHeader_andPosition_applyToLaterPages();
    void scaleChange_refreshesSpaces();

private:
    std::unique_ptr<QWidget> m_pHost;
    CStandardTabControl *m_pTabs = nullptr;
};

void tst_CStandardTabControl::init()
{
    WgTest::resetTheme();
    m_pHost.reset(new QWidget);
    m_pHost->resize(500, 300);
    m_pTabs = new CStandardTabControl(m_pHost.get());
    m_pTabs->resize(500, 300);
}

void tst_CStandardTabControl::cleanup()
{
    m_pHost.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WgTest::resetTheme();
}

void tst_CStandardTabControl::pages_getTheStandardLook()
{
    CBaseTabPage *pPage = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    QCOMPARE(pPage->text(), QStringLiteral("委托"));
    QCOMPARE(pPage->bodyImageKey(), QStringLiteral("img_tab_page_body"));
    QCOMPARE(pPage->textFontKey(true), QStringLiteral("fnt_tab_header"));
    QCOMPARE(pPage->textColorKey(false), QStringLiteral("clr_tab_header"));
    const int nX = res()->getSize(QStringLiteral("siz_tab_header_x_space"));
    const int nY = res()->getSize(QStringLiteral("siz_tab_header_y_space"));
    QCOMPARE(pPage->headerSpace(), QMargins(nX, nY, nX, nY));
    const int nSpace = res()->getSize(QStringLiteral("siz_tab_widget_space"));
    QCOMPARE(pPage->widgetSpace(), QMargins(nSpace, nSpace, nSpace, nSpace));
    QCOMPARE(pPage->tabPosition(), EAligns(Align_Top));
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QCOMPARE(pPage->widget()->geometry(), pPage->rect().marginsRemoved(pPage->widgetSpace()));
}

void tst_CStandardTabControl::firstTab_usesFirstKeys_laterOnesTheOthers()
{
    m_pTabs->setTabHeaderImage(
        QStringLiteral("img_tab_page_top"), QStringLiteral("img_tab_page_top_i"),
        QStringLiteral("img_tab_page_top_i"), QStringLiteral("img_tab_page_top"));
    CBaseTabPage *pFirst = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    CBaseTabPage *pSecond = m_pTabs->addTabWidget(QStringLiteral("成交"), new QWidget);
    QCOMPARE(pFirst->headerActiveImageKey(), QStringLiteral("img_tab_page_top"));
    QCOMPARE(pFirst->headerInactiveImageKey(), QStringLiteral("img_tab_page_top_i"));
    QCOMPARE(pSecond->headerActiveImageKey(), QStringLiteral("img_tab_page_top_i"));
    QCOMPARE(pSecond->headerInactiveImageKey(), QStringLiteral("img_tab_page_top"));
}

void tst_CStandardTabControl::getTabWidget_byIndex()
{
    QWidget *pOrders = new QWidget;
    m_pTabs->addTabWidget(QStringLiteral("委托"), pOrders);
    QWidget *pPositions = new QWidget;
    m_pTabs->insertTabWidget(0, QStringLiteral("持仓"), pPositions);
    QCOMPARE(m_pTabs->getTabWidget(0), pPositions);
    QCOMPARE(m_pTabs->getTabWidget(1), pOrders);
    QCOMPARE(m_pTabs->getTabWidget(2), static_cast<QWidget *>(nullptr));
    QCOMPARE(m_pTabs->getTabWidget(-1), static_cast<QWidget *>(nullptr));
}

void tst_CStandardTabControl::setTabVisible_byContentWidget()
{
    QWidget *pOrders = new QWidget;
    QWidget *pTrades = new QWidget;
    m_pTabs->addTabWidget(QStringLiteral("委托"), pOrders);
    CBaseTabPage *pTradesPage = m_pTabs->addTabWidget(QStringLiteral("成交"), pTrades);
    m_pTabs->setTabVisible(pTrades, false);
    QVERIFY(!pTradesPage->isTabVisible());
    QVERIFY(pTradesPage->headerRect().isEmpty());
    m_pTabs->setTabVisible(pTrades, true);
    QVERIFY(pTradesPage->isTabVisible());
    // A shown page is also activated.
    QCOMPARE(m_pTabs->currentTabPage(), pTradesPage);
}

void tst_CStandardTabControl::setTabVisible_foreignWidget_changesNothing()
{
    CBaseTabPage *pPage = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    const QRect header = pPage->headerRect();
    QWidget foreign;
    m_pTabs->setTabVisible(&foreign, false);
    m_pTabs->setTabVisible(nullptr, false);
    QVERIFY(pPage->isTabVisible());
    QCOMPARE(pPage->headerRect(), header);
}

void tst_CStandardTabControl::clear_deletesDroppedPagesLater()
{
    QPointer<CBaseTabPage> pFirst = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    QPointer<QWidget> pContent = new QWidget;
    m_pTabs->addTabWidget(QStringLiteral("成交"), pContent);
    m_pTabs->clear();
    QCOMPARE(m_pTabs->tabCount(), 0);
    QVERIFY(!pFirst.isNull());
    QVERIFY(pFirst->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pFirst.isNull());
    QVERIFY(pContent.isNull());
    // A new first tab takes the first-tab keys again.
    CBaseTabPage *pNew = m_pTabs->addTabWidget(QStringLiteral("持仓"), new QWidget);
    QCOMPARE(m_pTabs->currentTabPage(), pNew);
}

void tst_CStandardTabControl::clear_fromInsidePageSignal_isSafe()
{
    auto *pButton = new QPushButton(QStringLiteral("全撤"));
    m_pTabs->addTabWidget(QStringLiteral("委托"), pButton);
    connect(pButton, &QPushButton::clicked, m_pTabs, &CStandardTabControl::clear);
    QPointer<QPushButton> guard(pButton);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(m_pTabs->tabCount(), 0);
    QTRY_VERIFY(guard.isNull());
}

void tst_CStandardTabControl::fixedHeader_andPosition_applyToLaterPages()
{
    CBaseTabPage *pBefore = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    m_pTabs->setHeaderFixedSize(88, 30);
    m_pTabs->setDrawActiveLine(true);
    m_pTabs->setTabPosition(Align_Top | Align_Right);
    m_pTabs->setHeaderSpace(40, 40); // stored only
    CBaseTabPage *pAfter = m_pTabs->addTabWidget(QStringLiteral("成交"), new QWidget);
    QCOMPARE(pAfter->headerSize(), QSize(88, 30));
    QVERIFY(pAfter->drawActiveLine());
    QVERIFY(!pBefore->drawActiveLine());
    QCOMPARE(pAfter->tabPosition(), Align_Top | Align_Right);
    QVERIFY(pBefore->headerSize() != QSize(88, 30));
}

void tst_CStandardTabControl::scaleChange_refreshesSpaces()
{
    CBaseTabPage *pPage = m_pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    const int nBefore = pPage->headerSize().height();
    res()->setScale(1.5);
    const int nX = res()->getSize(QStringLiteral("siz_tab_header_x_space"));
    QCOMPARE(pPage->headerSpace().left(), nX);
    QVERIFY(pPage->headerSize().height() > nBefore);
    QCOMPARE(m_pTabs->headerRowHeight(), pPage->headerSize().height());
}

QTEST_MAIN(tst_CStandardTabControl)
#include "tst_cstandardtabcontrol.moc"
