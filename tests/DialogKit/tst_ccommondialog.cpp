/*
 * Checks a dialog with a standard button row: the order, texts and missing icons under foreign
 * platform styles, what a click does to visibility and result, the default button, the title bar's
 * close button and the theme colours. Slots ending in _data fill a table, and the slot of the same
 * name runs once for each row, fetching its columns by name. Tests share the application style and
 * the theme resource, so both have to be put back: init resets the theme, and the platform test
 * installs its own style and then recreates the former one.
 */
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <QStyleFactory>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include <QProxyStyle>

#include "DialogKit/CCommonDialog.h"
#include "DialogKit/CMessageBox.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CCommonDialog;

namespace {

// A platform that wants stock icons on dialog buttons and its own order.
class CIconPlatformStyle : public QProxyStyle
{
public:
    explicit CIconPlatformStyle(int nLayout)
        : m_nLayout(nLayout)
    {
    }
    // Only the two hints that concern dialog buttons are overridden. Everything else goes to the
    // wrapped style, so sizes and drawing stay as they would be without the proxy.
    int styleHint(StyleHint eHint, const QStyleOption *pOption, const QWidget *pWidget,
                  QStyleHintReturn *pReturn) const override
    {
        // The value is a QDialogButtonBox::ButtonLayout cast to int, which is the form in which
        // this hint is returned.
        if (eHint == SH_DialogButtonLayout)
            return m_nLayout;
        if (eHint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(eHint, pOption, pWidget, pReturn);
    }

private:
    int m_nLayout;
};

// Texts of the dialog's buttons from left to right; fails on any icon.
QStringList buttonRow(CCommonDialog &dialog)
{
    // findChildren walks the object tree, so the list comes in creation order and says nothing yet
    // about the order on screen.
    QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // remove_if only moves the kept buttons to the front; erase then cuts off the rest. Hidden
    // buttons and those without text do not count as part of the row.
    buttons.erase(
        std::remove_if(buttons.begin(), buttons.end(),
                       [](QPushButton *p) { return !p->isVisible() || p->text().isEmpty(); }),
        buttons.end());
    // The buttons may have different parents, so their own x() values cannot be compared. Mapping
    // each origin to the dialog gives one common coordinate system, which is valid only after the
    // dialog has been shown and laid out.
    std::sort(buttons.begin(), buttons.end(), [&dialog](QPushButton *a, QPushButton *b) {
        return a->mapTo(&dialog, QPoint()).x() < b->mapTo(&dialog, QPoint()).x();
    });
    QStringList texts;
    for (QPushButton *p : buttons) {
        // An icon adds an extra entry, so the comparison fails and names the culprit: a row with
        // an icon on its first button gives "icon on 确定", "确定", "取消" where two entries are
        // expected.
        if (!p->icon().isNull())
            texts << QStringLiteral("icon on ") + p->text();
        texts << p->text();
    }
    return texts;
}

} // namespace

class tst_CCommonDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so a theme
    // loaded by one test does not reach the next.
    void init() { WgTest::resetTheme(); }

    void buttonsLookTheSameOnEveryPlatform_data()
    {
        QTest::addColumn<int>("platformLayout");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("row");
        const int nOkCancel = int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        const int nYesNo = int(QDialogButtonBox::Yes | QDialogButtonBox::No);
        const int nSave
            = int(QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Cancel);
        const QStringList okCancel { QStringLiteral("确定"), QStringLiteral("取消") };
        const QStringList yesNo { QStringLiteral("是"), QStringLiteral("否") };
        // Three layouts times three button sets make nine rows. The expected texts do not depend
        // on nLayout, and that is the point: by Qt's own rules the Mac layout, for one, puts
        // Cancel to the left of OK.
        for (int nLayout : { int(QDialogButtonBox::MacLayout), int(QDialogButtonBox::GnomeLayout),
                             int(QDialogButtonBox::KdeLayout) }) {
            QTest::addRow("ok/cancel, layout %d", nLayout) << nLayout << nOkCancel << okCancel;
            QTest::addRow("yes/no, layout %d", nLayout) << nLayout << nYesNo << yesNo;
            QTest::addRow("save/discard/cancel, layout %d", nLayout)
                << nLayout << nSave
                << QStringList { QStringLiteral("保存"), QStringLiteral("不保存"),
                                 QStringLiteral("取消") };
        }
    }

    void buttonsLookTheSameOnEveryPlatform()
    {
        // Whatever the platform asks for, every dialog shows its buttons
        // without stock icons and in the library's one order.
        QFETCH(int, platformLayout);
        QFETCH(int, buttons);
        QFETCH(QStringList, row);
        // Only the name can be kept, because QApplication deletes the old style object when a new
        // one is set. The factory builds a fresh style from that name at the end.
        const QString qsOldStyle = QApplication::style()->objectName();
        auto *pPlatform = new CIconPlatformStyle(platformLayout);
        // QApplication takes ownership of pPlatform, so it is not deleted here.
        QApplication::setStyle(pPlatform);
        {
            // The inner block destroys both dialogs before the style is switched back, so neither
            // is restyled while the application style changes.
            CCommonDialog dialog(QStringLiteral("确认"), nullptr);
            dialog.setStandardButtons(QDialogButtonBox::StandardButtons(buttons));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // The row is read only after the window is exposed: before that the buttons are not
            // visible and buttonRow would filter them all out.
            QCOMPARE(buttonRow(dialog), row);

            // The same integer serves both classes, since QMessageBox and QDialogButtonBox give
            // equally named standard buttons equal values.
            Wg::CMessageBox box(Wg::MsgIcon_Question, QStringLiteral("确认"),
                                QStringLiteral("下单?"), QMessageBox::StandardButtons(buttons));
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QCOMPARE(buttonRow(box), row);
        }
        QApplication::setStyle(QStyleFactory::create(qsOldStyle));
    }

    void titleAndInnerWidget()
    {
        // Declared before the dialog, so it is destroyed after it and outlives the dialog that was
        // given its address.
        WgTest::CRecordingWidget owner;
        CCommonDialog dialog(QStringLiteral("系统预留信息"), &owner);
        QCOMPARE(dialog.title(), QStringLiteral("系统预留信息"));
        // Created without a parent. The isAncestorOf check below shows that setInnerWidget puts it
        // under the dialog, which then deletes it with its other children.
        auto *pInner = new QLabel(QStringLiteral("body"));
        dialog.setInnerWidget(pInner);
        QCOMPARE(dialog.innerWidget(), pInner);
        QVERIFY(dialog.isAncestorOf(pInner));
        dialog.setFixedSize(750, 540);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Without buttons the inner widget takes the whole face.
        const QRect inner(pInner->mapTo(&dialog, QPoint(0, 0)), pInner->size());
        // Both rectangles are in dialog coordinates: the label's origin is mapped to the dialog
        // first, as its own position is relative to its direct parent.
        QCOMPARE(inner, dialog.contentRect());
    }

    void buttonsCarryTheLibrarysTexts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        // The text is a const char pointer; Qt Test converts it from UTF-8 to QString because the
        // column has that type.
        QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << "确定";
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "取消";
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << "是";
        QTest::newRow("No") << int(QDialogButtonBox::No) << "否";
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << "关闭";
        QTest::newRow("Apply") << int(QDialogButtonBox::Apply) << "应用";
    }
    void buttonsCarryTheLibrarysTexts()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        CCommonDialog dialog;
        dialog.setStandardButtons(QDialogButtonBox::StandardButtons(which));
        // The button is looked up by its standard value, the same one that went into
        // setStandardButtons, and the pointer is checked before its text is read.
        QPushButton *pButton = dialog.button(QDialogButtonBox::StandardButton(which));
        QVERIFY(pButton);
        QCOMPARE(pButton->text(), text);
    }

    void buttonsCloseByRole_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");
        QTest::newRow("Ok accepts") << int(QDialogButtonBox::Ok) << true << int(QDialog::Accepted);
        QTest::newRow("Yes accepts")
            << int(QDialogButtonBox::Yes) << true << int(QDialog::Accepted);
        QTest::newRow("Cancel rejects")
            << int(QDialogButtonBox::Cancel) << true << int(QDialog::Rejected);
        QTest::newRow("No rejects") << int(QDialogButtonBox::No) << true << int(QDialog::Rejected);
        // Discard neither accepts nor rejects, so the dialog's result is the button's own value
        // instead of Accepted or Rejected.
        QTest::newRow("Discard closes with its value")
            << int(QDialogButtonBox::Discard) << true << int(QDialogButtonBox::Discard);
        // The -1 is a filler: the result is compared only in rows where the dialog closes.
        QTest::newRow("Apply stays open") << int(QDialogButtonBox::Apply) << false << -1;
    }
    void buttonsCloseByRole()
    {
        QFETCH(int, which);
        QFETCH(bool, closes);
        QFETCH(int, result);
        CCommonDialog dialog(QStringLiteral("t"), nullptr);
        // Help stands beside the tested button in each row, so the reported value has to identify
        // the clicked button and cannot just be that of the only one.
        dialog.setStandardButtons(QDialogButtonBox::StandardButtons(which)
                                  | QDialogButtonBox::Help);
        // The spy has to be connected before the click, or the signal would be missed.
        QSignalSpy clicked(&dialog, &CCommonDialog::sigButtonClicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.clickedButton(), QDialogButtonBox::NoButton);
        QTest::mouseClick(dialog.button(QDialogButtonBox::StandardButton(which)), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), which);
        QCOMPARE(int(dialog.clickedButton()), which);
        // Compares hidden with closes: Apply must leave the dialog visible, the other rows must
        // hide it.
        QCOMPARE(!dialog.isVisible(), closes);
        if (closes)
            QCOMPARE(dialog.result(), result);
    }

    // Cancel is made the default here although Ok is present, so the outcome can only come from
    // setDefaultButton and not from Ok's usual precedence.
    void defaultButtonIsPrimaryAndTakesEnter()
    {
        CCommonDialog dialog;
        dialog.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        dialog.setDefaultButton(QDialogButtonBox::Cancel);
        QCOMPARE(dialog.defaultButton(), QDialogButtonBox::Cancel);
        QVERIFY(dialog.button(QDialogButtonBox::Cancel)->isDefault());
        QVERIFY(!dialog.button(QDialogButtonBox::Ok)->isDefault());
        // The colour is taken from the loaded theme and not written into the test. Finding it in
        // Cancel's style sheet but not in Ok's shows that the primary look follows the default
        // button.
        const QString qsPrimary
            = Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_dialog_btn_primary_bg"));
        QVERIFY(dialog.button(QDialogButtonBox::Cancel)->styleSheet().contains(qsPrimary));
        QVERIFY(!dialog.button(QDialogButtonBox::Ok)->styleSheet().contains(qsPrimary));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key goes to the dialog, not to a button, so it has to find its way to the default
        // one: Cancel is recorded as clicked and the dialog closes.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.clickedButton(), QDialogButtonBox::Cancel);

        // A default button that is not in the row is no default.
        dialog.setDefaultButton(QDialogButtonBox::Save);
        // Save was never added to the row. The earlier default, Cancel, is not kept either: the
        // answer is NoButton.
        QCOMPARE(dialog.defaultButton(), QDialogButtonBox::NoButton);
    }

    void closeButtonLeavesNoClickedButton()
    {
        CCommonDialog dialog;
        dialog.setStandardButtons(QDialogButtonBox::Ok);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.button(QDialogButtonBox::Ok), Qt::LeftButton);
        // This first round leaves Ok stored, so that the second showing has an old value to get
        // rid of.
        QCOMPARE(dialog.clickedButton(), QDialogButtonBox::Ok);
        // Shown again and closed by the title bar's button.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // A stale Ok here would make a caller take a dismissed dialog for a confirmed one.
        QCOMPARE(dialog.clickedButton(), QDialogButtonBox::NoButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void buttonsFollowTheTheme()
    {
        CCommonDialog dialog;
        dialog.setStandardButtons(QDialogButtonBox::Ok);
        // The theme changes after the button exists and the dialog is never shown, so the new
        // colour can reach the style sheet only if the dialog restyles its existing buttons. The
        // expected colour is read after the load and is therefore the dark theme's.
        Wg::uiResource()->loadTheme(QStringLiteral("dark"));
        QVERIFY(dialog.button(QDialogButtonBox::Ok)
                    ->styleSheet()
                    .contains(
                        Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_dialog_btn_bg"))));
    }
};

QTEST_MAIN(tst_CCommonDialog)
#include "tst_ccommondialog.moc"
