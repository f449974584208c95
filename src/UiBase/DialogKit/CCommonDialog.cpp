/*
 * Stacks one inner widget over a row of standard buttons and turns a click on that row into the
 * dialog's result. Both constructors go through build(), so the later calls can rely on the row
 * and its layout. Changes to buttons, default, theme, scale or font end in restyleButtons(), which
 * asks isPrimaryButton() about a button and passes the verdict to styleButton(); both are virtual,
 * so a subclass can alter the look without touching the click handling. A click is recorded first,
 * then signalled, then translated by its role.
 */
#include "DialogKit/CCommonDialog.h"

#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// The button row looks the same on every platform: themed buttons without
// the platform's stock icons, in one order (helpers at the left; accepting
// buttons, then rejecting ones, at the right).
class CButtonRowStyle : public QProxyStyle
{
public:
    // Answers two hints itself and passes the rest to the proxied style, so fonts, metrics and
    // drawing still follow the application.
    int styleHint(StyleHint eHint, const QStyleOption *pOption, const QWidget *pWidget,
                  QStyleHintReturn *pReturn) const override
    {
        if (eHint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        if (eHint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(eHint, pOption, pWidget, pReturn);
    }
};

// An empty result means there is no text of our own, and setStandardButtons() then leaves the
// caption Qt gave the button.
QString buttonText(QDialogButtonBox::StandardButton which)
{
    switch (which) {
    case QDialogButtonBox::Ok:
        return QObject::tr("确定");
    case QDialogButtonBox::Save:
        return QObject::tr("保存");
    case QDialogButtonBox::SaveAll:
        return QObject::tr("全部保存");
    case QDialogButtonBox::Open:
        return QObject::tr("打开");
    case QDialogButtonBox::Yes:
        return QObject::tr("是");
    case QDialogButtonBox::YesToAll:
        return QObject::tr("全部是");
    case QDialogButtonBox::No:
        return QObject::tr("否");
    case QDialogButtonBox::NoToAll:
        return QObject::tr("全部否");
    case QDialogButtonBox::Abort:
        return QObject::tr("中止");
    case QDialogButtonBox::Retry:
        return QObject::tr("重试");
    case QDialogButtonBox::Ignore:
        return QObject::tr("忽略");
    case QDialogButtonBox::Close:
        return QObject::tr("关闭");
    case QDialogButtonBox::Cancel:
        return QObject::tr("取消");
    case QDialogButtonBox::Discard:
        return QObject::tr("不保存");
    case QDialogButtonBox::Help:
        return QObject::tr("帮助");
    case QDialogButtonBox::Apply:
        return QObject::tr("应用");
    case QDialogButtonBox::Reset:
        return QObject::tr("重置");
    case QDialogButtonBox::RestoreDefaults:
        return QObject::tr("恢复默认");
    default:
        return QString();
    }
}

} // namespace

CCommonDialog::CCommonDialog(QWidget *pParent)
    : CCustomDialog(pParent)
{
    build();
}

CCommonDialog::CCommonDialog(const QString &qsTitle, QWidget *pParent)
    : CCustomDialog(pParent)
{
    build();
    setTitle(qsTitle);
}

CCommonDialog::~CCommonDialog() = default;

void CCommonDialog::build()
{
    setObjectName(QStringLiteral("common_dialog"));
    m_pBody = new QWidget(this);
    m_pBody->setObjectName(QStringLiteral("common_dialog_body"));
    m_pBodyLayout = new QVBoxLayout(m_pBody);
    m_pBodyLayout->setContentsMargins(0, 0, 0, 0);
    m_pBodyLayout->setSpacing(0);
    m_pButtonBox = new QDialogButtonBox(m_pBody);
    m_pButtonBox->setObjectName(QStringLiteral("common_dialog_buttons"));
    auto *pRowStyle = new CButtonRowStyle;
    // QWidget::setStyle() does not take ownership, so the row is made the parent and the style is
    // deleted with it.
    pRowStyle->setParent(m_pButtonBox);
    m_pButtonBox->setStyle(pRowStyle);
    m_pButtonBox->hide();
    m_pBodyLayout->addStretch(0);
    m_pBodyLayout->addWidget(m_pButtonBox);
    // Connected to the box rather than to single buttons, so it keeps working when
    // setStandardButtons() replaces them.
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this, &CCommonDialog::onButtonClicked);
    setContentWidget(m_pBody);
    // build() runs inside a constructor, where this virtual call stops at this class; a subclass
    // has to apply its own sizes in its own constructor.
    scaleChanged();
}

// Passing the current widget again changes nothing, and null leaves the dialog without an inner
// widget. A replaced widget is taken out of the layout and hidden but not deleted; it stays a
// child of the body and goes with it.
void CCommonDialog::setInnerWidget(QWidget *pWidget)
{
    if (pWidget == m_pInner)
        return;
    if (m_pInner) {
        m_pBodyLayout->removeWidget(m_pInner);
        m_pInner->hide();
    }
    m_pInner = pWidget;
    if (!pWidget)
        return;
    pWidget->setParent(m_pBody);
    // The inner widget takes the place of the stretch above the buttons.
    m_pBodyLayout->insertWidget(0, pWidget, 1);
    pWidget->show();
}

void CCommonDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    // Qt deletes the old standard buttons and creates new ones here, so texts, icons, cursors and
    // the default mark must be applied again below. Pointers got earlier from button() are no
    // longer valid.
    m_pButtonBox->setStandardButtons(buttons);
    m_pButtonBox->setVisible(buttons != QDialogButtonBox::NoButton);
    const QList<QAbstractButton *> list = m_pButtonBox->buttons();
    for (QAbstractButton *pButton : list) {
        const QString qsText = buttonText(m_pButtonBox->standardButton(pButton));
        if (!qsText.isEmpty())
            pButton->setText(qsText);
        pButton->setIcon(QIcon());
        pButton->setCursor(Qt::PointingHandCursor);
    }
    // A default that is not in the new set is dropped: with Ok as default, switching to Yes and No
    // leaves NoButton. A default that is still present is set again on its new button.
    if (!(buttons & m_eDefault))
        m_eDefault = QDialogButtonBox::NoButton;
    setDefaultButton(m_eDefault);
}

QDialogButtonBox::StandardButtons CCommonDialog::standardButtons() const
{
    return m_pButtonBox->standardButtons();
}

QPushButton *CCommonDialog::button(QDialogButtonBox::StandardButton which) const
{
    return m_pButtonBox->button(which);
}

void CCommonDialog::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    // A button the row does not hold counts as no default, so m_eDefault never names a missing
    // button after this call.
    m_eDefault = m_pButtonBox->button(which) ? which : QDialogButtonBox::NoButton;
    const QList<QAbstractButton *> list = m_pButtonBox->buttons();
    for (QAbstractButton *pButton : list) {
        if (QPushButton *pPush = qobject_cast<QPushButton *>(pButton)) {
            const bool bDefault = m_pButtonBox->standardButton(pPush) == m_eDefault;
            pPush->setDefault(bDefault);
            // Without a default button Enter must not pick one by focus.
            pPush->setAutoDefault(m_eDefault != QDialogButtonBox::NoButton && bDefault);
        }
    }
    restyleButtons();
}

void CCommonDialog::themeChanged()
{
    CCustomDialog::themeChanged();
    // The colours are written into each button's style sheet as text, so a new theme shows only
    // once the sheets are rebuilt.
    restyleButtons();
}

void CCommonDialog::scaleChanged()
{
    CCustomDialog::scaleChanged();
    if (m_pButtonBox) {
        // The top margin is halved because the inner widget stands above it; a size of 16 gives 8
        // at the top and 16 on the other sides.
        const int m = uiResource()->getSize(QStringLiteral("siz_dialog_content_margin"));
        m_pButtonBox->setContentsMargins(m, m / 2, m, m);
    }
    restyleButtons();
}

void CCommonDialog::setFixFont()
{
    CCustomDialog::setFixFont();
    restyleButtons();
}

void CCommonDialog::styleButton(QPushButton *pButton, bool bPrimary)
{
    CUiResource *pRes = uiResource();
    auto c = [pRes](const char *szKey) { return pRes->getColorSheetByKey(QLatin1String(szKey)); };
    const QString qsFont = pRes->getFontSheet(
        pRes->getFont(pRes->registerCustomFontKey(QStringLiteral("fnt_dialog_text"), false)));
    const int nWidth = pRes->getSize(QStringLiteral("siz_dialog_btn_width"));
    const int nHeight = pRes->getSize(QStringLiteral("siz_dialog_btn_height"));
    const QString qsBg = bPrimary ? c("clr_dialog_btn_primary_bg") : c("clr_dialog_btn_bg");
    const QString qsHover
        = bPrimary ? c("clr_dialog_btn_primary_hover_bg") : c("clr_dialog_btn_hover_bg");
    const QString qsText = bPrimary ? c("clr_dialog_btn_primary_text") : c("clr_dialog_btn_text");
    const QString qsBorder = bPrimary ? qsBg : c("clr_dialog_btn_border");
    // Minimum sizes in a style sheet cover the content only, so padding and border are taken off:
    // 2 x 12 + 2 x 1 = 26 across and 2 x 1 = 2 down. A width of 90 becomes min-width 64, and qMax
    // keeps tiny sizes from going negative. The pressed rule follows the hover rule so that it
    // wins while both apply. Each arg() call fills the lowest markers left, so the calls must stay
    // in number order.
    pButton->setStyleSheet(
        QStringLiteral("QPushButton{%1 color:%2; background:%3; border:1px solid %4;"
                       " border-radius:3px; padding:0px 12px; min-width:%5px; min-height:%6px;}"
                       "QPushButton:hover{background:%7;}"
                       "QPushButton:pressed{background:%3;}"
                       "QPushButton:disabled{color:%8;}")
            .arg(qsFont, qsText, qsBg, qsBorder)
            .arg(qMax(0, nWidth - 26))
            .arg(qMax(0, nHeight - 2))
            .arg(qsHover, c("clr_text_disabled")));
}

bool CCommonDialog::isPrimaryButton(QDialogButtonBox::StandardButton which) const
{
    // standardButton() gives NoButton for a button that is not a standard one; the first test
    // keeps such a button from matching an unset default.
    return which != QDialogButtonBox::NoButton && which == m_eDefault;
}

void CCommonDialog::restyleButtons()
{
    if (!m_pButtonBox)
        return;
    const QList<QAbstractButton *> list = m_pButtonBox->buttons();
    for (QAbstractButton *pButton : list) {
        if (QPushButton *pPush = qobject_cast<QPushButton *>(pButton))
            styleButton(pPush, isPrimaryButton(m_pButtonBox->standardButton(pPush)));
    }
}

void CCommonDialog::showEvent(QShowEvent *pEvent)
{
    // Forgets the click of an earlier showing, so a reused dialog that is closed by Escape does
    // not report the old button.
    m_eClicked = QDialogButtonBox::NoButton;
    CCustomDialog::showEvent(pEvent);
}

void CCommonDialog::onButtonClicked(QAbstractButton *pButton)
{
    const QDialogButtonBox::StandardButton which = m_pButtonBox->standardButton(pButton);
    // Stored before the signal and before the dialog closes, so slots run by either already see it
    // through clickedButton().
    m_eClicked = which;
    emit sigButtonClicked(int(which));
    switch (m_pButtonBox->buttonRole(pButton)) {
    case QDialogButtonBox::AcceptRole:
    case QDialogButtonBox::YesRole:
        accept();
        break;
    case QDialogButtonBox::RejectRole:
    case QDialogButtonBox::NoRole:
        reject();
        break;
    case QDialogButtonBox::DestructiveRole:
        // The button's own value becomes the result, which keeps Discard apart from Accepted (1)
        // and Rejected (0).
        done(int(which));
        break;
    default:
        // Apply, Reset, Help and actions work on an open dialog.
        break;
    }
}

} // namespace Wg
