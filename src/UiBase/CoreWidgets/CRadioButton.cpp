/*
 * Builds the radio button's look from theme keys and turns Qt's toggled signal into two records.
 * Key setters and the theme, scale and fixed-font notices end in resetStyleSheet(). A toggle made
 * by setChecked() is delivered at once, while one made inside nextCheckState() is parked in the
 * held members and delivered after Qt's own step has returned.
 */
#include "CoreWidgets/CRadioButton.h"

#include <QPointer>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CRadioButton::CRadioButton(const QString &qsText, int nId, QWidget *pParent)
    : CEventWidgetT<QRadioButton>(pParent)
    , m_nId(nId)
    , m_qsFontKey(CSingletonT<CUiResource>::instance()->registerCustomFontKey(
          QStringLiteral("fnt_default_normal"), false))
    , m_qsColorKey(QStringLiteral("clr_radio_button_text"))
{
    setObjectName(QStringLiteral("core_radiobutton"));
    setText(qsText);
    connect(this, &QAbstractButton::toggled, this, &CRadioButton::onToggled);
    // The size hint depends on the font, indicator and spacing in the sheet, so the sheet comes
    // before the resize.
    resetStyleSheet();
    resize(sizeHint());
}

CRadioButton::CRadioButton(int nId, QWidget *pParent)
    : CRadioButton(QString(), nId, pParent)
{
}

CRadioButton::~CRadioButton() = default;

void CRadioButton::setTextFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsFontKey = qsKey;
    resetStyleSheet();
}

void CRadioButton::setTextColorKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsColorKey = qsKey;
    resetStyleSheet();
}

void CRadioButton::setFixFont()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // The returned key is adopted only if the theme has it; otherwise the current key stays.
    const QString qsKey = pRes->registerCustomFontKey(m_qsFontKey, false);
    if (pRes->hasKey(qsKey))
        m_qsFontKey = qsKey;
    resetStyleSheet();
}

void CRadioButton::themeChanged()
{
    resetStyleSheet();
    update();
}

void CRadioButton::scaleChanged()
{
    resetStyleSheet();
}

void CRadioButton::resetStyleSheet()
{
    // With a foreign sheet in place the two texts differ and the rebuild stops here; a new font or
    // colour key is then stored but not shown.
    if (styleSheet() != m_qsOwnSheet)
        return;
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    auto img = [pRes](const char *szKey) { return pRes->getImageSheet(QLatin1String(szKey)); };
    const int nIndicator = pRes->getSize(QStringLiteral("siz_radio_button_indicator"));
    QString qs
        = QStringLiteral("QRadioButton{%1color:%2;spacing:%3px;}"
                         "QRadioButton:disabled{color:%4;}"
                         "QRadioButton::indicator{width:%5px;height:%5px;}"
                         "QRadioButton::indicator:unchecked{%6}"
                         "QRadioButton::indicator:unchecked:hover{%7}"
                         "QRadioButton::indicator:unchecked:disabled{%8}"
                         "QRadioButton::indicator:checked{%9}")
              .arg(pRes->getFontSheet(pRes->getFont(m_qsFontKey)),
                   pRes->getColorSheetByKey(m_qsColorKey),
                   QString::number(pRes->getSize(QStringLiteral("siz_radio_button_spacing"))),
                   pRes->getColorSheetByKey(QStringLiteral("clr_text_disabled")),
                   QString::number(nIndicator), img("img_radio_button_unchecked"),
                   img("img_radio_button_unchecked_hover"), img("img_radio_button_unchecked_d"),
                   img("img_radio_button_checked"));
    // The multi-string arg() takes at most nine strings, so the tenth rule is filled separately.
    qs += QStringLiteral("QRadioButton::indicator:checked:disabled{%1}")
              .arg(img("img_radio_button_checked_d"));
    // A backslash starts an escape in style sheet syntax, so path separators must be forward
    // slashes.
    qs.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_qsOwnSheet = qs;
    setStyleSheet(qs);
    updateGeometry();
}

void CRadioButton::nextCheckState()
{
    // Qt works on after the toggled signal (the group, accessibility).
    QPointer<CRadioButton> self(this);
    // A sibling losing its check has its own hold flag, still false, so its records go out inside
    // the next call, ahead of this button's. Their handler may delete this button, hence the test
    // of self.
    m_bHoldRecords = true;
    QRadioButton::nextCheckState();
    if (!self)
        return;
    m_bHoldRecords = false;
    if (!m_bHeldToggle)
        return;
    m_bHeldToggle = false;
    deliverCheckRecords(m_bHeldChecked);
}

void CRadioButton::onToggled(bool bChecked)
{
    if (m_bHoldRecords) {
        m_bHeldToggle = true;
        m_bHeldChecked = bChecked;
        return;
    }
    deliverCheckRecords(bChecked);
}

void CRadioButton::deliverCheckRecords(bool bChecked)
{
    const int nState = bChecked ? 1 : 0;
    // State and text are taken once, so both records agree even if the handler of the first
    // changes the button.
    const QString qsText = text();
    QPointer<CRadioButton> self(this);
    deliverEvent(Event_CheckedChanged, m_nId, nState, qsText, this);
    if (self)
        deliverEvent(Event_Toggled, m_nId, nState, qsText, this);
}

} // namespace Wg
