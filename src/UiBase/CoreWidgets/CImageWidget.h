#pragma once

// Shows one theme image, in its own size and centred (scaled down to fit when
// the widget is smaller), or stretched over the widget. Sized to the image
// when built; a dimension the caller has not changed follows the image on
// theme and scale changes.

#include <QSize>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CNStateImage.h"

namespace Wg {

class CImageWidget : public CBaseWidget
{
    Q_OBJECT
public:
    CImageWidget(int nId, const QString &qsKey, QWidget *pParent = nullptr);
    explicit CImageWidget(const QString &qsKey = QString(), QWidget *pParent = nullptr);
    ~CImageWidget() override;

    int id() const { return m_nId; }

    // A strip of nStateCount frames; setState() picks the one shown.
    void setImage(const QString &qsKey, int nStateCount = 1);
    QString imageKey() const { return m_image.key(); }
    const CImage &image() const { return m_image; }
    void setState(int nState);
    int state() const { return m_nState; }
    void setStretched(bool bStretched);
    bool isStretched() const { return m_bStretched; }

    QSize sizeHint() const override;

    void themeChanged() override;
    void scaleChanged() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void followImageSize();

    int m_nId = 0;
    CNStateImage m_image;
    int m_nState = 0;
    bool m_bStretched = false;
    QSize m_autoSize; // the size the widget last took from its image
};

} // namespace Wg
