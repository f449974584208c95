/*
 * Edits a time range either as start and end times or as a number of seconds, with a button that
 * switches between the two. The controls of both modes exist from createUi() on; m_eRangeType
 * decides which set resetControlVisibilities() shows and which edit currentControl() picks for the
 * focus. The three edits finish through slotTimeEditingFinished(), which commits and closes the
 * editor only when the focus has left the whole widget. A signal receiver may destroy the widget,
 * so a QPointer is checked before the object is used again.
 */
#include "ParamCells/CTimePeriodWidget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QTimeEdit>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/ParamCellLifetime.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {

constexpr int kChildId = 0;
// Added on both sides: a size hint 20 wide gives a label 28 wide, with the height unchanged.
constexpr int kSecondsLabelPadding = 4;

const char *const kTimeFormat = "hh:mm:ss";
const char *const kToggleImage = "img_time_peroid_collapsed";
const char *const kBackgroundKey = "clr_lineedit_bg";

QTimeEdit *newTimeEdit(QWidget *pParent)
{
    auto *pEdit = new QTimeEdit(pParent);
    pEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pEdit->setStyleSheet(ParamCellRules::timeEditSheet());
    return pEdit;
}

} // namespace

CTimePeriodWidget::CTimePeriodWidget(int nId, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    createUi();
    connect(m_pStartEdit, &QTimeEdit::editingFinished, this,
            &CTimePeriodWidget::slotTimeEditingFinished);
    connect(m_pEndEdit, &QTimeEdit::editingFinished, this,
            &CTimePeriodWidget::slotTimeEditingFinished);
    connect(m_pSecondsEdit, &QLineEdit::editingFinished, this,
            &CTimePeriodWidget::slotTimeEditingFinished);
    // Must be set before resetControlVisibilities(), which reads it to choose the controls to
    // show.
    m_eRangeType = WgTimeRange_Elapse;
    resetControlVisibilities();
    // The widget itself has to accept focus, because focusInEvent() is what hands it on to the
    // edit in use.
    setFocusPolicy(Qt::StrongFocus);
}

CTimePeriodWidget::~CTimePeriodWidget()
{
    ParamCellLifetime::detachChildren(this);
}

void CTimePeriodWidget::createUi()
{
    setMargin(0, 0, 0, 0);
    setSpacing(0);

    m_pStartEdit = newTimeEdit(this);
    addStretchWidget(m_pStartEdit, 1, WidgetListAnchor_Fill);
    m_pStartEdit->setDisplayFormat(QLatin1String(kTimeFormat));

    m_pSeparatorLabel = new CSimpleTextWidget(false, -1, QStringLiteral(" - "), this);
    addFixedWidget(m_pSeparatorLabel, WidgetListAnchor_Fill);

    m_pEndEdit = newTimeEdit(this);
    addStretchWidget(m_pEndEdit, 1, WidgetListAnchor_Fill);
    m_pEndEdit->setDisplayFormat(QLatin1String(kTimeFormat));

    m_pSecondsEdit = new CLineEdit(kChildId, this, false);
    // The edit is the validator's parent, so the validator is deleted along with it.
    auto *pValidator = new CIntValidator(kMinElapse, kMaxElapse, m_pSecondsEdit);
    connect(pValidator, &CIntValidator::sigInvalidate, this, &CTimePeriodWidget::slotIntInvalidate);
    m_pSecondsEdit->setValidator(pValidator);
    addStretchWidget(m_pSecondsEdit, 1, WidgetListAnchor_Fill);

    m_pSecondsLabel = new CSimpleTextWidget(false, -1, tr("秒"), this);
    m_pSecondsLabel->setFlag(Qt::AlignCenter);
    fitSecondsLabel();
    addFixedWidget(m_pSecondsLabel, WidgetListAnchor_Center);

    m_pToggleButton = new CPushButton(QLatin1String(kToggleImage), kChildId, this);
    // The button takes no focus itself; after a click resetControlVisibilities() moves the focus
    // to the edit of the new mode.
    m_pToggleButton->setFocusPolicy(Qt::NoFocus);
    addFixedWidget(m_pToggleButton, WidgetListAnchor_Center);
}

void CTimePeriodWidget::setTimeRangeType(EWgTimeRangeType eType)
{
    m_eRangeType = eType;
    resetControlVisibilities();
}

void CTimePeriodWidget::resetControlVisibilities()
{
    const bool bPeriod = m_eRangeType == WgTimeRange_StartEnd;
    // Read before any control is shown or hidden, since that can move the focus. A mode set from
    // code takes the focus only if the visible widget already holds it, so it does not pull the
    // user out of another field.
    const bool bTakeFocus = m_bUserSwitch || (isVisible() && focusInside());
    QWidget *pPeriodControls[] = { m_pStartEdit, m_pSeparatorLabel, m_pEndEdit };
    QWidget *pElapseControls[] = { m_pSecondsEdit, m_pSecondsLabel };

    // Show and focus the new controls before hiding the old ones, so the focus
    // never falls out of the widget while a focused control disappears.
    auto show = [this](QWidget *const *pControls, int nCount, bool bVisible) {
        for (int i = 0; i < nCount; ++i) {
            if (pControls[i])
                setWidgetVisible(pControls[i], bVisible);
        }
    };
    if (bPeriod)
        show(pPeriodControls, 3, true);
    else
        show(pElapseControls, 2, true);

    // Lets the validator repair the seconds text on each mode change. An unchanged text is not set
    // again, as setText() would reset the cursor and the undo history.
    if (m_pSecondsEdit) {
        if (const auto *pValidator
            = qobject_cast<const CIntValidator *>(m_pSecondsEdit->validator())) {
            QString qsText = m_pSecondsEdit->text();
            pValidator->fixup(qsText);
            if (qsText != m_pSecondsEdit->text())
                m_pSecondsEdit->setText(qsText);
        }
    }

    if (bTakeFocus) {
        if (QWidget *pControl = currentControl())
            pControl->setFocus(Qt::OtherFocusReason);
    }

    if (bPeriod)
        show(pElapseControls, 2, false);
    else
        show(pPeriodControls, 3, false);
}

QWidget *CTimePeriodWidget::currentControl() const
{
    if (m_eRangeType == WgTimeRange_StartEnd)
        return m_pStartEdit;
    return m_pSecondsEdit;
}

void CTimePeriodWidget::setStartTime(const QTime &time)
{
    if (m_pStartEdit)
        m_pStartEdit->setTime(time);
}

QTime CTimePeriodWidget::startTime() const
{
    return m_pStartEdit ? m_pStartEdit->time() : QTime();
}

void CTimePeriodWidget::setEndTime(const QTime &time)
{
    if (m_pEndEdit)
        m_pEndEdit->setTime(time);
}

QTime CTimePeriodWidget::endTime() const
{
    return m_pEndEdit ? m_pEndEdit->time() : QTime();
}

void CTimePeriodWidget::setElapse(int nSeconds)
{
    if (m_pSecondsEdit)
        m_pSecondsEdit->setInt(nSeconds);
}

// Without the edit the result is kDefaultElapse. An empty or unreadable text counts as 0, and a
// result under kMinElapse is raised to it; only the lower limit is applied here.
int CTimePeriodWidget::elapse() const
{
    if (!m_pSecondsEdit)
        return kDefaultElapse;
    bool bOk = false;
    int nSeconds = m_pSecondsEdit->text().toInt(&bOk, 10);
    if (!bOk)
        nSeconds = 0;
    return nSeconds < kMinElapse ? kMinElapse : nSeconds;
}

void CTimePeriodWidget::setFontKey(const QString &qsKey)
{
    m_qsFontKey = qsKey;
    applyFont();
}

void CTimePeriodWidget::applyFont()
{
    // Until a key is set the controls keep the fonts they have, also when setFixFont() calls this.
    if (m_qsFontKey.isEmpty())
        return;
    const QFont font = *uiResource()->getFont(m_qsFontKey);
    if (m_pSeparatorLabel)
        m_pSeparatorLabel->setFontKey(m_qsFontKey);
    if (m_pSecondsLabel)
        m_pSecondsLabel->setFontKey(m_qsFontKey);
    if (m_pSecondsEdit) {
        m_pSecondsEdit->setFont(font);
        m_pSecondsEdit->setLabelFont(m_qsFontKey);
    }
    if (m_pStartEdit)
        m_pStartEdit->setFont(font);
    if (m_pEndEdit)
        m_pEndEdit->setFont(font);
    // The label's size hint depends on its font, so it is fitted after the font change and before
    // the widget's length is updated.
    fitSecondsLabel();
    updateWidgetLength();
}

void CTimePeriodWidget::fitSecondsLabel()
{
    // A little room on both sides, so the unit does not touch the edit.
    if (m_pSecondsLabel)
        m_pSecondsLabel->resize(m_pSecondsLabel->sizeHint() + QSize(2 * kSecondsLabelPadding, 0));
}

void CTimePeriodWidget::themeChanged()
{
    CWidgetList::themeChanged();
    // The two time edits are plain QTimeEdit objects that get no theme notice of their own, so
    // their style sheet is renewed here.
    for (QTimeEdit *pEdit : { m_pStartEdit, m_pEndEdit }) {
        if (pEdit)
            pEdit->setStyleSheet(ParamCellRules::timeEditSheet());
    }
}

void CTimePeriodWidget::setFixFont()
{
    applyFont();
    CWidgetList::setFixFont();
}

void CTimePeriodWidget::slotIntInvalidate(int nBottom, int nTop)
{
    if (ParamCellRules::mayShowTip(true, m_pSecondsEdit))
        CParamCellMessage::showTip(m_pSecondsEdit, formatInvalidMessage(nBottom, nTop));
}

QString CTimePeriodWidget::formatInvalidMessage(int nBottom, int nTop)
{
    return CParamCellMessage::intRange(staticMetaObject.className(), nBottom, nTop);
}

bool CTimePeriodWidget::focusInside() const
{
    const QWidget *pFocus = QApplication::focusWidget();
    // isAncestorOf() does not count the widget itself, hence the separate comparison. With no
    // focus widget, as when another application is active, the result is false.
    return pFocus && (pFocus == this || isAncestorOf(pFocus));
}

void CTimePeriodWidget::slotTimeEditingFinished()
{
    // A receiver may close the editor; stop once it is gone.
    QPointer<CTimePeriodWidget> pSelf(this);
    // Tabbing from the start to the end edit, or pressing Enter, also finishes an edit, but the
    // focus is then still inside: the editor stays open and only the notices below go out.
    if (!focusInside()) {
        // The commit must come before the close, so that the value is taken while the editor still
        // exists.
        emit commitData(this);
        if (!pSelf)
            return;
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
        if (!pSelf)
            return;
    }
    emit sigEditingFinished();
    if (!pSelf)
        return;
    deliverEvent(Event_EditingFinished, m_nId, 0, QString(), nullptr);
}

void CTimePeriodWidget::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    // Passing the reason on lets the edit react as if it had been focused directly, for example by
    // selecting its text after Tab.
    if (QWidget *pControl = currentControl())
        pControl->setFocus(pEvent->reason());
}

void CTimePeriodWidget::focusOutEvent(QFocusEvent *pEvent)
{
    CBaseWidget::focusOutEvent(pEvent);
    // When focusInEvent() hands the focus to a child, this widget loses it too; without this check
    // the editor would close as soon as it was entered.
    if (focusInside())
        return;
    QPointer<CTimePeriodWidget> pSelf(this);
    emit commitData(this);
    if (pSelf)
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
}

void CTimePeriodWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), *uiResource()->getColor(QLatin1String(kBackgroundKey)));
}

bool CTimePeriodWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Clicked:
        // pData identifies the sender; clicks from other buttons go on to the base class.
        if (pData != m_pToggleButton || !m_pToggleButton)
            break;
        m_eRangeType
            = m_eRangeType == WgTimeRange_Elapse ? WgTimeRange_StartEnd : WgTimeRange_Elapse;
        // Set just for this call, so that the new mode's edit gets the focus wherever it was
        // before the click.
        m_bUserSwitch = true;
        resetControlVisibilities();
        m_bUserSwitch = false;
        {
            QPointer<CTimePeriodWidget> pSelf(this);
            // Sent after the controls have switched, so receivers see the new mode. The event
            // follows only if the widget survived the signal.
            emit changeRangeType(m_eRangeType);
            if (pSelf)
                deliverEvent(Event_RangeTypeSwitched, m_nId, 0, QString(), nullptr);
        }
        return true;
    case CLineEdit::Event_TextEdited:
        // The seconds edit's typing stays inside the widget. The chain walks
        // on past a handler that returns false, so it is consumed here.
        return true;
    case CLineEdit::Event_FocusOut:
        // An edit whose text the validator cannot accept (left empty) gets no
        // editingFinished() from Qt; finish here so the editor still closes.
        if (pData == m_pSecondsEdit && m_pSecondsEdit && !m_pSecondsEdit->hasAcceptableInput()) {
            // Acceptable text is left out by the condition above because Qt already reports it
            // through editingFinished(), and finishing here as well would commit twice.
            QPointer<CTimePeriodWidget> pSelf(this);
            slotTimeEditingFinished();
            // The widget is gone, so the base class handler below must not run; the event counts
            // as handled.
            if (!pSelf)
                return true;
        }
        break;
    default:
        break;
    }
    return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
