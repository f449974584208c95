#include <QtTest>

#include <QLineEdit>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "Buttons/CStandardRadioButton.h"
#include "Web/CCheckPasswordWidget.h"
#include "Web/CModifyPasswordParam.h"
#include "Web/CModifyPasswordWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using Wg::CCheckPasswordWidget;
using Wg::CLineEdit;
using Wg::CModifyPasswordParam;
using Wg::CModifyPasswordWidget;
using WgTest::CRecordingWidget;

namespace {

const char kSecretOld[] = "Old#2027";

// Keeps a copy of every password record, since the record's data pointer is
// valid during the delivery only.
class CPasswordOwner : public CRecordingWidget
{
public:
    QList<CModifyPasswordParam> m_listParams;
    std::function<void()> m_onRecord;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == CModifyPasswordWidget::Event_ModifyPassword
            || nEventID == CCheckPasswordWidget::Event_CheckPassword) {
            m_listParams.append(*static_cast<CModifyPasswordParam *>(pData));
            if (m_onRecord)
                m_onRecord();
        }
        return CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

CLineEdit *edit(QWidget *pDialog, int nId)
{
    for (CLineEdit *pEdit : pDialog->findChildren<CLineEdit *>())
        if (pEdit->getID() == nId)
            return pEdit;
    return nullptr;
}

void type(QWidget *pDialog, int nId, const QString &qsText)
{
    CLineEdit *pEdit = edit(pDialog, nId);
    QVERIFY(pEdit);
    pEdit->setFocus();
    QTest::keyClicks(pEdit, qsText);
}

void clickOk(QWidget *pDialog)
{
    auto *pOk = pDialog->findChild<Wg::CMediumNormalButton *>();
    QVERIFY(pOk);
    QTest::mouseClick(pOk, Qt::LeftButton);
}

QString tipText()
{
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    return pTip ? pTip->text() : QString();
}

QWidget *tipAnchor()
{
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    return pTip ? pTip->anchor() : nullptr;
}

} // namespace

class tst_PasswordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WgTest::resetTheme();
        Wg::CMessageTip::hideTip();
    }

    void changeDialogChecks_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("tipAt"); // edit id, -1 no tip
        QTest::newRow("confirm empty") << "o1"
                                       << ""
                                       << ""
                                       << "确认密码不能为空" << 2;
        QTest::newRow("new empty") << "o1"
                                   << ""
                                   << "n1"
                                   << "新密码不能为空" << 1;
        QTest::newRow("mismatch") << "o1"
                                  << "n1"
                                  << "n2"
                                  << "两次输入密码不一致" << 2;
        QTest::newRow("old empty") << ""
                                   << "n1"
                                   << "n1"
                                   << "旧密码不能为空" << 0;
        QTest::newRow("valid") << "o1"
                               << "n1"
                               << "n1"
                               << "" << -1;
    }
    void changeDialogChecks()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(QString, tip);
        QFETCH(int, tipAt);
        CPasswordOwner owner;
        auto *pDialog = new CModifyPasswordWidget(&owner);
        owner.show();
        pDialog->setAccountKey(QStringLiteral("A10086"));
        pDialog->show();
        type(pDialog, CModifyPasswordWidget::EditId_Old, oldPassword);
        type(pDialog, CModifyPasswordWidget::EditId_New, newPassword);
        type(pDialog, CModifyPasswordWidget::EditId_Confirm, confirm);
        clickOk(pDialog);
        if (tipAt < 0) {
            QCOMPARE(owner.m_listParams.size(), 1);
            const CModifyPasswordParam &param = owner.m_listParams.first();
            QCOMPARE(param.passwordType, int(CModifyPasswordParam::PasswordType_Trade));
            QCOMPARE(param.accountKey, QStringLiteral("A10086"));
            QCOMPARE(param.newPassword, newPassword);
            QCOMPARE(param.oldPassword, oldPassword);
            QVERIFY(param.spareText.isEmpty());
            QVERIFY(!param.sender);
            QCOMPARE(owner.recordsOf(CModifyPasswordWidget::Event_ModifyPassword).first().qsText,
                     QString());
            // Nothing typed stays in the dialog after delivery.
            for (int nId : { 0, 1, 2 })
                QVERIFY(edit(pDialog, nId)->text().isEmpty());
        } else {
            QVERIFY(owner.m_listParams.isEmpty());
            QCOMPARE(tipText(), tip);
            QCOMPARE(tipAnchor(), edit(pDialog, tipAt));
            QVERIFY(!pDialog->lastCheckResult());
        }
    }

    void fundPasswordIsChosenByItsButton()
    {
        CPasswordOwner owner;
        auto *pDialog = new CModifyPasswordWidget(&owner);
        owner.show();
        pDialog->show();
        QCOMPARE(pDialog->passwordType(), int(CModifyPasswordParam::PasswordType_Trade));
        Wg::CStandardRadioButton *pFund = nullptr;
        for (auto *pButton : pDialog->findChildren<Wg::CStandardRadioButton *>())
            if (pButton->text() == QStringLiteral("资金密码"))
                pFund = pButton;
        QVERIFY(pFund);
        QTest::mouseClick(pFund, Qt::LeftButton, {}, QPoint(6, pFund->height() / 2));
        QCOMPARE(pDialog->passwordType(), int(CModifyPasswordParam::PasswordType_Fund));
        type(pDialog, 0, QStringLiteral("o"));
        type(pDialog, 1, QStringLiteral("n"));
        type(pDialog, 2, QStringLiteral("n"));
        clickOk(pDialog);
        QCOMPARE(owner.m_listParams.size(), 1);
        QCOMPARE(owner.m_listParams.first().passwordType,
                 int(CModifyPasswordParam::PasswordType_Fund));

        pDialog->setEnableModFund(false);
        QVERIFY(pFund->isHidden());
        QCOMPARE(pDialog->passwordType(), int(CModifyPasswordParam::PasswordType_Trade));
    }

    void hideWidgetShortensTheDialog_data()
    {
        QTest::addColumn<bool>("showHint");
        QTest::addColumn<int>("shrink");
        QTest::newRow("hint shown") << true << 30;
        QTest::newRow("hint hidden") << false << 50;
    }
    void hideWidgetShortensTheDialog()
    {
        QFETCH(bool, showHint);
        QFETCH(int, shrink);
        CPasswordOwner owner;
        auto *pDialog = new CModifyPasswordWidget(&owner);
        const QSize before = pDialog->size();
        pDialog->setPasswordHint(QStringLiteral("首次登录请设置交易密码"));
        pDialog->hideWidget(showHint);
        QCOMPARE(pDialog->size(), QSize(before.width(), before.height() - shrink));
        QVERIFY(edit(pDialog, 0)->isHidden() || !edit(pDialog, 0)->isVisibleTo(pDialog));
        // Without the old-password row, matching entries are enough.
        owner.show();
        pDialog->show();
        type(pDialog, 1, QStringLiteral("n"));
        type(pDialog, 2, QStringLiteral("n"));
        clickOk(pDialog);
        QCOMPARE(owner.m_listParams.size(), 1);
        QVERIFY(owner.m_listParams.first().oldPassword.isEmpty());
    }

    void newAccountEmptiesTheFields()
    {
        CPasswordOwner owner;
        auto *pDialog = new CModifyPasswordWidget(&owner);
        owner.show();
        pDialog->show();
        type(pDialog, 0, QStringLiteral("x"));
        type(pDialog, 1, QStringLiteral("y"));
        pDialog->setAccountKey(QStringLiteral("B2"));
        QVERIFY(edit(pDialog, 0)->text().isEmpty());
        QVERIFY(edit(pDialog, 1)->text().isEmpty());
    }

    void secretsAreNeverLogged()
    {
        WgTest::CLogCapture stdLog("HwStdFile");
        WgTest::CLogCapture dbgLog("HwDbgFile");
        CPasswordOwner owner;
        auto *pDialog = new CModifyPasswordWidget(&owner);
        owner.show();
        pDialog->show();
        type(pDialog, 0, QLatin1String(kSecretOld));
        type(pDialog, 1, QStringLiteral("New#2027"));
        type(pDialog, 2, QStringLiteral("New#2027"));
        clickOk(pDialog);
        QCOMPARE(owner.m_listParams.size(), 1);
        const QStringList lines = stdLog.messages() + dbgLog.messages();
        for (const QString &qs : lines) {
            QVERIFY2(!qs.contains(QLatin1String(kSecretOld)), qPrintable(qs));
            QVERIFY2(!qs.contains(QStringLiteral("New#2027")), qPrintable(qs));
        }
        for (const WgTest::Record &r : owner.records)
            QVERIFY2(
                !r.qsText.contains(QStringLiteral("2027")),
                qPrintable(QStringLiteral("record %1 carries %2").arg(r.nEventID).arg(r.qsText)));
        // Hiding clears what was typed since.
        type(pDialog, 1, QStringLiteral("again"));
        pDialog->hide();
        QVERIFY(edit(pDialog, 1)->text().isEmpty());
    }

    void ownerMayDeleteTheDialogInItsHandler()
    {
        CPasswordOwner owner;
        QPointer<CModifyPasswordWidget> pDialog = new CModifyPasswordWidget(&owner);
        owner.m_onRecord = [&] { delete pDialog.data(); };
        owner.show();
        pDialog->show();
        type(pDialog, 0, QStringLiteral("o"));
        type(pDialog, 1, QStringLiteral("n"));
        type(pDialog, 2, QStringLiteral("n"));
        clickOk(pDialog);
        QVERIFY(pDialog.isNull());
        QCOMPARE(owner.m_listParams.size(), 1);
    }

    void checkDialogChecks_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("tipAt");
        QTest::newRow("new empty") << ""
                                   << ""
                                   << "新密码不能为空" << 1;
        QTest::newRow("confirm empty") << "p"
                                       << ""
                                       << "确认密码不能为空" << 2;
        QTest::newRow("mismatch") << "p"
                                  << "q"
                                  << "两次输入密码不一致" << 2;
        QTest::newRow("valid") << "p"
                               << "p"
                               << "" << -1;
    }
    void checkDialogChecks()
    {
        QFETCH(QString, newPassword);
        QFETCH(QString, confirm);
        QFETCH(QString, tip);
        QFETCH(int, tipAt);
        CPasswordOwner owner;
        auto *pDialog = new CCheckPasswordWidget(&owner);
        owner.show();
        pDialog->setAccountKey(QStringLiteral("A10086"));
        pDialog->show();
        type(pDialog, CCheckPasswordWidget::EditId_New, newPassword);
        type(pDialog, CCheckPasswordWidget::EditId_Confirm, confirm);
        clickOk(pDialog);
        if (tipAt < 0) {
            QCOMPARE(owner.m_listParams.size(), 1);
            QCOMPARE(owner.m_listParams.first().sender, static_cast<void *>(pDialog));
            QCOMPARE(owner.m_listParams.first().passwordType, 0);
            QCOMPARE(owner.m_listParams.first().newPassword, newPassword);
            QCOMPARE(owner.m_listParams.first().accountKey, QStringLiteral("A10086"));
            QVERIFY(edit(pDialog, 1)->text().isEmpty());
        } else {
            QVERIFY(owner.m_listParams.isEmpty());
            QCOMPARE(tipText(), tip);
            QCOMPARE(tipAnchor(), edit(pDialog, tipAt));
        }
    }

    // Return or Enter in any field submits as OK does, checks and tips included.
    void returnInAField_actsAsOk_data()
    {
        QTest::addColumn<bool>("change"); // the change dialog, else the check dialog
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("tip");
        QTest::newRow("change, Return in confirm")
            << true << int(Qt::Key_Return) << int(CModifyPasswordWidget::EditId_Confirm) << "n1"
            << "";
        QTest::newRow("change, Enter in old")
            << true << int(Qt::Key_Enter) << int(CModifyPasswordWidget::EditId_Old) << "n1"
            << "";
        QTest::newRow("change, Return on a mismatch")
            << true << int(Qt::Key_Return) << int(CModifyPasswordWidget::EditId_Confirm) << "n2"
            << "两次输入密码不一致";
        QTest::newRow("check, Return in confirm")
            << false << int(Qt::Key_Return) << int(CCheckPasswordWidget::EditId_Confirm) << "n1"
            << "";
        QTest::newRow("check, Enter in new")
            << false << int(Qt::Key_Enter) << int(CCheckPasswordWidget::EditId_New) << "n1"
            << "";
    }
    void returnInAField_actsAsOk()
    {
        QFETCH(bool, change);
        QFETCH(int, key);
        QFETCH(int, field);
        QFETCH(QString, confirm);
        QFETCH(QString, tip);
        CPasswordOwner owner;
        owner.show();
        QWidget *pDialog = nullptr;
        if (change) {
            auto *pChange = new CModifyPasswordWidget(&owner);
            pChange->setAccountKey(QStringLiteral("A10086"));
            pDialog = pChange;
        } else {
            auto *pCheck = new CCheckPasswordWidget(&owner);
            pCheck->setAccountKey(QStringLiteral("A10086"));
            pDialog = pCheck;
        }
        pDialog->show();
        if (change)
            type(pDialog, CModifyPasswordWidget::EditId_Old, QStringLiteral("o1"));
        type(pDialog, CModifyPasswordWidget::EditId_New, QStringLiteral("n1"));
        type(pDialog, CModifyPasswordWidget::EditId_Confirm, confirm);
        CLineEdit *pField = edit(pDialog, field);
        pField->setFocus();
        QTest::keyClick(pField, Qt::Key(key));
        if (tip.isEmpty()) {
            QCOMPARE(owner.m_listParams.size(), 1);
            QCOMPARE(owner.m_listParams.first().newPassword, QStringLiteral("n1"));
        } else {
            QVERIFY(owner.m_listParams.isEmpty());
            QCOMPARE(tipText(), tip);
        }
    }

    // The cursor starts in the first field and Tab walks the fields top to
    // bottom, so a password can be typed in full from the keyboard.
    void tabWalksTheFields_data()
    {
        QTest::addColumn<bool>("change"); // the change dialog, else the check dialog
        QTest::addColumn<QList<int>>("fields");
        QTest::newRow("change") << true
                                << QList<int> { CModifyPasswordWidget::EditId_Old,
                                                CModifyPasswordWidget::EditId_New,
                                                CModifyPasswordWidget::EditId_Confirm };
        QTest::newRow("check") << false
                               << QList<int> { CCheckPasswordWidget::EditId_New,
                                               CCheckPasswordWidget::EditId_Confirm };
    }
    void tabWalksTheFields()
    {
        QFETCH(bool, change);
        QFETCH(QList<int>, fields);
        CPasswordOwner owner;
        owner.show();
        QWidget *pDialog = change ? static_cast<QWidget *>(new CModifyPasswordWidget(&owner))
                                  : static_cast<QWidget *>(new CCheckPasswordWidget(&owner));
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowActive(pDialog));
        // The first field has the cursor as the dialog opens.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(edit(pDialog, fields.first())));
        for (int i = 1; i < fields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget *>(edit(pDialog, fields.at(i))));
        }
    }

    // Field names grow with the display scale like the hint and the edits
    // beside them (they kept their 100 % size at 150 %).
    void fieldNamesFollowTheScale_data()
    {
        QTest::addColumn<bool>("change"); // the change dialog, else the check dialog
        QTest::newRow("change") << true;
        QTest::newRow("check") << false;
    }
    void fieldNamesFollowTheScale()
    {
        QFETCH(bool, change);
        const auto nameHeight = [change] {
            QWidget owner;
            QWidget *pDialog = change ? static_cast<QWidget *>(new CModifyPasswordWidget(&owner))
                                      : static_cast<QWidget *>(new CCheckPasswordWidget(&owner));
            for (auto *pText : pDialog->findChildren<Wg::CSimpleTextWidget *>())
                if (pText->getText() == QStringLiteral("确认密码"))
                    return pText->sizeHint().height();
            return -1;
        };
        const int nAtOne = nameHeight();
        QVERIFY(nAtOne > 0);
        WgTest::res()->setScale(1.5);
        const int nAtOneAndHalf = nameHeight();
        WgTest::resetTheme();
        QVERIFY2(nAtOneAndHalf >= nAtOne * 5 / 4,
                 qPrintable(QStringLiteral("%1 -> %2").arg(nAtOne).arg(nAtOneAndHalf)));
    }

    void checkAnswerShowsAtOkAndCloses()
    {
        CPasswordOwner owner;
        auto *pDialog = new CCheckPasswordWidget(&owner);
        owner.show();
        pDialog->show();
        pDialog->showCheckMsg(QStringLiteral("柜台密码校验失败"), false);
        QCOMPARE(tipText(), QStringLiteral("柜台密码校验失败"));
        QCOMPARE(tipAnchor(), pDialog->findChild<Wg::CMediumNormalButton *>());
        QVERIFY(pDialog->isVisible());
        pDialog->showCheckMsg(QString(), true);
        QVERIFY(!pDialog->isVisible());
    }

    void focusLeavingClosesTheDialog()
    {
        CPasswordOwner owner;
        auto *pDialog = new CCheckPasswordWidget(&owner);
        owner.show();
        pDialog->show();
        CLineEdit *pNew = edit(pDialog, 1);
        pNew->setFocus();
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        elsewhere.setFocus();
        QTest::qWait(20);
        QTRY_VERIFY(!pDialog->isVisible());
    }
};

QTEST_MAIN(tst_PasswordDialogs)
#include "tst_passworddialogs.moc"
