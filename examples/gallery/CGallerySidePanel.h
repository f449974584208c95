#pragma once

// The gallery's right column: drives the theme store (theme, display scale,
// fixed fonts, concise style) and shows its current state. It follows the
// store, so a change made elsewhere shows here too.

#include <QWidget>

#include "ThemeStore/CUiResourceChangeHandler.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QVBoxLayout;

class CGallerySidePanel : public QWidget, public Wg::CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Scales offered, in per cent.
    static const QVector<int> &scales();

    explicit CGallerySidePanel(QWidget *pParent = nullptr);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QWidget *addSegments(const QStringList &listTexts, QButtonGroup *pGroup);
    QCheckBox *addSwitch(const QString &qsText, const QString &qsNote);
    QLabel *addCaption(const QString &qsText);
    QLabel *addLabel(const QString &qsText, const char *pszRole);
    void restyle();
    void syncFromStore();

    QVBoxLayout *m_pLayout = nullptr;
    QButtonGroup *m_pThemeGroup = nullptr;
    QButtonGroup *m_pScaleGroup = nullptr;
    QCheckBox *m_pFixFont = nullptr;
    QCheckBox *m_pConcise = nullptr;
    QLabel *m_pState = nullptr;
    QWidget *m_pSwatches = nullptr;
};
