#pragma once

// The gallery's left column: the application's mark and the numbered list of
// pages. Choosing an entry (mouse or keys) asks the window for that page.
// Compact, the column shows the mark and the page numbers only (the titles as
// tool tips); the window makes it compact when a page needs the room.

#include <QString>
#include <QWidget>

#include "ThemeStore/CUiResourceChangeHandler.h"

class QLabel;
class QListWidget;

class CGalleryNavPanel : public QWidget, public Wg::CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CGalleryNavPanel(QWidget *pParent = nullptr);

    void addPage(const QString &qsTitle);
    void setCurrentPage(int nIndex);
    int currentPage() const;

    void setCompact(bool bCompact);
    bool isCompact() const { return m_bCompact; }
    // The column's width in either form at the current scale.
    int widthFor(bool bCompact) const;

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigPageChosen(int nIndex);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void restyle();

    bool m_bCompact = false;
    QWidget *m_pBrand = nullptr;
    QLabel *m_pSectionCaption = nullptr;
    QListWidget *m_pList = nullptr;
    QLabel *m_pFooter = nullptr;
};
