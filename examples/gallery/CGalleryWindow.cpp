/*
 * Puts the main window together: navigation on the left, the page host above the event log in a
 * splitter, the settings column on the right. Page changes go through the host, whose sigPageShown
 * then brings the navigation, the title and the panel widths up to date. Theme, scale and font
 * changes lead to restyle, which queues a fit for a later turn of the event loop. The fit weighs
 * the width the page needs against what the panels on both sides leave, and narrows them when it
 * falls short.
 */
#include "CGalleryWindow.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QSplitter>
#include <QTimer>

#include "CGalleryLogPane.h"
#include "CGalleryPage.h"
#include "CGalleryNavPanel.h"
#include "BaseUtils/WgTranslation.h"
#include "CGalleryPageHost.h"
#include "CGallerySidePanel.h"
#include "GalleryPages.h"
#include "GalleryStyle.h"

namespace {

// A splitter whose handle is the log pane's top edge: panel colour with the
// border line, instead of the style's bevel.
class CLineHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_gallery_panel_bg")));
        const QColor line = GalleryStyle::color(QStringLiteral("clr_gallery_border"));
        // The orientation is the splitter's: vertical means stacked panes, so the handle is a
        // horizontal bar and the line runs along its top.
        if (orientation() == Qt::Vertical)
            painter.fillRect(QRect(0, 0, width(), 1), line);
        else
            painter.fillRect(QRect(0, 0, 1, height()), line);
    }
};

class CLineSplitter : public QSplitter
{
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle *createHandle() override { return new CLineHandle(orientation(), this); }
};

// The window's background, seen only between panels while they lay out.
class CCentral : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_bg_widget")));
    }
};

} // namespace

CGalleryWindow::CGalleryWindow(QWidget *pParent)
    : QMainWindow(pParent)
{
    setObjectName(QStringLiteral("gallery_window"));
    auto *pCentral = new CCentral(this);
    auto *pLayout = new QHBoxLayout(pCentral);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    m_pNav = new CGalleryNavPanel(pCentral);
    pLayout->addWidget(m_pNav);

    m_pCentre = new CLineSplitter(Qt::Vertical, pCentral);
    m_pCentre->setChildrenCollapsible(false);
    m_pHost = new CGalleryPageHost(m_pCentre);
    m_pLog = new CGalleryLogPane(m_pCentre);
    m_pCentre->addWidget(m_pHost);
    m_pCentre->addWidget(m_pLog);
    // The pages take the height gained when the window grows, while the log keeps its own.
    m_pCentre->setStretchFactor(0, 1);
    m_pCentre->setStretchFactor(1, 0);
    pLayout->addWidget(m_pCentre, 1);

    m_pSide = new CGallerySidePanel(pCentral);
    pLayout->addWidget(m_pSide);
    setCentralWidget(pCentral);

    // Host and navigation get the pages in the same order, so an index means the same page in both
    // and in galleryPages(), which pageTitle reads.
    for (const GalleryPageInfo &info : galleryPages()) {
        m_pHost->addPage(info);
        m_pNav->addPage(info.qsTitle);
    }
    connect(m_pNav, &CGalleryNavPanel::sigPageChosen, m_pHost, &CGalleryPageHost::showPage);
    connect(m_pHost, &CGalleryPageHost::sigPageShown, this, [this](int nIndex) {
        m_pNav->setCurrentPage(nIndex);
        updateTitle();
        scheduleFit();
    });
    connect(m_pSide, &CGallerySidePanel::sigFoldToggled, this, [this] {
        // Read before the fit: a click on a folded column is a wish to open it, a click on an open
        // one a wish to fold it.
        m_bSideOpenedByUser = m_pSide->isFolded();
        fitPanels();
    });
    connect(m_pSide, &CGallerySidePanel::sigLanguageChosen, this,
            [this](const QString &qsLanguage) { setLanguage(qsLanguage); });
    connect(m_pHost, &CGalleryPageHost::sigEventRecord, m_pLog, &CGalleryLogPane::appendRecord);

    restyle();
    resetLogHeight();
    // Comes after the connections, so the first page also reaches the navigation and the title.
    showPage(0);
}

int CGalleryWindow::pageCount() const
{
    return m_pHost->pageCount();
}

int CGalleryWindow::currentPage() const
{
    return m_pHost->currentPage();
}

// An index out of range, such as -1 before a page is shown, gives an empty title.
QString CGalleryWindow::pageTitle(int nIndex) const
{
    return galleryPages().value(nIndex).qsTitle;
}

// The translator goes in first, because the rebuilt pages take their texts from it. If that fails,
// pages and panel stay as they are.
bool CGalleryWindow::setLanguage(const QString &qsLanguage)
{
    if (!Wg::installTranslator(QLocale(qsLanguage)))
        return false;
    m_pSide->setLanguage(qsLanguage);
    m_pHost->rebuildPages();
    return true;
}

void CGalleryWindow::showPage(int nIndex)
{
    m_pHost->showPage(nIndex);
}

void CGalleryWindow::updateTitle()
{
    setWindowTitle(QStringLiteral("%1 — Wg Gallery").arg(pageTitle(currentPage())));
}

void CGalleryWindow::themeChanged()
{
    restyle();
}

void CGalleryWindow::scaleChanged()
{
    restyle();
    resetLogHeight();
    // The fit queued by restyle runs later from the event loop, so it already sees this reset.
    m_bSideOpenedByUser = false;
}

void CGalleryWindow::setFixFont()
{
    restyle();
}

void CGalleryWindow::resizeEvent(QResizeEvent *pEvent)
{
    QMainWindow::resizeEvent(pEvent);
    fitPanels();
}

void CGalleryWindow::scheduleFit()
{
    // After the pages have re-read the theme and laid out again.
    if (m_bFitPending)
        return;
    m_bFitPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so a request made while it runs can queue another.
        m_bFitPending = false;
        fitPanels();
    });
}

// Folds the settings column first and compacts the navigation only if that is not enough. Say the
// page needs 700 of 1100 px, the navigation takes 220 and the column 260, or 44 folded: 620 is
// short, but folding leaves 836, so the navigation stays wide. If the user has opened the column,
// it stays open and the navigation shrinks instead.
void CGalleryWindow::fitPanels()
{
    const auto *pPage = qobject_cast<const CGalleryPage *>(m_pHost->page(currentPage()));
    if (!pPage)
        return;
    const int nNeed = pPage->neededWidth();
    const int nWidth = centralWidget()->width();
    const auto room = [&](bool bNavCompact, bool bSideFolded) {
        return nWidth - m_pNav->widthFor(bNavCompact) - m_pSide->widthFor(bSideFolded);
    };
    const bool bShort = room(false, false) < nNeed;
    const bool bSideFolded = bShort && !m_bSideOpenedByUser;
    const bool bNavCompact = room(false, bSideFolded) < nNeed;
    m_pSide->setFoldable(bShort);
    m_pSide->setFolded(bSideFolded);
    m_pNav->setCompact(bNavCompact);
}

void CGalleryWindow::restyle()
{
    GalleryStyle::applyApplicationLook();
    scheduleFit();
    m_pCentre->setHandleWidth(
        qMax(4, GalleryStyle::size(QStringLiteral("siz_gallery_margin")) / 3));
    update();
}

void CGalleryWindow::resetLogHeight()
{
    // Only at start and on a scale change, so a height the user dragged to
    // survives theme switches.
    const int nLog = GalleryStyle::size(QStringLiteral("siz_gallery_log_height"));
    m_pLog->setMinimumHeight(nLog / 2);
    const QList<int> sizes = m_pCentre->sizes();
    const int nTotal = sizes.size() == 2 ? sizes.at(0) + sizes.at(1) : 0;
    // Gives the pages at least twice the log's height, even before the splitter has a size: with a
    // log of 160, a total of 0 gives 320 and 160, and 800 gives 640 and 160. QSplitter fits these
    // to its real height in proportion.
    m_pCentre->setSizes({ qMax(nTotal, nLog * 3) - nLog, nLog });
}
