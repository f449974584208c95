#pragma once

// The tree column of CTreeTable: its vertical header, one section per row,
// drawing the row's item indented by level with guide lines, an expander box
// for items with children, an optional picture and the name. A press on the
// box folds or expands the branch, a press elsewhere selects the row, a
// double click off the box emits sigDoubleClicked, a right click opens the
// table's setting menu. getMaxItemLength() is the width the names need:
// widest name + 22 per level of the deepest item + 26, plus 26 when some item
// has an icon key, plus the widest picture + 4 when some item has a picture.
// A name in the default font painted a second time with the same background
// and section size is drawn into a picture of its band (from just left of
// the text to the end of the text or the right border, bottom border
// included), copied on every later paint; kMaxNameBandBytes bounds those
// pictures (a few hundred names).

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QStaticText>

#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CTreeTable;
class CTreeTableItem;

class CTreeTableVerticalHeader : public QHeaderView, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Memory the pictures of drawn names may take.
    static constexpr int kMaxNameBandBytes = 4 * 1024 * 1024;

    explicit CTreeTableVerticalHeader(CTreeTable *pTable);
    ~CTreeTableVerticalHeader() override;

    int getMaxItemLength() const;
    // The table fixes this column's width (it follows the names): the hint is
    // that width, not the base class's walk over the sections, which passes
    // every hidden row of a folded tree on each layout of the view.
    QSize sizeHint() const override;
    // The table is going away: draw and report nothing more.
    void detachTable() { m_pTable = nullptr; }

    // Geometry of a row at a level, in section coordinates (rect = section).
    static QRect expanderBox(const QRect &rect, int nLevel);
    static int guideLineX(int nLevel);
    static int textLeft(int nLevel, const CTreeTableItem *pItem);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigDoubleClicked(int nRow);

protected:
    void paintSection(QPainter *pPainter, const QRect &rect, int nLogicalIndex) const override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;

private:
    // True when pt lies in the hit box of the row's expander.
    bool onExpander(int nRow, const QPoint &pt) const;
    void resolveLook();
    // Draws a name in the default font as drawText(rect, AlignLeft |
    // AlignVCenter) would, from a laid-out text kept per name: names repeat
    // on every paint and laying them out again was most of a row's cost.
    void drawName(QPainter *pPainter, const QRect &textRect, const QString &qsName) const;
    // The right and bottom border lines of a section.
    void drawBorders(QPainter *pPainter, const QRect &rect) const;
    // Draws the name of a plain row (on its background and borders, nothing
    // else in its band) from its band picture, made on first use; false
    // when the name cannot be drawn that way (the caller draws it).
    bool drawNameBand(QPainter *pPainter, const QRect &rect, int nTextLeft,
                      const QColor &background, const QString &qsName) const;

    struct BandKey
    {
        QString qsName;
        QRgb background;
        int nRoom; // from the band's left to the section's right edge
        int nWidth; // of the section
        int nHeight;
        int nScale; // device pixels per pixel
        int nFormat; // of the painted image
        bool operator==(const BandKey &other) const
        {
            return qsName == other.qsName && background == other.background && nRoom == other.nRoom
                && nWidth == other.nWidth && nHeight == other.nHeight && nScale == other.nScale
                && nFormat == other.nFormat;
        }
    };
    friend uint qHash(const BandKey &key, uint nSeed = 0)
    {
        return ::qHash(key.qsName, nSeed) ^ ::qHash(key.background, nSeed)
            ^ (::qHash(key.nRoom, nSeed) << 1)
            ^ (::qHash(key.nWidth * 1024 + key.nHeight, nSeed) << 2)
            ^ (::qHash(key.nScale * 64 + key.nFormat, nSeed) << 3);
    }
    // A band picture (null when the name leaves no ink); bDirect marks a
    // name drawn directly, its ink reaching out of the section.
    struct Band
    {
        QImage image;
        bool bDirect = false;
    };

    struct Look
    {
        QColor background, selected, grid, expander, text;
        QFont font;
    };
    CTreeTable *m_pTable;
    Look m_look;
    // Laid-out names in m_look.font; emptied on a change of look and when
    // it holds kMaxCachedNames.
    mutable QHash<QString, QStaticText> m_hashNames;
    // Band pictures of names, emptied on a change of look; the least
    // recently used go first beyond kMaxNameBandBytes.
    mutable QCache<BandKey, Band> m_cacheBands;
    // Bands painted once: a picture is made when one is painted again, so
    // a name shown only once costs no more than drawing it.
    mutable QSet<BandKey> m_setBandsSeen;
};

} // namespace Wg
