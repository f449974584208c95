/*
 * Loads, renders and shares the pictures that navigation rows draw, through one store that belongs
 * to the application object. The accessors reach their cached entries through store(), which
 * builds the store on first use. Nine-grid and plain images are cached by key and asked for their
 * size on every access so that they are current. The pixmaps drawn from the nine-grids are a
 * second layer: a theme or scale change empties it, and the next request draws again from the
 * reloaded image.
 */
#include "Navigation/NavigationImages.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPainter>
#include <QPointer>

#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {
namespace NavigationImages {

namespace {

// Lives as a child of the application, so the pixels go with it and never
// outlive the GUI.
// A nine-grid picture drawn at one size: looked up on every first paint of
// a row, so built without formatting text.
struct RenderedKey
{
    QString qsKey;
    int nLeft, nTop, nRight, nBottom, nWidth, nHeight;
    bool operator==(const RenderedKey &other) const
    {
        return qsKey == other.qsKey && nLeft == other.nLeft && nTop == other.nTop
            && nRight == other.nRight && nBottom == other.nBottom && nWidth == other.nWidth
            && nHeight == other.nHeight;
    }
};

uint qHash(const RenderedKey &key, uint nSeed)
{
    uint nHash = qHash(key.qsKey, nSeed);
    // The order of the values counts: with h as the hash so far, insets 1, 2 give 961h + 33 while
    // 2, 1 give 961h + 63. Unsigned arithmetic lets the product wrap and takes negative values
    // without undefined behaviour.
    for (int nValue : { key.nLeft, key.nTop, key.nRight, key.nBottom, key.nWidth, key.nHeight })
        nHash = nHash * 31 + uint(nValue);
    return nHash;
}

class CImageStore : public QObject
{
public:
    // Shared pointers keep each image at a fixed address when the hash grows, so references handed
    // out by jiuGong() and image() survive later inserts.
    QHash<QString, std::shared_ptr<CJiuGongImage>> hashGrids;
    QHash<QString, std::shared_ptr<CImage>> hashImages;
    QHash<RenderedKey, QPixmap> hashRendered;
};

// Rendered backgrounds kept at most; a resize drag makes a new size per step.
const int kMaxRendered = 64;

CImageStore *store()
{
    // The pointer turns null when the application deletes the store, so a later call builds a new
    // one instead of using a dead object.
    static QPointer<CImageStore> s_pStore;
    if (!s_pStore) {
        s_pStore = new CImageStore;
        s_pStore->setParent(QCoreApplication::instance());
        CUiResource *pRes = CSingletonT<CUiResource>::instance();
        CImageStore *pStore = s_pStore;
        // Only the rendered pixmaps are dropped; the images stay and refresh themselves on their
        // next size() call. With pStore as the context object, both connections end with the
        // store.
        const auto drop = [pStore]() { pStore->hashRendered.clear(); };
        QObject::connect(pRes, &CUiResource::sigThemeChanged, pStore, drop);
        QObject::connect(pRes, &CUiResource::sigScaleChanged, pStore, drop);
    }
    return s_pStore;
}

QString gridId(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom)
{
    // The slashes keep neighbouring numbers apart: key "k" with 1, 2, 3, 4 gives "k/1/2/3/4", and
    // insets 1, 23 cannot read like 12, 3.
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(qsKey)
        .arg(nLeft)
        .arg(nTop)
        .arg(nRight)
        .arg(nBottom);
}

} // namespace

const CJiuGongImage &jiuGong(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom)
{
    std::shared_ptr<CJiuGongImage> &pImage
        = store()->hashGrids[gridId(qsKey, nLeft, nTop, nRight, nBottom)];
    if (!pImage)
        pImage = std::make_shared<CJiuGongImage>(true, qsKey, nLeft, nTop, nRight, nBottom);
    pImage->size(); // loads, or reloads after a theme or scale change
    return *pImage;
}

QPixmap jiuGongPixmap(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom,
                      const QSize &size)
{
    // A painter cannot open on a pixmap without area, so an empty size gets a null pixmap and no
    // cache entry.
    if (size.isEmpty())
        return QPixmap();
    CImageStore *pStore = store();
    const RenderedKey id { qsKey, nLeft, nTop, nRight, nBottom, size.width(), size.height() };
    auto it = pStore->hashRendered.constFind(id);
    if (it != pStore->hashRendered.constEnd())
        return it.value();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is copied into the cache; a pixmap should
        // not be shared while it is being painted on.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        jiuGong(qsKey, nLeft, nTop, nRight, nBottom).drawImage(&painter, QRect(QPoint(), size));
    }
    // The 65th distinct picture empties the whole cache and then stands in it alone. Pixmaps
    // already handed out keep their pixels, since copies share them by reference count.
    if (pStore->hashRendered.size() >= kMaxRendered)
        pStore->hashRendered.clear();
    pStore->hashRendered.insert(id, pixmap);
    return pixmap;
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
