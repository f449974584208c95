/*
 * Builds a row of two number fields that form one range, and keeps the second field's lower limit
 * in step with the first field's value. The fields' records reach handleEvent(), which drops a
 * repeated report of one entry and calls finishField(); there the text is corrected, the second
 * field's limit renewed and the owner told. raiseSecondBottom() links the fields, also for
 * setInt() and setDouble(), and rebuilds the second validator from the remembered minimum
 * m_dSecondMin, the shared step m_dStep and the top of the current validator. Tips from validators
 * and from the end of editing meet in showTip().
 */
#include "ParamCells/CRangeParameterCell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QIntValidator>
#include <QDoubleValidator>
#include <QPainter>

#include <cfloat>
#include <climits>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamCells/ParamCellLifetime.h"
#include "FormatKit/NumberFormat.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {

constexpr int kAnchor = WidgetListAnchor_Center;

const char *const kEditorHeightKey = "siz_operation_editor_height";
const char *const kCellWidthKey = "siz_operation_cell_width";
const char *const kCellHeightKey = "siz_operation_cell_height";
const char *const kBackgroundKey = "clr_lineedit_bg";

// A remembered step means nothing when it is any of the "no step" values.
bool isNoStoredStep(double dStep)
{
    // setIntValidator() stores its step unfiltered, so m_dStep may hold the integer marker widened
    // to a double; the second test catches the markers for double steps, such as DBL_MAX.
    return dStep == double(CParamCellUnitInfo::kNoIntStep)
        || !CParamCellUnitInfo::isDoubleStep(dStep);
}

} // namespace

// The parts are added in the order they appear in the row. nType picks the validators
// raiseSecondBottom() builds; with a value other than RangeType_Int or RangeType_Double the second
// field's lower limit does not follow the first. DBL_MAX as the step means none.
CRangeParameterCell::CRangeParameterCell(int nId, QString qsName, QString qsUnit, int nType,
                                         QWidget *pParent, QString qsSeparator)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_qsSeparator(qsSeparator)
    , m_nId(nId)
    , m_nType(nType)
    , m_dStep(DBL_MAX)
{
    setMargin(2, 0, 2, 0);
    const int nEditorHeight = uiResource()->getSize(QLatin1String(kEditorHeightKey));

    m_pNameLabel = new CSimpleTextWidget(qsName, this);
    m_pNameLabel->resize(m_pNameLabel->minimumSizeHint());
    addFixedWidget(m_pNameLabel, kAnchor);

    m_pFirstEdit = new CLineEdit(0, this);
    m_pFirstEdit->resize(m_pFirstEdit->sizeHint().width(), nEditorHeight);
    m_pFirstEdit->installEventFilter(this);
    addStretchWidget(m_pFirstEdit, 1, kAnchor);

    m_pSeparatorLabel = new CSimpleTextWidget(m_qsSeparator, this);
    m_pSeparatorLabel->resize(m_pSeparatorLabel->minimumSizeHint());
    addFixedWidget(m_pSeparatorLabel, kAnchor);

    m_pSecondEdit = new CLineEdit(1, this);
    m_pSecondEdit->resize(m_pSecondEdit->sizeHint().width(), nEditorHeight);
    m_pSecondEdit->installEventFilter(this);
    addStretchWidget(m_pSecondEdit, 1, kAnchor);

    if (!qsUnit.isEmpty()) {
        m_pUnitLabel = new CSimpleTextWidget(false, -1, qsUnit, this);
        m_pUnitLabel->resize(m_pUnitLabel->minimumSizeHint());
        addFixedWidget(m_pUnitLabel, kAnchor);
    }

    resize(uiResource()->getSize(QLatin1String(kCellWidthKey)),
           uiResource()->getSize(QLatin1String(kCellHeightKey)));
}

CRangeParameterCell::~CRangeParameterCell()
{
    // The child widgets are deleted only by the QWidget base destructor, after this class's
    // members are gone, so their signals must be cut while the cell is still whole.
    ParamCellLifetime::detachChildren(this);
}

CLineEdit *CRangeParameterCell::field(bool bFirst) const
{
    return bFirst ? m_pFirstEdit : m_pSecondEdit;
}

// --- Value -----------------------------------------------------------------------

void CRangeParameterCell::setUnit(bool bFirst, QString qsUnit)
{
    // This is the field's own label; the shared m_pUnitLabel at the end of the row keeps the text
    // given to the constructor.
    if (CLineEdit *pEdit = field(bFirst))
        pEdit->setCurLabel(qsUnit);
}

void CRangeParameterCell::setDouble(bool bFirst, double dValue)
{
    CLineEdit *pEdit = field(bFirst);
    if (!pEdit)
        return;
    ParamCellRules::writeDouble(pEdit, dValue);
    if (bFirst)
        raiseSecondBottom(dValue);
}

void CRangeParameterCell::setInt(bool bFirst, int nValue)
{
    CLineEdit *pEdit = field(bFirst);
    if (!pEdit)
        return;
    pEdit->setInt(nValue);
    if (bFirst)
        raiseSecondBottom(nValue);
}

void CRangeParameterCell::setString(bool bFirst, QString qsValue)
{
    // Text sets no limit: unlike setInt() and setDouble(), this does not rebuild the second
    // field's validator, even when the first field is written.
    if (CLineEdit *pEdit = field(bFirst))
        pEdit->setString(qsValue);
}

CLineEdit *CRangeParameterCell::getEditor(bool bFirst)
{
    return field(bFirst);
}

const CLineEdit *CRangeParameterCell::getEditorConst(bool bFirst) const
{
    return field(bFirst);
}

const QValidator *CRangeParameterCell::getValidator(bool bFirst) const
{
    const CLineEdit *pEdit = field(bFirst);
    return pEdit ? pEdit->validator() : nullptr;
}

QString CRangeParameterCell::toString(bool bFirst) const
{
    const CLineEdit *pEdit = field(bFirst);
    return pEdit ? pEdit->toString() : QString();
}

int CRangeParameterCell::toInt(bool bFirst) const
{
    const CLineEdit *pEdit = field(bFirst);
    return pEdit ? pEdit->toInt() : INT_MAX;
}

double CRangeParameterCell::toDouble(bool bFirst) const
{
    const CLineEdit *pEdit = field(bFirst);
    return pEdit ? pEdit->toDouble() : DBL_MAX;
}

QString CRangeParameterCell::unit(bool bFirst) const
{
    const CLineEdit *pEdit = field(bFirst);
    return pEdit ? pEdit->curLabel() : QString();
}

// --- Validation ----------------------------------------------------------------------

QValidator *CRangeParameterCell::newIntValidator(bool bFirst, int nMin, int nMax, double dStep)
{
    // storeStep() keeps steps an integer field cannot take out; the bound is
    // only a guard for the fields' own setters.
    const int nStep = isNoStoredStep(dStep)
        ? INT_MAX
        : static_cast<int>(qBound(double(INT_MIN + 1), dStep, double(INT_MAX)));
    // A fractional step has lost its fraction by now: 2.9 became 2, while DBL_MAX became INT_MAX,
    // which is passed for no step.
    CIntValidator *pValidator = ParamCellRules::newIntValidator(field(bFirst), nMin, nMax, nStep);
    if (bFirst) {
        connect(pValidator, &CIntValidator::sigInvalidate, this,
                &CRangeParameterCell::slotIntInvalidate1);
        connect(pValidator, &CIntValidator::sigInvalidMinStep, this,
                &CRangeParameterCell::slotIntInvalidMinStep1);
    } else {
        connect(pValidator, &CIntValidator::sigInvalidate, this,
                &CRangeParameterCell::slotIntInvalidate2);
        connect(pValidator, &CIntValidator::sigInvalidMinStep, this,
                &CRangeParameterCell::slotIntInvalidMinStep2);
    }
    return pValidator;
}

QValidator *CRangeParameterCell::newDoubleValidator(bool bFirst, double dMin, double dMax,
                                                    double dStep)
{
    CDoubleValidator *pValidator
        = ParamCellRules::newDoubleValidator(field(bFirst), dMin, dMax, dStep);
    // Only the whole part of the precision counts, and only for validators built here;
    // tickValidator() does not apply m_dPrecision itself.
    pValidator->setDecimals(static_cast<int>(m_dPrecision));
    connectDoubleValidator(bFirst, pValidator);
    return pValidator;
}

void CRangeParameterCell::connectDoubleValidator(bool bFirst, CDoubleValidator *pValidator)
{
    if (bFirst) {
        connect(pValidator, &CDoubleValidator::sigInvalidate, this,
                &CRangeParameterCell::slotDoubleInvalidate1);
        connect(pValidator, &CDoubleValidator::sigInvalidMinStep, this,
                &CRangeParameterCell::slotDoubleInvalidMinStep1);
    } else {
        connect(pValidator, &CDoubleValidator::sigInvalidate, this,
                &CRangeParameterCell::slotDoubleInvalidate2);
        connect(pValidator, &CDoubleValidator::sigInvalidMinStep, this,
                &CRangeParameterCell::slotDoubleInvalidMinStep2);
    }
}

void CRangeParameterCell::installValidator(bool bFirst, QValidator *pValidator)
{
    CLineEdit *pEdit = field(bFirst);
    pEdit->setValidator(pValidator);
    // The old validator goes only after the field has its successor, and by deleteLater(), so
    // calls still running in it can return. The QPointer reads null if the old one was already
    // destroyed elsewhere.
    QPointer<QValidator> &pOwn = m_pOwnValidator[bFirst ? 0 : 1];
    if (pOwn && pOwn != pValidator)
        pOwn->deleteLater();
    pOwn = pValidator;
}

void CRangeParameterCell::setIntValidator(bool bFirst, int nMin, int nMax, int nStep)
{
    if (!field(bFirst))
        return;
    // One step serves both fields: the last call for either decides what raiseSecondBottom() gives
    // the second field. Step 5 for the first and then 10 for the second leaves 10.
    m_dStep = nStep;
    if (!bFirst) {
        // The minimum is kept apart from the validator because raiseSecondBottom() installs
        // validators with a higher bottom, from which the field's own minimum could not be
        // recovered.
        m_bSecondHasMin = true;
        m_dSecondMin = nMin;
    }
    installValidator(bFirst,
                     newIntValidator(bFirst, nMin, nMax,
                                     CParamCellUnitInfo::isIntStep(nStep) ? nStep : DBL_MAX));
}

void CRangeParameterCell::setDoubleValidator(bool bFirst, double dMin, double dMax, double dStep)
{
    if (!field(bFirst))
        return;
    storeStep(dStep);
    if (!bFirst) {
        m_bSecondHasMin = true;
        m_dSecondMin = dMin;
    }
    installValidator(bFirst, newDoubleValidator(bFirst, dMin, dMax, dStep));
}

void CRangeParameterCell::tickValidator(bool bFirst, double dStep)
{
    CLineEdit *pEdit = field(bFirst);
    if (!pEdit)
        return;
    CDoubleValidator *pValidator
        = ParamCellRules::newTickValidator(pEdit, pEdit->validator(), dStep);
    connectDoubleValidator(bFirst, pValidator);
    installValidator(bFirst, pValidator);
}

void CRangeParameterCell::setDoubleValidatorTick(bool bFirst, double dStep)
{
    if (!field(bFirst))
        return;
    storeStep(dStep);
    tickValidator(bFirst, dStep);
}

void CRangeParameterCell::setSoftKeyboardMinStep(bool bFirst, double dStep)
{
    // The step is not stored, unlike in setDoubleValidatorTick(): a second-field validator rebuilt
    // by raiseSecondBottom() takes m_dStep again.
    tickValidator(bFirst, dStep);
}

void CRangeParameterCell::storeStep(double dStep)
{
    // An integer range cannot step by more than an int holds: such a step is
    // refused, once, rather than cast out of range.
    if (m_nType == RangeType_Int && !isNoStoredStep(dStep) && std::fabs(dStep) >= double(INT_MAX)) {
        WG_LOG_WARN(this, "range cell %1%: step %2% does not fit an integer range; no step is used",
                    m_nId, dStep);
        dStep = DBL_MAX;
    }
    m_dStep = dStep;
}

void CRangeParameterCell::setPrecision(double dPrecision)
{
    m_dPrecision = dPrecision;
}

// Gives the second field a new validator whose bottom is the larger of dValue and the field's own
// minimum. With a minimum of 10, a first value of 25 gives 25, a later 12 gives 12 and 4 gives 10,
// since each call starts from m_dSecondMin and not from the last bottom. Correcting the second
// field's text is left to finishField().
void CRangeParameterCell::raiseSecondBottom(double dValue)
{
    if (!m_pSecondEdit)
        return;
    // The second field keeps its own top and never drops below its own minimum.
    const QValidator *pCurrent = m_pSecondEdit->validator();
    double dBottom = dValue;
    if (m_bSecondHasMin && m_dSecondMin > dBottom)
        dBottom = m_dSecondMin;
    if (m_nType == RangeType_Int) {
        const auto *pInt = qobject_cast<const QIntValidator *>(pCurrent);
        const int nTop = pInt ? pInt->top() : INT_MAX;
        // A fractional bottom is cut towards zero, 12.7 to 12. Bounding comes first because
        // casting a double outside the int range is undefined.
        const int nBottom = static_cast<int>(qBound(double(INT_MIN), dBottom, double(INT_MAX)));
        installValidator(false, newIntValidator(false, nBottom, nTop, m_dStep));
    } else if (m_nType == RangeType_Double) {
        const auto *pDouble = qobject_cast<const QDoubleValidator *>(pCurrent);
        const double dTop = pDouble ? pDouble->top() : DBL_MAX;
        installValidator(false, newDoubleValidator(false, dBottom, dTop, m_dStep));
    }
}

void CRangeParameterCell::correctFinishedText(bool bFirst)
{
    CLineEdit *pEdit = field(bFirst);
    const QValidator *pValidator = pEdit->validator();
    if (!pValidator)
        return;
    // The callbacks reuse the slots the validator signals are connected to, so a correction at the
    // end of editing gives the same message and passes the same check in showTip().
    const QString qsText = ParamCellRules::validatedText(
        pEdit->text(), pValidator,
        [this, bFirst](int nMin, int nMax) {
            if (bFirst)
                slotIntInvalidate1(nMin, nMax);
            else
                slotIntInvalidate2(nMin, nMax);
        },
        [this, bFirst](double dMin, double dMax) {
            if (bFirst)
                slotDoubleInvalidate1(dMin, dMax);
            else
                slotDoubleInvalidate2(dMin, dMax);
        },
        ParamCellRules::OpenEnd_Keep);
    // Setting equal text would still move the cursor and drop the selection and undo history.
    if (qsText != pEdit->text())
        pEdit->setText(qsText);
}

// --- Editing ------------------------------------------------------------------------

bool CRangeParameterCell::focusInCell() const
{
    // Also true once the focus has moved from one field to the other, so finishing one field on
    // the way to the other does not close the editor.
    const QWidget *pFocus = QApplication::focusWidget();
    return pFocus && (pFocus == this || isAncestorOf(pFocus));
}

// Ends one field's entry: plain number text, correction, the second field's new limit, then the
// signals and the record. The order matters, as the limit must come from the first value after its
// correction.
void CRangeParameterCell::finishField(bool bFirst)
{
    CLineEdit *pEdit = field(bFirst);
    if (!pEdit)
        return;
    QPointer<CRangeParameterCell> pSelf(this);
    const QString qsPlain = formatNumberString(pEdit->text());
    if (qsPlain != pEdit->text())
        pEdit->setText(qsPlain);
    correctFinishedText(bFirst);

    if (bFirst && m_pSecondEdit) {
        // A first field left without a number sets no lower limit.
        bool bOk = false;
        // With 8 in the first field and 5 in the second, the bottom becomes 8 and the correction
        // below lifts 5 to 8; an empty second field stays empty.
        if (m_nType == RangeType_Int) {
            const int nValue = m_pFirstEdit->toInt(&bOk);
            if (bOk)
                raiseSecondBottom(nValue);
        } else if (m_nType == RangeType_Double) {
            const double dValue = m_pFirstEdit->toDouble(&bOk);
            if (bOk)
                raiseSecondBottom(dValue);
        }
        // A second value the new lower limit leaves behind moves up to it.
        if (bOk && !m_pSecondEdit->text().isEmpty())
            correctFinishedText(false);
    }

    // Receivers may close and even delete the editor.
    if (!focusInCell()) {
        // commitData comes first because an item view reads the value on it, while closeEditor
        // lets the view destroy the editor. pSelf is tested after each signal for that reason.
        emit commitData(this);
        if (!pSelf)
            return;
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
        if (!pSelf)
            return;
    }
    emit sigEditingFinished(bFirst, toString(bFirst));
    if (!pSelf)
        return;
    // Sent last: no member is used afterwards, here or in handleEvent(), because a receiver may
    // delete the cell.
    deliverEvent(Event_ValueCommitted, m_nId, 0, QString(), nullptr);
}

void CRangeParameterCell::onEditingFinished1()
{
    finishField(true);
}

void CRangeParameterCell::onEditingFinished2()
{
    finishField(false);
}

// Turns the fields' own records into one finish per entry. Return sends 99 while the field has the
// focus, so the flag is false and the entry is finished; leaving the field sends 99 without focus,
// which finishes it and sets the flag, and the 102 after it only clears the flag. A 102 with no
// such 99 before it finishes the entry itself.
bool CRangeParameterCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                      void *pData)
{
    const bool bFieldRecord
        = nEventID == CLineEdit::Event_EditingFinished || nEventID == CLineEdit::Event_FocusOut;
    if (bFieldRecord && (nParam1 == 0 || nParam1 == 1)) {
        CLineEdit *pEdit = field(nParam1 == 0);
        // 99 always ends the field's entry, Return or focus loss; a field
        // that loses the focus sends 99 and then 102, and that 102 is dropped.
        bool &bFocusOutFinished = m_bFocusOutFinished[nParam1];
        bool bRun = true;
        if (nEventID == CLineEdit::Event_EditingFinished) {
            bFocusOutFinished = pEdit && !pEdit->hasFocus();
        } else if (bFocusOutFinished) {
            bFocusOutFinished = false;
            bRun = false;
        }
        if (bRun) {
            if (nParam1 == 0)
                onEditingFinished1();
            else
                onEditingFinished2();
        }
        // Taken even when the 102 was dropped, so the owner deals with Event_ValueCommitted and
        // the cell's id, not with the bare field ids.
        return true;
    }
    return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CRangeParameterCell::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    return CWidgetList::eventFilter(pWatched, pEvent);
}

void CRangeParameterCell::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    // Focus given to the cell itself belongs to its first field; passing the reason on lets the
    // field tell Tab from a click.
    if (m_pFirstEdit)
        m_pFirstEdit->setFocus(pEvent->reason());
}

void CRangeParameterCell::paintEvent(QPaintEvent *pEvent)
{
    // The background is filled before the base class paints, or it would cover what that draws; a
    // theme without the colour leaves it unfilled.
    if (ParamCellRules::fillsEditorBackground(this)) {
        if (const QColor *pColor = uiResource()->getColor(QLatin1String(kBackgroundKey)))
            paintBackgroud(*pColor);
    }
    CWidgetList::paintEvent(pEvent);
}

// --- Tips -------------------------------------------------------------------------------

QString CRangeParameterCell::formatInvalidMessage(bool bFirst, int nMin, int nMax)
{
    Q_UNUSED(bFirst)
    return CParamCellMessage::intRange(staticMetaObject.className(), nMin, nMax);
}

QString CRangeParameterCell::formatInvalidMessage(bool bFirst, double dMin, double dMax)
{
    return CParamCellMessage::doubleRange(staticMetaObject.className(), dMin, dMax,
                                          getValidator(bFirst));
}

// The range and step messages of both fields pass this point, so m_bShowTip and the checks of
// mayShowTip() hold for them alike.
void CRangeParameterCell::showTip(bool bFirst, const QString &qsText)
{
    CLineEdit *pEdit = field(bFirst);
    if (ParamCellRules::mayShowTip(m_bShowTip, pEdit))
        CParamCellMessage::showTip(pEdit, qsText);
}

// The slots ending in 1 serve the first field and those ending in 2 the second; validators reach
// them by signal, and correctFinishedText() calls the range ones directly.
void CRangeParameterCell::slotIntInvalidate1(int nMin, int nMax)
{
    showTip(true, formatInvalidMessage(true, nMin, nMax));
}

void CRangeParameterCell::slotDoubleInvalidate1(double dMin, double dMax)
{
    showTip(true, formatInvalidMessage(true, dMin, dMax));
}

void CRangeParameterCell::slotIntInvalidMinStep1(int nStep)
{
    showTip(true, CParamCellMessage::intStep(staticMetaObject.className(), nStep));
}

void CRangeParameterCell::slotDoubleInvalidMinStep1(double dStep)
{
    showTip(true, CParamCellMessage::doubleStep(staticMetaObject.className(), dStep));
}

void CRangeParameterCell::slotIntInvalidate2(int nMin, int nMax)
{
    showTip(false, formatInvalidMessage(false, nMin, nMax));
}

void CRangeParameterCell::slotDoubleInvalidate2(double dMin, double dMax)
{
    showTip(false, formatInvalidMessage(false, dMin, dMax));
}

void CRangeParameterCell::slotIntInvalidMinStep2(int nStep)
{
    showTip(false, CParamCellMessage::intStep(staticMetaObject.className(), nStep));
}

void CRangeParameterCell::slotDoubleInvalidMinStep2(double dStep)
{
    showTip(false, CParamCellMessage::doubleStep(staticMetaObject.className(), dStep));
}

// --- Look -----------------------------------------------------------------------------

void CRangeParameterCell::setEditorEchoMode(bool bFirst, QLineEdit::EchoMode mode)
{
    if (CLineEdit *pEdit = field(bFirst))
        pEdit->setEchoMode(mode);
}

void CRangeParameterCell::setFontKey(bool bFirst, QString qsKey)
{
    CLineEdit *pEdit = field(bFirst);
    if (!pEdit)
        return;
    if (const QFont *pFont = uiResource()->getFont(qsKey))
        pEdit->setFont(*pFont);
}

void CRangeParameterCell::setColorKey(bool bFirst, QString qsKey)
{
    // The colour goes to the name label, which both fields share, so bFirst makes no difference.
    Q_UNUSED(bFirst)
    if (m_pNameLabel)
        m_pNameLabel->setColorKey(qsKey);
}

void CRangeParameterCell::applySizes(bool bUnscaled)
{
    const auto size = [bUnscaled](const char *pKey) {
        return bUnscaled ? uiResource()->getOriginalSize(QLatin1String(pKey))
                         : uiResource()->getSize(QLatin1String(pKey));
    };
    // Only the height comes from the theme; the fields keep their width here, as they are stretch
    // widgets of the row.
    const int nEditorHeight = size(kEditorHeightKey);
    for (CLineEdit *pEdit : { m_pFirstEdit, m_pSecondEdit }) {
        if (pEdit)
            pEdit->resize(pEdit->width(), nEditorHeight);
    }
    if (bUnscaled)
        resize(size(kCellWidthKey), size(kCellHeightKey));
}

void CRangeParameterCell::setFixFont()
{
    // The labels take their font before the sizes are applied, and updateWidgetLength() comes last
    // so that the row is measured from the final sizes.
    CWidgetList::setFixFont();
    for (CSimpleTextWidget *pLabel : { m_pNameLabel, m_pSeparatorLabel, m_pUnitLabel })
        ParamCellRules::followFixedFont(pLabel);
    // Unscaled sizes while fixed fonts are on; switched off, the cell is
    // sized as a new one would be.
    m_bUnscaledSizes = uiResource()->isFixFont();
    // The stored choice is used again by scaleChanged(), which must not bring scaled sizes back
    // while fixed fonts are on.
    applySizes(m_bUnscaledSizes);
    updateWidgetLength();
}

void CRangeParameterCell::scaleChanged()
{
    CWidgetList::scaleChanged();
    // The children take the change first, so the cell measures them at the
    // new scale.
    scaleChildrenFirst(this);
    for (CSimpleTextWidget *pLabel : { m_pNameLabel, m_pSeparatorLabel, m_pUnitLabel }) {
        if (pLabel)
            pLabel->resize(pLabel->minimumSizeHint());
    }
    applySizes(m_bUnscaledSizes);
    updateWidgetLength();
}

} // namespace Wg
