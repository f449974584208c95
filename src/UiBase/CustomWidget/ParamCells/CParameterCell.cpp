#include "ParamCells/CParameterCell.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <cfloat>
#include <climits>
#include <cmath>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CConstKeyboard.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/CParameterCellManager.h"
#include "ParamCells/ParamCellLifetime.h"
#include "FormatKit/NumberFormat.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

// Debug log category of the cells' validator diagnostics.
constexpr int kLogCategory = kParamCellLogCategory;

constexpr int kAnchorDefault = 1;
// Gap between the name, the edit field and the lock button.
constexpr int kSpacing = 4;

const QChar kIdeographicSpace(0x3000);
const char *const kPercentUnit = "%";
const char *const kCheckBoxFontKey = "fnt_default_normal";
const char *const kLockImage = "img_param_cell_lock";
const char *const kUnlockImage = "img_param_cell_unlock";

QSize themeCellSize()
{
    return QSize(uiResource()->getSize(QStringLiteral("siz_operation_cell_width")),
                 uiResource()->getSize(QStringLiteral("siz_operation_cell_height")));
}

QList<LabelData> labelsOf(const QStringList &listUnits)
{
    QList<LabelData> list;
    list.reserve(listUnits.size());
    for (const QString &qsUnit : listUnits)
        list.append(LabelData(false, QString(), qsUnit));
    return list;
}

} // namespace

bool CParameterCell::m_bBoldFont = false;
QList<QString> CParameterCell::m_listDrawRectWhiteList;

CParameterCell::CParameterCell(int nId, QString qsName, QString qsUnit, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
    , m_qsCellName(qsName)
{
    init(nId, qsName, labelsOf(QStringList(qsUnit)));
    CSingletonT<CParameterCellManager>::instance()->registerCell(this);
}

CParameterCell::CParameterCell(int nId, QString qsName, QStringList listUnits, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
    , m_qsCellName(qsName)
{
    init(nId, qsName, labelsOf(listUnits));
    CSingletonT<CParameterCellManager>::instance()->registerCell(this);
}

CParameterCell::~CParameterCell()
{
    // What could reach the cell once its own part is gone: the signals of its
    // validator, which only the edit calls (fixing up its text when Qt's
    // teardown takes the focus from it, or on input). Taken off the edit, it
    // is called by no one; the cell's other children report through records.
    // Cutting every descendant's connections instead cost a tenth of a
    // cell's destruction.
    if (m_pEditor)
        m_pEditor->setValidator(nullptr);
    if (m_connKeyboard)
        disconnect(m_connKeyboard);
    CSingletonT<CParameterCellManager>::instance()->removeCell(this);
}

void CParameterCell::init(int nId, QString qsName, const QList<LabelData> &listLabels)
{
    setMargin(2, 0, 2, 0);
    setSpacing(kSpacing);

    m_name.addTo(this, qsName, kAnchorDefault);

    m_pEditor = new CLineEdit(nId, this);
    resetUnits(listLabels);
    m_pEditor->installEventFilter(this);
    addStretchWidget(m_pEditor, 1, kAnchorDefault);
    // The edit is held at the cell's height (resizeEvent); the cell asks for
    // the edit's own height, so a scale change leaves no earlier one behind.
    setAcrossFromHint(m_pEditor, true);

    m_sizeTheme = themeCellSize();
    resize(m_sizeTheme);
    setFocusPolicy(Qt::StrongFocus);
    // A click on the name or the lock focuses the cell; as a proxy the edit
    // keeps the focus instead of losing it and ending the entry.
    setFocusProxy(m_pEditor);
}

// --- Value ---------------------------------------------------------------

QString CParameterCell::toString() const
{
    return m_pEditor ? m_pEditor->toString() : QString();
}

int CParameterCell::toInt() const
{
    return m_pEditor ? m_pEditor->toInt() : INT_MAX;
}

double CParameterCell::toDouble() const
{
    return m_pEditor ? m_pEditor->toDouble() : DBL_MAX;
}

void CParameterCell::setString(QString qsValue)
{
    if (m_pEditor)
        m_pEditor->setString(qsValue);
}

void CParameterCell::setInt(int nValue)
{
    if (m_pEditor)
        m_pEditor->setInt(nValue);
}

void CParameterCell::setDouble(double dValue)
{
    ParamCellRules::writeDouble(m_pEditor, dValue);
}

void CParameterCell::setIntOnly(int nValue)
{
    if (m_pEditor)
        m_pEditor->setIntOnly(nValue);
}

QString CParameterCell::unit() const
{
    return m_pEditor ? m_pEditor->curLabel() : QString();
}

// --- Units and labels ----------------------------------------------------

void CParameterCell::setUnit(QString qsUnit)
{
    if (!m_pEditor)
        return;
    m_pEditor->setCurLabel(qsUnit);
    resetValidatorByUnit(true);
}

void CParameterCell::resetUnits(const QList<LabelData> &listLabels)
{
    if (m_pEditor)
        m_pEditor->setLabels(listLabels);
    const QMap<QString, CParamCellUnitInfo> mapOld = m_unitsInfos;
    m_unitsInfos.clear();
    for (const LabelData &label : listLabels) {
        CParamCellUnitInfo info;
        info.m_qsUnit = label.qsUnit;
        info.m_bUseValidator = true;
        const auto it = mapOld.constFind(label.qsUnit);
        if (it != mapOld.constEnd()) {
            info.m_nType = it->m_nType;
            info.m_varMin = it->m_varMin;
            info.m_varMax = it->m_varMax;
            info.m_varStep = it->m_varStep;
        }
        m_unitsInfos.insert(label.qsUnit, info);
    }
}

void CParameterCell::resetUnits(QStringList listUnits)
{
    resetUnits(labelsOf(listUnits));
}

void CParameterCell::setFixedUnits(QStringList listUnits)
{
    m_listFixedUnits = listUnits;
    if (m_pEditor)
        m_pEditor->setFixedUnit(listUnits);
}

void CParameterCell::changeAllLabel(QString qsUnit)
{
    if (!m_pEditor)
        return;
    const bool bKeepUnit = m_listFixedUnits.contains(unit());
    m_pEditor->changeAllLabel(qsUnit);
    if (!bKeepUnit)
        setUnit(qsUnit);
}

void CParameterCell::changeLabel(const QString &qsOldUnit, const QString &qsNewUnit)
{
    if (m_pEditor)
        m_pEditor->changeLabel(qsOldUnit, qsNewUnit, m_listDrawRectWhiteList.contains(qsNewUnit));
}

void CParameterCell::setDrawRectWhiteList(const QList<QString> &listUnits)
{
    m_listDrawRectWhiteList = listUnits;
}

void CParameterCell::setLabelLock(bool bLock)
{
    m_bLabelLock = bLock;
    applyLabelLock();
}

bool CParameterCell::isLabelLock() const
{
    return m_bLabelLock;
}

QMap<QString, CParamCellUnitInfo> CParameterCell::getUnitsInfos() const
{
    return m_unitsInfos;
}

void CParameterCell::setUnitsInfos(const QMap<QString, CParamCellUnitInfo> &mapInfos)
{
    m_unitsInfos = mapInfos;
}

// --- Validation ------------------------------------------------------------

QString CParameterCell::resolveUnit(const QString &qsUnit) const
{
    if (qsUnit.isEmpty() && m_unitsInfos.size() == 1)
        return m_unitsInfos.firstKey();
    return qsUnit;
}

CParamCellUnitInfo &CParameterCell::unitInfo(const QString &qsUnit)
{
    auto it = m_unitsInfos.find(qsUnit);
    if (it == m_unitsInfos.end()) {
        CParamCellUnitInfo info;
        info.m_qsUnit = qsUnit;
        it = m_unitsInfos.insert(qsUnit, info);
    }
    return it.value();
}

void CParameterCell::setIntValidator(QString qsUnit, int nMin, int nMax, int nStep)
{
    const QString qsKey = resolveUnit(qsUnit);
    CParamCellUnitInfo &info = unitInfo(qsKey);
    info.m_bUseValidator = true;
    info.m_nType = QVariant::Int;
    info.m_varMin = nMin;
    info.m_varMax = nMax;
    info.m_varStep = nStep;
    if (qsKey == unit())
        resetValidatorByUnit(true);
}

void CParameterCell::setDoubleValidator(QString qsUnit, double dMin, double dMax, double dStep)
{
    const QString qsKey = resolveUnit(qsUnit);
    CParamCellUnitInfo &info = unitInfo(qsKey);
    info.m_bUseValidator = true;
    info.m_nType = QVariant::Double;
    info.m_varMin = dMin;
    info.m_varMax = dMax;
    info.m_varStep = dStep;
    if (qsKey == unit())
        resetValidatorByUnit(true);
}

void CParameterCell::setDoubleValidatorTick(QString qsUnit, double dStep)
{
    const QString qsKey = resolveUnit(qsUnit);
    CParamCellUnitInfo &info = unitInfo(qsKey);
    info.m_bUseValidator = true;
    info.m_nType = QVariant::Double;
    info.m_varStep = dStep;
    if (qsKey == unit())
        resetValidatorByUnit(true);
}

void CParameterCell::setStringValidator(QString qsUnit)
{
    const QString qsKey = resolveUnit(qsUnit);
    CParamCellUnitInfo &info = unitInfo(qsKey);
    info.m_bUseValidator = true;
    info.m_nType = QVariant::String;
    if (qsKey == unit())
        resetValidatorByUnit(true);
}

void CParameterCell::setValidator(const QValidator *pValidator)
{
    if (m_pEditor && pValidator)
        m_pEditor->setValidator(pValidator);
}

const QValidator *CParameterCell::getValidator() const
{
    return m_pEditor ? m_pEditor->validator() : nullptr;
}

void CParameterCell::enableValidator(bool bEnable)
{
    m_bUseValidator = bEnable;
    resetValidatorByUnit(true);
}

bool CParameterCell::isValidatorEnabled() const
{
    return m_bUseValidator;
}

void CParameterCell::setValidateStep(bool bEnable)
{
    if (m_pEditor)
        m_pEditor->setValidateStep(bEnable);
}

bool CParameterCell::isValidateStepEnabled() const
{
    return m_pEditor ? m_pEditor->isValidateStepEnabled() : true;
}

void CParameterCell::setPrecision(double dPrecision)
{
    m_dPrecision = dPrecision;
}

void CParameterCell::installValidator(QValidator *pValidator)
{
    m_pEditor->setValidator(pValidator);
    if (m_pOwnValidator && m_pOwnValidator != pValidator) {
        disconnect(m_pOwnValidator, nullptr, this, nullptr);
        m_pOwnValidator->deleteLater();
    }
    m_pOwnValidator = pValidator;
}

void CParameterCell::resetValidatorByUnit(bool bFixup)
{
    const QString qsUnit = unit();
    // The texts are only put together when the lines are written.
    const bool bLog = CLogCenter::instance()->fileLogEnabled(kLogCategory);
    if (bLog)
        wgDebugLog(kLogCategory,
                   "Parameter cell %p resetValidatorByUnit, m_unitsInfos size = %d, unit = %s.",
                   static_cast<void *>(this), m_unitsInfos.size(), qsUnit.toUtf8().constData());
    const CParamCellUnitInfo info = unitInfo(qsUnit);
    if (!m_pEditor)
        return;
    if (!info.m_bUseValidator || !m_bUseValidator) {
        if (bLog)
            wgDebugLog(kLogCategory,
                       "Parameter cell %p resetValidatorByUnit 2, m_bUseValidator=%d, "
                       "info=(uservalidator=%d, unit=%s, type=%d, min=%.2f, max=%.2f, step=%.2f).",
                       static_cast<void *>(this), m_bUseValidator ? 1 : 0,
                       info.m_bUseValidator ? 1 : 0, info.m_qsUnit.toUtf8().constData(),
                       info.m_nType, info.minDouble(), info.maxDouble(), info.stepDouble());
        installValidator(nullptr);
        return;
    }
    if (bLog)
        wgDebugLog(kLogCategory, "Parameter cell %p resetValidatorByUnit 1.",
                   static_cast<void *>(this));

    bool bChanged = false;
    if (info.m_nType == QVariant::Int) {
        CIntValidator *pValidator = ParamCellRules::newIntValidator(m_pEditor, info.minInt(),
                                                                    info.maxInt(), info.stepInt());
        if (bLog)
            wgDebugLog(kLogCategory,
                       "Parameter cell %p resetValidatorByUnit 11 : int_validator=%p, min=%d, "
                       "max=%d, step=%d.",
                       static_cast<void *>(this), static_cast<void *>(pValidator), info.minInt(),
                       info.maxInt(), info.stepInt());
        connect(pValidator, &CIntValidator::sigInvalidate, this,
                &CParameterCell::slotIntInvalidate);
        connect(pValidator, &CIntValidator::sigInvalidMinStep, this,
                &CParameterCell::slotIntInvalidMinStep);
        pValidator->setValidateStepEnabled(m_pEditor->isValidateStepEnabled());
        m_pEditor->setValidator(nullptr);
        if (bFixup) {
            // A value the program put in is corrected silently: a tip is for
            // what the user typed, and an editor opening on its value shows none.
            const QScopedValueRollback<bool> quiet(m_bQuietFixup, true);
            const QString qsOld = m_pEditor->getOriginalText();
            const QString qsText = validatedText(qsOld, pValidator, false);
            bChanged = qsText != qsOld;
            m_pEditor->setIntOnly(qsText.toInt());
        }
        installValidator(pValidator);
    } else if (info.m_nType == QVariant::Double) {
        CDoubleValidator *pValidator
            = ParamCellRules::newDoubleValidator(m_pEditor, info.minDouble(), info.maxDouble(),
                                                 info.stepDouble(), static_cast<int>(m_dPrecision));
        if (bLog)
            wgDebugLog(kLogCategory,
                       "Parameter cell %p resetValidatorByUnit 12 : double_validator=%p, min=%.2f, "
                       "max=%.2f, step=%.2f.",
                       static_cast<void *>(this), static_cast<void *>(pValidator), info.minDouble(),
                       info.maxDouble(), info.stepDouble());
        connect(pValidator, &CDoubleValidator::sigInvalidate, this,
                &CParameterCell::slotDoubleInvalidate);
        connect(pValidator, &CDoubleValidator::sigInvalidMinStep, this,
                &CParameterCell::slotDoubleInvalidMinStep);
        pValidator->setValidateStepEnabled(m_pEditor->isValidateStepEnabled());
        installValidator(pValidator);
        if (bFixup) {
            // A value the program put in is corrected silently: a tip is for
            // what the user typed, and an editor opening on its value shows none.
            const QScopedValueRollback<bool> quiet(m_bQuietFixup, true);
            const QString qsOld = m_pEditor->getOriginalText();
            const QString qsText = validatedText(qsOld, pValidator, false);
            bChanged = qsText != qsOld;
            ParamCellRules::writeDouble(m_pEditor, qsText.toDouble());
        }
    } else {
        // Text units keep whatever validator the edit field has.
        return;
    }
    if (bChanged)
        deliverEvent(Event_ValueCommitted, m_nId, 0, QString(), nullptr);
}

QString CParameterCell::validatedText(QString qsText, const QValidator *pValidator,
                                      bool bShowRangeTip)
{
    ParamCellRules::IntRangeTip intTip;
    ParamCellRules::DoubleRangeTip doubleTip;
    if (bShowRangeTip) {
        intTip = [this](int nMin, int nMax) { slotIntInvalidate(nMin, nMax); };
        doubleTip = [this](double dMin, double dMax) { slotDoubleInvalidate(dMin, dMax); };
    }
    // An open end is never written into the cell: clearing an unbounded
    // decimal field must not leave the text "-inf" in it.
    return ParamCellRules::validatedText(qsText, pValidator, intTip, doubleTip,
                                         ParamCellRules::OpenEnd_Keep);
}

void CParameterCell::setShowTip(bool bShow)
{
    m_bShowTip = bShow;
}

void CParameterCell::setCustomMessage(const QString &qsMessage)
{
    m_qsCustomMessage = qsMessage;
}

void CParameterCell::showCustomizedTip(QString qsText)
{
    if (m_pEditor && !qsText.isEmpty())
        CParamCellMessage::showTip(m_pEditor, qsText);
}

void CParameterCell::setSpin(QString qsUnit, QPair<bool, double> spin)
{
    if (m_pEditor)
        m_pEditor->setSpin(qsUnit, spin);
}

QPair<bool, double> CParameterCell::spin() const
{
    return m_pEditor ? m_pEditor->curSpin() : qMakePair(false, 0.0);
}

int CParameterCell::decimalsOfStep(double dStep)
{
    return CParamCellMessage::decimalsOfStep(dStep);
}

QString CParameterCell::formatInvalidMessage(int nMin, int nMax)
{
    if (!m_qsCustomMessage.isEmpty())
        return m_qsCustomMessage + QString::number(nMax);
    return CParamCellMessage::intRange(staticMetaObject.className(), nMin, nMax);
}

QString CParameterCell::formatInvalidMessage(double dMin, double dMax)
{
    return CParamCellMessage::doubleRange(staticMetaObject.className(), dMin, dMax, getValidator());
}

void CParameterCell::showTip(const QString &qsText)
{
    if (!m_bQuietFixup && ParamCellRules::mayShowTip(m_bShowTip, m_pEditor))
        CParamCellMessage::showTip(m_pEditor, qsText);
}

void CParameterCell::slotIntInvalidate(int nMin, int nMax)
{
    showTip(formatInvalidMessage(nMin, nMax));
}

void CParameterCell::slotDoubleInvalidate(double dMin, double dMax)
{
    showTip(formatInvalidMessage(dMin, dMax));
}

void CParameterCell::slotIntInvalidMinStep(int nStep)
{
    showTip(CParamCellMessage::intStep(staticMetaObject.className(), nStep));
}

void CParameterCell::slotDoubleInvalidMinStep(double dStep)
{
    showTip(CParamCellMessage::doubleStep(staticMetaObject.className(), dStep));
}

// --- Editing ---------------------------------------------------------------

void CParameterCell::onEditingFinished()
{
    if (!m_pEditor)
        return;
    QPointer<CParameterCell> pSelf(this);
    QString qsText = m_pEditor->getOriginalText();
    deliverEvent(Event_RawText, m_nId, 0, qsText, nullptr);
    if (!pSelf)
        return;
    if (const QValidator *pValidator = m_pEditor->validator())
        qsText = validatedText(formatNumberString(qsText), pValidator, true);
    m_pEditor->setText(m_pEditor->getNumberFlagText(qsText));

    // Receivers may close and even delete the editor.
    emit commitData(this);
    if (!pSelf)
        return;
    emit closeEditor(this, QAbstractItemDelegate::NoHint);
    if (!pSelf)
        return;
    emit sigEditingFinished(toString());
    if (!pSelf)
        return;
    deliverEvent(Event_ValueCommitted, m_nId, 0, QString(), nullptr);
}

void CParameterCell::slotValueSelected(const QString &qsValue)
{
    Q_UNUSED(qsValue)
    // Cells that attached the keyboard earlier stay connected; only the cell
    // it serves now takes the pick.
    if (keyboardAttachedHere())
        onEditingFinished();
}

bool CParameterCell::finishByKey(int nDirection)
{
    QPointer<CParameterCell> pSelf(this);
    onEditingFinished();
    if (pSelf)
        deliverEvent(Event_Navigate, m_nId, nDirection, QString(), this);
    return true;
}

bool CParameterCell::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pEditor || !m_pEditor) {
        if (pEvent->type() == QEvent::Move)
            followEditMove();
        return CWidgetList::eventFilter(pWatched, pEvent);
    }
    switch (pEvent->type()) {
    case QEvent::KeyPress: {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        switch (pKey->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            return finishByKey(1);
        case Qt::Key_Up:
            return finishByKey(0);
        case Qt::Key_Tab:
            return finishByKey(pKey->modifiers() & Qt::ShiftModifier ? 0 : 1);
        case Qt::Key_Backtab:
            // What Shift+Tab arrives as from a real keyboard.
            return finishByKey(0);
        default:
            // Qt's line control goes on using itself after it reports a
            // change: the 116 a key causes waits until the edit is done.
            return m_childGate.dispatch(this, m_pEditor, pEvent);
        }
    }
    case QEvent::MouseButtonPress:
        if (keyboardWanted())
            attachAndShowKeyboard();
        break;
    case QEvent::Move:
        followEditMove();
        break;
    case QEvent::Show:
        if (m_pKbCheckBox && CConstKeyboard::m_pKbCheckStatus)
            m_pKbCheckBox->setChecked(*CConstKeyboard::m_pKbCheckStatus == 1);
        break;
    default:
        break;
    }
    return CWidgetList::eventFilter(pWatched, pEvent);
}

void CParameterCell::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    if (m_pEditor)
        m_pEditor->setFocus(pEvent->reason());
}

void CParameterCell::paintEvent(QPaintEvent *pEvent)
{
    CWidgetList::paintEvent(pEvent);
    m_name.paint(pEvent);
}

void CParameterCell::resizeEvent(QResizeEvent *pEvent)
{
    CWidgetList::resizeEvent(pEvent);
    if (m_pEditor)
        m_pEditor->setFixedHeight(height());
    reset();
}

bool CParameterCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                 void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Clicked:
        if (m_pLockBtn)
            toggleLabelLock();
        return true;
    case CCheckBox::Event_StateChanged:
        if (m_pKbCheckBox && CConstKeyboard::m_pKbCheckStatus)
            *CConstKeyboard::m_pKbCheckStatus = m_pKbCheckBox->isChecked() ? 1 : 0;
        return true;
    case CLineEdit::Event_TextEdited:
        m_childGate.runOrDefer(
            [this]() { deliverEvent(Event_TextEdited, m_nId, 0, QString(), nullptr); });
        return true;
    case CLineEdit::Event_EditingFinished:
        onEditingFinished();
        return true;
    case CLineEdit::Event_FocusOut: {
        // Whoever attached the keyboard to this field: left, it closes, or a
        // later pick would write into a field the user is no longer in.
        CConstKeyboard *pKeyboard = CConstKeyboard::existingInstance();
        if (pKeyboard && m_pEditor && pKeyboard->getAttachEdit() == m_pEditor
            && pKeyboard->getBoolHide())
            pKeyboard->hide();
        break;
    }
    case CLineEdit::Event_LabelChanged: {
        QPointer<CParameterCell> pSelf(this);
        emit sigUnitClicked(unit());
        if (!pSelf)
            return true;
        deliverEvent(Event_UnitChanged, m_nId, 0, QString(), nullptr);
        resetValidatorByUnit(true);
        if (keyboardWanted())
            attachAndShowKeyboard();
        else if (CConstKeyboard *pKeyboard = CConstKeyboard::existingInstance())
            pKeyboard->hide();
        return true;
    }
    default:
        break;
    }
    return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

// --- Keyboard --------------------------------------------------------------

bool CParameterCell::keyboardWanted() const
{
    return unit() != QLatin1String(kPercentUnit) && m_pKbCheckBox && m_pKbCheckBox->isChecked();
}

bool CParameterCell::keyboardAttachedHere() const
{
    return m_pKeyboard && m_pEditor && m_pKeyboard->getAttachEdit() == m_pEditor;
}

void CParameterCell::attachAndShowKeyboard()
{
    CConstKeyboard *pKeyboard = CConstKeyboard::instance(nullptr);
    if (pKeyboard->getAttachEdit() != m_pEditor) {
        pKeyboard->setAttachWidget(m_pEditor);
        if (m_connKeyboard)
            disconnect(m_connKeyboard);
        m_connKeyboard = connect(pKeyboard, &CConstKeyboard::sigValueSelected, this,
                                 &CParameterCell::slotValueSelected);
        // The edit moves on screen when any ancestor moves, the window included.
        if (!m_pKeyboard) {
            for (QWidget *pAncestor = parentWidget(); pAncestor;
                 pAncestor = pAncestor->parentWidget())
                pAncestor->installEventFilter(this);
            installEventFilter(this);
        }
        m_pKeyboard = pKeyboard;
    }
    pKeyboard->refreshWidth();
    pKeyboard->display();
    m_ptEditGlobal = m_pEditor->mapToGlobal(QPoint(0, 0));
}

void CParameterCell::followEditMove()
{
    if (!keyboardAttachedHere())
        return;
    const QPoint ptNow = m_pEditor->mapToGlobal(QPoint(0, 0));
    if (ptNow == m_ptEditGlobal)
        return;
    m_pKeyboard->shift(ptNow - m_ptEditGlobal);
    m_ptEditGlobal = ptNow;
}

// --- Look --------------------------------------------------------------------

void CParameterCell::setFlag(int nFlag)
{
    m_nFlag = nFlag;
    if ((nFlag & Flag_KeyboardCheckBox) && !m_pKbCheckBox)
        createKeyboardCheckBox();
    if ((nFlag & Flag_LockButton) && !m_pLockBtn)
        createLockButton();
    applyLabelLock();
    updateWidgetLength();
}

void CParameterCell::createKeyboardCheckBox()
{
    m_name.remove();
    m_pKbCheckBox = new CCheckBox(m_nId, m_qsCellName, this);
    m_pKbCheckBox->setImage(QStringLiteral("img_num_checkbox_uncheck"),
                            QStringLiteral("img_num_checkbox_check"));
    m_pKbCheckBox->setTextFontKey(QLatin1String(kCheckBoxFontKey));
    updateCheckBoxSize();
    m_pKbCheckBox->show();
    insertFixedWidget(0, m_pKbCheckBox, kAnchorDefault);
    if (CConstKeyboard::m_pKbCheckStatus && *CConstKeyboard::m_pKbCheckStatus == 1)
        m_pKbCheckBox->setChecked(true);
}

void CParameterCell::createLockButton()
{
    m_pLockBtn = new CPushButton(QLatin1String(kLockImage), 0, this);
    // Clicking the lock must not take the focus from the edit and end the entry.
    m_pLockBtn->setFocusPolicy(Qt::NoFocus);
    // Children made after the cell was shown start hidden.
    m_pLockBtn->show();
    addFixedWidget(m_pLockBtn, kAnchorDefault);
}

void CParameterCell::toggleLabelLock()
{
    m_bLabelLock = !m_bLabelLock;
    applyLabelLock();
}

void CParameterCell::applyLabelLock()
{
    if (!m_pEditor)
        return;
    // A cell whose unit is fixed by its flag keeps the unit button off.
    m_pEditor->setLableBtnEnable(!m_bLabelLock && !(m_nFlag & Flag_FixedUnit));
    if (m_pLockBtn)
        m_pLockBtn->setImage(QLatin1String(m_bLabelLock ? kLockImage : kUnlockImage));
}

int CParameterCell::flag() const
{
    return m_nFlag;
}

int CParameterCell::id() const
{
    return m_nId;
}

CLineEdit *CParameterCell::getEditor() const
{
    return m_pEditor;
}

CSimpleTextWidget *CParameterCell::nameLabel()
{
    return m_name.widget();
}

QString CParameterCell::nameText() const
{
    return m_name.isShown() ? m_name.text() : QString();
}

QRect CParameterCell::nameRect() const
{
    return m_name.rect();
}

void CParameterCell::setCellName(const QString &qsName)
{
    if (m_name.isShown())
        m_name.setText(qsName);
    if (m_pKbCheckBox)
        m_pKbCheckBox->setText(qsName);
}

void CParameterCell::setTextFontKey(const QString &qsKey)
{
    m_name.setFontKey(qsKey);
    scaleChanged();
}

void CParameterCell::setEditFontKey(const QString &qsNormalKey, const QString &qsBoldKey)
{
    m_qsEditFontKey = qsNormalKey;
    m_qsBoldEditFontKey = qsBoldKey;
    setEditFontKey(m_bBoldFont && !qsBoldKey.isEmpty() ? qsBoldKey : qsNormalKey);
}

void CParameterCell::setEditFontKey(const QString &qsKey)
{
    // A key the edit already has changes nothing.
    if (m_pEditor && m_pEditor->textFontKey() != qsKey) {
        // The cell never gives the unit label a key of its own, so the label
        // follows the text font; a second key would cost the edit a second
        // font pass on every bold-digits switch.
        m_pEditor->setTextFontKey(qsKey);
        // Only the edit field's length can change with its font. It is
        // measured when the cell next needs it, as a layout would: a
        // bold-digits switch over thousands of cells then measures none
        // twice, and none that nobody shows.
        invalidateWidgetLength(m_pEditor);
    }
}

void CParameterCell::setCellBoldFont(bool bBold)
{
    if (m_qsBoldEditFontKey.isEmpty())
        return;
    const QString &qsKey = bBold ? m_qsBoldEditFontKey : m_qsEditFontKey;
    if (!qsKey.isEmpty())
        setEditFontKey(qsKey);
}

void CParameterCell::setBoldOnDigitCell(bool bBold)
{
    m_bBoldFont = bBold;
    CSingletonT<CParameterCellManager>::instance()->forEachCell(
        [bBold](CParameterCell *pCell) { pCell->setCellBoldFont(bBold); });
}

void CParameterCell::setColorKey(QString qsKey)
{
    if (m_pEditor)
        m_pEditor->setColorKey(qsKey);
}

void CParameterCell::setLabelColor(QString qsKey)
{
    if (m_pEditor)
        m_pEditor->setLabelColor(qsKey);
}

void CParameterCell::setLabelNameHeight(int nHeight)
{
    m_name.setLineHeight(nHeight);
}

void CParameterCell::setEditEnable(bool bEnable)
{
    if (m_pEditor)
        m_pEditor->setReadOnly(!bEnable);
}

void CParameterCell::setEditorEchoMode(QLineEdit::EchoMode mode)
{
    if (m_pEditor)
        m_pEditor->setEchoMode(mode);
}

void CParameterCell::setIgnoreTabKey(bool bIgnore)
{
    if (m_pEditor)
        m_pEditor->setIgnoreTabKey(bIgnore);
}

void CParameterCell::setParameterCellFocus()
{
    if (m_pEditor)
        m_pEditor->setFocus();
}

void CParameterCell::setFixFont()
{
    CWidgetList::setFixFont();
    if (m_pEditor)
        m_pEditor->setFixFont();
    if (!m_qsEditFontKey.isEmpty())
        m_qsEditFontKey = uiResource()->registerCustomFontKey(m_qsEditFontKey, false);
    if (!m_qsBoldEditFontKey.isEmpty())
        m_qsBoldEditFontKey = uiResource()->registerCustomFontKey(m_qsBoldEditFontKey, false);
    m_name.followFixedFont();
    scaleChanged();
}

void CParameterCell::updateCheckBoxSize()
{
    if (!m_pKbCheckBox)
        return;
    const QSize size = CSimpleText::getSize(m_pKbCheckBox->text() + kIdeographicSpace,
                                            QLatin1String(kCheckBoxFontKey));
    // The ideographic space stands for the box picture; where the picture and
    // its gap are wider, the box's own width keeps the name from being cut.
    const int nWidth = qMax(size.width(), m_pKbCheckBox->sizeHint().width());
    m_pKbCheckBox->resize(nWidth, m_pKbCheckBox->minimumSizeHint().height());
}

void CParameterCell::followThemeSize()
{
    // Each side the host left at the theme's size follows the theme; one it
    // sized itself (a fixed width, a layout's height) stays.
    const QSize sizeTheme = themeCellSize();
    int nWidth = width();
    int nHeight = height();
    if (nWidth == m_sizeTheme.width() && minimumWidth() != maximumWidth())
        nWidth = sizeTheme.width();
    if (nHeight == m_sizeTheme.height() && minimumHeight() != maximumHeight())
        nHeight = sizeTheme.height();
    m_sizeTheme = sizeTheme;
    // The resize event gives the edit the cell's height, as for a new cell.
    resize(nWidth, nHeight);
}

void CParameterCell::themeChanged()
{
    CWidgetList::themeChanged();
    // The theme's name font may differ: the name takes its size, as in a new cell.
    m_name.updateSize();
}

void CParameterCell::scaleChanged()
{
    CWidgetList::scaleChanged();
    // The children take the change first, so the cell measures them at the
    // new scale.
    scaleChildrenFirst(this);
    followThemeSize();
    m_name.updateSize();
    updateCheckBoxSize();
    updateWidgetLength();
    // The edit stretches: its length is its size hint at the new scale, as
    // for a fresh cell, not the width the old scale left it.
    if (m_pEditor)
        invalidateWidgetLength(m_pEditor);
}

} // namespace Wg
