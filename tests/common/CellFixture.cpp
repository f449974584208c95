/*
 * Puts an editor cell into a form or a table, drives it with focus changes, keys and clicks, and
 * reads back its pixels or the tip on screen. The theme, tip timing and hint type are set up once
 * before the tests. The host window must then be shown and active before focus and typing work,
 * and what that caused is cleared so a test sees its own signals and records.
 */
#include "common/CellFixture.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "CoreWidgets/CMessageTip.h"
#include "ThemeStore/CUiResource.h"

namespace WgTest {

void checkEditorBackground(const std::function<QWidget *(QWidget *pParent)> &makeCell)
{
    resetTheme(QStringLiteral("dark"));
    const QColor cardColor(0x23, 0x45, 0x67);
    QWidget card;
    card.setAutoFillBackground(true);
    QPalette pal = card.palette();
    pal.setColor(QPalette::Window, cardColor);
    card.setPalette(pal);
    QWidget *pInForm = makeCell(&card);
    // The card takes the cell's size, so half the image height is the middle of the cell.
    card.resize(pInForm->size());
    QImage image = card.grab().toImage();
    QCOMPARE(image.pixelColor(0, image.height() / 2), cardColor);

    QTableView view;
    view.resize(400, 100);
    // The viewport as parent is what makes the cell an editor here; nothing else differs from the
    // form case.
    QWidget *pEditor = makeCell(view.viewport());
    image = pEditor->grab().toImage();
    QCOMPARE(image.pixelColor(0, image.height() / 2),
             *res()->getColor(QStringLiteral("clr_lineedit_bg")));
}

void initCellTestCase()
{
    resetTheme();
    Wg::CMessageTip::setMinimumShowTime(0);
    // QSignalSpy can only record the closeEditor hint once its type is registered.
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
    // The spies exist only after show(), so focus() and clear() must not be called before it.
    spies->clear();
    host.clear();
}

void typeOver(QLineEdit *pEdit, const QString &qsText, Qt::Key nKey)
{
    pEdit->setFocus(Qt::OtherFocusReason);
    pEdit->selectAll();
    // Deleting first empties the field even when qsText is empty.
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
