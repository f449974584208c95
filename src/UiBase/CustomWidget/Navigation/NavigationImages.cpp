#include "Navigation/NavigationImages.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

#include "UiHelpers/CImage.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {
namespace NavigationImages {

namespace {

// Lives as a child of the application, so the pixels go with it and never
// outlive the GUI.
class CImageStore : public QObject
{
public:
    QHash<QString, std::shared_ptr<CJiuGongImage>> hashGrids;
    QHash<QString, std::shared_ptr<CImage>> hashImages;
};

CImageStore *store()
{
    static QPointer<CImageStore> s_pStore;
    if (!s_pStore) {
        s_pStore = new CImageStore;
        s_pStore->setParent(QCoreApplication::instance());
    }
    return s_pStore;
}

} // namespace

const CJiuGongImage &jiuGong(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom)
{
    const QString qsId
        = QStringLiteral("%1/%2/%3/%4/%5").arg(qsKey).arg(nLeft).arg(nTop).arg(nRight).arg(nBottom);
    std::shared_ptr<CJiuGongImage> &pImage = store()->hashGrids[qsId];
    if (!pImage)
        pImage = std::make_shared<CJiuGongImage>(true, qsKey, nLeft, nTop, nRight, nBottom);
    pImage->size(); // loads, or reloads after a theme or scale change
    return *pImage;
}

const CImage &image(const QString &qsKey)
{
    std::shared_ptr<CImage> &pImage = store()->hashImages[qsKey];
    if (!pImage)
        pImage = std::make_shared<CImage>(qsKey);
    pImage->size();
    return *pImage;
}

QSize imageSize(const QString &qsKey)
{
    return image(qsKey).size();
}

} // namespace NavigationImages
} // namespace Wg
