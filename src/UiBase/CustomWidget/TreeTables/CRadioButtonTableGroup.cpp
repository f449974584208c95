/*
 * Keeps two parallel lists, one of buttons and one of tables, in which the same index names a
 * pair. resetLayout() decides which table is visible; adding, clearing, a change of size or scale
 * and a button's checked record all lead to it. It reads the buttons' checked state each time, so
 * no current index is stored. Both lists hold QPointer, so an object deleted elsewhere reads as
 * null.
 */
#include "TreeTables/CRadioButtonTableGroup.h"

#include <QPainter>
#include <QResizeEvent>

#include "Buttons/CStandardRadioButton.h"
#include "CoreWidgets/CBaseNormalTable.h"
#include "CoreWidgets/CRadioButton.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Nine-grid insets of the background picture, passed as given.
constexpr int kInsetLeft = 2;
constexpr int kInsetTop = 8;
constexpr int kInsetRight = 2;
constexpr int kInsetBottom = 8;

} // namespace

CRadioButtonTableGroup::CRadioButtonTableGroup(QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_elsinor_radiobuttontablegroup"), false, pParent)
    , CJiuGongBackgroundPainter(true, QStringLiteral("img_rbtn_table_group_bg"), kInsetLeft,
                                kInsetTop, kInsetRight, kInsetBottom)
{
    m_pButtonRow = new CWidgetList(Qt::Horizontal, this);
    applySizes();
}

CRadioButtonTableGroup::~CRadioButtonTableGroup()
{
    // Runs while the button row still exists: Qt deletes child widgets later, in the base
    // destructor.
    clear();
}

void CRadioButtonTableGroup::applySizes()
{
    const int nMargin
        = uiResource()->getSize(QStringLiteral("siz_rbtn_table_group_top_text_margin"));
    m_pButtonRow->setMargin(nMargin, 0, nMargin, 0);
    m_pButtonRow->setSpacing(
        uiResource()->getSize(QStringLiteral("siz_rbtn_table_group_top_text_space")));
    // resetLayout() takes this height as the top of the tables, so scaleChanged() has to call
    // applySizes() before it.
    m_pButtonRow->setFixedHeight(
        uiResource()->getSize(QStringLiteral("siz_rbtn_table_group_top_height")));
}

void CRadioButtonTableGroup::scaleChanged()
{
    applySizes();
    resetLayout(size());
}

QAbstractButton *CRadioButtonTableGroup::button(int nIndex) const
{
    // value() gives a null pointer for an index out of range, so a bad index returns null instead
    // of asserting.
    return m_vecButtons.value(nIndex).data();
}

CBaseNormalTable *CRadioButtonTableGroup::table(int nIndex) const
{
    return m_vecTables.value(nIndex).data();
}

void CRadioButtonTableGroup::addTable(const QString &qsTitle, CBaseNormalTable *pTable)
{
    if (!m_pButtonRow)
        return;
    // The id is the index the table is about to get, the third one getting 2, so the button is
    // made before the lists grow.
    auto *pButton = new CStandardRadioButton(qsTitle, m_vecTables.size(), m_pButtonRow, false);
    pButton->resize(pButton->minimumSizeHint());
    m_pButtonRow->addFixedWidget(pButton, WidgetListAnchor_Center, false);
    m_vecButtons.append(pButton);
    m_vecTables.append(pTable);
    // The first pair is checked so that a table shows from the start. Both lists already hold it
    // by then, so resetLayout() can find it.
    if (m_vecButtons.size() == 1)
        pButton->setChecked(true);
    resetLayout(size());
}

void CRadioButtonTableGroup::clear()
{
    for (const QPointer<QAbstractButton> &pButton : qAsConst(m_vecButtons)) {
        if (pButton) {
            // Taken out of the row and hidden at once, because deleteLater() frees the button only
            // when control is back in the event loop.
            if (m_pButtonRow)
                m_pButtonRow->removeWidget(pButton);
            pButton->hide();
            pButton->deleteLater();
        }
    }
    for (const QPointer<CBaseNormalTable> &pTable : qAsConst(m_vecTables)) {
        if (pTable) {
            pTable->hide();
            pTable->deleteLater();
        }
    }
    m_vecButtons.clear();
    m_vecTables.clear();
    resetLayout(size());
}

void CRadioButtonTableGroup::resetLayout(QSize size)
{
    int nTop = 0;
    if (m_pButtonRow) {
        m_pButtonRow->setGeometry(0, 0, size.width(), m_pButtonRow->height());
        nTop = m_pButtonRow->height();
    }
    for (int i = 0; i < m_vecButtons.size() && i < m_vecTables.size(); ++i) {
        CBaseNormalTable *pTable = m_vecTables.at(i);
        if (!pTable)
            continue;
        if (m_vecButtons.at(i) && m_vecButtons.at(i)->isChecked()) {
            // In a group of 400 x 300 with a button row 30 high, the checked table gets y 30 and
            // height 270.
            pTable->setGeometry(0, nTop, size.width(), size.height() - nTop);
            pTable->show();
        } else {
            pTable->hide();
        }
    }
}

bool CRadioButtonTableGroup::handleEvent(int nEventID, int nParam1, int nParam2,
                                         const QString &qsText, void *pData)
{
    if (nEventID == CRadioButton::Event_CheckedChanged) {
        // The record's parameters are not needed, as the layout asks the buttons themselves.
        resetLayout(size());
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CRadioButtonTableGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBackground(&painter, rect());
}

void CRadioButtonTableGroup::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(pEvent->size());
}

} // namespace Wg
