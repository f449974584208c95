/*
 * Shows event records in a table under a header with a count and a Clear button. appendRecord()
 * hands a record to CGalleryLogModel, which drops its oldest row once full, then scrolls along if
 * the view stood at the end and refreshes the count. Looks come from one place: restyle() sets the
 * style sheet, measures the column widths with the theme's fonts and then calls fitColumns(),
 * which shares out the viewport's width. An event filter runs fitColumns() again when the viewport
 * is resized, so it relies on the widths restyle() has stored.
 */
#include "CGalleryLogPane.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "EventChain/EventIds.h"
#include "GalleryStyle.h"

namespace {
// Depends on the order of the column enum: a column placed behind ColParam2 counts as text. Cells
// and titles both use this test, so they line up.
bool isNumberColumn(int nColumn)
{
    return nColumn != CGalleryLogModel::ColName && nColumn <= CGalleryLogModel::ColParam2;
}
} // namespace

void CGalleryLogModel::append(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              const QString &qsData)
{
    // Makes room before adding, so the model holds at most kMaxRecords rows; one removal is
    // enough, as a call adds just one row. The removal has its own begin/end pair, closed before
    // the insertion opens, because views follow the two changes separately.
    if (m_rows.size() >= static_cast<size_t>(kMaxRecords)) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_rows.pop_front();
        endRemoveRows();
    }
    // Taken after the removal: in a full model the oldest row has gone by now, so the new one gets
    // index kMaxRecords - 1.
    const int nRow = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), nRow, nRow);
    // The counter goes up before it's stored, so the first record is number 1, and it isn't
    // lowered when a row is dropped. The name is resolved once and kept.
    m_rows.push_back({ ++m_nSeq, QTime::currentTime(), nEventID, eventName(nEventID, qsData),
                       nParam1, nParam2, qsText, qsData });
    endInsertRows();
}

// Several senders may share an id, so qsData decides: it must equal "Wg::" plus the sender, or end
// in that text behind "(" or "< ". If CFirst and CSecond share an id, data ending in
// "(Wg::CSecond)" gives "CSecond::" and that entry's event name. The first match wins; without a
// match, or with fewer than two entries, nameOf() goes by the id alone.
QString CGalleryLogModel::eventName(int nEventID, const QString &qsData)
{
    const QList<Wg::EventIdInfo> entries = Wg::EventIds::entriesOf(nEventID);
    if (entries.size() > 1) {
        for (const Wg::EventIdInfo &info : entries) {
            const QString qsClass = QStringLiteral("Wg::") + QLatin1String(info.pszSender);
            if (qsData == qsClass || qsData.endsWith(QStringLiteral("(%1)").arg(qsClass))
                || qsData.endsWith(QStringLiteral("< %1)").arg(qsClass))
                || qsData.endsWith(QStringLiteral("< %1").arg(qsClass)))
                return QStringLiteral("%1::%2").arg(QLatin1String(info.pszSender),
                                                    QLatin1String(info.pszName));
        }
    }
    return Wg::EventIds::nameOf(nEventID);
}

// Also restarts the numbering, so the next record is number 1 again. The reset pair makes views
// drop indexes into the old rows.
void CGalleryLogModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_nSeq = 0;
    endResetModel();
}

int CGalleryLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CGalleryLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant CGalleryLogModel::data(const QModelIndex &index, int nRole) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    if (nRole == Qt::DisplayRole) {
        switch (index.column()) {
        case ColSeq:
            return QString::number(row.nSeq);
        case ColTime:
            return row.time.toString(QStringLiteral("HH:mm:ss.zzz"));
        case ColEvent:
            return row.nEventID;
        case ColName:
            return row.qsName;
        case ColParam1:
            return row.nParam1;
        case ColParam2:
            return row.nParam2;
        case ColText:
            return row.qsText;
        case ColData:
            return row.qsData;
        default:
            return QVariant();
        }
    }
    // Lists the senders registered for the id, one line each, where the cell shows the single name
    // chosen in append(). Without entries the text is empty.
    if (nRole == Qt::ToolTipRole && index.column() == ColName) {
        QStringList lines;
        for (const Wg::EventIdInfo &info : Wg::EventIds::entriesOf(row.nEventID))
            lines << QStringLiteral("%1::%2: %3")
                         .arg(QLatin1String(info.pszSender), QLatin1String(info.pszName),
                              QLatin1String(info.pszMeaning));
        return lines.join(QLatin1Char('\n'));
    }
    if (nRole == Qt::TextAlignmentRole) {
        const bool bNumber = isNumberColumn(index.column());
        return int(Qt::AlignVCenter | (bNumber ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (nRole == Qt::ForegroundRole) {
        if (index.column() == ColEvent)
            return GalleryStyle::color(QStringLiteral("clr_accent"));
        if (index.column() == ColSeq || index.column() == ColTime || index.column() == ColData)
            return GalleryStyle::color(QStringLiteral("clr_gallery_muted_text"));
    }
    return QVariant();
}

QVariant CGalleryLogModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (nRole == Qt::TextAlignmentRole) {
        const bool bNumber = isNumberColumn(nSection);
        return int(Qt::AlignVCenter | (bNumber ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (nRole != Qt::DisplayRole)
        return QVariant();
    switch (nSection) {
    case ColSeq:
        return QStringLiteral("#");
    case ColTime:
        return QStringLiteral("Time");
    case ColEvent:
        return QStringLiteral("Event id");
    case ColName:
        return QStringLiteral("Name");
    case ColParam1:
        return QStringLiteral("Param1");
    case ColParam2:
        return QStringLiteral("Param2");
    case ColText:
        return QStringLiteral("Text");
    case ColData:
        return QStringLiteral("Data");
    default:
        return QVariant();
    }
}

// The object names are the selectors in restyle()'s sheet, so a name changed here must change
// there too. restyle() and updateCount() come last because they use the widgets and the model made
// before.
CGalleryLogPane::CGalleryLogPane(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(QStringLiteral("gallery_log_pane"));
    auto *pLayout = new QVBoxLayout(this);
    // The splitter handle above draws the top border.
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    m_pHeader = new QWidget(this);
    m_pHeader->setObjectName(QStringLiteral("gallery_log_header"));
    auto *pHeaderLayout = new QHBoxLayout(m_pHeader);
    m_pCaption = new QLabel(QStringLiteral("EVENT LOG"), m_pHeader);
    m_pCaption->setObjectName(QStringLiteral("gallery_log_caption"));
    m_pCount = new QLabel(m_pHeader);
    m_pCount->setObjectName(QStringLiteral("gallery_log_count"));
    m_pClear = new QPushButton(QStringLiteral("Clear"), m_pHeader);
    m_pClear->setObjectName(QStringLiteral("gallery_log_clear"));
    m_pClear->setCursor(Qt::PointingHandCursor);
    m_pClear->setFocusPolicy(Qt::TabFocus);
    pHeaderLayout->addWidget(m_pCaption);
    pHeaderLayout->addWidget(m_pCount);
    pHeaderLayout->addStretch(1);
    pHeaderLayout->addWidget(m_pClear);
    pLayout->addWidget(m_pHeader);

    m_pModel = new CGalleryLogModel(this);
    m_pView = new QTableView(this);
    m_pView->setObjectName(QStringLiteral("gallery_log_view"));
    // Must come before the column settings below: the header has no sections until the view has a
    // model, and a mode needs an existing section.
    m_pView->setModel(m_pModel);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->verticalHeader()->hide();
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setAlternatingRowColors(true);
    m_pView->setShowGrid(false);
    m_pView->setWordWrap(false);
    m_pView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pView->horizontalHeader()->setHighlightSections(false);
    // Columns can be dragged wider, but fitColumns() sets its own widths again on the next
    // viewport resize or restyle.
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Name and text share what the other columns leave (fitColumns), so the
    // log fits its pane at every scale instead of scrolling sideways.
    m_pView->horizontalHeader()->setStretchLastSection(false);
    m_pView->horizontalHeader()->setSectionResizeMode(CGalleryLogModel::ColText,
                                                      QHeaderView::Stretch);
    // Names and texts elide in a narrow pane rather than scrolling sideways.
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setTextElideMode(Qt::ElideRight);
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pView->viewport()->installEventFilter(this);
    pLayout->addWidget(m_pView, 1);

    // A child of the viewport and outside any layout, so it lies over the rows and
    // placeEmptyNote() has to position it.
    m_pEmptyNote = new QLabel(
        QStringLiteral("No event records yet. Use a widget on a page: its records climb to the "
                       "window and appear here, newest last."),
        m_pView->viewport());
    m_pEmptyNote->setObjectName(QStringLiteral("gallery_log_empty"));
    m_pEmptyNote->setAlignment(Qt::AlignCenter);
    m_pEmptyNote->setWordWrap(true);
    m_pEmptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(m_pClear, &QPushButton::clicked, this, &CGalleryLogPane::clear);
    restyle();
    updateCount();
}

void CGalleryLogPane::appendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   const QString &qsData)
{
    // Follow the newest record unless the user scrolled back to read.
    QScrollBar *pBar = m_pView->verticalScrollBar();
    // Read before the append, because a new row can raise the maximum. At 40 of 40 the view
    // follows, at 30 of 40 it stays; when the rows fit, both are 0 and it follows.
    const bool bFollow = pBar->value() >= pBar->maximum();
    m_pModel->append(nEventID, nParam1, nParam2, qsText, qsData);
    if (bFollow)
        m_pView->scrollToBottom();
    updateCount();
}

void CGalleryLogPane::clear()
{
    m_pModel->clear();
    updateCount();
}

// Brings label, button and note in line with the model, so it has to run after each change to the
// rows. 500 rows with a total of 620 read "500 records (latest of 620)".
void CGalleryLogPane::updateCount()
{
    const int nRows = m_pModel->rowCount();
    const quint64 nTotal = m_pModel->total();
    QString qs = nRows == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(nRows);
    if (nTotal > static_cast<quint64>(nRows))
        qs += QStringLiteral(" (latest of %1)").arg(nTotal);
    m_pCount->setText(qs);
    m_pClear->setEnabled(nRows > 0);
    m_pEmptyNote->setVisible(nRows == 0);
    placeEmptyNote();
}

void CGalleryLogPane::placeEmptyNote()
{
    const QRect area = m_pView->viewport()->rect();
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    m_pEmptyNote->setGeometry(area.adjusted(m, m, -m, -m));
}

void CGalleryLogPane::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    placeEmptyNote();
}

// The event is passed on to the base, so the viewport still handles its resize. fitColumns() can't
// set off a loop: the horizontal scroll bar is off, and column widths don't change the viewport's
// size.
bool CGalleryLogPane::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The viewport's own size: it changes after the pane's when the pane is
    // first shown and when the vertical scroll bar comes or goes.
    if (pWatched == m_pView->viewport() && pEvent->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(pWatched, pEvent);
}

void CGalleryLogPane::fitColumns()
{
    // Values are never cut: in a narrow pane the sequence number, then the
    // time, then the data column make way before the name and the text would
    // shrink below a readable width.
    const int nAvailable = m_pView->viewport()->width();
    const int arrFixed[]
        = { CGalleryLogModel::ColSeq,    CGalleryLogModel::ColTime,   CGalleryLogModel::ColEvent,
            CGalleryLogModel::ColParam1, CGalleryLogModel::ColParam2, CGalleryLogModel::ColData };
    const int arrDropOrder[]
        = { CGalleryLogModel::ColSeq, CGalleryLogModel::ColTime, CGalleryLogModel::ColData };
    // Starts with nothing hidden on each call, so columns come back when the pane gets wider.
    bool arrHidden[CGalleryLogModel::ColCount] = {};
    const auto fixedWidth = [&] {
        int nSum = 0;
        for (int nColumn : arrFixed)
            nSum += arrHidden[nColumn] ? 0 : m_arrNaturalWidth[nColumn];
        return nSum;
    };
    // Hides one column at a time until the rest fits. Say the fixed columns need 50, 100, 50, 90,
    // 90 and 80, name and text at least 150 and 90, and the viewport is 600 wide: 700 is too much,
    // 650 without the sequence number still is, 550 without the time fits, so the data column
    // stays. Event id and parameters aren't in the drop order and stay visible at any width.
    for (int nColumn : arrDropOrder) {
        if (fixedWidth() + m_nNameMinWidth + m_nTextMinWidth <= nAvailable)
            break;
        arrHidden[nColumn] = true;
    }
    for (int nColumn : arrFixed) {
        m_pView->setColumnHidden(nColumn, arrHidden[nColumn]);
        if (!arrHidden[nColumn])
            m_pView->setColumnWidth(nColumn, m_arrNaturalWidth[nColumn]);
    }
    // The name takes what it needs of the rest, the text whatever is left;
    // when both cannot have their narrowest, they share it three to two.
    const int nRest = qMax(0, nAvailable - fixedWidth());
    // In the same example 600 - 310 leaves 290, so a name that needs 300 gets 290 - 90 = 200 and
    // the text 90. At a width of 400 the three droppable columns go, 170 is left, and the name
    // gets 170 * 3 / 5 = 102.
    const int nName = nRest >= m_nNameMinWidth + m_nTextMinWidth
        ? qMin(m_arrNaturalWidth[CGalleryLogModel::ColName], nRest - m_nTextMinWidth)
        : nRest * 3 / 5;
    // The text column needs no call, since its Stretch mode fills what remains.
    m_pView->setColumnWidth(CGalleryLogModel::ColName, nName);
}

// Theme, scale and font changes take the same full restyle, as colours, sizes and measured widths
// are all set there.
void CGalleryLogPane::themeChanged()
{
    restyle();
}

void CGalleryLogPane::scaleChanged()
{
    restyle();
}

void CGalleryLogPane::setFixFont()
{
    restyle();
}

void CGalleryLogPane::restyle()
{
    const int m = GalleryStyle::size(QStringLiteral("siz_gallery_margin"));
    const int nControl = GalleryStyle::size(QStringLiteral("siz_gallery_control_height"));
    m_pHeader->layout()->setContentsMargins(m, m / 2, m / 2 + 2, m / 2);
    static_cast<QHBoxLayout *>(m_pHeader->layout())->setSpacing(m * 3 / 4);
    m_pClear->setFixedHeight(nControl - 4);

    // Padding follows the margin size; the keys in braces come from the theme.
    const QString qsPad = QString::number(m / 2);
    // @PAD has no braces and is filled in after the theme keys: a margin of 12 turns "0 @PADpx"
    // into "0 6px".
    const QString qs
        = GalleryStyle::themedSheet(
              QStringLiteral(
                  "#gallery_log_header { background: {clr_gallery_panel_bg}; }"
                  "#gallery_log_caption { color: {clr_gallery_title_text}; {fnt_gallery_caption} }"
                  "#gallery_log_count, #gallery_log_empty { color: {clr_gallery_muted_text};"
                  "  {fnt_default_normal} }"
                  "#gallery_log_clear { background: {clr_gallery_control_bg}; color: "
                  "{clr_text_default};"
                  "  border: 1px solid {clr_gallery_control_border}; border-radius: 3px;"
                  "  padding: 0 @PADpx; {fnt_default_normal} }"
                  "#gallery_log_clear:hover { background: {clr_gallery_control_hover_bg};"
                  "  border-color: {clr_accent}; color: {clr_accent}; }"
                  "#gallery_log_clear:pressed { background: {clr_gallery_control_border}; }"
                  "#gallery_log_clear:disabled { color: {clr_text_disabled};"
                  "  border-color: {clr_gallery_border}; background: {clr_gallery_panel_bg}; }"
                  "#gallery_log_view { background: {clr_table_bg};"
                  "  alternate-background-color: {clr_table_alternate_bg}; color: {clr_table_text};"
                  "  selection-background-color: {clr_table_selected_bg};"
                  "  selection-color: {clr_table_text}; {fnt_gallery_log} border: none; }"
                  "#gallery_log_view::item { padding: 0 @PADpx; border: none; }"
                  "#gallery_log_view QHeaderView { background: {clr_table_header_bg}; border: "
                  "none; }"
                  "#gallery_log_view QHeaderView::section { background: {clr_table_header_bg};"
                  "  color: {clr_table_header_text}; {fnt_default_normal} border: none;"
                  "  border-bottom: 1px solid {clr_table_grid}; border-right: 1px solid "
                  "{clr_table_grid};"
                  "  padding: 0 @PADpx; }"))
              .replace(QStringLiteral("@PAD"), qsPad);
    setStyleSheet(qs + GalleryStyle::scrollBarSheet());

    const int nRow = GalleryStyle::size(QStringLiteral("siz_default_row_height"));
    m_pView->verticalHeader()->setDefaultSectionSize(nRow);
    m_pView->horizontalHeader()->setFixedHeight(nRow + 2);
    // Columns fit their header or a typical value, whichever is wider.
    const QFontMetrics fmCell(GalleryStyle::font(QStringLiteral("fnt_gallery_log")));
    const QFontMetrics fmHeader(GalleryStyle::font(QStringLiteral("fnt_default_normal")));
    // The text column isn't listed, as it stretches. A further fixed column belongs here and in
    // arrFixed in fitColumns(), or it gets no measured width.
    const struct
    {
        int nColumn;
        const char *pszSample;
    } widths[] = {
        { CGalleryLogModel::ColSeq, "00000" },
        { CGalleryLogModel::ColTime, "00:00:00.000" },
        { CGalleryLogModel::ColEvent, "0000" },
        // Parameters are ints: ten digits and a sign (times, prices in fen).
        { CGalleryLogModel::ColParam1, "-0000000000" },
        { CGalleryLogModel::ColParam2, "-0000000000" },
        { CGalleryLogModel::ColData, "CCheckBox" },
        { CGalleryLogModel::ColName, "CTimeLineWidget::Event_DispRegionChanged" },
    };
    // Covers the sheet's padding of m / 2 on both sides and leaves 8 over: with m = 12 that is 2 *
    // 6 + 8 = 20.
    const int nPadding = m + 8;
    for (const auto &w : widths) {
        const QString qsHeader
            = m_pModel->headerData(w.nColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        const int nText = qMax(fmCell.horizontalAdvance(QLatin1String(w.pszSample)),
                               fmHeader.horizontalAdvance(qsHeader));
        m_arrNaturalWidth[w.nColumn] = nText + nPadding;
    }
    m_nNameMinWidth = fmCell.horizontalAdvance(QLatin1String("CPushButton::Event_")) + nPadding;
    m_nTextMinWidth = fmCell.horizontalAdvance(QLatin1String("0000000000")) + nPadding;
    // Has to follow the measuring above, and is called directly because new fonts change the
    // widths without a viewport resize.
    fitColumns();
    placeEmptyNote();
    update();
}

// The sheet has no rule for the pane itself, so its background is filled here; the update() in
// restyle() brings in a new theme's colour.
void CGalleryLogPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_gallery_panel_bg")));
}
