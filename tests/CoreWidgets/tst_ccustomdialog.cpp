/*
 * Checks how a dialog places, sizes, replaces and gives up the one content widget it holds. The
 * tests compare the content with contentRect(), the area left by the border and the title bar. The
 * dialogs live on the stack and delete the children they still hold at the end of a test. init()
 * resets the theme before each test because one of them changes the shared scale.
 */
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCustomDialog.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CCustomDialog;

class tst_CCustomDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void contentFillsTheFaceBelowTheTitle()
    {
        CCustomDialog dialog;
        auto *pContent = new QLabel(QStringLiteral("content"));
        dialog.setContentWidget(pContent);
        QCOMPARE(pContent->parentWidget(), &dialog);
        dialog.setFixedSize(400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(pContent->geometry(), dialog.contentRect());

        dialog.setContentMargins(QMargins(5, 6, 7, 8));
        // Margins move the left and top edges inwards by 5 and 6 and the right and bottom edges by
        // 7 and 8. The comparison is retried because the new layout may arrive through the event
        // loop.
        QTRY_COMPARE(pContent->geometry(), dialog.contentRect().adjusted(5, 6, -7, -8));
    }

    void sizeFollowsTheContent()
    {
        CCustomDialog dialog;
        auto *pContent = new QWidget;
        pContent->setFixedSize(220, 140);
        dialog.setContentWidget(pContent);
        dialog.adjustSize();
        const int b = dialog.borderMargin();
        // The border counts on both sides of each direction; the title bar adds to the height only
        // while it is visible.
        QCOMPARE(dialog.size(), QSize(220 + 2 * b, 140 + 2 * b + dialog.titleBarHeight()));

        dialog.setTitleBarVisible(false);
        dialog.adjustSize();
        QCOMPARE(dialog.size(), QSize(220 + 2 * b, 140 + 2 * b));
    }

    void scaleChangeMovesContentBelowTheTallerTitle()
    {
        CCustomDialog dialog;
        auto *pContent = new QWidget;
        dialog.setContentWidget(pContent);
        dialog.resize(300, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Taken at the old scale, so the last check proves that the content really moved down and
        // did not just match the new rectangle.
        const int nTop = pContent->y();
        Wg::uiResource()->setScale(1.5);
        QTRY_COMPARE(pContent->y(), dialog.contentRect().top());
        QVERIFY(pContent->y() > nTop);
    }

    void replacingAndTakingContent()
    {
        CCustomDialog dialog;
        // The QPointer would turn null if replacing the content deleted the old widget.
        QPointer<QWidget> pFirst = new QWidget;
        auto *pSecond = new QWidget;
        dialog.setContentWidget(pFirst);
        dialog.setContentWidget(pSecond);
        QCOMPARE(dialog.contentWidget(), pSecond);
        // The old content stays a hidden child.
        QVERIFY(pFirst);
        QCOMPARE(pFirst->parentWidget(), &dialog);
        QVERIFY(!pFirst->isVisibleTo(&dialog));

        // Taking clears the parent, so the widget now belongs to the caller, who deletes it here.
        QWidget *pTaken = dialog.takeContentWidget();
        QCOMPARE(pTaken, pSecond);
        QVERIFY(!pTaken->parentWidget());
        QVERIFY(!dialog.contentWidget());
        delete pTaken;
        QVERIFY(!dialog.takeContentWidget());

        // A content widget deleted by its owner leaves no dangling pointer.
        auto *pThird = new QWidget;
        dialog.setContentWidget(pThird);
        delete pThird;
        QVERIFY(!dialog.contentWidget());
        dialog.setContentWidget(nullptr);
    }
};

QTEST_MAIN(tst_CCustomDialog)
#include "tst_ccustomdialog.moc"
