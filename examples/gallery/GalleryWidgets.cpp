/*
 * Builds the few controls the gallery pages have in common and keeps page-chosen sizes in step
 * with the display scale. The builders set theme keys rather than fixed colours and return a
 * widget made with the caller's parent. followScale() hangs a small helper object on its owner;
 * the helper runs the sizing function at once and again on each scale notice, and scaled() gives
 * that function its pixels.
 */
#include "GalleryWidgets.h"

#include <QObject>
#include <QtMath>

#include <utility>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace GalleryWidgets {

Wg::CMediumNormalButton *button(int nId, const QString &qsText, QWidget *pParent)
{
    auto *pButton = new Wg::CMediumNormalButton(nId, true, pParent);
    pButton->setText(qsText);
    return pButton;
}

Wg::CPushButton *outlineButton(const QString &qsText, int nId, QWidget *pParent, int nMargin)
{
    auto *pButton = new Wg::CPushButton(QStringLiteral("img_gallery_btn_outline"), nId, -1, -1, -1,
                                        -1, pParent);
    pButton->setText(qsText);
    pButton->setTextColorKey(QStringLiteral("clr_accent"), QStringLiteral("clr_accent"),
                             QStringLiteral("clr_btn_text_pressed"));
    pButton->setTextMargin(nMargin, 0, nMargin, 0);
    return pButton;
}

Wg::CSimpleTextWidget *mutedText(const QString &qsText, QWidget *pParent, bool bElide)
{
    auto *pText = new Wg::CSimpleTextWidget(qsText, pParent);
    pText->setColorKey(QStringLiteral("clr_gallery_muted_text"));
    // An ignored width hint lets the layout make the text narrower than its full length.
    if (bElide)
        pText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return pText;
}

int scaled(int nPixels)
{
    return qRound(nPixels * Wg::CSingletonT<Wg::CUiResource>::instance()->scale());
}

namespace {

// Lives as a child of its owner and re-runs the owner's sizing on each scale
// notice.
class CScaleFollower : public QObject, public Wg::CUiResourceChangeHandler
{
public:
    CScaleFollower(QObject *pOwner, std::function<void()> apply)
        : QObject(pOwner)
        , m_apply(std::move(apply))
    {
        // Run here so that the owner has its sizes before any scale notice arrives.
        m_apply();
    }
    void scaleChanged() override { m_apply(); }

private:
    std::function<void()> m_apply;
};

} // namespace

void followScale(QObject *pOwner, std::function<void()> apply)
{
    // The owner's child list holds the only pointer; Qt deletes the helper together with pOwner,
    // which must not be null.
    new CScaleFollower(pOwner, std::move(apply));
}

} // namespace GalleryWidgets
