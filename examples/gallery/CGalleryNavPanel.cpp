/*
 * Builds a fixed-width column from a painted mark, a section label, a list whose rows a delegate
 * draws, and a footer line. One compact flag, held by the panel, governs them: the mark and the
 * delegate read it through a pointer at each paint, while restyle() turns it into the column's
 * width and hides the two labels. A change of current row leaves as sigPageChosen with the row as
 * page index, so pages are numbered in the order of the addPage() calls. Theme, scale and font
 * changes all end in restyle().
 */
#include "CGalleryNavPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "GalleryStyle.h"

namespace {

// The mark and name at the top of the column, painted so it scales cleanly.
class CBrand : public QWidget
{
public:
    // Keeps the address of the flag, not its value, so a later switch needs only a repaint. The
    // flag must stay alive as long as this widget paints; the panel that holds it also owns the
    // widget.
    CBrand(const bool *pbCompact, QWidget *pParent)
        : QWidget(pParent)
        , m_pbCompact(pbCompact)
    {
    }

    QSize sizeHint() const override
    {
        // The height is a control's height with one margin above and below. restyle() fixes the
        // widget to it, while the width follows from the panel.
        const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
        return { GalleryStyle::size(QStringLiteral("siz_gallery_nav_width")),
                 GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) + m * 2 };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
        // widthFor() repeats this + 4 when it reserves room for the mark in the compact column, so
        // the two must change together.
        const int nMark = GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) + 4;
        const QRect mark(m, (height() - nMark) / 2, nMark, nMark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(GalleryStyle::color(QStringLiteral("clr_accent")));
        const QRect markAt
            = *m_pbCompact ? QRect(QPoint((width() - nMark) / 2, mark.top()), mark.size()) : mark;
        painter.drawRoundedRect(markAt, nMark / 5.0, nMark / 5.0);
        // A rising bar chart inside the mark.
        painter.setBrush(GalleryStyle::color(QStringLiteral("clr_gallery_accent_text")));
        const qreal w = nMark / 8.0;
        // The bars share a bottom edge and grow to the right. For a mark of 40 they are 5 wide,
        // start 8.8, 17.3 and 25.8 from its left and are 10, 16.8 and 23.6 high.
        for (int i = 0; i < 3; ++i) {
            const qreal h = nMark * (0.25 + 0.17 * i);
            painter.drawRect(QRectF(markAt.left() + nMark * 0.22 + i * w * 1.7,
                                    markAt.bottom() - nMark * 0.2 - h, w, h));
        }
        if (*m_pbCompact)
            return;

        const int nText = mark.right() + m * 3 / 4;
        QFont title = GalleryStyle::font(QStringLiteral("fnt_gallery_heading"));
        QFont caption = GalleryStyle::font(QStringLiteral("fnt_default_normal"));
        const QFontMetrics fmTitle(title);
        const QFontMetrics fmCaption(caption);
        // Centres the two lines as one block: in a height of 64 with lines of 20 and 16, nTop is
        // 14. drawText() with a point takes the baseline, which is why the ascents are added
        // below.
        const int nTop = (height() - fmTitle.height() - fmCaption.height()) / 2;
        painter.setFont(title);
        painter.setPen(GalleryStyle::color(QStringLiteral("clr_gallery_title_text")));
        painter.drawText(QPoint(nText, nTop + fmTitle.ascent()), QStringLiteral("Wg Gallery"));
        painter.setFont(caption);
        painter.setPen(GalleryStyle::color(QStringLiteral("clr_gallery_muted_text")));
        painter.drawText(QPoint(nText, nTop + fmTitle.height() + fmCaption.ascent()),
                         QStringLiteral("Trading terminal widgets"));
    }

private:
    const bool *m_pbCompact;
};

// Draws an entry as a number and a title; the current one gets a tinted band
// with an accent bar on its left edge.
class CNavDelegate : public QStyledItemDelegate
{
public:
    CNavDelegate(const bool *pbCompact, QObject *pParent)
        : QStyledItemDelegate(pParent)
        , m_pbCompact(pbCompact)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The width is nominal: the list stretches its rows to the viewport, and paint() works
        // from the rectangle it is given.
        return { 1, GalleryStyle::size(QStringLiteral("siz_gallery_nav_item_height")) };
    }

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool bSelected = option.state & QStyle::State_Selected;
        const bool bHover = option.state & QStyle::State_MouseOver;
        const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
        const QRect r = option.rect;
        // The view uses one painter for all rows, so both ways out of this method have to restore
        // it.
        pPainter->save();
        pPainter->setRenderHint(QPainter::Antialiasing);
        const QRectF band = QRectF(r).adjusted(m / 2, 1, -m / 2, -1);
        if (bSelected || bHover) {
            pPainter->setPen(Qt::NoPen);
            pPainter->setBrush(
                GalleryStyle::color(bSelected ? QStringLiteral("clr_gallery_nav_selected_bg")
                                              : QStringLiteral("clr_gallery_nav_hover_bg")));
            pPainter->drawRoundedRect(band, 4, 4);
        }
        // Needs no pen of its own, as a selected row has already passed through the branch above
        // that turns the pen off. The bar starts 22% down the band and covers 56% of it, which
        // leaves 22% below and centres it.
        if (bSelected) {
            pPainter->setBrush(GalleryStyle::color(QStringLiteral("clr_accent")));
            pPainter->drawRoundedRect(
                QRectF(band.left(), band.top() + band.height() * 0.22, 3, band.height() * 0.56),
                1.5, 1.5);
        }

        // Rows count from 0 and labels from 1, padded to two digits: row 0 shows "01", row 11
        // shows "12".
        const QString qsNumber = QStringLiteral("%1").arg(index.row() + 1, 2, 10, QLatin1Char('0'));
        QFont number = GalleryStyle::font(QStringLiteral("fnt_gallery_log"));
        pPainter->setFont(number);
        pPainter->setPen(GalleryStyle::color(bSelected ? QStringLiteral("clr_accent")
                                                       : QStringLiteral("clr_gallery_muted_text")));
        // Measured on a fixed "00" instead of the row's own number, so the titles start at the
        // same x in each row.
        const int nNumberWidth = QFontMetrics(number).horizontalAdvance(QStringLiteral("00"));
        const int nNumberLeft = *m_pbCompact ? r.left() + (r.width() - nNumberWidth) / 2
                                             : static_cast<int>(band.left()) + m * 3 / 4;
        pPainter->drawText(QRect(nNumberLeft, r.top(), nNumberWidth, r.height()),
                           Qt::AlignVCenter | Qt::AlignLeft, qsNumber);
        if (*m_pbCompact) {
            pPainter->restore();
            return;
        }

        pPainter->setFont(GalleryStyle::font(bSelected ? QStringLiteral("fnt_default_bold")
                                                       : QStringLiteral("fnt_default_normal")));
        pPainter->setPen(GalleryStyle::color(bSelected
                                                 ? QStringLiteral("clr_gallery_nav_selected_text")
                                                 : QStringLiteral("clr_gallery_nav_text")));
        // The text ends a quarter margin inside the band. With m = 12, a row 200 wide starting at
        // 0 and digits 14 wide, the band runs from 6 to 194, the number starts at 15 and the title
        // at 38, 153 wide, ending at 191.
        const QRect text(nNumberLeft + nNumberWidth + m * 3 / 4, r.top(),
                         static_cast<int>(band.right()) - nNumberLeft - nNumberWidth - m,
                         r.height());
        const QString qsTitle = pPainter->fontMetrics().elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width());
        pPainter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, qsTitle);
        pPainter->restore();
    }

private:
    const bool *m_pbCompact;
};

} // namespace

CGalleryNavPanel::CGalleryNavPanel(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("gallery_nav_panel"));
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 1, 0); // the right line is the border
    pLayout->setSpacing(0);

    // The mark and the delegate below both get the address of m_bCompact, so setCompact() reaches
    // them without a call to either.
    m_pBrand = new CBrand(&m_bCompact, this);
    pLayout->addWidget(m_pBrand);

    m_pSectionCaption = new QLabel(QStringLiteral("SUBSYSTEMS"), this);
    m_pSectionCaption->setObjectName(QStringLiteral("gallery_nav_caption"));
    pLayout->addWidget(m_pSectionCaption);

    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("gallery_nav_list"));
    // A view does not take ownership of its delegate; the list as parent is what deletes it.
    m_pList->setItemDelegate(new CNavDelegate(&m_bCompact, m_pList));
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setMouseTracking(true);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the viewport and the list unfilled, the background painted by the panel shows between
    // and behind the rows.
    m_pList->viewport()->setAutoFillBackground(false);
    m_pList->setAutoFillBackground(false);
    pLayout->addWidget(m_pList, 1);

    m_pFooter = new QLabel(this);
    m_pFooter->setObjectName(QStringLiteral("gallery_nav_footer"));
    m_pFooter->setText(QStringLiteral("Qt %1 · Widgets").arg(QString::fromLatin1(qVersion())));
    pLayout->addWidget(m_pFooter);

    // Fires for setCurrentPage() as well as for the user, since both change the current row. The
    // list reports -1 when no row is current, and that is not passed on.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int nRow) {
        if (nRow >= 0)
            emit sigPageChosen(nRow);
    });
    restyle();
}

void CGalleryNavPanel::addPage(const QString &qsTitle)
{
    // Constructing the item with the list as parent appends it and hands over ownership.
    auto *pItem = new QListWidgetItem(qsTitle, m_pList);
    pItem->setToolTip(qsTitle);
}

void CGalleryNavPanel::setCurrentPage(int nIndex)
{
    // A receiver of sigPageChosen may call back with the same index; that call ends here.
    if (nIndex != m_pList->currentRow())
        m_pList->setCurrentRow(nIndex);
}

void CGalleryNavPanel::setCompact(bool bCompact)
{
    if (bCompact == m_bCompact)
        return;
    // The flag has to change before restyle(), which computes the width and the labels' visibility
    // from it.
    m_bCompact = bCompact;
    restyle();
}

// Answers for the form asked about, not the current one, so a caller can compare both before
// switching. Compact with m = 12, digits 16 wide and a control height of 28, the number needs 46
// and the mark 44, so the result is 47; the final 1 is the border line.
int CGalleryNavPanel::widthFor(bool bCompact) const
{
    if (!bCompact)
        return GalleryStyle::size(QStringLiteral("siz_gallery_nav_width"));
    // The number with the band's margins on both sides, or the mark, whichever is wider.
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    const QFontMetrics fm(GalleryStyle::font(QStringLiteral("fnt_gallery_log")));
    const int nNumber = fm.horizontalAdvance(QStringLiteral("00")) + m * 5 / 2;
    const int nMark = GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) + 4 + m;
    return qMax(nNumber, nMark) + 1;
}

int CGalleryNavPanel::currentPage() const
{
    return m_pList->currentRow();
}

void CGalleryNavPanel::themeChanged()
{
    restyle();
}

void CGalleryNavPanel::scaleChanged()
{
    restyle();
}

void CGalleryNavPanel::setFixFont()
{
    restyle();
}

// Brings all that depends on scale, fonts, colours or the compact flag up to date. The mark and
// the delegate look up their fonts and colours while painting, so for them a new size and a
// repaint are enough.
void CGalleryNavPanel::restyle()
{
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    setFixedWidth(widthFor(m_bCompact));
    m_pSectionCaption->setVisible(!m_bCompact);
    m_pFooter->setVisible(!m_bCompact);
    m_pBrand->setFixedHeight(m_pBrand->sizeHint().height());
    const QString qsPad = QString::number(m);
    // themedSheet() runs first on the braced keys, then @PAD becomes the margin in pixels. The
    // scroll bar rules are appended after that replacement and are not touched by it.
    setStyleSheet(
        GalleryStyle::themedSheet(
            QStringLiteral(
                "#gallery_nav_caption { color: {clr_gallery_muted_text};"
                "  {fnt_gallery_caption} padding: @PADpx @PADpx 6px @PADpx; }"
                "#gallery_nav_footer { color: {clr_gallery_muted_text};"
                "  {fnt_default_normal} padding: @PADpx; }"
                "#gallery_nav_list { background: transparent; border: none; outline: 0; }"))
            .replace(QStringLiteral("@PAD"), qsPad)
        + GalleryStyle::scrollBarSheet());
    // Item heights come from the delegate: make the view ask again.
    for (int i = 0; i < m_pList->count(); ++i)
        emit m_pList->itemDelegate()->sizeHintChanged(m_pList->model()->index(i, 0));
    m_pBrand->update();
    update();
}

// The panel paints before its children. The hairline lies on the mark widget's own last pixel row
// and stays visible because that widget fills no background. It stops one pixel short of the right
// edge, where the border line runs.
void CGalleryNavPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_gallery_nav_bg")));
    painter.fillRect(QRect(width() - 1, 0, 1, height()),
                     GalleryStyle::color(QStringLiteral("clr_gallery_border")));
    // A hairline under the mark.
    painter.fillRect(QRect(0, m_pBrand->geometry().bottom(), width() - 1, 1),
                     GalleryStyle::color(QStringLiteral("clr_gallery_border")));
}
