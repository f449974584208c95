/*
 * Builds a small pop-up from a title, a slider with its value text and a button, and reports the
 * height picked. The slider itself holds the height, and showValue() refreshes the text from it.
 * The button, by way of handleEvent(), and Return both end in choose(), which hides the pop-up and
 * delivers the height.
 */
#include "CoreWidgets/CBaseTableRowSettingWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CSmallNoNormalButton.h"

namespace Wg {

namespace {

constexpr int kDefaultMin = 16;
constexpr int kDefaultMax = 40;
constexpr int kSliderWidth = 140;

} // namespace

CBaseTableRowSettingWidget::CBaseTableRowSettingWidget(QWidget *pParent)
    : CFloatWidget(false, pParent)
{
    setObjectName(QStringLiteral("table_row_setting"));
    auto *pContent = new QWidget(this);
    auto *pLayout = new QVBoxLayout(pContent);
    auto *pTitle = new CSimpleTextWidget(tr("行高"), pContent);
    pLayout->addWidget(pTitle);
    auto *pRow = new QHBoxLayout;
    m_pSlider = new QSlider(Qt::Horizontal, pContent);
    m_pSlider->setRange(kDefaultMin, kDefaultMax);
    m_pSlider->setMinimumWidth(kSliderWidth);
    m_pValueText = new CSimpleTextWidget(QString(), pContent);
    pRow->addWidget(m_pSlider, 1);
    pRow->addWidget(m_pValueText);
    pLayout->addLayout(pRow);
    m_pOkButton = new CSmallNoNormalButton(ButtonId_Ok, true, pContent);
    m_pOkButton->setText(tr("确定"));
    pLayout->addWidget(m_pOkButton, 0, Qt::AlignRight);
    setContentWidget(pContent);
    connect(m_pSlider, &QSlider::valueChanged, this, &CBaseTableRowSettingWidget::showValue);
    // setRange() has already moved the slider to 16, before the connection existed, so the first
    // text is set here.
    showValue();
}

CBaseTableRowSettingWidget::~CBaseTableRowSettingWidget() = default;

void CBaseTableRowSettingWidget::setRange(int nMin, int nMax)
{
    // A reversed pair such as 40 and 16 is taken as 16 to 40.
    if (nMin > nMax)
        std::swap(nMin, nMax);
    m_pSlider->setRange(nMin, nMax);
    showValue();
}

int CBaseTableRowSettingWidget::minimum() const
{
    return m_pSlider->minimum();
}

int CBaseTableRowSettingWidget::maximum() const
{
    return m_pSlider->maximum();
}

void CBaseTableRowSettingWidget::setItemHeight(int nHeight)
{
    // QSlider clamps the value: with the default range 50 becomes 40 and 10 becomes 16.
    m_pSlider->setValue(nHeight);
    showValue();
}

int CBaseTableRowSettingWidget::itemHeight() const
{
    return m_pSlider->value();
}

void CBaseTableRowSettingWidget::showValue()
{
    m_pValueText->setText(tr("%1 像素").arg(m_pSlider->value()));
}

void CBaseTableRowSettingWidget::choose()
{
    const int nHeight = m_pSlider->value();
    // The height is delivered after hide(), so the pop-up is already closed while the owner
    // handles it.
    hide();
    deliverEvent(Event_RowHeightChosen, 0, nHeight, QString(), nullptr);
}

bool CBaseTableRowSettingWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                             const QString &qsText, void *pData)
{
    if (nEventID == CPushButton::Event_Clicked && nParam1 == ButtonId_Ok) {
        choose();
        return true;
    }
    // The pop-up's own controls report nothing further up.
    Q_UNUSED(nParam2)
    Q_UNUSED(qsText)
    Q_UNUSED(pData)
    return true;
}

void CBaseTableRowSettingWidget::keyPressEvent(QKeyEvent *pEvent)
{
    // Key_Enter is the keypad key; both act as the button does, and other keys go to the base
    // class.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    CFloatWidget::keyPressEvent(pEvent);
}

} // namespace Wg
