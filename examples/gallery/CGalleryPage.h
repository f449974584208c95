#pragma once

// One gallery page: a scrolling column with the page's title and summary over
// titled section cards that hold the widgets on show. Section bodies are the
// parents of those widgets, so their event records climb to the page host.

#include <QString>

#include "CoreWidgets/CBaseWidget.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// A card with a title, an optional note and a body for the caller's widgets.
class CGallerySection : public Wg::CBaseWidget
{
    Q_OBJECT
public:
    CGallerySection(const QString &qsTitle, const QString &qsNote, QWidget *pParent);

    // The body has no layout: the caller gives it one.
    QWidget *body() const { return m_pBody; }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void restyle();

    QLabel *m_pTitle = nullptr;
    QLabel *m_pNote = nullptr;
    QWidget *m_pBody = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
};

class CGalleryPage : public Wg::CBaseWidget
{
    Q_OBJECT
public:
    CGalleryPage(const QString &qsTitle, const QString &qsSummary, QWidget *pParent);

    // Adds a card and returns its body (no layout yet: give it one, e.g.
    // new QGridLayout(pBody), with zero margins to line up with the title).
    // Two half-width sections in a row share it.
    QWidget *addSection(const QString &qsTitle, const QString &qsNote = QString(),
                        bool bHalfWidth = false);

    QString title() const { return m_qsTitle; }
    // The width the page needs to show its content without scrolling sideways.
    int neededWidth() const;

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void restyle();
    void insertRow(QBoxLayout *pRow);

    QString m_qsTitle;
    QScrollArea *m_pScroll = nullptr;
    QWidget *m_pContent = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pSummaryLabel = nullptr;
    // The row waiting for a second half-width section, if any.
    QHBoxLayout *m_pOpenHalfRow = nullptr;
    QWidget *m_pHalfFiller = nullptr;
};
