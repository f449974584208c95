/*
 * Lays out a gallery page as a scrolling column of titled cards. A page stacks its title, its
 * summary and rows of sections above a trailing stretch; addSection() creates a card, puts it in a
 * new or half-filled row and returns the card's body for the caller to fill. Both classes keep
 * their looks in a restyle() that runs at the end of construction and again on theme, scale and
 * font changes. Backgrounds are painted by the page and the cards, with the scroll area between
 * them left unfilled.
 */
#include "CGalleryPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "GalleryStyle.h"

namespace {

// Copies the font and colour of the moment into the label, so it has to run again after each
// theme, scale or font change.
void setLabelLook(QLabel *pLabel, const QString &qsFontKey, const QString &qsColorKey)
{
    pLabel->setFont(GalleryStyle::font(qsFontKey));
    QPalette pal = pLabel->palette();
    pal.setColor(QPalette::WindowText, GalleryStyle::color(qsColorKey));
    pLabel->setPalette(pal);
}

} // namespace

// An empty note stays in the layout but hidden, where it takes no space. The body has the only
// stretch, so it receives the extra height when a neighbour makes the row taller. restyle() comes
// last because it uses the layout and both labels.
CGallerySection::CGallerySection(const QString &qsTitle, const QString &qsNote, QWidget *pParent)
    : Wg::CBaseWidget(QStringLiteral("gallery_section"), false, pParent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pTitle = new QLabel(qsTitle, this);
    m_pLayout->addWidget(m_pTitle);
    m_pNote = new QLabel(qsNote, this);
    m_pNote->setWordWrap(true);
    m_pNote->setVisible(!qsNote.isEmpty());
    m_pLayout->addWidget(m_pNote);
    m_pBody = new QWidget(this);
    m_pBody->setObjectName(QStringLiteral("gallery_section_body"));
    m_pLayout->addWidget(m_pBody, 1);
    restyle();
}

void CGallerySection::themeChanged()
{
    restyle();
}

void CGallerySection::scaleChanged()
{
    restyle();
}

void CGallerySection::setFixFont()
{
    restyle();
}

void CGallerySection::restyle()
{
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    m_pLayout->setContentsMargins(m + 2, m - 2, m + 2, m);
    m_pLayout->setSpacing(m / 2);
    setLabelLook(m_pTitle, QStringLiteral("fnt_gallery_heading"),
                 QStringLiteral("clr_gallery_title_text"));
    setLabelLook(m_pNote, QStringLiteral("fnt_default_normal"),
                 QStringLiteral("clr_gallery_muted_text"));
    update();
}

void CGallerySection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GalleryStyle::color(QStringLiteral("clr_gallery_card_border")), 1.0));
    painter.setBrush(GalleryStyle::color(QStringLiteral("clr_gallery_card_bg")));
    const qreal r = GalleryStyle::size(QStringLiteral("siz_gallery_margin")) / 2.5;
    // The inset of half a pixel puts the one-pixel outline on pixel centres, so it is drawn sharp
    // and not cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
}

CGalleryPage::CGalleryPage(const QString &qsTitle, const QString &qsSummary, QWidget *pParent)
    : Wg::CBaseWidget(QStringLiteral("gallery_page"), false, pParent)
    , m_qsTitle(qsTitle)
{
    auto *pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    // The page paints its own background; the scroll area stays see-through.
    m_pScroll->viewport()->setAutoFillBackground(false);
    pOuter->addWidget(m_pScroll);

    m_pContent = new QWidget(m_pScroll->viewport());
    m_pContent->setObjectName(QStringLiteral("gallery_page_content"));
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pTitleLabel = new QLabel(qsTitle, m_pContent);
    m_pSummaryLabel = new QLabel(qsSummary, m_pContent);
    m_pSummaryLabel->setWordWrap(true);
    m_pSummaryLabel->setVisible(!qsSummary.isEmpty());
    m_pContentLayout->addWidget(m_pTitleLabel);
    m_pContentLayout->addWidget(m_pSummaryLabel);
    m_pContentLayout->addSpacing(4);
    m_pContentLayout->addStretch(1);
    // setWidget() switches on the content's background fill, so turning it off has to come after
    // this call. The content also has its layout by now, as the scroll area expects.
    m_pScroll->setWidget(m_pContent);
    m_pContent->setAutoFillBackground(false);
    restyle();
}

// Relies on the stretch staying the last item: with title, summary, spacing and stretch in place,
// the first row goes in at index 3 and the next at 4, which keeps the sections in the order they
// were added.
void CGalleryPage::insertRow(QBoxLayout *pRow)
{
    // Rows go in front of the trailing stretch.
    m_pContentLayout->insertLayout(m_pContentLayout->count() - 1, pRow);
}

// Two half-width sections in a row share one line: the first opens a row with a filler beside it,
// the second replaces the filler. A full-width section in between closes the open row, and the
// first half then keeps its filler for good. The sequence half, half, half gives one full row and
// one with a filler.
QWidget *CGalleryPage::addSection(const QString &qsTitle, const QString &qsNote, bool bHalfWidth)
{
    auto *pSection = new CGallerySection(qsTitle, qsNote, m_pContent);
    if (bHalfWidth && m_pOpenHalfRow) {
        // The filler that held the first half in place gives way.
        delete m_pHalfFiller;
        m_pHalfFiller = nullptr;
        m_pOpenHalfRow->addWidget(pSection, 1);
        // The row is full now, so a third half-width section starts a new one.
        m_pOpenHalfRow = nullptr;
        return pSection->body();
    }
    auto *pRow = new QHBoxLayout;
    pRow->setSpacing(m_pContentLayout->spacing());
    pRow->addWidget(pSection, 1);
    insertRow(pRow);
    if (bHalfWidth) {
        // Keeps the half width even when no second section follows. A widget,
        // not a stretch: box layouts put no spacing beside spacer items.
        m_pHalfFiller = new QWidget(m_pContent);
        pRow->addWidget(m_pHalfFiller, 1);
        m_pOpenHalfRow = pRow;
    } else {
        m_pOpenHalfRow = nullptr;
        m_pHalfFiller = nullptr;
    }
    return pSection->body();
}

// Uses the bar's size hint, so its width counts even while it is hidden. A content minimum of 620
// and a bar of 12, with no frame and a scroll area as wide as the page, give 632. The surrounding
// width is held at 0 or more in case the scroll area is currently wider than the page.
int CGalleryPage::neededWidth() const
{
    // The content's least width, the vertical bar beside it and whatever the
    // page keeps around its scroll area.
    const int nBar = m_pScroll->verticalScrollBar()->sizeHint().width();
    const int nAround = qMax(0, width() - m_pScroll->width());
    return m_pContent->minimumSizeHint().width() + nBar + 2 * m_pScroll->frameWidth() + nAround;
}

void CGalleryPage::themeChanged()
{
    restyle();
}

void CGalleryPage::scaleChanged()
{
    restyle();
}

void CGalleryPage::setFixFont()
{
    restyle();
}

void CGalleryPage::restyle()
{
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    m_pContentLayout->setContentsMargins(m * 3 / 2 + 4, m * 3 / 2, m * 3 / 2 + 4, m * 3 / 2);
    m_pContentLayout->setSpacing(m);
    // Only the section rows are nested layouts; labels and spacers return null from layout() and
    // are passed over. The cards themselves are not touched here, having their own restyle().
    for (int i = 0; i < m_pContentLayout->count(); ++i) {
        if (QLayout *pRow = m_pContentLayout->itemAt(i)->layout())
            pRow->setSpacing(m);
    }
    setLabelLook(m_pTitleLabel, QStringLiteral("fnt_gallery_title"),
                 QStringLiteral("clr_gallery_title_text"));
    setLabelLook(m_pSummaryLabel, QStringLiteral("fnt_default_normal"),
                 QStringLiteral("clr_gallery_muted_text"));
    // Set on the bars alone, so these rules do not cascade into the widgets shown in the sections.
    m_pScroll->verticalScrollBar()->setStyleSheet(GalleryStyle::scrollBarSheet());
    m_pScroll->horizontalScrollBar()->setStyleSheet(GalleryStyle::scrollBarSheet());
    update();
}

void CGalleryPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_bg_widget")));
}
