/*
 * Combines a name label, a check box and an inner value cell with units into one editor that
 * reports as a single cell. Value, unit and validator calls are forwarded to the inner cell. In
 * the other direction, records from the children arrive in handleEvent(), pass through m_childGate
 * and, when they end an entry, reach onEditingFinished(). That method tidies the number, emits the
 * commit and close signals and sends one record under this cell's own id. Two flags,
 * m_bInnerFinishing and m_bFocusOutFinished, link successive records so that one entry is not
 * finished twice.
 */
#include "ParamCells/CCheckParamUnitCell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include <cfloat>
#include <climits>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/ParamCellLifetime.h"
#include "ParamCells/ParamCellRules.h"
#include "FormatKit/NumberFormat.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

constexpr int kAnchor = WidgetListAnchor_Center;
constexpr int kGap = 5;

const char *const kEditorHeightKey = "siz_operation_editor_height";
const char *const kCellWidthKey = "siz_operation_cell_width";
const char *const kCellHeightKey = "siz_operation_cell_height";
const char *const kBackgroundKey = "clr_checkparam_background";

} // namespace

// Children are added in the order they show from left to right. The label and the box keep their
// own widths, and the inner cell alone stretches. dUnused has no effect.
CCheckParamUnitCell::CCheckParamUnitCell(int nId, QString qsName, QString qsCheckText,
                                         bool bCheckable, QStringList listUnits, double dUnused,
                                         QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    Q_UNUSED(dUnused)
    setMargin(2, 0, 2, 0);

    m_pNameLabel = new CSimpleTextWidget(qsName, this);
    m_pNameLabel->resize(m_pNameLabel->minimumSizeHint());
    addFixedWidget(m_pNameLabel, kAnchor);

    // The box and the inner cell both get id 0, which is how handleEvent() tells their records
    // from those of other senders.
    m_pCheckBox = new CCheckBox(0, qsCheckText, this);
    m_pCheckBox->setFocusPolicy(Qt::StrongFocus);
    m_pCheckBox->setCheckable(bCheckable);
    // Lets eventFilter() see the events that may toggle the box before the box does.
    m_pCheckBox->installEventFilter(this);
    addFixedWidget(m_pCheckBox, kAnchor);
    addFixedSpace(kGap);

    m_pInnerCell = new CParameterCell(0, QString(), listUnits, this);
    m_pInnerCell->installEventFilter(this);
    addStretchWidget(m_pInnerCell, 1, kAnchor);
    connect(m_pInnerCell, &CParameterCell::sigUnitClicked, this,
            &CCheckParamUnitCell::sigUnitClicked);

    applySizes();
    resize(uiResource()->getSize(QLatin1String(kCellWidthKey)),
           uiResource()->getSize(QLatin1String(kCellHeightKey)));
}

CCheckParamUnitCell::~CCheckParamUnitCell()
{
    // Runs while this object is still whole: the members, the list base and Qt's own deletion of
    // child widgets come after this body.
    ParamCellLifetime::detachChildren(this);
}

// Both editors take the common height from the theme. The box is as wide as its content asks,
// while the inner cell keeps its width, which the stretch layout decides.
void CCheckParamUnitCell::applySizes()
{
    const int nHeight = uiResource()->getSize(QLatin1String(kEditorHeightKey));
    if (m_pCheckBox)
        m_pCheckBox->resize(m_pCheckBox->sizeHint().width(), nHeight);
    if (m_pInnerCell)
        m_pInnerCell->resize(m_pInnerCell->width(), nHeight);
}

void CCheckParamUnitCell::scaleChanged()
{
    CWidgetList::scaleChanged();
    // The children take the change first, so the cell measures them at the
    // new scale.
    scaleChildrenFirst(this);
    // Only now is the label's size hint measured in the new scale; the list lays out again last,
    // when all child sizes are settled.
    if (m_pNameLabel)
        m_pNameLabel->resize(m_pNameLabel->minimumSizeHint());
    applySizes();
    updateWidgetLength();
}

void CCheckParamUnitCell::setFixFont()
{
    CWidgetList::setFixFont();
    ParamCellRules::followFixedFont(m_pNameLabel);
    // Another font changes the text extents, so the full measuring pass of a scale change is run
    // again.
    scaleChanged();
}

bool CCheckParamUnitCell::checked() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void CCheckParamUnitCell::setChecked(bool bChecked)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(bChecked);
}

// --- Forwarded to the inner cell ---------------------------------------------------

void CCheckParamUnitCell::setUnit(QString qsUnit)
{
    // Like the other forwarded setters, this does nothing when there is no inner cell.
    if (m_pInnerCell)
        m_pInnerCell->setUnit(qsUnit);
}

void CCheckParamUnitCell::setDouble(double dValue)
{
    if (m_pInnerCell)
        m_pInnerCell->setDouble(dValue);
}

void CCheckParamUnitCell::setInt(int nValue)
{
    if (m_pInnerCell)
        m_pInnerCell->setInt(nValue);
}

void CCheckParamUnitCell::setString(QString qsValue)
{
    if (m_pInnerCell)
        m_pInnerCell->setString(qsValue);
}

QString CCheckParamUnitCell::toString() const
{
    return m_pInnerCell ? m_pInnerCell->toString() : QString();
}

int CCheckParamUnitCell::toInt() const
{
    return m_pInnerCell ? m_pInnerCell->toInt() : INT_MAX;
}

double CCheckParamUnitCell::toDouble() const
{
    return m_pInnerCell ? m_pInnerCell->toDouble() : DBL_MAX;
}

QString CCheckParamUnitCell::unit() const
{
    return m_pInnerCell ? m_pInnerCell->unit() : QString();
}

void CCheckParamUnitCell::resetUnits(QStringList listUnits)
{
    if (m_pInnerCell)
        m_pInnerCell->resetUnits(listUnits);
}

void CCheckParamUnitCell::setIntValidator(QString qsUnit, int nMin, int nMax, int nStep)
{
    if (m_pInnerCell)
        m_pInnerCell->setIntValidator(qsUnit, nMin, nMax, nStep);
}

void CCheckParamUnitCell::setDoubleValidator(QString qsUnit, double dMin, double dMax, double dStep)
{
    if (m_pInnerCell)
        m_pInnerCell->setDoubleValidator(qsUnit, dMin, dMax, dStep);
}

void CCheckParamUnitCell::setDoubleValidatorTick(QString qsUnit, double dStep)
{
    if (m_pInnerCell)
        m_pInnerCell->setDoubleValidatorTick(qsUnit, dStep);
}

void CCheckParamUnitCell::setStringValidator(QString qsUnit)
{
    if (m_pInnerCell)
        m_pInnerCell->setStringValidator(qsUnit);
}

void CCheckParamUnitCell::enableValidator(bool bEnable)
{
    if (m_pInnerCell)
        m_pInnerCell->enableValidator(bEnable);
}

void CCheckParamUnitCell::setPrecision(double dPrecision)
{
    if (m_pInnerCell)
        m_pInnerCell->setPrecision(dPrecision);
}

void CCheckParamUnitCell::setShowTip(bool bShow)
{
    // Kept here as well as in the inner cell, because this cell's own showTip() tests it.
    m_bShowTip = bShow;
    if (m_pInnerCell)
        m_pInnerCell->setShowTip(bShow);
}

void CCheckParamUnitCell::setEditEnable(bool bEnable)
{
    if (m_pInnerCell)
        m_pInnerCell->setEditEnable(bEnable);
}

const QValidator *CCheckParamUnitCell::getValidator() const
{
    return m_pInnerCell ? m_pInnerCell->getValidator() : nullptr;
}

// --- Editing -------------------------------------------------------------------------

bool CCheckParamUnitCell::focusInWholeCell() const
{
    const QWidget *pFocus = QApplication::focusWidget();
    // isAncestorOf() is false for the widget itself, hence the separate comparison. It also looks
    // only within one window, so focus in a separate popup window counts as outside. No focus
    // widget at all counts as outside too.
    return pFocus && (pFocus == this || isAncestorOf(pFocus));
}

bool CCheckParamUnitCell::focusInInnerCell(const QWidget *pFocus) const
{
    return pFocus && m_pInnerCell && (pFocus == m_pInnerCell || m_pInnerCell->isAncestorOf(pFocus));
}

// Ends an entry in a fixed order: normalise the text, commit, close if the focus has left,
// announce the text, and finally send the record with this cell's id. Without an inner cell
// nothing is sent.
void CCheckParamUnitCell::onEditingFinished()
{
    if (!m_pInnerCell)
        return;
    // Becomes null if a receiver deletes this cell; it is tested after each signal, before any
    // member is used again.
    QPointer<CCheckParamUnitCell> pSelf(this);
    const QString qsText = m_pInnerCell->toString();
    const QString qsPlain = formatNumberString(qsText);
    // Written back only when the text differs. For an entry that came through onInnerRecord(),
    // m_bInnerFinishing is already false, so a lone value record caused by this write does not
    // start a second round.
    if (qsPlain != qsText)
        m_pInnerCell->setString(qsPlain);

    // Receivers may close and even delete the editor.
    emit commitData(this);
    if (!pSelf)
        return;
    // Focus is looked up after the commit, since receivers may have moved it. Toggling the box
    // while it has the focus therefore commits but leaves the editor open.
    if (!focusInWholeCell()) {
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
        if (!pSelf)
            return;
    }
    emit sigEditingFinished(m_pInnerCell->toString());
    if (!pSelf)
        return;
    // Comes last because nothing after it touches the object, so no further check of pSelf is
    // needed.
    deliverEvent(Event_ValueCommitted, m_nId, 0, QString(), nullptr);
}

// Sorts records by event and by sender id in nParam1. Returning true ends a record here; what this
// cell does not handle goes to the list's own handler.
bool CCheckParamUnitCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                      void *pData)
{
    switch (nEventID) {
    case CCheckBox::Event_Toggled:
    case CLineEdit::Event_EditingFinished:
    case CLineEdit::Event_FocusOut:
    case CCheckBox::Event_FocusOut:
        break;
    case CCheckBox::Event_StateChanged:
        // The box's own state record; what counts goes out as 112.
        return nParam1 == 0 || CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    case CParameterCell::Event_RawText:
    case CParameterCell::Event_ValueCommitted:
    case CParameterCell::Event_TextEdited:
    case CParameterCell::Event_UnitChanged:
    case CParameterCell::Event_Navigate:
        // A non-zero id does not belong to the inner cell, so such a record takes the normal route
        // through the list.
        if (nParam1 != 0)
            return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
        onInnerRecord(nEventID, nParam2);
        return true;
    default:
        return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
    // Unlike the inner cell's records above, these events are swallowed when they carry another
    // id, and not passed to the base.
    if (nParam1 != 0)
        return true;
    // The gate may run this later, when the arguments of this call are gone, so the lambda copies
    // the event id and does not capture qsText, which is a reference.
    m_childGate.runOrDefer([this, nEventID]() { onChildRecord(nEventID); });
    return true;
}

void CCheckParamUnitCell::onInnerRecord(int nEventID, int nParam2)
{
    // The inner cell's records carry its id 0 and are this cell's business:
    // a finished inner entry (120, then 112) ends this cell's entry, which
    // goes out with this cell's id; a 112 without a 120 before it is the
    // inner cell correcting a value the program put in.
    if (nEventID == CParameterCell::Event_RawText) {
        // Only remembers that a finish has begun; the work waits for the value record that
        // follows.
        m_bInnerFinishing = true;
        return;
    }
    if (nEventID == CParameterCell::Event_Navigate) {
        // Sent on under this cell's id with the direction argument unchanged, and with this cell
        // in place of the inner one as the data pointer.
        m_childGate.runOrDefer([this, nParam2]() {
            deliverEvent(CParameterCell::Event_Navigate, m_nId, nParam2, QString(), this);
        });
        return;
    }
    // Edited-text and unit-change records stop here as well; unit clicks leave through the signal
    // connected in the constructor.
    if (nEventID != CParameterCell::Event_ValueCommitted || !m_bInnerFinishing)
        return;
    // Cleared before the work starts, so each raw-text record allows one finish: 120, 112, 112
    // ends the entry once, and the second 112 is ignored.
    m_bInnerFinishing = false;
    // If the field still has the focus, the flag below becomes false, so a later focus loss is
    // handled as a finish of its own.
    CLineEdit *pEdit = m_pInnerCell ? m_pInnerCell->getEditor() : nullptr;
    // Finished by a focus loss: the 102 behind it is dropped.
    m_bFocusOutFinished = pEdit && !pEdit->hasFocus();
    m_childGate.runOrDefer([this]() { onEditingFinished(); });
}

void CCheckParamUnitCell::onChildRecord(int nEventID)
{
    // Read when the record is handled, which may be after the event that caused it, so it shows
    // where the focus ended up.
    const QWidget *pFocus = QApplication::focusWidget();
    switch (nEventID) {
    case CCheckBox::Event_Toggled:
    case CLineEdit::Event_EditingFinished:
        onEditingFinished();
        break;
    case CLineEdit::Event_FocusOut:
        // The flag is used up by one focus loss; left set, it would also suppress the next real
        // one.
        if (m_bFocusOutFinished) {
            m_bFocusOutFinished = false;
            break;
        }
        // Moving from the field to the box stays inside the cell and does not end the entry. The
        // null test comes first because a missing focus widget would otherwise equal a missing
        // box.
        if (!pFocus || pFocus != m_pCheckBox)
            onEditingFinished();
        break;
    // The reverse move, from the box into the inner cell, likewise leaves the entry open.
    case CCheckBox::Event_FocusOut:
        // The inner cell passes its focus on to its edit field, so the focus
        // reaching the inner cell lands on a descendant of it.
        if (!focusInInnerCell(pFocus))
            onEditingFinished();
        break;
    default:
        break;
    }
}

bool CCheckParamUnitCell::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Only events that may toggle the box go through the gate, whose result tells Qt whether the
    // event is already dealt with. Everything else, including all events of the inner cell, takes
    // the base route.
    if (pWatched == m_pCheckBox && CChildEventGate::mayToggleButton(pEvent))
        return m_childGate.dispatch(this, m_pCheckBox, pEvent);
    return CWidgetList::eventFilter(pWatched, pEvent);
}

void CCheckParamUnitCell::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    // Hands the focus to the box with the original reason, so the box can tell tabbing from a
    // click.
    if (m_pCheckBox)
        m_pCheckBox->setFocus(pEvent->reason());
}

void CCheckParamUnitCell::paintEvent(QPaintEvent *pEvent)
{
    // The background goes down before the base paints, so that it cannot cover what the list
    // draws. Without a theme colour it is skipped.
    if (const QColor *pColor = uiResource()->getColor(QLatin1String(kBackgroundKey)))
        paintBackgroud(*pColor);
    CWidgetList::paintEvent(pEvent);
}

// --- Tips -------------------------------------------------------------------------------

QString CCheckParamUnitCell::formatInvalidMessage(int nMin, int nMax)
{
    return CParamCellMessage::intRange(staticMetaObject.className(), nMin, nMax);
}

QString CCheckParamUnitCell::formatInvalidMessage(double dMin, double dMax)
{
    // The validator is null when there is no inner cell.
    return CParamCellMessage::doubleRange(staticMetaObject.className(), dMin, dMax, getValidator());
}

void CCheckParamUnitCell::showTip(const QString &qsText)
{
    // The tip belongs to the inner cell's edit field, which may be null here; the rule check gets
    // the pointer before showTip() uses it.
    CLineEdit *pEdit = m_pInnerCell ? m_pInnerCell->getEditor() : nullptr;
    if (ParamCellRules::mayShowTip(m_bShowTip, pEdit))
        CParamCellMessage::showTip(pEdit, qsText);
}

// This slot and the three after it differ only in the message they build; whether a tip appears is
// decided in showTip().
void CCheckParamUnitCell::slotIntInvalidate1(int nMin, int nMax)
{
    showTip(formatInvalidMessage(nMin, nMax));
}

void CCheckParamUnitCell::slotDoubleInvalidate1(double dMin, double dMax)
{
    showTip(formatInvalidMessage(dMin, dMax));
}

void CCheckParamUnitCell::slotIntInvalidMinStep1(int nStep)
{
    showTip(CParamCellMessage::intStep(staticMetaObject.className(), nStep));
}

void CCheckParamUnitCell::slotDoubleInvalidMinStep1(double dStep)
{
    showTip(CParamCellMessage::doubleStep(staticMetaObject.className(), dStep));
}

// --- Look -----------------------------------------------------------------------------

void CCheckParamUnitCell::setColorKey(QString qsKey)
{
    // Colours the name only; the box and the inner cell keep theirs.
    if (m_pNameLabel)
        m_pNameLabel->setColorKey(qsKey);
}

void CCheckParamUnitCell::setFontKey(QString qsKey)
{
    // Applies to the box and the inner cell, not to the name label, and does nothing unless both
    // exist.
    if (!m_pCheckBox || !m_pInnerCell)
        return;
    // A key without a font leaves the box's font as it was, though the inner cell still receives
    // the key.
    if (const QFont *pFont = uiResource()->getFont(qsKey))
        m_pCheckBox->setFont(*pFont);
    m_pInnerCell->setTextFontKey(qsKey);
    // The width hint depends on the font, so it is read after the font is set; the height stays as
    // applySizes() made it.
    m_pCheckBox->resize(m_pCheckBox->sizeHint().width(), m_pCheckBox->height());
    updateWidgetLength();
}

} // namespace Wg
