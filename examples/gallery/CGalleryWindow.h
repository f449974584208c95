#pragma once

// The gallery's main window: the page list on the left, the page host over
// the event log in the centre, the theme side panel on the right. It gives
// plain Qt widgets the current theme's palette whenever the theme changes.
// When the current page would have to scroll sideways, the side column folds
// to a strip and then the page list shows numbers only; they open again when
// there is room (or, for the side column, when the user opens it).

#include <QMainWindow>
#include <QString>

#include "ThemeStore/CUiResourceChangeHandler.h"

class CGalleryLogPane;
class CGalleryNavPanel;
class CGalleryPageHost;
class CGallerySidePanel;
class QSplitter;

class CGalleryWindow : public QMainWindow, public Wg::CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CGalleryWindow(QWidget *pParent = nullptr);

    int pageCount() const;
    int currentPage() const;
    QString pageTitle(int nIndex) const;
    void showPage(int nIndex);
    // Installs the library's translation ("zh" its source texts, "en") and
    // rebuilds the pages in it; false for a language the library lacks.
    bool setLanguage(const QString &qsLanguage);

    CGalleryPageHost *pageHost() const { return m_pHost; }
    CGalleryLogPane *logPane() const { return m_pLog; }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void restyle();
    void fitPanels();
    void scheduleFit();
    void resetLogHeight();
    void updateTitle();

    CGalleryNavPanel *m_pNav = nullptr;
    CGalleryPageHost *m_pHost = nullptr;
    CGalleryLogPane *m_pLog = nullptr;
    CGallerySidePanel *m_pSide = nullptr;
    QSplitter *m_pCentre = nullptr;
    bool m_bSideOpenedByUser = false;
    bool m_bFitPending = false;
};
