#include "ParamCells/CCheckParameterCell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include <cfloat>
#include <climits>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/ParamCellLifetime.h"
#include "FormatKit/NumberFormat.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {

constexpr int kAnchor = WidgetListAnchor_Center;
constexpr int kGap = 5;
constexpr int kSignWidth = 20;

const char *const kEditorHeightKey = "siz_operation_editor_height";
const char *const kCellWidthKey = "siz_operation_cell_width";
const char *const kCellHeightKey = "siz_operation_cell_height";
const char *const kBackgroundKey = "clr_lineedit_bg";

const QString kSignAtMost = QStringLiteral("≤");
const QString kSignAtLeast = QStringLiteral("≥");

} // namespace

CCheckParameterCell::CCheckParameterCell(int nId, QString qsName, QString qsCheckText,
                                         bool bChecked, QString qsUnit, int nType, QWidget *pParent,
                                         bool bWithSign)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
    , m_bWithSign(bWithSign)
    , m_nType(nType)
{
    setMargin(2, 0, 2, 0);

    m_pNameLabel = new CSimpleTextWidget(qsName, this);
    m_pNameLabel->resize(m_pNameLabel->minimumSizeHint());
    addFixedWidget(m_pNameLabel, kAnchor);

    m_pCheckBox = new CCheckBox(0, qsCheckText, this);
    m_pCheckBox->setFocusPolicy(Qt::StrongFocus);
    m_pCheckBox->setChecked(bChecked);
    m_pCheckBox->installEventFilter(this);
    addFixedWidget(m_pCheckBox, kAnchor);
    addFixedSpace(kGap);

    if (m_bWithSign) {
        auto *pSign = new CSmallNoNormalButton(0, true, this);
        pSign->setFocusPolicy(Qt::StrongFocus);
        pSign->setText(kSignAtMost);
        m_pSignButton = pSign;
        addFixedWidget(m_pSignButton, kAnchor);
        addFixedSpace(kGap);
    }

    m_pEdit = new CLineEdit(0, this);
    m_pEdit->installEventFilter(this);
    addStretchWidget(m_pEdit, 1, kAnchor);

    if (!qsUnit.isEmpty()) {
        m_pUnitLabel = new CSimpleTextWidget(false, -1, qsUnit, this);
        m_pUnitLabel->resize(m_pUnitLabel->minimumSizeHint());
        addFixedWidget(m_pUnitLabel, kAnchor);
    }

    applySizes();
    enableValue(bChecked);
    resize(uiResource()->getSize(QLatin1String(kCellWidthKey)),
           uiResource()->getSize(QLatin1String(kCellHeightKey)));
}

CCheckParameterCell::~CCheckParameterCell()
{
    ParamCellLifetime::detachChildren(this);
}

void CCheckParameterCell::applySizes()
{
    const int nHeight = uiResource()->getSize(QLatin1String(kEditorHeightKey));
    if (m_pCheckBox)
        m_pCheckBox->resize(m_pCheckBox->sizeHint().width(), nHeight);
    if (m_pSignButton)
        m_pSignButton->setFixedSize(kSignWidth, nHeight);
    if (m_pEdit)
        m_pEdit->resize(m_pEdit->width(), nHeight);
}

void CCheckParameterCell::scaleChanged()
{
    CWidgetList::scaleChanged();
    // The children take the change first, so the cell measures them at the
    // new scale.
    scaleChildrenFirst(this);
    for (CSimpleTextWidget *pLabel : { m_pNameLabel, m_pUnitLabel }) {
        if (pLabel)
            pLabel->resize(pLabel->minimumSizeHint());
    }
    applySizes();
    updateWidgetLength();
}

void CCheckParameterCell::setFixFont()
{
    CWidgetList::setFixFont();
    for (CSimpleTextWidget *pLabel : { m_pNameLabel, m_pUnitLabel })
        ParamCellRules::followFixedFont(pLabel);
    scaleChanged();
}

// --- Check box and sign ----------------------------------------------------------

bool CCheckParameterCell::checked() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void CCheckParameterCell::enableValue(bool bEnable)
{
    if (m_pEdit)
        m_pEdit->setEnabled(bEnable);
    if (m_pSignButton)
        m_pSignButton->setEnabled(bEnable);
}

void CCheckParameterCell::setChecked(bool bChecked)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(bChecked);
    enableValue(bChecked);
}

QString CCheckParameterCell::getBtnText() const
{
    return m_pSignButton ? m_pSignButton->text() : QString();
}

void CCheckParameterCell::setBtnText(const QString &qsText)
{
    if (!m_pSignButton)
        return;
    if (auto *pButton = qobject_cast<CPushButton *>(m_pSignButton))
        pButton->setText(qsText);
    else
        m_pSignButton->setText(qsText);
}

QString CCheckParameterCell::extraString() const
{
    if (!m_pSignButton)
        return QString();
    const QString qsCheckText = m_pCheckBox ? m_pCheckBox->text() : QString();
    return qsCheckText + QLatin1Char(' ') + m_pSignButton->text() + QLatin1Char(' ');
}

// --- Value -------------------------------------------------------------------------

void CCheckParameterCell::setUnit(QString qsUnit)
{
    if (m_pEdit)
        m_pEdit->setCurLabel(qsUnit);
}

void CCheckParameterCell::setDouble(double dValue)
{
    ParamCellRules::writeDouble(m_pEdit, dValue);
}

void CCheckParameterCell::setInt(int nValue)
{
    if (m_pEdit)
        m_pEdit->setInt(nValue);
}

void CCheckParameterCell::setString(QString qsValue)
{
    if (m_pEdit)
        m_pEdit->setString(qsValue);
}

QString CCheckParameterCell::toString() const
{
    return m_pEdit ? m_pEdit->toString() : QString();
}

int CCheckParameterCell::toInt() const
{
    return m_pEdit ? m_pEdit->toInt() : INT_MAX;
}

double CCheckParameterCell::toDouble() const
{
    return m_pEdit ? m_pEdit->toDouble() : DBL_MAX;
}

QString CCheckParameterCell::unit() const
{
    return m_pEdit ? m_pEdit->curLabel() : QString();
}

// --- Validation ----------------------------------------------------------------------

void CCheckParameterCell::connectValidator(QValidator *pValidator)
{
    if (auto *pInt = qobject_cast<CIntValidator *>(pValidator)) {
        connect(pInt, &CIntValidator::sigInvalidate, this,
                &CCheckParameterCell::slotIntInvalidate1);
        connect(pInt, &CIntValidator::sigInvalidMinStep, this,
                &CCheckParameterCell::slotIntInvalidMinStep1);
    } else if (auto *pDouble = qobject_cast<CDoubleValidator *>(pValidator)) {
        connect(pDouble, &CDoubleValidator::sigInvalidate, this,
                &CCheckParameterCell::slotDoubleInvalidate1);
        connect(pDouble, &CDoubleValidator::sigInvalidMinStep, this,
                &CCheckParameterCell::slotDoubleInvalidMinStep1);
    }
}

void CCheckParameterCell::installValidator(QValidator *pValidator)
{
    connectValidator(pValidator);
    m_pEdit->setValidator(pValidator);
    if (m_pOwnValidator && m_pOwnValidator != pValidator)
        m_pOwnValidator->deleteLater();
    m_pOwnValidator = pValidator;
}

void CCheckParameterCell::setIntValidator(int nMin, int nMax, int nStep)
{
    if (m_pEdit)
        installValidator(ParamCellRules::newIntValidator(m_pEdit, nMin, nMax, nStep));
}

void CCheckParameterCell::setDoubleValidator(double dMin, double dMax, double dStep)
{
    if (m_pEdit)
        installValidator(ParamCellRules::newDoubleValidator(m_pEdit, dMin, dMax, dStep));
}

void CCheckParameterCell::setDoubleValidatorTick(double dStep)
{
    if (m_pEdit)
        installValidator(ParamCellRules::newTickValidator(m_pEdit, m_pEdit->validator(), dStep));
}

void CCheckParameterCell::setSoftKeyboardMinStep(double dStep)
{
    setDoubleValidatorTick(dStep);
}

const QValidator *CCheckParameterCell::getValidator() const
{
    return m_pEdit ? m_pEdit->validator() : nullptr;
}

void CCheckParameterCell::correctFinishedText()
{
    const QValidator *pValidator = m_pEdit->validator();
    if (!pValidator)
        return;
    const QString qsText = ParamCellRules::validatedText(
        m_pEdit->text(), pValidator, [this](int nMin, int nMax) { slotIntInvalidate1(nMin, nMax); },
        [this](double dMin, double dMax) { slotDoubleInvalidate1(dMin, dMax); },
        ParamCellRules::OpenEnd_Keep);
    if (qsText != m_pEdit->text())
        m_pEdit->setText(qsText);
}

// --- Editing -------------------------------------------------------------------------

bool CCheckParameterCell::isFocusInCell(QWidget *pWidget) const
{
    if (!pWidget)
        return false;
    return pWidget == m_pCheckBox || pWidget == m_pEdit || pWidget == m_pNameLabel
        || pWidget == m_pUnitLabel;
}

bool CCheckParameterCell::focusInWholeCell() const
{
    const QWidget *pFocus = QApplication::focusWidget();
    return pFocus && (pFocus == this || isAncestorOf(pFocus));
}

void CCheckParameterCell::onEditingFinished()
{
    if (!m_pEdit)
        return;
    QPointer<CCheckParameterCell> pSelf(this);
    const QString qsPlain = formatNumberString(m_pEdit->text());
    if (qsPlain != m_pEdit->text())
        m_pEdit->setText(qsPlain);
    // A value that is switched off does not count, so it is left as it is.
    if (checked())
        correctFinishedText();

    // Receivers may close and even delete the editor.
    emit commitData(this);
    if (!pSelf)
        return;
    if (!focusInWholeCell()) {
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
        if (!pSelf)
            return;
    }
    emit sigEditingFinished(toString());
    if (!pSelf)
        return;
    deliverEvent(Event_ValueCommitted, m_nId, 0, QString(), nullptr);
}

bool CCheckParameterCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                      void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Clicked:
    case CCheckBox::Event_Toggled:
    case CLineEdit::Event_EditingFinished:
    case CLineEdit::Event_FocusOut:
    case CCheckBox::Event_FocusOut:
    case CPushButton::Event_Focus:
        break;
    case CCheckBox::Event_StateChanged:
        // The box's own state record; what counts goes out as 112.
        return nParam1 == 0 || CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    default:
        return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
    if (nParam1 != 0)
        return true;

    if ((nEventID == CPushButton::Event_Clicked || nEventID == CPushButton::Event_Focus)
        && !m_pSignButton)
        return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    m_childGate.runOrDefer([this, nEventID, nParam2]() { onChildRecord(nEventID, nParam2); });
    return true;
}

void CCheckParameterCell::onChildRecord(int nEventID, int nParam2)
{
    QWidget *pFocus = QApplication::focusWidget();
    switch (nEventID) {
    case CPushButton::Event_Clicked:
        setBtnText(m_pSignButton->text() == kSignAtMost ? kSignAtLeast : kSignAtMost);
        onEditingFinished();
        break;
    case CCheckBox::Event_Toggled:
        enableValue(nParam2 != 0);
        if (!isFocusInCell(pFocus))
            onEditingFinished();
        break;
    case CLineEdit::Event_EditingFinished:
        // Return, or the first of the 99-then-102 pair a focus loss sends:
        // either way the entry ends here, and the 102 of the pair is dropped.
        m_bFocusOutFinished = m_pEdit && !m_pEdit->hasFocus();
        onEditingFinished();
        break;
    case CLineEdit::Event_FocusOut:
        if (m_bFocusOutFinished) {
            m_bFocusOutFinished = false;
            break;
        }
        if (!pFocus || pFocus != m_pCheckBox)
            onEditingFinished();
        break;
    case CCheckBox::Event_FocusOut:
        if (!pFocus || pFocus != m_pEdit)
            onEditingFinished();
        break;
    case CPushButton::Event_Focus:
        if (pFocus != m_pSignButton)
            onEditingFinished();
        break;
    default:
        break;
    }
}

bool CCheckParameterCell::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pCheckBox && CChildEventGate::mayToggleButton(pEvent))
        return m_childGate.dispatch(this, m_pCheckBox, pEvent);
    return CWidgetList::eventFilter(pWatched, pEvent);
}

void CCheckParameterCell::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    if (checked() && m_pEdit)
        m_pEdit->setFocus(pEvent->reason());
    else if (m_pCheckBox)
        m_pCheckBox->setFocus(pEvent->reason());
}

void CCheckParameterCell::paintEvent(QPaintEvent *pEvent)
{
    if (ParamCellRules::fillsEditorBackground(this)) {
        if (const QColor *pColor = uiResource()->getColor(QLatin1String(kBackgroundKey)))
            paintBackgroud(*pColor);
    }
    CWidgetList::paintEvent(pEvent);
}

// --- Tips -------------------------------------------------------------------------------

QString CCheckParameterCell::formatInvalidMessage(int nMin, int nMax)
{
    return CParamCellMessage::intRange(staticMetaObject.className(), nMin, nMax);
}

QString CCheckParameterCell::formatInvalidMessage(double dMin, double dMax)
{
    return CParamCellMessage::doubleRange(staticMetaObject.className(), dMin, dMax, getValidator());
}

void CCheckParameterCell::showTip(const QString &qsText)
{
    if (ParamCellRules::mayShowTip(m_bShowTip, m_pEdit))
        CParamCellMessage::showTip(m_pEdit, qsText);
}

void CCheckParameterCell::slotIntInvalidate1(int nMin, int nMax)
{
    showTip(formatInvalidMessage(nMin, nMax));
}

void CCheckParameterCell::slotDoubleInvalidate1(double dMin, double dMax)
{
    showTip(formatInvalidMessage(dMin, dMax));
}

void CCheckParameterCell::slotIntInvalidMinStep1(int nStep)
{
    showTip(CParamCellMessage::intStep(staticMetaObject.className(), nStep));
}

void CCheckParameterCell::slotDoubleInvalidMinStep1(double dStep)
{
    showTip(CParamCellMessage::doubleStep(staticMetaObject.className(), dStep));
}

// --- Look -----------------------------------------------------------------------------

void CCheckParameterCell::setColorKey(QString qsKey)
{
    if (m_pNameLabel)
        m_pNameLabel->setColorKey(qsKey);
}

void CCheckParameterCell::setFontKey(QString qsKey)
{
    if (!m_pEdit || !m_pCheckBox)
        return;
    if (const QFont *pFont = uiResource()->getFont(qsKey))
        m_pEdit->setFont(*pFont);
    m_pCheckBox->setTextFontKey(qsKey);
    m_pCheckBox->resize(m_pCheckBox->sizeHint().width(), m_pCheckBox->height());
    updateWidgetLength();
}

void CCheckParameterCell::setEditorEchoMode(QLineEdit::EchoMode mode)
{
    if (m_pEdit)
        m_pEdit->setEchoMode(mode);
}

} // namespace Wg
