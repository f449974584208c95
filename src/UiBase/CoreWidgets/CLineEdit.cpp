/*
 * Runs a themed one-line edit that can show formatted numbers and carry a unit button, and sends
 * edits, finished input, focus loss and unit changes as event records. Values set by code or by
 * stepping pass through showValue(), which shows the plain number while the edit has the focus and
 * the number-flag form otherwise; getOriginalText() undoes that form for the readers. Label, font,
 * size and state changes end in updateLabelButton(), which places the button and reserves text
 * margin for it. applyLook() chooses between painting the frame and using a style sheet. A
 * listener may delete the edit during a delivery, so QPointer guards follow the deliveries.
 */
#include "CoreWidgets/CLineEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/EFormatNumberFlag.h"
#include "BaseUtils/WgLog.h"
#include "FormatKit/NumberFormat.h"
#include "FormatKit/NumberText.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

// Log arguments go in as narrow text.
std::string logText(const QString &qsText)
{
    return qsText.toStdString();
}

// A number as the edit may show it: FormatKit's number text, surrounding
// blanks allowed, with digits. bLooseGroups: commas anywhere among the digits
// are grouping separators (an edit that groups its numbers, where the user
// may have typed into a grouped text); otherwise only well-formed groups of
// three count.
struct ShownNumber : NumberText
{
    // Stays false in a default-built object, which is how parseNumberText() reports "no number";
    // callers test it before using the parts.
    bool bValid = false;
};

// Surrounding blanks are dropped before the scan. With strict grouping "1,234" is a number and
// "1,24" is not; with loose groups "1,24", left after deleting a digit from "1,234", still reads
// as 124.
ShownNumber parseNumberText(const QString &qsText, bool bLooseGroups = false)
{
    ShownNumber number;
    if (!scanNumberText(qsText.trimmed(), number) || !number.hasDigits())
        return ShownNumber(); // a lone sign or point is no number yet
    number.bValid = bLooseGroups ? !number.bLeadingSeparator : number.wellGrouped();
    return number;
}

// What an integer-only edit lets the user type: digits, a leading sign and
// the grouping separators of a number shown with the number flag.
bool isIntLike(const QString &qsText)
{
    NumberText number;
    // Unlike parseNumberText() this does not ask for digits, so a sign typed ahead of its number
    // is not refused.
    return scanNumberText(qsText.trimmed(), number, NumberScan_Integer);
}

// The themed frame: a 1 px border with rounded corners, 2 px of padding at the
// sides of the text.
constexpr int kFrameWidth = 1;
constexpr int kFramePadding = 2;
constexpr qreal kFrameRadius = 2.0;
// Corner radius of the face inside the border, a little smaller than the outer radius so that the
// two curves stay nested.
constexpr qreal kInnerRadius = 1.5;

// Fixed-point text of dValue with nDecimals, without a negative zero.
QString fixedText(double dValue, int nDecimals)
{
    // A negative decimal count is taken as 0. Rounding can leave a signed zero: -0.04 with one
    // decimal gives "-0.0", which reads as zero, so the sign goes and "0.0" remains.
    QString qs = QString::number(dValue, 'f', std::max(0, nDecimals));
    if (qs.startsWith(QLatin1Char('-')) && parseNumberText(qs).isZero())
        qs.remove(0, 1);
    return qs;
}

} // namespace

// The unit button inside the edit: shows the current unit and, while the
// unit can be switched, a hover face and a small arrow.
class CLineEditLabelButton : public QAbstractButton
{
public:
    // The button takes no focus, so a click on it does not pull the focus from the edit, which
    // would deliver Event_EditingFinished and Event_FocusOut.
    explicit CLineEditLabelButton(CLineEdit *pOwner)
        : QAbstractButton(pOwner)
        , m_pOwner(pOwner)
    {
        setObjectName(QStringLiteral("lineedit_label_button"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    // Width that fits every label, so switching never moves the text.
    int preferredWidth() const { return labelsTextWidth() + 2 * padding() + arrowSpace() + 2; }

    // Sizes of the theme at its scale, read again on theme and scale notices.
    void readSizes()
    {
        // Only stores the sizes. The button is laid out by the next updateLabelButton(), so
        // callers read the sizes first and apply fonts afterwards.
        m_nPadding = uiResource()->getSize(QStringLiteral("siz_lineedit_label_padding"));
        m_nArrow = uiResource()->getSize(QStringLiteral("siz_lineedit_label_arrow"));
    }

    // The cursor for a button that switches units or one that does not.
    void showCursor(Qt::CursorShape shape)
    {
        // The attribute test lets the first call through whatever the initial shape is; later
        // calls with an unchanged shape cost nothing.
        if (shape == m_cursorShape && testAttribute(Qt::WA_SetCursor))
            return;
        m_cursorShape = shape;
        setCursor(shape);
    }

    // The labels changed: their widths are measured again.
    void forgetTextWidths()
    {
        // A width of -1 marks an entry as empty; a measured width of 0 is still a valid entry.
        for (CachedWidth &cached : m_cachedWidths)
            cached.nWidth = -1;
    }

protected:
    // The hover face is drawn from underMouse() in paintEvent(), so entering and leaving need
    // nothing but a repaint.
    void enterEvent(QEvent *pEvent) override
    {
        QAbstractButton::enterEvent(pEvent);
        update();
    }
    void leaveEvent(QEvent *pEvent) override
    {
        QAbstractButton::leaveEvent(pEvent);
        update();
    }

    void paintEvent(QPaintEvent *) override
    {
        // The button keeps no label of its own but reads the owner's list at each paint. The index
        // is -1 while there are no labels, and then nothing is drawn.
        const int nCur = m_pOwner->m_nCurLabel;
        if (nCur < 0 || nCur >= m_pOwner->m_listLabels.size())
            return;
        const LabelData &label = m_pOwner->m_listLabels.at(nCur);
        const bool bSwitchable = m_pOwner->canSwitchLabel();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect rc = rect();
        if (bSwitchable && underMouse()) {
            painter.fillRect(
                rc, *uiResource()->getColor(QStringLiteral("clr_lineedit_label_hover_bg")));
        }
        // The disabled colour wins over the label colour key.
        const QColor textColor = isEnabled()
            ? *uiResource()->getColor(m_pOwner->m_qsLabelColorKey)
            : *uiResource()->getColor(QStringLiteral("clr_lineedit_text_disabled"));
        const int nPad = padding();
        // The space for the arrow depends on the number of labels, not on whether switching is
        // allowed now, so the text does not shift when the edit becomes read-only.
        const int nArrow = arrowSpace();
        const QRect rcText = rc.adjusted(nPad, 0, -(nPad + nArrow), 0);
        const QString qsText = label.displayText();
        painter.setFont(font());
        if (label.bDrawRect && !qsText.isEmpty()) {
            QRect rcFrame = QFontMetrics(font()).boundingRect(rcText, Qt::AlignCenter, qsText);
            // The frame reaches past the text by half the padding plus one pixel on each side, 3
            // px for a padding of 4, and is cut at the button's edge.
            rcFrame = rcFrame.adjusted(-nPad / 2 - 1, 0, nPad / 2 + 1, 0).intersected(rc);
            painter.setPen(
                QPen(*uiResource()->getColor(QStringLiteral("clr_lineedit_label_frame")), 1));
            painter.setBrush(Qt::NoBrush);
            // The half-pixel inset puts the 1 px pen on pixel centres, so antialiasing does not
            // blur the line over two pixels.
            painter.drawRoundedRect(QRectF(rcFrame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        painter.setPen(textColor);
        painter.drawText(rcText, Qt::AlignCenter, qsText);
        if (nArrow > 0 && bSwitchable) {
            // A triangle pointing down, as wide as m_nArrow and half as high, centred vertically.
            // QRect::right() is the last pixel inside, hence the + 1: for a 40 px button, padding
            // 4 and arrow 6 the left edge is 39 - 4 - 6 + 1 = 30, which leaves 4 px on the right.
            const double dW = m_nArrow;
            const double dX = rc.right() - nPad - dW + 1;
            const double dY = rc.center().y() - dW / 4.0;
            QPainterPath path;
            path.moveTo(dX, dY);
            path.lineTo(dX + dW, dY);
            path.lineTo(dX + dW / 2.0, dY + dW / 2.0);
            path.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(textColor);
            painter.drawPath(path);
        }
    }

private:
    // The widest label in the button's font. The last two fonts are
    // remembered, the two a bold-digits switch alternates between; widths
    // are cached per font beyond that as well, since thousands of cells
    // show the same few units.
    int labelsTextWidth() const
    {
        // An entry counts only for an equal font, so a font change needs no reset. A label change
        // does, because the cache knows nothing of the texts: see forgetTextWidths().
        const QFont textFont = font();
        for (const CachedWidth &cached : m_cachedWidths) {
            if (cached.nWidth >= 0 && cached.font == textFont)
                return cached.nWidth;
        }
        int nText = 0;
        for (const LabelData &label : m_pOwner->m_listLabels)
            nText = std::max(nText, CSimpleText::textWidth(label.displayText(), textFont));
        // The two slots are filled in turn, so the entry written longer ago is the one replaced.
        m_cachedWidths[m_nNextCache] = { textFont, nText };
        m_nNextCache = 1 - m_nNextCache;
        return nText;
    }

    int padding() const { return m_nPadding; }
    // Fewer than two labels leave nothing to switch to, so no room is kept for an arrow.
    int arrowSpace() const
    {
        if (m_pOwner->m_listLabels.size() < 2)
            return 0;
        return m_nArrow + m_nPadding / 2;
    }

    // The edit is both parent and data source: labels, current index and colour key are read from
    // it on use, so a change there needs just an update() here.
    CLineEdit *m_pOwner;
    struct CachedWidth
    {
        QFont font;
        int nWidth = -1;
    };
    // Mutable because the width is measured on demand from const methods such as preferredWidth().
    mutable CachedWidth m_cachedWidths[2];
    mutable int m_nNextCache = 0;
    int m_nPadding = 0;
    int m_nArrow = 0;
    Qt::CursorShape m_cursorShape = Qt::BitmapCursor; // none set yet
};

// The button must exist before applyLook() and applyFonts() run: both can raise change events, and
// changeEvent() works on the button without a null test.
CLineEdit::CLineEdit(int nId, QWidget *pParent, bool bFlag)
    : CEventWidgetT<QLineEdit>(pParent)
    , m_nId(nId)
    , m_bFlag(bFlag)
    , m_qsColorKey(QStringLiteral("clr_lineedit_text"))
    , m_qsTextFontKey(
          uiResource()->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false))
    , m_qsLabelColorKey(QStringLiteral("clr_lineedit_label_text"))
{
    setObjectName(QStringLiteral("lineedit"));
    m_pLabelButton = new CLineEditLabelButton(this);
    m_pLabelButton->readSizes();
    m_pLabelButton->hide();
    connect(m_pLabelButton, &QAbstractButton::clicked, this, &CLineEdit::onLabelButtonClicked);
    connect(this, &QLineEdit::textEdited, this, &CLineEdit::onTextEdited);
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::onTextChanged);
    applyLook();
    applyFonts();
}

CLineEdit::~CLineEdit() = default;

// --- Value -----------------------------------------------------------------

QString CLineEdit::toString() const
{
    return getOriginalText();
}

// Reads the plain number, so a grouped "1,234" gives 1234. A fraction, other text or a value
// beyond int gives 0 with *pOk false; pOk may be null.
int CLineEdit::toInt(bool *pOk) const
{
    bool bOk = false;
    int nValue = getOriginalText().toInt(&bOk, 10);
    if (!bOk)
        nValue = 0;
    if (pOk)
        *pOk = bOk;
    return nValue;
}

double CLineEdit::toDouble(bool *pOk) const
{
    bool bOk = false;
    double dValue = getOriginalText().toDouble(&bOk);
    if (!bOk || !std::isfinite(dValue)) {
        bOk = false;
        dValue = 0.0;
    }
    if (pOk)
        *pOk = bOk;
    return dValue;
}

void CLineEdit::setString(const QString &qsText)
{
    showValue(qsText);
}

// Leaves the integer-only mode as it is, unlike setDouble(), which ends it, and setIntOnly(),
// which starts it.
void CLineEdit::setInt(int nValue)
{
    showValue(QString::number(nValue));
}

// Shows as many decimals as the shortest text that reads back as the same double, limited by a
// double validator, without trailing zeros. Leaves integer-only mode first, even when the value is
// not finite and an empty text is shown.
void CLineEdit::setDouble(double dValue)
{
    m_bIntOnly = false;
    if (!std::isfinite(dValue)) {
        WG_LOG_WARN(this, "edit %1%: a value that is not finite is shown as an empty text", m_nId);
        showValue(QString());
        return;
    }
    // The whole-number text stands when no decimals remain: 5.0 shows "5", and 2.7 under a
    // validator with 0 decimals shows "3".
    QString qsText = fixedText(dValue, 0);
    const QString qsShortest = QString::number(dValue, 'f', QLocale::FloatingPointShortest);
    const ShownNumber number = parseNumberText(qsShortest);
    int nDecimals = number.bValid ? number.qsFrac.size() : 0;
    if (auto *pValidator = qobject_cast<const QDoubleValidator *>(validator()))
        nDecimals = std::min(nDecimals, std::max(0, pValidator->decimals()));
    if (nDecimals > 0) {
        // With two decimals allowed 2.999 becomes "3.00", then "3." and at last "3". The loop
        // stops at the point, which is there because nDecimals is above 0, so zeros of the integer
        // part are not lost.
        qsText = fixedText(dValue, nDecimals);
        // Rounding to the validator's decimals may leave trailing zeros.
        while (qsText.endsWith(QLatin1Char('0')))
            qsText.chop(1);
        if (qsText.endsWith(QLatin1Char('.')))
            qsText.chop(1);
        if (parseNumberText(qsText).isZero())
            qsText = QStringLiteral("0");
    }
    showValue(qsText);
}

QString CLineEdit::getOriginalText() const
{
    return originalOf(text());
}

// Text that is no number comes back unchanged, blanks included; for a number the surrounding
// blanks and the grouping are gone.
QString CLineEdit::originalOf(const QString &qsText) const
{
    const ShownNumber number = parseNumberText(qsText, looseGroups());
    return number.bValid ? number.joined() : qsText;
}

// The same text can read differently under another flag, so a text has to be parsed under the flag
// it was shown with.
bool CLineEdit::looseGroups() const
{
    return FormatNumberFlags(m_nNumberFlag).testFlag(FormatNumber_Group);
}

// --- Number flag -------------------------------------------------------------

void CLineEdit::setNumberFlag(int nFlag)
{
    if (nFlag == m_nNumberFlag)
        return;
    // Read before the flag changes: "12,34" is 1234 while grouping is on, but would be no number
    // under a flag without it and would keep its comma.
    const QString qsPlain = getOriginalText();
    m_nNumberFlag = nFlag;
    showValue(qsPlain);
}

// Builds the display form from the parsed parts. With all three flags "1234.50" becomes
// "+1,234.5"; text that is no number is returned as it is.
QString CLineEdit::getNumberFlagText(const QString &qsText) const
{
    ShownNumber number = parseNumberText(qsText, looseGroups());
    if (!number.bValid)
        return qsText;
    const FormatNumberFlags flags(m_nNumberFlag);
    if (flags.testFlag(FormatNumber_TrimZeros)) {
        // Trimming can empty both sides of the point: ".00" loses its fraction, then the point,
        // and gets "0" as its integer part so that something is left to show.
        while (number.qsFrac.endsWith(QLatin1Char('0')))
            number.qsFrac.chop(1);
        if (number.qsFrac.isEmpty())
            number.bPoint = false;
        if (number.qsInt.isEmpty())
            number.qsInt = QStringLiteral("0");
    }
    QString qs;
    // A minus sign is kept whatever the flags are. The plus sign is added on request and left out
    // for zero.
    if (number.bNegative)
        qs += QLatin1Char('-');
    else if (flags.testFlag(FormatNumber_Sign) && !number.isZero())
        qs += QLatin1Char('+');
    qs += flags.testFlag(FormatNumber_Group) ? groupThousands(number.qsInt) : number.qsInt;
    if (number.bPoint)
        qs += QLatin1Char('.') + number.qsFrac;
    return qs;
}

// The common way to show a value set by code or by a step. QLineEdit::setText() emits no
// textEdited, so nothing is delivered from here; an equal text is skipped because setText() would
// move the cursor and drop the selection and the undo history.
void CLineEdit::showValue(const QString &qsValue)
{
    QString qsShown = qsValue;
    if (m_nNumberFlag != 0)
        qsShown = hasFocus() ? originalOf(qsValue) : getNumberFlagText(qsValue);
    if (qsShown != text())
        setText(qsShown);
}

// --- Unit labels -------------------------------------------------------------

int CLineEdit::indexOfUnit(const QString &qsUnit) const
{
    // Units are compared exactly, case included. The label setters keep them unique, so there is
    // at most one match; -1 means none.
    for (int i = 0; i < m_listLabels.size(); ++i) {
        if (m_listLabels.at(i).qsUnit == qsUnit)
            return i;
    }
    return -1;
}

// Replaces the list and makes the first label current, even if the former unit is in the new list.
// No unit-change record is sent.
void CLineEdit::setLabels(const QList<LabelData> &listLabels)
{
    m_listLabels.clear();
    for (const LabelData &label : listLabels) {
        if (indexOfUnit(label.qsUnit) >= 0) {
            WG_LOG_WARN(this, "edit %1%: unit \"%2%\" given twice; the first label is kept", m_nId,
                        logText(label.qsUnit));
            continue;
        }
        m_listLabels.append(label);
    }
    m_nCurLabel = m_listLabels.isEmpty() ? -1 : 0;
    // An open menu still lists the former labels, so it is closed.
    if (m_pLabelMenu)
        m_pLabelMenu->close();
    labelsChanged();
}

// The label is replaced at its own place, so the current index stays valid and a current label
// remains current under its new unit. Passing the same unit twice is allowed and changes just the
// frame. Spin steps are keyed by unit and do not move to the new one.
void CLineEdit::changeLabel(const QString &qsOldUnit, const QString &qsNewUnit, bool bDrawRect)
{
    const int nIndex = indexOfUnit(qsOldUnit);
    if (nIndex < 0) {
        WG_LOG_WARN(this, "edit %1%: no label has the unit \"%2%\"", m_nId, logText(qsOldUnit));
        return;
    }
    if (qsNewUnit != qsOldUnit && indexOfUnit(qsNewUnit) >= 0) {
        WG_LOG_WARN(this, "edit %1%: unit \"%2%\" is already a label; \"%3%\" stays", m_nId,
                    logText(qsNewUnit), logText(qsOldUnit));
        return;
    }
    m_listLabels[nIndex] = LabelData(bDrawRect, QString(), qsNewUnit);
    labelsChanged();
}

// Gives every label outside the fixed units the same new unit and merges the duplicates this
// makes. With labels A, B, C, B fixed and the new unit X, the list becomes X, B.
void CLineEdit::changeAllLabel(const QString &qsUnit, bool bDrawRect)
{
    if (m_listLabels.isEmpty())
        return;
    // Taken before the list is replaced, because curLabel() looks the unit up by index in the old
    // list.
    const QString qsCur = curLabel();
    const bool bCurFixed = m_listFixedUnits.contains(qsCur);
    QList<LabelData> listNew;
    for (const LabelData &label : qAsConst(m_listLabels)) {
        const LabelData next = m_listFixedUnits.contains(label.qsUnit)
            ? label
            : LabelData(bDrawRect, QString(), qsUnit);
        const bool bKnown = std::any_of(listNew.cbegin(), listNew.cend(), [&](const LabelData &l) {
            return l.qsUnit == next.qsUnit;
        });
        if (!bKnown)
            listNew.append(next);
    }
    m_listLabels = listNew;
    // A fixed current unit stays current at its new index; otherwise the new unit takes over. In
    // the example, B keeps index 1 if it was current, and A or C lead to X at index 0.
    m_nCurLabel = std::max(0, indexOfUnit(bCurFixed ? qsCur : qsUnit));
    labelsChanged();
}

// For switching by code: neither signal nor record is sent, in contrast to chooseLabelByUser(). An
// unknown unit returns false and changes nothing; an empty unit on an edit without labels counts
// as success.
bool CLineEdit::setCurLabel(const QString &qsUnit)
{
    const int nIndex = indexOfUnit(qsUnit);
    if (nIndex < 0) {
        if (m_listLabels.isEmpty() && qsUnit.isEmpty())
            return true;
        WG_LOG_WARN(this, "edit %1%: unit \"%2%\" is not among the labels; \"%3%\" stays current",
                    m_nId, logText(qsUnit), logText(curLabel()));
        return false;
    }
    if (nIndex != m_nCurLabel) {
        m_nCurLabel = nIndex;
        // A repaint is enough, since the button is as wide as its widest label needs.
        m_pLabelButton->update();
    }
    return true;
}

QString CLineEdit::curLabel() const
{
    if (m_nCurLabel < 0 || m_nCurLabel >= m_listLabels.size())
        return QString();
    return m_listLabels.at(m_nCurLabel).qsUnit;
}

void CLineEdit::setFixedUnit(const QStringList &listUnits)
{
    // Takes effect at the next changeAllLabel(); labels already in the list are not touched.
    m_listFixedUnits = listUnits;
}

// Blocks switching while the label stays visible. The button widget itself is not disabled, so its
// clicks still arrive and are turned away by canSwitchLabel().
void CLineEdit::setLableBtnEnable(bool bEnable)
{
    if (bEnable == m_bLabelBtnEnabled)
        return;
    m_bLabelBtnEnabled = bEnable;
    if (!bEnable && m_pLabelMenu)
        m_pLabelMenu->close();
    updateLabelButton();
}

QAbstractButton *CLineEdit::labelButton() const
{
    return m_pLabelButton;
}

// The one test for switching, shared by the paint code, the cursor, the click and the menu, so
// that look and behaviour agree.
bool CLineEdit::canSwitchLabel() const
{
    return m_bLabelBtnEnabled && isEnabled() && !isReadOnly() && m_listLabels.size() > 1;
}

void CLineEdit::onLabelButtonClicked()
{
    if (!canSwitchLabel())
        return;
    // With two labels a click toggles between them at once; the menu is for three or more.
    if (m_listLabels.size() == 2) {
        chooseLabelByUser(m_listLabels.at(m_nCurLabel == 0 ? 1 : 0).qsUnit);
        return;
    }
    if (!m_pLabelMenu) {
        m_pLabelMenu = new QMenu(this);
        m_pLabelMenu->setObjectName(QStringLiteral("lineedit_label_menu"));
    }
    // The menu object is reused. clear() deletes the actions it owns, and their connections go
    // with them, so old choices do not pile up.
    m_pLabelMenu->clear();
    m_pLabelMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_ContextMenu));
    m_pLabelMenu->setFont(m_pLabelButton->font());
    m_pLabelMenu->setMinimumWidth(m_pLabelButton->width());
    for (int i = 0; i < m_listLabels.size(); ++i) {
        const LabelData &label = m_listLabels.at(i);
        QAction *pAction = m_pLabelMenu->addAction(label.displayText());
        pAction->setCheckable(true);
        pAction->setChecked(i == m_nCurLabel);
        // Captured by value, since the list that label refers to may be replaced while the menu is
        // open.
        const QString qsUnit = label.qsUnit;
        connect(pAction, &QAction::triggered, this, [this, qsUnit] { onMenuTriggered(qsUnit); });
    }
    // popup() returns at once; the choice arrives later through onMenuTriggered().
    m_pLabelMenu->popup(m_pLabelButton->mapToGlobal(QPoint(0, m_pLabelButton->height())));
}

void CLineEdit::onMenuTriggered(const QString &qsUnit)
{
    // The labels may have changed while the menu was open.
    if (canSwitchLabel())
        chooseLabelByUser(qsUnit);
}

void CLineEdit::chooseLabelByUser(const QString &qsUnit)
{
    // A unit that has left the list in the meantime is ignored, and choosing the current one again
    // reports nothing.
    const int nIndex = indexOfUnit(qsUnit);
    if (nIndex < 0 || nIndex == m_nCurLabel)
        return;
    // Set before anything is sent, so that a listener calling curLabel() gets the new unit.
    m_nCurLabel = nIndex;
    m_pLabelButton->update();
    // A slot of the signal may delete the edit; the record goes out only if it is still there.
    QPointer<CLineEdit> pSelf(this);
    emit sigLabelChanged(qsUnit);
    if (pSelf)
        deliverEvent(Event_LabelChanged, m_nId, 0, qsUnit, this);
}

void CLineEdit::labelsChanged()
{
    // Labels without any visible text count as no labels for the layout, and the button is hidden.
    m_bLabelText = std::any_of(m_listLabels.cbegin(), m_listLabels.cend(),
                               [](const LabelData &l) { return !l.displayText().isEmpty(); });
    // Has to come before updateLabelButton(), which asks for the preferred width and would
    // otherwise get one measured for the old texts.
    m_pLabelButton->forgetTextWidths();
    updateLabelButton();
}

void CLineEdit::updateLabelButton()
{
    // Runs on every font, size and state change: touch only what changed, so
    // that the edit and its button are not laid out and repainted for nothing.
    if (!m_bLabelText) {
        // isHidden() and not isVisible(): the latter is also false while the edit itself is not
        // shown yet, which would cause needless calls.
        if (!m_pLabelButton->isHidden())
            m_pLabelButton->hide();
        if (textMargins() != QMargins())
            setTextMargins(0, 0, 0, 0);
        return;
    }
    // The button sits at the right end inside the frame. For an edit 100 px wide, an inset of 1
    // and a preferred width of 30 it starts at x = 69; an edit only 20 px wide cuts the button to
    // 18.
    const int nFrame = labelButtonInset();
    const int nWidth
        = std::min(m_pLabelButton->preferredWidth(), std::max(0, width() - 2 * nFrame));
    const QRect rcButton(width() - nFrame - nWidth, nFrame, nWidth,
                         std::max(0, height() - 2 * nFrame));
    if (m_pLabelButton->geometry() != rcButton)
        m_pLabelButton->setGeometry(rcButton);
    m_pLabelButton->showCursor(canSwitchLabel() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_pLabelButton->isHidden())
        m_pLabelButton->show();
    // The right text margin equals the button's real width, so typed text does not run under it.
    const QMargins margins(0, 0, nWidth, 0);
    if (textMargins() != margins)
        setTextMargins(margins);
    m_pLabelButton->update();
}

// The frame the button must not cover: for the painted look the themed border, or none for a flag
// edit; under a style sheet, the frame width the style reports.
int CLineEdit::labelButtonInset() const
{
    if (m_look == ELook::Painted)
        return m_bFlag ? 0 : kFrameWidth;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return std::max(0, style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this));
}

// --- Input -------------------------------------------------------------------

void CLineEdit::setIntOnly(int nValue)
{
    // Set before the text is shown. Until then onTextChanged() has recorded each text, so
    // m_qsLastIntText is right even if the shown text does not change.
    m_bIntOnly = true;
    showValue(QString::number(nValue));
}

// Does not alter the text. If it is no integer, there is nothing to go back to, and the first
// refused edit empties the field.
void CLineEdit::setIntOnlyMode(bool bIntOnly)
{
    m_bIntOnly = bIntOnly;
    if (bIntOnly)
        m_qsLastIntText = isIntLike(text()) ? text() : QString();
}

// The pair holds whether stepping is on and the step. An empty unit sets the fallback for units
// without an entry of their own. A step of 0 is stored but stepping stays off, since a step must
// be above 0.
void CLineEdit::setSpin(const QString &qsUnit, QPair<bool, double> spin)
{
    if (!std::isfinite(spin.second) || spin.second < 0.0) {
        WG_LOG_WARN(this, "edit %1%: spin step %2% for unit \"%3%\" ignored", m_nId, spin.second,
                    logText(qsUnit));
        return;
    }
    m_mapSpin.insert(qsUnit, spin);
}

// Looks for the current unit first, then for the entry with the empty unit, and otherwise reports
// stepping as off.
QPair<bool, double> CLineEdit::curSpin() const
{
    const QString qsUnit = curLabel();
    auto it = m_mapSpin.constFind(qsUnit);
    if (it == m_mapSpin.constEnd())
        it = m_mapSpin.constFind(QString());
    return it == m_mapSpin.constEnd() ? qMakePair(false, 0.0) : it.value();
}

// Moves the value by nSteps steps, keeps it within the validator's range and delivers
// Event_TextEdited. Returns true only if the text changed and the edit outlived the delivery.
bool CLineEdit::stepBy(int nSteps)
{
    const QPair<bool, double> spin = curSpin();
    if (!spin.first || !(spin.second > 0.0) || isReadOnly() || nSteps == 0)
        return false;
    double dStep = spin.second;
    // Whole steps of at least 1 in integer-only mode: 0.25 becomes 1, and 2.5 becomes 3.
    if (m_bIntOnly)
        dStep = std::max(1.0, std::round(dStep));
    const ShownNumber number = parseNumberText(text(), looseGroups());
    if (!number.bValid && !text().trimmed().isEmpty())
        return false; // never overwrite text that is no number
    // An empty edit steps from 0.
    const double dValue = number.bValid ? number.joined().toDouble() : 0.0;
    double dNext = dValue + nSteps * dStep;
    // Keeps the decimals already shown if the step needs fewer: "1.250" stepped up by 0.5 becomes
    // "1.750".
    int nDecimals = m_bIntOnly ? 0 : std::max(tickDecimals(dStep), int(number.qsFrac.size()));
    if (auto *pInt = qobject_cast<const QIntValidator *>(validator())) {
        dNext = std::clamp(dNext, double(pInt->bottom()), double(pInt->top()));
        nDecimals = 0;
    } else if (auto *pDouble = qobject_cast<const QDoubleValidator *>(validator())) {
        // std::clamp() needs its lower bound not to exceed the upper one, so an inverted validator
        // range is not applied.
        if (pDouble->bottom() <= pDouble->top())
            dNext = std::clamp(dNext, pDouble->bottom(), pDouble->top());
        nDecimals = std::min(nDecimals, std::max(0, pDouble->decimals()));
    }
    // Held within int, so that toInt() can read the result.
    if (m_bIntOnly)
        dNext = std::clamp(std::round(dNext), double(INT_MIN), double(INT_MAX));
    if (!std::isfinite(dNext))
        return false;
    const QString qsNext = fixedText(dNext, nDecimals);
    // At a limit the clamped value has the same text as before, so nothing is shown or delivered.
    if (qsNext == number.joined())
        return false;
    // Shown before the delivery, so listeners read the new value. The record is sent by hand
    // because setText() does not raise textEdited.
    showValue(qsNext);
    QPointer<CLineEdit> pSelf(this);
    deliverEvent(Event_TextEdited, m_nId, 0, getOriginalText(), this);
    return pSelf != nullptr;
}

void CLineEdit::onTextChanged(const QString &qsText)
{
    // Remembers the text to return to. Refused text is not recorded in integer-only mode, so it
    // cannot replace the last accepted one.
    if (!m_bIntOnly || isIntLike(qsText))
        m_qsLastIntText = qsText;
}

void CLineEdit::onTextEdited(const QString &qsText)
{
    if (m_bRevertingText)
        return;
    if (m_bIntOnly && !isIntLike(qsText)) {
        // Refuse the edit (a point, letters, a pasted decimal) as a whole.
        const int nCursor = cursorPosition();
        // Puts the cursor where it was before the refused input. Typing a point after "12" gives
        // "12." with the cursor at 3; one character is lost, so it returns to 2. A refused edit
        // that made the text shorter leaves the position as it is, within the text.
        const int nLost = qsText.size() - m_qsLastIntText.size();
        m_bRevertingText = true;
        setText(m_qsLastIntText);
        setCursorPosition(std::clamp(nCursor - std::max(0, nLost), 0, int(text().size())));
        m_bRevertingText = false;
        return;
    }
    // A masked entry (a password) never travels in a record's text.
    const QString qsRecordText = echoMode() == QLineEdit::Normal ? qsText : QString();
    // While a key or input-method event is being handled the record is only noted, a later one
    // replacing it; holdingTextEdited() sends it afterwards. Other edits are delivered at once.
    if (m_bHoldTextEdited) {
        m_bHeldTextEdited = true;
        m_qsHeldText = qsRecordText;
        return;
    }
    deliverEvent(Event_TextEdited, m_nId, 0, qsRecordText, this);
}

// Runs fnBase with deliveries held back, then sends the last noted text as one record. A listener
// that deletes the edit thus does so after Qt's own handler has returned. Returns false if the
// edit is gone, and the caller must then touch no member.
template<typename Fn> bool CLineEdit::holdingTextEdited(Fn fnBase)
{
    QPointer<CLineEdit> pSelf(this);
    const bool bOuter = !m_bHoldTextEdited;
    m_bHoldTextEdited = true;
    fnBase();
    if (!pSelf)
        return false;
    // A nested call leaves the flag and the noted text to the outermost one, which delivers.
    if (!bOuter)
        return true;
    m_bHoldTextEdited = false;
    if (!m_bHeldTextEdited)
        return true;
    // Reset before the delivery, so that an edit made by a listener is noted afresh and not wiped
    // out afterwards.
    m_bHeldTextEdited = false;
    deliverEvent(Event_TextEdited, m_nId, 0, m_qsHeldText, this);
    return pSelf != nullptr;
}

void CLineEdit::inputMethodEvent(QInputMethodEvent *pEvent)
{
    holdingTextEdited([&] { CEventWidgetT<QLineEdit>::inputMethodEvent(pEvent); });
}

// --- Events ------------------------------------------------------------------

bool CLineEdit::event(QEvent *pEvent)
{
    // Tab and Backtab are taken here, before QWidget::event() would use them to move the focus,
    // and do not reach keyPressEvent() either.
    if (pEvent->type() == QEvent::KeyPress && m_bIgnoreTabKey) {
        auto *pKey = static_cast<QKeyEvent *>(pEvent);
        if (pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab) {
            pKey->accept();
            return true;
        }
    }
    const bool bResult = CEventWidgetT<QLineEdit>::event(pEvent);
    // A style sheet (the owner's or an ancestor's) may set the palette when it
    // polishes the edit; the theme's colours it does not name are put back.
    if (pEvent->type() == QEvent::Polish && testAttribute(Qt::WA_StyleSheet))
        applyPalette();
    return bResult;
}

void CLineEdit::keyPressEvent(QKeyEvent *pEvent)
{
    const int nKey = pEvent->key();
    // Arrow keys of the number pad carry the keypad modifier; it is masked out so that they step
    // too. With Shift, Ctrl or Alt the key goes to the base class.
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers() & ~Qt::KeypadModifier;
    if ((nKey == Qt::Key_Up || nKey == Qt::Key_Down) && modifiers == Qt::NoModifier) {
        const QPair<bool, double> spin = curSpin();
        if (spin.first && spin.second > 0.0 && !isReadOnly()) {
            // The key counts as used even when the value is at its limit, so it does not travel on
            // to a parent. After stepBy() only pEvent is touched, since a listener may have
            // deleted the edit.
            stepBy(nKey == Qt::Key_Up ? 1 : -1);
            pEvent->accept();
            return;
        }
    }
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
        // Text still noted goes out first, so listeners get the last Event_TextEdited before
        // Event_EditingFinished.
        if (holdingTextEdited([&] { CEventWidgetT<QLineEdit>::keyPressEvent(pEvent); }))
            deliverEvent(Event_EditingFinished, m_nId, 0, QString(), this);
        return;
    }
    holdingTextEdited([&] { CEventWidgetT<QLineEdit>::keyPressEvent(pEvent); });
}

void CLineEdit::wheelEvent(QWheelEvent *pEvent)
{
    const QPair<bool, double> spin = curSpin();
    // Without focus the wheel is left to the base class, so that a scrolling parent can move and a
    // value is not changed just by passing over it.
    if (!hasFocus() || !spin.first || !(spin.second > 0.0) || isReadOnly()) {
        CEventWidgetT<QLineEdit>::wheelEvent(pEvent);
        return;
    }
    const QPoint delta = pEvent->angleDelta();
    // High-resolution wheels send fractions of a notch: sum them up.
    m_nWheelRemainder += delta.y() != 0 ? delta.y() : delta.x();
    // DefaultDeltasPerStep is 120. Three deltas of 50 add up to 150: one step, with 30 kept. The
    // division rounds towards zero, so turning down works the same way with a negative remainder.
    const int nSteps = m_nWheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_nWheelRemainder -= nSteps * QWheelEvent::DefaultDeltasPerStep;
    if (nSteps != 0)
        stepBy(nSteps);
    pEvent->accept();
}

void CLineEdit::focusInEvent(QFocusEvent *pEvent)
{
    CEventWidgetT<QLineEdit>::focusInEvent(pEvent);
    if (m_nNumberFlag == 0 || pEvent->reason() == Qt::PopupFocusReason)
        return;
    // Edit the plain number; the formatted form returns when the focus leaves.
    const QString qsPlain = getOriginalText();
    if (qsPlain == text())
        return;
    // setText() drops the selection. Entering with Tab selects everything, so a full selection is
    // restored on the plain text; a partial one is not.
    const bool bAllSelected = hasSelectedText() && selectedText() == text();
    setText(qsPlain);
    if (bAllSelected)
        selectAll();
}

void CLineEdit::focusOutEvent(QFocusEvent *pEvent)
{
    QPointer<CLineEdit> pSelf(this);
    // The order is fixed: base class, Event_EditingFinished, Event_FocusOut, then the formatting.
    // Each step may delete the edit, hence the repeated tests.
    CEventWidgetT<QLineEdit>::focusOutEvent(pEvent);
    // A pop-up (the unit menu, a context menu) hands the focus back.
    if (!pSelf || pEvent->reason() == Qt::PopupFocusReason)
        return;
    deliverEvent(Event_EditingFinished, m_nId, 0, QString(), this);
    if (!pSelf)
        return;
    deliverEvent(Event_FocusOut, m_nId, 0, QString(), this);
    // A listener may have given the focus back, for instance to have the input corrected; the text
    // then stays plain for editing.
    if (!pSelf || hasFocus())
        return;
    if (m_nNumberFlag != 0)
        showValue(getOriginalText());
}

void CLineEdit::resizeEvent(QResizeEvent *pEvent)
{
    CEventWidgetT<QLineEdit>::resizeEvent(pEvent);
    updateLabelButton();
}

void CLineEdit::changeEvent(QEvent *pEvent)
{
    CEventWidgetT<QLineEdit>::changeEvent(pEvent);
    switch (pEvent->type()) {
    case QEvent::FontChange:
        // applyFonts() measures the button itself once both fonts are set.
        if (m_bApplyingFont)
            break;
        // A font differing from the key's can only have come from outside, as the edit's own font
        // changes are skipped above.
        if (!m_qsTextFontKey.isEmpty() && font() != *uiResource()->getFont(m_qsTextFontKey)) {
            // A font set directly by the owner wins over the key.
            m_qsTextFontKey.clear();
        }
        // The button's width is measured in its own font, so that font is settled before the
        // layout.
        syncLabelFont();
        updateLabelButton();
        break;
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
        if (!canSwitchLabel() && m_pLabelMenu)
            m_pLabelMenu->close();
        updateLabelButton();
        break;
    case QEvent::StyleChange:
        // The owner set or cleared a style sheet of its own, or an ancestor
        // did: the look and the way fonts reach the button may change.
        if (!m_bApplyingLook) {
            applyLook();
            syncLabelFont();
        }
        updateLabelButton();
        break;
    default:
        break;
    }
}

// --- Look ----------------------------------------------------------------------

void CLineEdit::setColorKey(const QString &qsKey)
{
    // An empty key stands for the default text colour. Both the sheet and the palette use the key,
    // so applyLook() renews the two.
    m_qsColorKey = qsKey;
    applyLook();
}

void CLineEdit::setTextFontKey(const QString &qsKey)
{
    // An empty key leaves the edit's present font in place.
    m_qsTextFontKey = qsKey;
    applyFonts();
}

void CLineEdit::setLabelFont(const QString &qsKey)
{
    // With an empty key the button follows the edit's font: see syncLabelFont().
    m_qsLabelFontKey = qsKey;
    applyFonts();
}

void CLineEdit::setLabelColor(const QString &qsKey)
{
    m_qsLabelColorKey = qsKey;
    m_pLabelButton->update();
}

// Looks at the application's sheet and at each ancestor's, since any of them may hold rules that
// reach the edit; the edit's own sheet is judged in currentLook().
bool CLineEdit::underStyleSheets() const
{
    if (qApp && !qApp->styleSheet().isEmpty())
        return true;
    for (const QWidget *pWidget = parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
        if (!pWidget->styleSheet().isEmpty())
            return true;
    }
    return false;
}

CLineEdit::ELook CLineEdit::currentLook() const
{
    // A sheet equal to m_qsOwnStyleSheet is the edit's own; any other non-empty one belongs to the
    // owner and is left in force.
    const QString qsSheet = styleSheet();
    if (!qsSheet.isEmpty() && qsSheet != m_qsOwnStyleSheet)
        return ELook::OwnersSheet;
    return underStyleSheets() ? ELook::OwnSheet : ELook::Painted;
}

QString CLineEdit::themedStyleSheet() const
{
    CUiResource *pRes = uiResource();
    auto c = [pRes](const QString &qsKey) { return pRes->getColorSheetByKey(qsKey); };
    const QString qsText
        = m_qsColorKey.isEmpty() ? QStringLiteral("clr_lineedit_text") : m_qsColorKey;
    // A flag edit has no face or border of its own, so whatever lies beneath shows through.
    if (m_bFlag) {
        return QStringLiteral("QLineEdit{background:transparent;border:none;color:%1;"
                              "selection-background-color:%2;selection-color:%3;}"
                              "QLineEdit:disabled{color:%4;}")
            .arg(c(qsText), c(QStringLiteral("clr_lineedit_selection_bg")),
                 c(QStringLiteral("clr_lineedit_selection_text")),
                 c(QStringLiteral("clr_lineedit_text_disabled")));
    }
    // The border of 1 px, the radius and the side padding of 2 px repeat kFrameWidth, kFrameRadius
    // and kFramePadding; change them together, or edits look different inside and outside style
    // sheets.
    return QStringLiteral("QLineEdit{background-color:%1;color:%2;border:1px solid %3;"
                          "border-radius:2px;padding:0px 2px;"
                          "selection-background-color:%4;selection-color:%5;}"
                          "QLineEdit:focus{border-color:%6;}"
                          "QLineEdit:disabled{background-color:%7;color:%8;}")
        .arg(c(QStringLiteral("clr_lineedit_bg")), c(qsText),
             c(QStringLiteral("clr_lineedit_border")),
             c(QStringLiteral("clr_lineedit_selection_bg")),
             c(QStringLiteral("clr_lineedit_selection_text")),
             c(QStringLiteral("clr_lineedit_border_focus")),
             c(QStringLiteral("clr_lineedit_bg_disabled")),
             c(QStringLiteral("clr_lineedit_text_disabled")));
}

void CLineEdit::applyLook()
{
    // The themed frame is painted in paintEvent rather than by a style sheet
    // of each edit's own: a sheet per edit makes Qt parse it and build a style
    // for every instance, which dominates creating forms of many cells. Among
    // other style sheets the edit is styled by a sheet anyway, and a painted
    // face would lose against their rules: there it takes a sheet of its own.
    m_bApplyingLook = true;
    m_look = currentLook();
    if (m_look == ELook::OwnSheet) {
        const QString qsSheet = themedStyleSheet();
        if (qsSheet != styleSheet()) {
            // Stored before setStyleSheet(), because currentLook() compares with it and would take
            // the new sheet for the owner's.
            m_qsOwnStyleSheet = qsSheet;
            m_bApplyingFont = true; // re-polishing may touch the font
            setStyleSheet(qsSheet);
            m_bApplyingFont = false;
        }
    } else if (m_look == ELook::Painted && !m_qsOwnStyleSheet.isEmpty()) {
        // Out of the style sheets' reach again.
        m_qsOwnStyleSheet.clear();
        m_bApplyingFont = true;
        setStyleSheet(QString());
        m_bApplyingFont = false;
        m_look = currentLook();
    }
    // Sheets get the plain edit they are written for.
    const bool bPainted = m_look == ELook::Painted;
    // The frame is wanted exactly when the look is not painted, so equal values mean that it has
    // to be switched.
    if (hasFrame() == bPainted)
        setFrame(!bPainted);
    // For the painted frame this is 3 px at the sides (1 border, 2 padding) and 1 px above and
    // below.
    const QMargins margins = bPainted && !m_bFlag
        ? QMargins(kFrameWidth + kFramePadding, kFrameWidth, kFrameWidth + kFramePadding,
                   kFrameWidth)
        : QMargins();
    // Margins the owner set itself are left alone.
    if (margins != m_ownMargins && contentsMargins() == m_ownMargins)
        setContentsMargins(margins);
    m_ownMargins = margins;
    m_bApplyingLook = false;
    applyPalette();
}

void CLineEdit::applyPalette()
{
    CUiResource *pRes = uiResource();
    // Text, disabled text, selection, selected text, placeholder, base and
    // disabled base. The frame and background are painted in paintEvent; the
    // base the style fills under the text is the same colour (none for a flag
    // edit).
    const std::array<QColor, 7> colors {
        *pRes->getColor(m_qsColorKey.isEmpty() ? QStringLiteral("clr_lineedit_text")
                                               : m_qsColorKey),
        *pRes->getColor(QStringLiteral("clr_lineedit_text_disabled")),
        *pRes->getColor(QStringLiteral("clr_lineedit_selection_bg")),
        *pRes->getColor(QStringLiteral("clr_lineedit_selection_text")),
        *pRes->getColor(QStringLiteral("clr_lineedit_placeholder")),
        m_bFlag ? QColor(Qt::transparent) : *pRes->getColor(QStringLiteral("clr_lineedit_bg")),
        m_bFlag ? QColor(Qt::transparent)
                : *pRes->getColor(QStringLiteral("clr_lineedit_bg_disabled")),
    };
    // Edits made one after another start from the same palette and end with
    // the same one: build it once and share it.
    struct Built
    {
        QPalette from;
        std::array<QColor, 7> colors;
        QPalette result;
    };
    // Shared by all edits and used from the GUI thread, where widgets live. It is rebuilt when the
    // starting palette or a theme colour differs.
    static Built s_last;
    const QPalette current = palette();
    // isCopyOf() asks whether both palettes share the same data, which is far cheaper than
    // comparing their colours.
    if (!current.isCopyOf(s_last.from) || colors != s_last.colors) {
        QPalette pal = current;
        for (QPalette::ColorGroup group :
             { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            const bool bDisabled = group == QPalette::Disabled;
            pal.setColor(group, QPalette::Text, colors[bDisabled ? 1 : 0]);
            pal.setColor(group, QPalette::Base, colors[bDisabled ? 6 : 5]);
            pal.setColor(group, QPalette::Highlight, colors[2]);
            pal.setColor(group, QPalette::HighlightedText, colors[3]);
            pal.setColor(group, QPalette::PlaceholderText, colors[4]);
        }
        s_last = { current, colors, pal };
    }
    if (current.isCopyOf(s_last.result))
        return;
    // Comparing palettes looks at the colours alone. The resolve mask is compared too, because it
    // says which roles are the edit's own and do not follow a parent's palette.
    if (s_last.result != current || s_last.result.resolve() != current.resolve())
        setPalette(s_last.result);
}

QSize CLineEdit::sizeHint() const
{
    return withoutStyleFrame(CEventWidgetT<QLineEdit>::sizeHint());
}

QSize CLineEdit::minimumSizeHint() const
{
    return withoutStyleFrame(CEventWidgetT<QLineEdit>::minimumSizeHint());
}

// Takes the style's frame out of a size hint. Should a style turn the 100 x 20 sample into 104 x
// 24, the extra is 4 x 4 and a hint of 120 x 28 becomes 116 x 24.
QSize CLineEdit::withoutStyleFrame(const QSize &size) const
{
    if (m_look != ELook::Painted)
        return size;
    // What the style adds around a frameless edit's contents; the contents
    // margins already hold the themed frame and padding. The same for every
    // edit of a plain style (not one of style sheets): asked once.
    static QPointer<QStyle> s_pStyle;
    static QSize s_extra;
    QStyle *pStyle = style();
    // Under a style sheet the extra depends on the rules that match this edit, so it is measured
    // anew and not shared.
    const bool bShared = !testAttribute(Qt::WA_StyleSheet);
    QSize extra = s_extra;
    // The QPointer turns null when the style is destroyed, so a new style at the same address does
    // not inherit the old measurement.
    if (!bShared || !s_pStyle || s_pStyle != pStyle) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QSize contents(100, 20);
        extra = pStyle->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this) - contents;
        if (bShared) {
            s_pStyle = pStyle;
            s_extra = extra;
        }
    }
    return QSize(std::max(0, size.width() - std::max(0, extra.width())),
                 std::max(0, size.height() - std::max(0, extra.height())));
}

// Draws border and face first, then lets the base class put text, selection and cursor on top.
// Flag edits and edits styled by a sheet go straight to the base class.
void CLineEdit::paintEvent(QPaintEvent *pEvent)
{
    if (!m_bFlag && m_look == ELook::Painted) {
        CUiResource *pRes = uiResource();
        const QColor background
            = *pRes->getColor(isEnabled() ? QStringLiteral("clr_lineedit_bg")
                                          : QStringLiteral("clr_lineedit_bg_disabled"));
        const QColor border
            = *pRes->getColor(hasFocus() ? QStringLiteral("clr_lineedit_border_focus")
                                         : QStringLiteral("clr_lineedit_border"));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outer;
        outer.addRoundedRect(QRectF(rect()), kFrameRadius, kFrameRadius);
        QPainterPath inner;
        inner.addRoundedRect(
            QRectF(rect()).adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth),
            kInnerRadius, kInnerRadius);
        // An opaque face simply covers the border's inside.
        painter.fillPath(background.alpha() == 255 ? outer : outer.subtracted(inner), border);
        painter.fillPath(inner, background);
    }
    CEventWidgetT<QLineEdit>::paintEvent(pEvent);
}

void CLineEdit::applyFonts()
{
    CUiResource *pRes = uiResource();
    // Silences the FontChange branch of changeEvent(), so the button is laid out once, at the end,
    // with both fonts in place.
    m_bApplyingFont = true;
    if (!m_qsTextFontKey.isEmpty()) {
        const QFont &textFont = *pRes->getFont(m_qsTextFontKey);
        if (font() != textFont)
            setFont(textFont);
    }
    syncLabelFont();
    m_bApplyingFont = false;
    updateLabelButton();
}

void CLineEdit::syncLabelFont()
{
    if (!m_qsLabelFontKey.isEmpty()) {
        const QFont &labelFont = *uiResource()->getFont(m_qsLabelFontKey);
        // An equal font is not enough: if it is merely inherited, it would change with the edit's
        // font, so it has to be set on the button explicitly.
        if (!m_pLabelButton->testAttribute(Qt::WA_SetFont) || m_pLabelButton->font() != labelFont)
            m_pLabelButton->setFont(labelFont);
        return;
    }
    // Without a key of its own the button follows the edit's font. Qt hands
    // it down by itself, which saves the button a font pass of its own on
    // every switch; among style sheets (the button shares the edit's style)
    // a child follows their font rules instead and is given the font.
    const bool bHandedDown = m_look == ELook::Painted
        || QCoreApplication::testAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    if (!bHandedDown) {
        if (!m_pLabelButton->testAttribute(Qt::WA_SetFont) || m_pLabelButton->font() != font())
            m_pLabelButton->setFont(font());
    } else if (m_pLabelButton->testAttribute(Qt::WA_SetFont)) {
        // A default QFont has no attributes set, so this clears the button's own font and it
        // inherits from the edit again.
        m_pLabelButton->setFont(QFont());
    }
}

// Each key in use is exchanged for the custom key registered from it. An empty key stays empty, so
// a font set by the owner remains and the button goes on following the edit.
void CLineEdit::setFixFont()
{
    CUiResource *pRes = uiResource();
    if (!m_qsTextFontKey.isEmpty())
        m_qsTextFontKey = pRes->registerCustomFontKey(m_qsTextFontKey, false);
    if (!m_qsLabelFontKey.isEmpty())
        m_qsLabelFontKey = pRes->registerCustomFontKey(m_qsLabelFontKey, false);
    applyFonts();
}

void CLineEdit::themeChanged()
{
    // The sizes come first because the later calls lay out the button with them. applyLook()
    // precedes applyFonts() because syncLabelFont() depends on the look.
    m_pLabelButton->readSizes();
    applyLook();
    applyFonts();
    update();
    if (m_pLabelMenu)
        m_pLabelMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_ContextMenu));
}

void CLineEdit::scaleChanged()
{
    // Colours do not depend on the scale, so the look stays; applyFonts() fetches the fonts again
    // and lays the button out with the new sizes.
    m_pLabelButton->readSizes();
    applyFonts();
}

} // namespace Wg
