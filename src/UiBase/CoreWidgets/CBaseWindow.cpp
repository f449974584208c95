/*
 * Places a main window on one of the attached screens and hands its event records to the shared
 * deliverer. Each placement asks Qt for the screen list anew, so an index holds only until screens
 * are added or removed. showInRect() passes its rectangle through confirmRectInScreen(), which
 * picks the screen by overlap and then fits the rectangle into that screen's available area;
 * currentScreen() shares the same overlap test.
 */
#include "CoreWidgets/CBaseWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace Wg {

namespace {

// Index of the screen a rectangle overlaps most; -1 when it overlaps none.
int mostOverlapped(const QRect &rect)
{
    // Separate rectangles intersect in an empty one of area 0, and the strict comparison below
    // then keeps -1. On equal areas the lower index wins.
    const QList<QScreen *> screens = QGuiApplication::screens();
    int nBest = -1;
    qint64 nBestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect common = screens.at(i)->geometry().intersected(rect);
        const qint64 nArea = qint64(common.width()) * common.height();
        if (nArea > nBestArea) {
            nBestArea = nArea;
            nBest = i;
        }
    }
    return nBest;
}

int primaryIndex()
{
    const int nIndex = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    // With no match the index falls back to 0, which screenAt() still checks against the list.
    return nIndex < 0 ? 0 : nIndex;
}

} // namespace

CBaseWindow::CBaseWindow(const QString &qsTitle, const QString &qsIconFile, QWidget *pParent,
                         Qt::WindowFlags flags)
    : CEventWidgetT<QMainWindow>(pParent, flags)
    , m_qsIconFile(qsIconFile)
{
    setWindowTitle(qsTitle);
    if (!qsIconFile.isEmpty()) {
        QString qsPath = qsIconFile;
        // A relative name is tried against the working directory first.
        if (!QFileInfo::exists(qsPath))
            qsPath = QDir(QCoreApplication::applicationDirPath()).filePath(qsIconFile);
        if (QFileInfo::exists(qsPath))
            setWindowIcon(QIcon(qsPath));
    }
}

CBaseWindow::~CBaseWindow() = default;

int CBaseWindow::screenCount()
{
    return QGuiApplication::screens().size();
}

QScreen *CBaseWindow::screenAt(int nScreen)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (nScreen >= 0 && nScreen < screens.size())
        return screens.at(nScreen);
    return QGuiApplication::primaryScreen();
}

QRect CBaseWindow::availableGeometry(int nScreen)
{
    QScreen *pScreen = screenAt(nScreen);
    return pScreen ? pScreen->availableGeometry() : QRect();
}

void CBaseWindow::showInScreen(int nScreen)
{
    setGeometry(availableGeometry(nScreen));
    show();
}

void CBaseWindow::showInRect(QRect rect)
{
    setGeometry(confirmRectInScreen(rect));
    show();
}

bool CBaseWindow::maximized() const
{
    return isMaximized();
}

int CBaseWindow::currentScreen() const
{
    const QRect frame = frameGeometry();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i)->geometry().contains(frame.center()))
            return i;
    }
    // The centre can lie on no screen, as when the window is dragged mostly past an edge.
    const int nOverlapped = mostOverlapped(frame);
    return nOverlapped >= 0 ? nOverlapped : primaryIndex();
}

QRect CBaseWindow::confirmRectInScreen(const QRect &rect) const
{
    const int nOverlapped = mostOverlapped(rect);
    const QRect area = availableGeometry(nOverlapped >= 0 ? nOverlapped : primaryIndex());
    if (!area.isValid())
        return rect;
    // Measured in 64 bits: a rectangle from one end of the int range to the
    // other is wider than an int, and QRect::size() would overflow.
    const auto extent = [](int nFirst, int nLast, int nCap) {
        // Both ends count, so 0 to 99 gives 100. An inverted span gives 0, and a span longer than
        // the area is cut to nCap.
        return int(qBound<qint64>(0, qint64(nLast) - nFirst + 1, nCap));
    };
    QRect result(rect.topLeft(),
                 QSize(extent(rect.left(), rect.right(), area.width()),
                       extent(rect.top(), rect.bottom(), area.height())));
    // The size already fits the area, so moving is enough. In an area from 0 to 1919, a rectangle
    // 400 wide at 1800 ends at 2199; its right edge moves to 1919 and its left edge to 1520.
    if (result.right() > area.right())
        result.moveRight(area.right());
    if (result.bottom() > area.bottom())
        result.moveBottom(area.bottom());
    if (result.left() < area.left())
        result.moveLeft(area.left());
    if (result.top() < area.top())
        result.moveTop(area.top());
    return result;
}

bool CBaseWindow::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    return CEventDeliverer::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
