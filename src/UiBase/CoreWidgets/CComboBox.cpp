/*
 * Dresses a combo box in a style sheet built from theme colours, sizes and pictures, and turns a
 * user's pick into commitData. The font setters and the store's notices all end in
 * resetStyleSheet, which sets the font chosen by effectiveFontKey and then installs a new sheet.
 * m_qsOwnSheet remembers the last sheet installed here, which is how a sheet set by a caller is
 * recognised and kept.
 */
#include "CoreWidgets/CComboBox.h"

#include <QAbstractItemView>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const QString kFixSuffix = QStringLiteral("_fix");

QString fixTwin(const QString &qsKey)
{
    // Applying this twice is harmless: fnt_default_normal becomes fnt_default_normal_fix, and that
    // key comes back unchanged.
    return qsKey.endsWith(kFixSuffix) ? qsKey : qsKey + kFixSuffix;
}

} // namespace

CComboBox::CComboBox(int nId, QWidget *pParent)
    : CEventWidgetT<QComboBox>(pParent)
    , m_nId(nId)
    , m_qsFontKey(QStringLiteral("fnt_default_normal"))
{
    setObjectName(QStringLiteral("core_combobox"));
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // setFixFont compares against this value, so it has to hold the store's current switch before
    // the first notice or call.
    m_bSeenFixFont = pRes->isFixFont();
    m_qsFontKey = pRes->registerCustomFontKey(m_qsFontKey, false);
    // activated comes from a user's choice, even of the entry already shown, and not from
    // setCurrentIndex, so filling the box by program commits nothing.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CComboBox::onActivated);
    resetStyleSheet();
}

CComboBox::~CComboBox() = default;

void CComboBox::setTextFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsFontKey = qsKey;
    resetStyleSheet();
}

void CComboBox::setFontScale(bool bScale)
{
    m_bFontScale = bScale;
    resetStyleSheet();
}

void CComboBox::removeView()
{
    m_bStyleView = false;
    resetStyleSheet();
}

QSize CComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    // The theme height is a lower limit: a Qt hint of 22 with a theme height of 28 gives 28, while
    // a larger font can still make the box taller.
    size.setHeight(std::max(
        size.height(),
        CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_combo_box_height"))));
    return size;
}

QSize CComboBox::minimumSizeHint() const
{
    QSize size = QComboBox::minimumSizeHint();
    size.setHeight(std::max(
        size.height(),
        CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_combo_box_height"))));
    return size;
}

void CComboBox::setFixFont()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // If the switch goes from off to on, the first call sees a difference and follows it; another
    // call right after sees none and pins the font. Later notices leave m_bFontScale alone, so the
    // pin lasts until setFontScale(true).
    if (pRes->isFixFont() != m_bSeenFixFont) {
        // The store's notice: follow the switch.
        m_bSeenFixFont = pRes->isFixFont();
        const QString qsKey = pRes->registerCustomFontKey(m_qsFontKey, false);
        if (pRes->hasKey(qsKey))
            m_qsFontKey = qsKey;
    } else {
        m_bFontScale = false;
    }
    resetStyleSheet();
}

void CComboBox::themeChanged()
{
    resetStyleSheet();
}

void CComboBox::scaleChanged()
{
    resetStyleSheet();
}

QString CComboBox::effectiveFontKey() const
{
    if (m_bFontScale)
        return m_qsFontKey;
    const QString qsFix = fixTwin(m_qsFontKey);
    return CSingletonT<CUiResource>::instance()->hasKey(qsFix) ? qsFix : m_qsFontKey;
}

void CComboBox::resetStyleSheet()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QFont *pFont = pRes->getFont(effectiveFontKey());
    setFont(*pFont);
    // A sheet other than the last one installed here belongs to a caller: it stays, and only the
    // font and geometry are renewed.
    if (styleSheet() != m_qsOwnSheet) {
        updateGeometry();
        return;
    }
    auto c = [pRes](const char *szKey) { return pRes->getColorSheetByKey(QLatin1String(szKey)); };
    // A backslash starts an escape in a style sheet, so picture paths are given forward slashes.
    auto img = [pRes](const char *szKey) {
        return pRes->getImageSheet(QLatin1String(szKey))
            .replace(QLatin1Char('\\'), QLatin1Char('/'));
    };
    const QString qsFont = pRes->getFontSheet(pFont);
    QString qs
        = QStringLiteral("QComboBox{background-color:%1;color:%2;border:1px solid %3;"
                         "border-radius:2px;padding:0px 4px 0px 6px;}"
                         "QComboBox:hover,QComboBox:focus,QComboBox:on{border-color:%4;}"
                         "QComboBox:disabled{color:%5;}"
                         "QComboBox::drop-down{subcontrol-origin:padding;"
                         "subcontrol-position:center right;width:%6px;border:none;}"
                         "QComboBox::down-arrow{%7}QComboBox::down-arrow:disabled{%8}")
              .arg(c("clr_combo_bg"), c("clr_combo_text"), c("clr_combo_border"),
                   c("clr_combo_border_hover"), c("clr_text_disabled"),
                   QString::number(pRes->getSize(QStringLiteral("siz_combo_drop_down_width"))),
                   img("img_combo_arrow"), img("img_combo_arrow_d"));
    if (m_bStyleView) {
        qs += QStringLiteral("QComboBox QAbstractItemView{background-color:%1;color:%2;"
                             "border:1px solid %3;outline:0px;%4"
                             "selection-background-color:%5;selection-color:%2;}")
                  .arg(c("clr_combo_list_item_bg"), c("clr_combo_text"), c("clr_combo_border"),
                       qsFont, c("clr_combo_list_item_hover_bg"));
    }
    // Must be exactly the text that is installed, as the next call compares it with styleSheet().
    m_qsOwnSheet = qs;
    setStyleSheet(qs);
    updateGeometry();
}

void CComboBox::onActivated(int)
{
    emit commitData(this);
}

} // namespace Wg
