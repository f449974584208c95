/*
 * Shows an icon beside a text in the common dialog frame and reports which button ended it. The
 * static functions lead into run(), which creates a box, sets its style and default, blocks in
 * exec() and reads answer() before the box is destroyed. answer() prefers the recorded click and
 * falls back on escapeButton(). refreshLook() sizes and colours the icon and text for the
 * constructor, an icon change and the theme, scale and font hooks, while the buttons are styled by
 * the base class, steered by isPrimaryButton().
 */
#include "DialogKit/CMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// An empty key stands for no picture; refreshLook() then hides the icon label.
QString iconKey(EMessageIcon eIcon)
{
    switch (eIcon) {
    case MsgIcon_Information:
        return QStringLiteral("img_msgbox_information");
    case MsgIcon_Warning:
        return QStringLiteral("img_msgbox_warning");
    case MsgIcon_Critical:
        return QStringLiteral("img_msgbox_critical");
    case MsgIcon_Question:
        return QStringLiteral("img_msgbox_question");
    default:
        return QString();
    }
}

// Same numbering in both Qt enumerations.
QDialogButtonBox::StandardButtons toBoxButtons(QMessageBox::StandardButtons buttons)
{
    return QDialogButtonBox::StandardButtons(int(buttons));
}

} // namespace

CMessageBox::CMessageBox(EMessageIcon eIcon, const QString &qsTitle, const QString &qsText,
                         QMessageBox::StandardButtons buttons, QWidget *pParent)
    : CCommonDialog(qsTitle, pParent)
    , m_eIcon(eIcon)
{
    // Replaces the object name that the base constructor has set.
    setObjectName(QStringLiteral("message_box"));
    QWidget *pInner = new QWidget(this);
    QHBoxLayout *pLayout = new QHBoxLayout(pInner);
    m_pIconLabel = new QLabel(pInner);
    m_pIconLabel->setObjectName(QStringLiteral("message_box_icon"));
    m_pIconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pTextLabel = new QLabel(qsText, pInner);
    m_pTextLabel->setObjectName(QStringLiteral("message_box_text"));
    // Markup in a message is shown literally instead of being rendered, so callers need not escape
    // file names or user input.
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTextLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pLayout->addWidget(m_pIconLabel, 0, Qt::AlignTop);
    pLayout->addWidget(m_pTextLabel, 1);
    // Moves the inner widget from the dialog to the frame's body, which owns it from here on.
    setInnerWidget(pInner);
    setStandardButtons(toBoxButtons(buttons));
    // Comes last because it needs both labels, and its adjustSize() should count the buttons as
    // well.
    refreshLook();
}

CMessageBox::~CMessageBox() = default;

void CMessageBox::setText(const QString &qsText)
{
    m_pTextLabel->setText(qsText);
    adjustSize();
}

QString CMessageBox::text() const
{
    return m_pTextLabel->text();
}

void CMessageBox::setIconType(EMessageIcon eIcon)
{
    m_eIcon = eIcon;
    refreshLook();
}

void CMessageBox::setButtonStyle(int nButtonStyle)
{
    m_nButtonStyle = nButtonStyle;
    // The style is an input of isPrimaryButton(), so the accent has to be worked out again for the
    // whole row.
    restyleButtons();
}

// Converts by value, as both enumerations number their buttons alike. Before any click it gives
// the escape button too, so it tells something only after the box has closed.
QMessageBox::StandardButton CMessageBox::answer() const
{
    if (clickedButton() != QDialogButtonBox::NoButton)
        return QMessageBox::StandardButton(int(clickedButton()));
    return escapeButton();
}

// Picks the answer for a box closed without a click. The list is in order of preference, so Yes,
// No and Cancel give Cancel, while Yes and No give No. With none of the listed buttons, a single
// button is taken; several, such as Save and Discard, give NoButton, which callers must be ready
// for.
QMessageBox::StandardButton CMessageBox::escapeButton() const
{
    const QDialogButtonBox::StandardButtons buttons = standardButtons();
    static const QDialogButtonBox::StandardButton s_order[]
        = { QDialogButtonBox::Cancel, QDialogButtonBox::Close, QDialogButtonBox::Abort,
            QDialogButtonBox::No, QDialogButtonBox::NoToAll };
    for (QDialogButtonBox::StandardButton which : s_order) {
        if (buttons & which)
            return QMessageBox::StandardButton(int(which));
    }
    // A value with one bit set has no bit in common with itself less one: Ok is 0x400, and 0x400 &
    // 0x3FF is 0. Ok with Yes is 0x4400, and 0x4400 & 0x43FF leaves 0x4000, so that pair is not
    // taken for a single button.
    const int nBits = int(buttons);
    // A single button answers for itself.
    if (nBits != 0 && (nBits & (nBits - 1)) == 0)
        return QMessageBox::StandardButton(nBits);
    return QMessageBox::NoButton;
}

// Lets at most one standard button take the accent. A default button wins; without one, style 1
// gives it to the first button of the list below that the box has. Yes and No with style 1 and no
// default accent Yes, whereas style 0 accents neither.
bool CMessageBox::isPrimaryButton(QDialogButtonBox::StandardButton which) const
{
    if (CCommonDialog::isPrimaryButton(which))
        return true;
    if (m_nButtonStyle != MsgButtonStyle_Primary || defaultButton() != QDialogButtonBox::NoButton)
        return false;
    // The first accepting button in the order the row shows them.
    static const QDialogButtonBox::StandardButton s_accepting[]
        = { QDialogButtonBox::Ok,   QDialogButtonBox::Yes,      QDialogButtonBox::Save,
            QDialogButtonBox::Open, QDialogButtonBox::YesToAll, QDialogButtonBox::SaveAll,
            QDialogButtonBox::Retry };
    for (QDialogButtonBox::StandardButton accepting : s_accepting) {
        if (standardButtons() & accepting)
            return which == accepting;
    }
    // No accepting button is present, for example with Close alone, so nothing is accented.
    return false;
}

void CMessageBox::themeChanged()
{
    // The base goes first here and in the two hooks below, so that the adjustSize() ending
    // refreshLook() measures buttons already restyled.
    CCommonDialog::themeChanged();
    refreshLook();
}

void CMessageBox::scaleChanged()
{
    CCommonDialog::scaleChanged();
    refreshLook();
}

void CMessageBox::setFixFont()
{
    CCommonDialog::setFixFont();
    refreshLook();
}

void CMessageBox::refreshLook()
{
    // The constructor's base part runs these hooks before the labels exist.
    if (!m_pTextLabel || !m_pIconLabel)
        return;
    CUiResource *pRes = uiResource();
    const int nMargin = pRes->getSize(QStringLiteral("siz_dialog_content_margin"));
    if (QLayout *pLayout = m_pTextLabel->parentWidget()->layout()) {
        // The bottom margin is single because the button row adds half a margin above itself: with
        // 16 the text area has 32 on three sides, and 16 + 8 = 24 separates it from the buttons.
        pLayout->setContentsMargins(2 * nMargin, 2 * nMargin, 2 * nMargin, nMargin);
        pLayout->setSpacing(nMargin);
    }

    const QString qsKey = iconKey(m_eIcon);
    const int nIcon = pRes->getSize(QStringLiteral("siz_msgbox_icon"));
    const QPixmap pixmap
        = qsKey.isEmpty() ? QPixmap() : pRes->getPixmap(qsKey, QSize(nIcon, nIcon));
    m_pIconLabel->setPixmap(pixmap);
    // A hidden label takes no room in the layout, so without a picture the text starts at the left
    // margin.
    m_pIconLabel->setVisible(!pixmap.isNull());

    QPalette palette = m_pTextLabel->palette();
    palette.setColor(QPalette::WindowText, *pRes->getColor(QStringLiteral("clr_dialog_text")));
    m_pTextLabel->setPalette(palette);
    // The font must be set before the width is measured below, or the minimum would fit the old
    // font.
    m_pTextLabel->setFont(
        *pRes->getFont(pRes->registerCustomFontKey(QStringLiteral("fnt_dialog_text"), false)));
    // Long texts wrap at a readable width instead of making a very wide box.
    m_pTextLabel->setMaximumWidth(pRes->getSize(QStringLiteral("siz_msgbox_text_width")));
    // A wrapping label would otherwise settle for a narrow column even when its text is short.
    // With a maximum of 400, a text 120 wide gets a minimum of 121 and stays on one line, while
    // one 900 wide gets 400 and wraps. The maximum is read back here, so it has to be set first.
    m_pTextLabel->setMinimumWidth(
        qMin(m_pTextLabel->maximumWidth(),
             m_pTextLabel->fontMetrics().horizontalAdvance(m_pTextLabel->text()) + 1));
    adjustSize();
}

QMessageBox::StandardButton CMessageBox::run(EMessageIcon eIcon, int nButtonStyle, QWidget *pParent,
                                             const QString &qsTitle, const QString &qsText,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    CMessageBox box(eIcon, qsTitle, qsText, buttons, pParent);
    box.setButtonStyle(nButtonStyle);
    // Works only after the constructor has created the buttons; a default that is not among them
    // leaves the box without one.
    box.setDefaultButton(QDialogButtonBox::StandardButton(int(defaultButton)));
    box.exec();
    const QMessageBox::StandardButton answer = box.answer();
    // Logs the title and the number of the answer, not the message text.
    WG_LOG_INFO(&box, "message box \"%1%\" answered %2%", qsTitle, int(answer));
    return answer;
}

QMessageBox::StandardButton CMessageBox::information(QWidget *pParent, const QString &qsTitle,
                                                     const QString &qsText,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return run(MsgIcon_Information, MsgButtonStyle_None, pParent, qsTitle, qsText, buttons,
               defaultButton);
}

// The one static form that takes a button style; the others use style 0 and so accent just a
// default button the caller names.
QMessageBox::StandardButton CMessageBox::information(int nButtonStyle, QWidget *pParent,
                                                     const QString &qsTitle, const QString &qsText,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return run(MsgIcon_Information, nButtonStyle, pParent, qsTitle, qsText, buttons, defaultButton);
}

QMessageBox::StandardButton CMessageBox::warning(QWidget *pParent, const QString &qsTitle,
                                                 const QString &qsText,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    // With Ok as the single button, Escape also returns Ok, so the result cannot tell a click from
    // a dismissal.
    return run(MsgIcon_Warning, MsgButtonStyle_None, pParent, qsTitle, qsText, buttons,
               defaultButton);
}

QMessageBox::StandardButton CMessageBox::critical(QWidget *pParent, const QString &qsTitle,
                                                  const QString &qsText,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    return run(MsgIcon_Critical, MsgButtonStyle_None, pParent, qsTitle, qsText, buttons,
               defaultButton);
}

QMessageBox::StandardButton CMessageBox::question(QWidget *pParent, const QString &qsTitle,
                                                  const QString &qsText,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    // With the usual Yes and No, closing the box without a click counts as No.
    return run(MsgIcon_Question, MsgButtonStyle_None, pParent, qsTitle, qsText, buttons,
               defaultButton);
}

} // namespace Wg
