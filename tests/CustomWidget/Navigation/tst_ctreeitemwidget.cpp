// CTreeItemWidget: where the caption and the view's expand button go, the
// caption's colour and font by selection, top level and expand level (fonts
// read from the theme's fonts map), the expand images and the separator line.

#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "Navigation/CTreeItemWidget.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CNStateImage.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A 16 px icon strip of four states in the shipped themes.
const char *const kIconKey = "img_gallery_navtree_account";

} // namespace

class TestCTreeItemWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }

    void captionPosition_data()
    {
        QTest::addColumn<double>("dScale");
        QTest::addColumn<int>("nTextLeft");
        QTest::addColumn<bool>("bIcon");
        QTest::addColumn<int>("nX");
        QTest::newRow("plain") << 1.0 << 0 << false << 5;
        QTest::newRow("text left width 10") << 1.0 << 10 << false << 15;
        QTest::newRow("16 px icon") << 1.0 << 10 << true << 37;
        QTest::newRow("150 %, 24 px icon") << 1.5 << 10 << true << 8 + 10 + 24 + 9;
    }
    void captionPosition()
    {
        QFETCH(double, dScale);
        QFETCH(int, nTextLeft);
        QFETCH(bool, bIcon);
        QFETCH(int, nX);
        WgTest::res()->setScale(dScale);
        CTreeItemWidget item(3, QStringLiteral("委托查询"));
        item.resize(300, 30);
        item.show();
        item.setTextLeftWidth(nTextLeft);
        if (bIcon)
            item.setIconImage(QLatin1String(kIconKey));
        QCOMPARE(item.caption()->x(), nX);
        const int nHeight = item.caption()->height();
        QCOMPARE(item.caption()->y(), (30 - nHeight - 1) / 2);
        if (bIcon) {
            QCOMPARE(item.iconRect().left(), nX - item.iconImage()->width() - int(6 * dScale));
            QCOMPARE(item.iconImage()->stateCount(), 4);
        } else {
            QVERIFY(item.iconRect().isEmpty());
        }
    }

    void buttonPosition_data()
    {
        QTest::addColumn<int>("nWidth");
        QTest::addColumn<int>("nBarWidth"); // -1: no bar function
        QTest::addColumn<QString>("qsText");
        QTest::addColumn<int>("nExpected"); // -1: the caption's right edge
        QTest::newRow("no bar function") << 300 << -1 << "成交" << 264;
        QTest::newRow("bar function 10") << 300 << 10 << "成交" << 274;
        QTest::newRow("caption reaches further") << 120 << -1 << "历史委托与成交明细查询" << -1;
    }
    void buttonPosition()
    {
        QFETCH(int, nWidth);
        QFETCH(int, nBarWidth);
        QFETCH(QString, qsText);
        QFETCH(int, nExpected);
        CTreeItemWidget item(1, qsText);
        auto *pButton = new CPushButton(QStringLiteral("img_icon_shouqi_nav"), 0, &item);
        QCOMPARE(pButton->width(), 16);
        item.setExpandButton(pButton);
        if (nBarWidth >= 0)
            item.setGetBarWidthFunc([nBarWidth]() { return nBarWidth; });
        item.resize(nWidth, 30);
        item.show();
        const int nX = nExpected >= 0 ? nExpected : item.caption()->geometry().right() + 1;
        QCOMPARE(pButton->x(), nX);
        QCOMPARE(pButton->y(), (30 - 16 - 1) / 2);
        item.setHideBtn(true);
        QVERIFY(pButton->isHidden());
        item.setHideBtn(false);
        QVERIFY(!pButton->isHidden());
    }

    void captionStyle_data()
    {
        QTest::addColumn<bool>("bSelected");
        QTest::addColumn<bool>("bTop");
        QTest::addColumn<int>("nLevel");
        QTest::addColumn<QString>("qsColor");
        QTest::addColumn<QString>("qsFont");
        const QString top = QStringLiteral("valuation_fnt_nav_tree_item_top");
        QTest::newRow("selected nested") << true << false << 0 << "clr_nav_tree_text_level"
                                         << "valuation_fnt_nav_tree_item_bold";
        QTest::newRow("selected top keeps its font") << true << true << 1 << "clr_nav_tree_text_top"
                                                     << "fnt_before";
        QTest::newRow("top at level 1") << false << true << 1 << "clr_nav_tree_text_top" << top;
        QTest::newRow("top, level 2 clears level 1")
            << false << true << 2 << "clr_nav_tree_text_normal" << top;
        QTest::newRow("top without level")
            << false << true << 0 << "clr_nav_tree_text_normal" << top;
        QTest::newRow("nested") << false << false << 1 << "clr_nav_tree_text_normal"
                                << "valuation_fnt_nav_tree_item_default";
    }
    void captionStyle()
    {
        QFETCH(bool, bSelected);
        QFETCH(bool, bTop);
        QFETCH(int, nLevel);
        QFETCH(QString, qsColor);
        QFETCH(QString, qsFont);
        CTreeItemWidget item(1, QStringLiteral("交易"));
        QCOMPARE(item.caption()->colorKey(), QStringLiteral("clr_tree_text"));
        item.setFontKey(QStringLiteral("fnt_default_bold"));
        item.setTopLevel(bTop);
        if (nLevel == 2)
            item.setExpandLevel(1, true);
        if (nLevel > 0)
            item.setExpandLevel(nLevel, true);
        item.setSelected(bSelected);
        QCOMPARE(item.caption()->colorKey(), qsColor);
        QCOMPARE(item.caption()->fontKey(),
                 qsFont == QLatin1String("fnt_before") ? QStringLiteral("fnt_default_bold")
                                                       : qsFont);
        QCOMPARE(item.backgroundColorKey(),
                 bSelected ? QStringLiteral("clr_tree_node_select_bg")
                           : QStringLiteral("clr_tree_node_normal_bg"));
    }

    void scaleChangeMovesCaptionAndButton()
    {
        CTreeItemWidget item(1, QStringLiteral("成交"));
        auto *pButton = new CPushButton(QStringLiteral("img_icon_shouqi_nav"), 0, &item);
        item.setExpandButton(pButton);
        item.setIconImage(QLatin1String(kIconKey));
        item.resize(300, 40);
        item.show();
        const int nWidth = item.caption()->width();
        WgTest::res()->setScale(1.5);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(item.caption()->x(), 8 + 24 + 9);
        QVERIFY(item.caption()->width() > nWidth);
        QCOMPARE(item.caption()->y(), (40 - item.caption()->height() - 1) / 2);
        QCOMPARE(pButton->width(), 24);
        QCOMPARE(pButton->x(), 300 - 24 - 30);
        QCOMPARE(pButton->y(), (40 - 24 - 1) / 2);
    }

    void expandLevelFlags()
    {
        CTreeItemWidget item(1, QString());
        item.setExpandLevel(1, true);
        QVERIFY(item.isLevel1() && !item.isLevel2());
        item.setExpandLevel(2, true);
        QVERIFY(!item.isLevel1() && item.isLevel2());
        item.setExpandLevel(2, false);
        QVERIFY(item.isLevel1() && !item.isLevel2());
        item.setExpandLevel(3, true); // other levels change nothing
        QVERIFY(item.isLevel1() && !item.isLevel2());
    }

    void valuationFontsComeFromTheFontsMap()
    {
        // Keys without the font prefix still name fonts of the theme.
        const QFont top
            = *WgTest::res()->getFont(QStringLiteral("valuation_fnt_nav_tree_item_top"));
        QCOMPARE(top.pixelSize(), 13);
        QVERIFY(top.bold());
        QVERIFY(WgTest::res()->getFont(QStringLiteral("valuation_fnt_nav_tree_item_bold"))->bold());
        QVERIFY(
            !WgTest::res()->getFont(QStringLiteral("valuation_fnt_nav_tree_item_default"))->bold());
        QVERIFY(WgTest::res()->hasKey(QStringLiteral("valuation_fnt_nav_tree_item_top")));
    }

    void imagesAndEmptyKeys()
    {
        CTreeItemWidget item(1, QStringLiteral("查询"));
        item.setExpandImage(true); // no button yet: nothing
        item.setHideBtn(true);
        auto *pButton = new CPushButton(QString(), 0, &item);
        item.setExpandButton(pButton);
        item.setExpandImage(true);
        QCOMPARE(pButton->image(), QStringLiteral("img_icon_zhankai_special"));
        item.setExpandImage(false);
        QCOMPARE(pButton->image(), QStringLiteral("img_icon_shouqi_nav"));

        item.setIconImage(QLatin1String(kIconKey));
        const CNStateImage *pIcon = item.iconImage();
        item.setIconImage(QString());
        QCOMPARE(item.iconImage(), pIcon);
        item.setImageCircle(QStringLiteral("img_tree_expanded"));
        const CImage *pCircle = item.circleImage();
        QVERIFY(pCircle);
        item.setImageCircle(QString());
        QCOMPARE(item.circleImage(), pCircle);
        item.setText(QStringLiteral("持仓"));
        QCOMPARE(item.getText(), QStringLiteral("持仓"));
        QCOMPARE(item.getType(), 1);
        QCOMPARE(item.mouseEventRule(), MouseEventRule_FollowWindow);
    }

    void lineItemDrawsItsBottomLine_data()
    {
        QTest::addColumn<QString>("qsTheme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void lineItemDrawsItsBottomLine()
    {
        QFETCH(QString, qsTheme);
        WgTest::resetTheme(qsTheme);
        QWidget host;
        host.setAutoFillBackground(true);
        host.resize(200, 30);
        auto *pItem = new CTreeItemWidget(1, QString(), &host);
        pItem->resize(200, 30);
        host.show();
        const QColor line = *WgTest::res()->getColor(QStringLiteral("clr_border_default"));
        QVERIFY(host.grab().toImage().pixelColor(100, 29) != line);
        pItem->setIsLineItem(true);
        const QImage image = host.grab().toImage();
        QCOMPARE(image.pixelColor(100, 29), line);
        QVERIFY(image.pixelColor(100, 27) != line);
    }

    void focusFlagFollowsTheFocus()
    {
        QWidget host;
        auto *pItem = new CTreeItemWidget(1, QStringLiteral("设置"), &host);
        pItem->setFocusPolicy(Qt::StrongFocus);
        auto *pOther = new CTreeItemWidget(2, QStringLiteral("快捷键"), &host);
        pOther->setFocusPolicy(Qt::StrongFocus);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        pItem->setFocus();
        QVERIFY(pItem->isFocused());
        pOther->setFocus();
        QVERIFY(!pItem->isFocused());
        QVERIFY(pOther->isFocused());
    }
};

QTEST_MAIN(TestCTreeItemWidget)
#include "tst_ctreeitemwidget.moc"
