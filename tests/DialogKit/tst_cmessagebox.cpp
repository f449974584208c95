/*
 * Checks the static CMessageBox calls, which block until the box is answered, and the look of
 * boxes that are constructed directly. For a blocking call a test first arms whenBoxShows(), whose
 * timer fires in the event loop run by that call, finds the modal box and clicks or presses a key
 * in it. Only then does the call return the answer to compare, so arming must come first. The
 * style and width tests need no timer.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "DialogKit/CMessageBox.h"
#include "common/TestCommon.h"

using Wg::CMessageBox;

namespace {

// Runs fn on the message box once it is the modal window, so that the
// blocking call under test can return.
void whenBoxShows(std::function<void(CMessageBox *)> fn)
{
    // Owned by qApp, the timer outlives this function and deletes itself once fn has its box.
    // Until then it looks again every 10 ms.
    auto *pTimer = new QTimer(qApp);
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn] {
        auto *pBox = qobject_cast<CMessageBox *>(QApplication::activeModalWidget());
        if (!pBox || !pBox->isVisible())
            return;
        // Stopped before fn runs, because fn may process events and a further tick would call it
        // again. Deletion is deferred since the timer is still emitting timeout here.
        pTimer->stop();
        pTimer->deleteLater();
        fn(pBox);
    });
    pTimer->start();
}

} // namespace

class tst_CMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void informationShowsTitleTextAndOk()
    {
        WgTest::CRecordingWidget table;
        table.show();
        QString qsTitle;
        QString qsText;
        QWidget *pParent = nullptr;
        QStringList buttonTexts;
        // Copies the values out while the box is open, because the comparisons run after the call
        // has returned. The locals captured by reference are still alive, as the lambda runs while
        // information() blocks.
        whenBoxShows([&](CMessageBox *pBox) {
            qsTitle = pBox->title();
            qsText = pBox->text();
            pParent = pBox->parentWidget();
            for (QPushButton *pButton : pBox->findChildren<QPushButton *>())
                buttonTexts << pButton->text();
            QTest::mouseClick(pBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const QMessageBox::StandardButton answer = CMessageBox::information(
            0, &table, QStringLiteral("数据导出"), QStringLiteral("数据导出成功"), QMessageBox::Ok,
            QMessageBox::NoButton);
        QCOMPARE(answer, QMessageBox::Ok);
        QCOMPARE(qsTitle, QStringLiteral("数据导出"));
        QCOMPARE(qsText, QStringLiteral("数据导出成功"));
        QCOMPARE(pParent, &table);
        QCOMPARE(buttonTexts, QStringList { QStringLiteral("确定") });
        QVERIFY(!QApplication::activeModalWidget());
    }

    void closingWithoutAButtonAnswersTheEscapeButton_data()
    {
        // Without a click the answer is the escape button: a lone button whatever its kind, Cancel
        // beside Ok, No beside Yes. Save and Apply offer no such button, so the answer is
        // NoButton.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("single Ok, close button")
            << int(QMessageBox::Ok) << "close" << int(QMessageBox::Ok);
        QTest::newRow("single Ok, Escape")
            << int(QMessageBox::Ok) << "escape" << int(QMessageBox::Ok);
        QTest::newRow("Ok and Cancel, Escape")
            << int(QMessageBox::Ok | QMessageBox::Cancel) << "escape" << int(QMessageBox::Cancel);
        QTest::newRow("Yes and No, close button")
            << int(QMessageBox::Yes | QMessageBox::No) << "close" << int(QMessageBox::No);
        QTest::newRow("Save and Apply, Escape") << int(QMessageBox::Save | QMessageBox::Apply)
                                                << "escape" << int(QMessageBox::NoButton);
    }
    void closingWithoutAButtonAnswersTheEscapeButton()
    {
        QFETCH(int, buttons);
        QFETCH(QString, how);
        QFETCH(int, answer);
        whenBoxShows([how](CMessageBox *pBox) {
            if (how == QLatin1String("close"))
                QTest::mouseClick(pBox->closeButton(), Qt::LeftButton);
            else
                QTest::keyClick(pBox, Qt::Key_Escape);
        });
        const QMessageBox::StandardButton result
            = CMessageBox::question(nullptr, QStringLiteral("t"), QStringLiteral("x"),
                                    QMessageBox::StandardButtons(buttons));
        QCOMPARE(int(result), answer);
    }

    void answersTheClickedButton()
    {
        whenBoxShows([](CMessageBox *pBox) {
            QTest::mouseClick(pBox->button(QDialogButtonBox::No), Qt::LeftButton);
        });
        // No buttons are passed, so the default set has to include No for the click above to find
        // it.
        QCOMPARE(CMessageBox::question(nullptr, QStringLiteral("t"), QStringLiteral("q")),
                 QMessageBox::No);
    }

    void iconsAndButtonStyle_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("iconShown");
        QTest::newRow("none") << int(Wg::MsgIcon_None) << false;
        QTest::newRow("information") << int(Wg::MsgIcon_Information) << true;
        QTest::newRow("warning") << int(Wg::MsgIcon_Warning) << true;
        QTest::newRow("critical") << int(Wg::MsgIcon_Critical) << true;
        QTest::newRow("question") << int(Wg::MsgIcon_Question) << true;
    }
    void iconsAndButtonStyle()
    {
        QFETCH(int, icon);
        QFETCH(bool, iconShown);
        CMessageBox box(Wg::EMessageIcon(icon), QStringLiteral("t"), QStringLiteral("text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        auto *pIcon = box.findChild<QLabel *>(QStringLiteral("message_box_icon"));
        QVERIFY(pIcon);
        // The box is not shown in this test, so isVisible() would be false for each icon;
        // isVisibleTo() tells whether the label would appear with the box.
        QCOMPARE(pIcon->isVisibleTo(&box), iconShown);
        QCOMPARE(!pIcon->pixmap(Qt::ReturnByValue).isNull(), iconShown);

        // Style 1 draws Ok as the primary button although no default is set.
        const QString qsOkSheet = box.button(QDialogButtonBox::Ok)->styleSheet();
        box.setButtonStyle(Wg::MsgButtonStyle_Primary);
        QVERIFY(box.button(QDialogButtonBox::Ok)->styleSheet() != qsOkSheet);
        // Ok's sheet from before the change is the plain one, and Cancel must still match it
        // exactly.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->styleSheet(), qsOkSheet);
    }

    void longTextWrapsAtAReadableWidth()
    {
        // Seven characters repeated 40 times make 280, far too many for one line in a box under
        // 600 pixels wide. The width limit and the height of more than two lines together show
        // that the text really wraps.
        CMessageBox box(Wg::MsgIcon_Information, QStringLiteral("t"),
                        QStringLiteral("数据导出成功，").repeated(40));
        auto *pText = box.findChild<QLabel *>(QStringLiteral("message_box_text"));
        QVERIFY(pText);
        QVERIFY(pText->wordWrap());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.width() < 600);
        QVERIFY(pText->height() > 2 * pText->fontMetrics().height());
    }
};

QTEST_MAIN(tst_CMessageBox)
#include "tst_cmessagebox.moc"
