/*
 * Builds the gallery's settings column and keeps its controls in step with the theme store. Clicks
 * and toggles for theme, scale, fixed fonts and concise style go to the store through lambdas
 * connected in the constructor. The way back runs through themeChanged, scaleChanged and
 * setFixFont, which restyle first and then copy the store's values into the controls. Language and
 * folding are not settled here: they leave as signals, and the owner answers through setLanguage,
 * setFoldable and setFolded. The constructor makes the widgets before it calls restyle and
 * syncFromStore, which rely on them being there.
 */
#include "CGallerySidePanel.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

#include "BaseUtils/CSingletonT.h"
#include "GalleryStyle.h"
#include "ThemeStore/CUiResource.h"

namespace {

// Asks the singleton at each call, so the panel keeps no pointer to the store.
Wg::CUiResource *store()
{
    return Wg::CSingletonT<Wg::CUiResource>::instance();
}

// The signal colours of the current theme, so a switch shows at a glance.
class CSwatches : public QWidget
{
public:
    using QWidget::QWidget;

    // restyle takes the height of this hint as the fixed height, and asks again after a theme or
    // scale change because it follows the font. A font 16 px high gives a strip of 24 px.
    QSize sizeHint() const override
    {
        return {
            100, QFontMetrics(GalleryStyle::font(QStringLiteral("fnt_default_normal"))).height() + 8
        };
    }

protected:
    // Draws each colour as a rounded square followed by its label, with x moving right along the
    // way. Colours and font are looked up at each paint, so a repaint is enough to show a new
    // theme. With a font 16 px high the square is 12 px wide, its label starts 18 px from the
    // square's left edge, and the next square follows 14 px after the label.
    void paintEvent(QPaintEvent *) override
    {
        const struct
        {
            const char *pszLabel;
            QString qsKey;
        } swatches[] = {
            { "Accent", QStringLiteral("clr_accent") },
            { "Rise", QStringLiteral("clr_rise") },
            { "Fall", QStringLiteral("clr_fall") },
        };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(GalleryStyle::font(QStringLiteral("fnt_default_normal")));
        // Taken after setFont, so the measurements belong to the font that draws the labels.
        const QFontMetrics fm = painter.fontMetrics();
        const int nDot = fm.height() - 4;
        int x = 0;
        for (const auto &s : swatches) {
            // The pen is set for the label further down; left on, it would outline the next
            // square.
            painter.setPen(Qt::NoPen);
            painter.setBrush(GalleryStyle::color(s.qsKey));
            painter.drawRoundedRect(QRect(x, (height() - nDot) / 2, nDot, nDot), 3, 3);
            x += nDot + 6;
            const QString qsLabel = QString::fromLatin1(s.pszLabel);
            painter.setPen(GalleryStyle::color(QStringLiteral("clr_text_default")));
            painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter, qsLabel);
            x += fm.horizontalAdvance(qsLabel) + 14;
        }
    }
};

} // namespace

// An index in this list is also the button id in m_pScaleGroup: the click handler and
// syncFromStore both map through it. The constructor makes one button per entry, so a new scale
// needs no other change in this class.
const QVector<int> &CGallerySidePanel::scales()
{
    static const QVector<int> list = { 100, 125, 150 };
    return list;
}

// Adds the controls from top to bottom, as the order in m_pLayout is the order on screen. Widgets
// created with the panel as parent move to the content widget once the layout takes them, so they
// scroll with it.
CGallerySidePanel::CGallerySidePanel(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("gallery_side_panel"));
    // The column scrolls when it is taller than the window (a short window at
    // 150 %), instead of squeezing its labels into one another.
    auto *pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    // The content follows the viewport's width and the labels wrap, so the column has no need to
    // scroll sideways.
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel paints its own background; the scroll area stays see-through.
    m_pScroll->viewport()->setAutoFillBackground(false);
    pOuter->addWidget(m_pScroll);
    auto *pContent = new QWidget(m_pScroll->viewport());
    pContent->setObjectName(QStringLiteral("gallery_side_content"));
    pContent->setAutoFillBackground(false);
    // The layout has to be in place before setWidget: QScrollArea may leave the content invisible
    // when it is added later.
    m_pLayout = new QVBoxLayout(pContent);
    m_pScroll->setWidget(pContent);

    m_pFoldButton = new QPushButton(this);
    m_pFoldButton->setObjectName(QStringLiteral("gallery_side_fold"));
    m_pFoldButton->setCursor(Qt::PointingHandCursor);
    m_pFoldButton->hide();
    m_pLayout->addWidget(m_pFoldButton, 0, Qt::AlignRight);
    // The click is only reported; the column changes when the owner calls setFolded.
    connect(m_pFoldButton, &QAbstractButton::clicked, this, &CGallerySidePanel::sigFoldToggled);

    addCaption(QStringLiteral("APPEARANCE"));
    addLabel(QStringLiteral("Theme"), "field");
    m_pThemeGroup = new QButtonGroup(this);
    addSegments({ QStringLiteral("Light"), QStringLiteral("Dark") }, m_pThemeGroup);

    addLabel(QStringLiteral("Display scale"), "field");
    m_pScaleGroup = new QButtonGroup(this);
    QStringList listScales;
    for (int nScale : scales())
        listScales << QStringLiteral("%1 %").arg(nScale);
    addSegments(listScales, m_pScaleGroup);

    addLabel(QStringLiteral("Language"), "field");
    m_pLanguageGroup = new QButtonGroup(this);
    addSegments({ QStringLiteral("中文"), QStringLiteral("English") }, m_pLanguageGroup);
    // The starting choice is made here because syncFromStore leaves the language alone.
    m_pLanguageGroup->button(0)->setChecked(true);
    // idClicked comes from clicks, not from setChecked, so setLanguage can move the choice without
    // sending sigLanguageChosen again.
    connect(m_pLanguageGroup, &QButtonGroup::idClicked, this, [this](int nId) {
        emit sigLanguageChosen(nId == 0 ? QStringLiteral("zh") : QStringLiteral("en"));
    });

    m_pFixFont = addSwitch(QStringLiteral("Fixed fonts"),
                           QStringLiteral("Text keeps its pixel size at every display scale."));
    m_pConcise = addSwitch(QStringLiteral("Concise style"),
                           QStringLiteral("Standard tables draw a split line in the header."));

    m_pLayout->addSpacing(8);
    addCaption(QStringLiteral("THEME STORE"));
    // Empty until syncFromStore fills it with an HTML table, hence the rich text format.
    m_pState = addLabel(QString(), "state");
    m_pState->setTextFormat(Qt::RichText);
    m_pSwatches = new CSwatches(this);
    m_pLayout->addWidget(m_pSwatches);
    // Takes up the spare height, so the closing note sits at the bottom of a tall column.
    m_pLayout->addStretch(1);
    addLabel(QStringLiteral("Every record a widget delivers climbs to the page host and is listed "
                            "in the event log."),
             "note");

    // Id 0 is Light and 1 is Dark, after the order of the texts given to addSegments.
    // syncFromStore uses the same mapping the other way round.
    connect(m_pThemeGroup, &QButtonGroup::idClicked, this, [](int nId) {
        store()->loadTheme(nId == 0 ? QStringLiteral("light") : QStringLiteral("dark"));
    });
    // The id is an index into scales(): 1 gives 125 and so a factor of 1.25. Dividing by 100.0
    // keeps the fraction, which an integer division would drop.
    connect(m_pScaleGroup, &QButtonGroup::idClicked, this,
            [](int nId) { store()->setScale(scales().value(nId, 100) / 100.0); });
    connect(m_pFixFont, &QCheckBox::toggled, this, [](bool bOn) { store()->setFixFont(bOn); });
    connect(m_pConcise, &QCheckBox::toggled, this, [](bool bOn) { store()->setConciseStyle(bOn); });

    restyle();
    syncFromStore();
}

// Moves the choice only and installs nothing. A value other than "en" selects the first button,
// Chinese.
void CGallerySidePanel::setLanguage(const QString &qsLanguage)
{
    QAbstractButton *pButton = m_pLanguageGroup->button(qsLanguage == QLatin1String("en") ? 1 : 0);
    const QSignalBlocker block(m_pLanguageGroup);
    pButton->setChecked(true);
}

// Hides or shows what is in the column except the fold button, then lets restyle set width,
// margins and button to match. m_bFolded must change before that call, since restyle reads it. The
// early return matters because the window calls this each time it fits its panels to a page.
void CGallerySidePanel::setFolded(bool bFolded)
{
    if (bFolded == m_bFolded)
        return;
    m_bFolded = bFolded;
    for (int i = 0; i < m_pLayout->count(); ++i) {
        // Spacings and the stretch have no widget and stay in the layout while the column is
        // folded.
        QWidget *pWidget = m_pLayout->itemAt(i)->widget();
        if (pWidget && pWidget != m_pFoldButton)
            pWidget->setVisible(!bFolded);
    }
    restyle();
}

// Decides whether an open column shows its button. A folded one shows it either way, so that it
// can be opened again.
void CGallerySidePanel::setFoldable(bool bFoldable)
{
    if (bFoldable == m_bFoldable)
        return;
    m_bFoldable = bFoldable;
    restyle();
}

// Works out the width of either state without switching to it, so the window can compare both
// before it decides. Folded, that is the square button plus the half margin restyle leaves on each
// side: a control height of 28 and a margin of 16 give 44.
int CGallerySidePanel::widthFor(bool bFolded) const
{
    if (!bFolded)
        return GalleryStyle::size(QStringLiteral("siz_gallery_side_width"));
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    return GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) + m;
}

QLabel *CGallerySidePanel::addCaption(const QString &qsText)
{
    return addLabel(qsText, "caption");
}

// The role becomes a property that the selectors in restyle match for colour and font, so a new
// role needs a rule there. Set it before the sheet is applied: Qt does not restyle a widget just
// because such a property changes later.
QLabel *CGallerySidePanel::addLabel(const QString &qsText, const char *pszRole)
{
    // Captions and field names keep a little air above them.
    if (qstrcmp(pszRole, "caption") == 0 || qstrcmp(pszRole, "field") == 0)
        m_pLayout->addSpacing(4);
    auto *pLabel = new QLabel(qsText, this);
    pLabel->setProperty("role", QString::fromLatin1(pszRole));
    pLabel->setWordWrap(true);
    m_pLayout->addWidget(pLabel);
    return pLabel;
}

// Lays out checkable buttons as one joined bar, of which one at a time is chosen. A button's id is
// its index in listTexts, which the click handlers depend on. The "segment" property tells the
// style sheet which corners to round and where to drop the left border, so that neighbours share a
// single line. Meant for two or more texts, as a single one would count as "first" and be rounded
// on the left alone.
QWidget *CGallerySidePanel::addSegments(const QStringList &listTexts, QButtonGroup *pGroup)
{
    auto *pRow = new QWidget(this);
    auto *pRowLayout = new QHBoxLayout(pRow);
    pRowLayout->setContentsMargins(0, 0, 0, 0);
    pRowLayout->setSpacing(0);
    pGroup->setExclusive(true);
    for (int i = 0; i < listTexts.size(); ++i) {
        auto *pButton = new QPushButton(listTexts.at(i), pRow);
        pButton->setCheckable(true);
        pButton->setCursor(Qt::PointingHandCursor);
        pButton->setProperty("segment",
                             i == 0                          ? QStringLiteral("first")
                                 : i == listTexts.size() - 1 ? QStringLiteral("last")
                                                             : QStringLiteral("middle"));
        pGroup->addButton(pButton, i);
        pRowLayout->addWidget(pButton, 1);
    }
    m_pLayout->addWidget(pRow);
    return pRow;
}

QCheckBox *CGallerySidePanel::addSwitch(const QString &qsText, const QString &qsNote)
{
    // The name on the left, the switch at the right edge.
    auto *pRow = new QWidget(this);
    auto *pRowLayout = new QHBoxLayout(pRow);
    pRowLayout->setContentsMargins(0, 0, 0, 0);
    auto *pName = new QLabel(qsText, pRow);
    pName->setProperty("role", QStringLiteral("switch"));
    auto *pBox = new QCheckBox(pRow);
    pBox->setCursor(Qt::PointingHandCursor);
    // The box carries no text of its own, so assistive tools get its name from here.
    pBox->setAccessibleName(qsText);
    pName->setBuddy(pBox);
    pRowLayout->addWidget(pName, 1);
    pRowLayout->addWidget(pBox);
    m_pLayout->addSpacing(6);
    m_pLayout->addWidget(pRow);
    addLabel(qsNote, "note");
    return pBox;
}

// Copies the store's state into the controls and writes the state table anew. The chosen language
// is not part of it.
void CGallerySidePanel::syncFromStore()
{
    Wg::CUiResource *pStore = store();
    // setChecked emits toggled, which for the two check boxes is connected to the store's setters.
    // Without the blockers, which last until the method returns, the values just read would be
    // written back.
    const QSignalBlocker blockTheme(m_pThemeGroup);
    const QSignalBlocker blockFix(m_pFixFont);
    const QSignalBlocker blockConcise(m_pConcise);
    if (QAbstractButton *pButton
        = m_pThemeGroup->button(pStore->themeName() == QLatin1String("dark") ? 1 : 0))
        pButton->setChecked(true);
    // Rounded, since a factor such as 1.15 times 100 comes out just under 115 in floating point
    // and would be cut to 114.
    const int nPercent = qRound(pStore->scale() * 100);
    // Gives -1 for a scale that is not offered, such as 110. No button has that id, so button()
    // returns null and the other branch clears the choice.
    const int nScaleId = scales().indexOf(nPercent);
    if (QAbstractButton *pButton = m_pScaleGroup->button(nScaleId)) {
        pButton->setChecked(true);
    } else if (QAbstractButton *pChecked = m_pScaleGroup->checkedButton()) {
        // A scale set elsewhere that the panel does not offer.
        m_pScaleGroup->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off for this
        // one step.
        pChecked->setChecked(false);
        m_pScaleGroup->setExclusive(true);
    }
    m_pFixFont->setChecked(pStore->isFixFont());
    m_pConcise->setChecked(pStore->isConciseStyle());

    // The three places are filled by a single arg call, so a percent sign inside a value is not
    // taken for another placeholder.
    const QString qsRow = QStringLiteral("<tr><td style='padding:1px 12px 1px 0; color:%1'>%2</td>"
                                         "<td style='padding:1px 0'>%3</td></tr>");
    const QString qsMuted = GalleryStyle::sheetColor(QStringLiteral("clr_gallery_muted_text"));
    QString qs = QStringLiteral("<table cellspacing='0' cellpadding='0'>");
    // Escaped because the name goes into HTML, where a "<" would start a tag.
    qs += qsRow.arg(qsMuted, QStringLiteral("Theme"), pStore->themeName().toHtmlEscaped());
    qs += qsRow.arg(qsMuted, QStringLiteral("Scale"), QStringLiteral("%1 %").arg(nPercent));
    qs += qsRow.arg(qsMuted, QStringLiteral("Fixed fonts"),
                    pStore->isFixFont() ? QStringLiteral("on") : QStringLiteral("off"));
    qs += qsRow.arg(qsMuted, QStringLiteral("Concise"),
                    pStore->isConciseStyle() ? QStringLiteral("on") : QStringLiteral("off"));
    qs += qsRow.arg(qsMuted, QStringLiteral("Keys"), QString::number(pStore->keys().size()));
    qs += QStringLiteral("</table>");
    m_pState->setText(qs);
}

void CGallerySidePanel::themeChanged()
{
    restyle();
    // The table holds its muted colour as text, so it has to be written again for the new theme.
    syncFromStore();
}

void CGallerySidePanel::scaleChanged()
{
    restyle();
    syncFromStore();
}

// Takes no value, whatever the name suggests: the setting is read from the store again.
void CGallerySidePanel::setFixFont()
{
    restyle();
    syncFromStore();
}

// Works out afresh what depends on theme, scale, fonts and fold state, so it can be called at any
// time once the widgets exist.
void CGallerySidePanel::restyle()
{
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    setFixedWidth(widthFor(m_bFolded));
    if (m_bFolded)
        m_pLayout->setContentsMargins(m / 2, m + 2, m / 2, m + 2);
    else
        m_pLayout->setContentsMargins(m + 4, m + 2, m + 4, m + 2);
    m_pFoldButton->setVisible(m_bFoldable || m_bFolded);
    // "<<" opens the folded column leftwards, ">>" folds it back.
    m_pFoldButton->setText(m_bFolded ? QStringLiteral("\u00ab") : QStringLiteral("\u00bb"));
    m_pFoldButton->setToolTip(m_bFolded ? QStringLiteral("Show the appearance settings")
                                        : QStringLiteral("Fold the settings away"));
    const int nFold = GalleryStyle::size(QStringLiteral("siz_gallery_control_height"));
    // A square with the side that widthFor counts on for the folded column; the two have to change
    // together.
    m_pFoldButton->setFixedSize(nFold, nFold);
    m_pLayout->setSpacing(m / 2);
    // The switch takes 9/14 of the control height and is 16:9 in shape: a height of 28 gives 28 *
    // 9 / 14 = 18, and 18 * 16 / 9 = 32 for the width. The multiplication comes first, as 9 / 14
    // alone is 0 in integers.
    const int nSwitchH = GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) * 9 / 14;
    // The role and segment selectors match the properties set in addLabel, addSwitch and
    // addSegments. @SW and @SH are filled in after themedSheet returns, as they are computed here.
    const QString qsSheet
        = GalleryStyle::themedSheet(
              QStringLiteral(
                  "QLabel[role='caption'] { color: {clr_gallery_muted_text}; {fnt_gallery_caption}"
                  "}"
                  "QLabel[role='field'] { color: {clr_text_default}; {fnt_default_normal}"
                  "}"
                  "QLabel[role='note'] { color: {clr_gallery_muted_text}; {fnt_default_normal} }"
                  "QLabel[role='state'] { color: {clr_text_default}; {fnt_default_normal} }"
                  "QPushButton { background: {clr_gallery_control_bg}; color: {clr_text_default};"
                  "  border: 1px solid {clr_gallery_control_border}; {fnt_default_normal}"
                  "  min-height: {siz_gallery_control_height}px;"
                  "  max-height: {siz_gallery_control_height}px; padding: 0 6px; }"
                  "QPushButton[segment='first'] { border-top-left-radius: 4px;"
                  "  border-bottom-left-radius: 4px; }"
                  "QPushButton[segment='middle'], QPushButton[segment='last'] {"
                  "  border-left: none; }"
                  "QPushButton[segment='last'] { border-top-right-radius: 4px;"
                  "  border-bottom-right-radius: 4px; }"
                  "QPushButton:hover { background: {clr_gallery_control_hover_bg}; }"
                  "QPushButton:checked { background: {clr_accent}; color: "
                  "{clr_gallery_accent_text};"
                  "  border-color: {clr_accent}; {fnt_default_bold} }"
                  "QLabel[role='switch'] { color: {clr_text_default}; {fnt_default_bold} }"
                  "QCheckBox { spacing: 0; }"
                  "QCheckBox::indicator { width: @SWpx; height: @SHpx; image: "
                  "url({img_gallery_switch_off}); }"
                  "QCheckBox::indicator:checked { image: url({img_gallery_switch_on}); }"))
              .replace(QStringLiteral("@SW"), QString::number(nSwitchH * 16 / 9))
              .replace(QStringLiteral("@SH"), QString::number(nSwitchH));
    // Lets the background drawn in paintEvent show through the content. The rule goes by object
    // name, so it does not reach the controls inside.
    setStyleSheet(qsSheet + QStringLiteral("#gallery_side_content { background: transparent; }"));
    m_pScroll->verticalScrollBar()->setStyleSheet(GalleryStyle::scrollBarSheet());
    m_pSwatches->setFixedHeight(m_pSwatches->sizeHint().height());
    update();
}

void CGallerySidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_gallery_panel_bg")));
    painter.fillRect(QRect(0, 0, 1, height()),
                     GalleryStyle::color(QStringLiteral("clr_gallery_border")));
}
