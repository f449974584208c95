#pragma once

// The gallery's right column: drives the theme store (theme, display scale,
// fixed fonts, concise style) and shows its current state. It follows the
// store, so a change made elsewhere shows here too. When the window is short
// of room for a page it folds the column to a strip with one button, which
// opens it again (and folds it back).

#include <QWidget>

#include "ThemeStore/CUiResourceChangeHandler.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class CGallerySidePanel : public QWidget, public Wg::CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Scales offered, in per cent.
    static const QVector<int> &scales();

    explicit CGallerySidePanel(QWidget *pParent = nullptr);

    // Folded: only the open/fold button shows. Collapsible: the button shows.
    void setFolded(bool bFolded);
    bool isFolded() const { return m_bFolded; }
    void setFoldable(bool bFoldable);
    // Shows qsLanguage ("zh", "en") as the chosen one, without a signal.
    void setLanguage(const QString &qsLanguage);
    // The column's width, folded or open, at the current scale.
    int widthFor(bool bFolded) const;

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    // The user asked to open a folded column or to fold an open one.
    void sigFoldToggled();
    // The user chose the library's language: "zh" (its source texts) or "en".
    void sigLanguageChosen(const QString &qsLanguage);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QWidget *addSegments(const QStringList &listTexts, QButtonGroup *pGroup);
    QCheckBox *addSwitch(const QString &qsText, const QString &qsNote);
    QLabel *addCaption(const QString &qsText);
    QLabel *addLabel(const QString &qsText, const char *pszRole);
    void restyle();
    void syncFromStore();

    QScrollArea *m_pScroll = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    QAbstractButton *m_pFoldButton = nullptr;
    bool m_bFolded = false;
    bool m_bFoldable = false;
    QButtonGroup *m_pThemeGroup = nullptr;
    QButtonGroup *m_pScaleGroup = nullptr;
    QButtonGroup *m_pLanguageGroup = nullptr;
    QCheckBox *m_pFixFont = nullptr;
    QCheckBox *m_pConcise = nullptr;
    QLabel *m_pState = nullptr;
    QWidget *m_pSwatches = nullptr;
};
