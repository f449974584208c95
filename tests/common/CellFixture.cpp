/*
 * Sets up cell editors in a shown window and drives them with QTest key and mouse events. The
 * theme and the tip are global state, so they are reset around the tests. CEditorHost joins the
 * window's records with the editor's signal spies, and one clear() empties both.
 */
#include "common/CellFixture.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "CoreWidgets/CMessageTip.h"
#include "ThemeStore/CUiResource.h"

namespace WgTest {

void initCellTestCase()
{
    resetTheme();
    Wg::CMessageTip::setMinimumShowTime(0);
    qRegisterMetaType<QAbstractItemDelegate::EndEditHint>();
}

void cleanupCellTest()
{
    Wg::CMessageTip::hideTip();
    resetTheme();
}

QLineEdit *showWithOutsideEdit(QWidget *pHost)
{
    auto *pOther = new QLineEdit(pHost);
    pOther->move(10, 50);
    pHost->show();
    QApplication::setActiveWindow(pHost);
    // A timeout only warns; the test goes on, and its focus checks may then fail.
    if (!QTest::qWaitForWindowActive(pHost))
        qWarning("host window not active");
    return pOther;
}

void CEditorSpies::clear()
{
    commit.clear();
    close.clear();
    finished.clear();
}

void CEditorHost::focus(QWidget *pWidget)
{
    pWidget->setFocus(Qt::OtherFocusReason);
    clear();
}

void CEditorHost::clear()
{
    // spies is null until show() has run, so clear() and focus() must come after it.
    spies->clear();
    host.clear();
}

void typeOver(QLineEdit *pEdit, const QString &qsText, Qt::Key nKey)
{
    pEdit->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, one Delete empties the field before the new keys arrive.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, qsText);
    if (nKey != Qt::Key_unknown)
        QTest::keyClick(pEdit, nKey);
}

void clickCenter(QWidget *pWidget)
{
    QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, pWidget->rect().center());
}

QSize themeCellSize()
{
    return QSize(res()->getSize(QStringLiteral("siz_operation_cell_width")),
                 res()->getSize(QStringLiteral("siz_operation_cell_height")));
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

} // namespace WgTest
