/*
 * Draws a dialog's frame itself and lets the user move it by the title bar. readSizes caches the
 * border and title heights from the theme store; the rectangles, relayout, painting and the drag
 * test all work from these two values, so they must be read before anything is placed. Colours,
 * the title font and the text margin are looked up at each paint, which is why a theme change
 * needs just a repaint while a scale change also reads the sizes and places the close button
 * again.
 */
#include "CoreWidgets/CBaseDialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// The title bar's close button: the theme's cross, on a warning-red face
// while the pointer is over it.
class CDialogCloseButton : public QAbstractButton
{
public:
    explicit CDialogCloseButton(QWidget *pParent)
        : QAbstractButton(pParent)
    {
        setObjectName(QStringLiteral("dialog_close_button"));
        // Hover makes Qt repaint the button when the pointer enters or leaves, which paintEvent
        // relies on for its red face.
        setAttribute(Qt::WA_Hover);
        // Without a focus policy a click on the cross does not take the keyboard focus from a
        // field of the dialog.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        setToolTip(QObject::tr("关闭"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const bool bHot = isEnabled() && (underMouse() || isDown());
        if (bHot)
            painter.fillRect(rect(),
                             *uiResource()->getColor(QStringLiteral("clr_dialog_close_hover_bg")));
        const int nIcon = qMax(4, uiResource()->getSize(QStringLiteral("siz_dialog_close_icon")));
        // The pixmap is requested in device pixels and drawn into a logical rectangle: at a ratio
        // of 2 a 16 pixel icon is fetched as 32 x 32 and stays sharp.
        const QPixmap pixmap = uiResource()->getPixmap(
            bHot ? QStringLiteral("img_dialog_close_hover") : QStringLiteral("img_dialog_close"),
            QSize(nIcon, nIcon) * devicePixelRatioF());
        if (pixmap.isNull())
            return;
        const QRect target((width() - nIcon) / 2, (height() - nIcon) / 2, nIcon, nIcon);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap);
    }
};

} // namespace

CBaseDialog::CBaseDialog(QWidget *pParent, Qt::WindowFlags flags)
    : CEventWidgetT<QDialog>(pParent, flags)
    , m_qsBackgroundKey(QStringLiteral("clr_dialog_bg"))
    , m_qsBorderKey(QStringLiteral("clr_dialog_border"))
    , m_qsTitleFontKey(
          uiResource()->registerCustomFontKey(QStringLiteral("fnt_dialog_title"), false))
    , m_pCloseButton(new CDialogCloseButton(this))
{
    setObjectName(QStringLiteral("base_dialog"));
    // The signal goes out before the virtual handler, so listeners hear of the click while the
    // dialog has not yet been rejected.
    connect(m_pCloseButton, &QAbstractButton::clicked, this, [this] {
        emit sigCloseClicked();
        onCloseButtonClicked();
    });
    readSizes();
    // A virtual call in a constructor reaches this class's relayout, not an override; a subclass
    // with its own children has to place them itself once it is built.
    relayout();
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::setTitle(const QString &qsTitle)
{
    m_qsTitle = qsTitle;
    setWindowTitle(qsTitle);
    update(titleBarRect());
}

void CBaseDialog::setTitleBarVisible(bool bVisible)
{
    if (m_bTitleBarVisible == bVisible)
        return;
    m_bTitleBarVisible = bVisible;
    relayout();
    update();
}

void CBaseDialog::setCloseButtonVisible(bool bVisible)
{
    // The wish is stored apart from the actual visibility, so a button hidden along with the title
    // bar comes back with it.
    m_bCloseButtonWanted = bVisible;
    relayout();
}

QAbstractButton *CBaseDialog::closeButton() const
{
    return m_pCloseButton;
}

void CBaseDialog::setBackgroundColorKey(const QString &qsKey)
{
    m_qsBackgroundKey = qsKey;
    update();
}

void CBaseDialog::setBorderColorKey(const QString &qsKey)
{
    m_qsBorderKey = qsKey;
    update();
}

int CBaseDialog::titleBarHeight() const
{
    return m_bTitleBarVisible ? m_nTitleHeight : 0;
}

QRect CBaseDialog::titleBarRect() const
{
    if (!m_bTitleBarVisible)
        return QRect();
    return QRect(m_nBorder, m_nBorder, qMax(0, width() - 2 * m_nBorder), m_nTitleHeight);
}

// With a border of 1 and a title bar of 32, a 400 x 300 dialog has its content at (1, 33), 398
// wide and 300 - 33 - 1 = 266 high. Sizes stop at 0 when the dialog is smaller than its frame.
QRect CBaseDialog::contentRect() const
{
    const int nTop = m_nBorder + titleBarHeight();
    return QRect(m_nBorder, nTop, qMax(0, width() - 2 * m_nBorder),
                 qMax(0, height() - nTop - m_nBorder));
}

QRect CBaseDialog::getMaskRect()
{
    return contentRect();
}

void CBaseDialog::themeChanged()
{
    update();
    m_pCloseButton->update();
}

void CBaseDialog::scaleChanged()
{
    readSizes();
    relayout();
    update();
}

void CBaseDialog::setFixFont()
{
    m_qsTitleFontKey
        = uiResource()->registerCustomFontKey(QStringLiteral("fnt_dialog_title"), false);
    update(titleBarRect());
}

bool CBaseDialog::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    return CEventDeliverer::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

// Override this to ask the user or keep the dialog open; sigCloseClicked has been emitted by then
// either way.
void CBaseDialog::onCloseButtonClicked()
{
    reject();
}

void CBaseDialog::relayout()
{
    const bool bShowClose = m_bTitleBarVisible && m_bCloseButtonWanted;
    m_pCloseButton->setVisible(bShowClose);
    if (!bShowClose)
        return;
    // A little wider than tall, as window close buttons usually are.
    const int nHeight = m_nTitleHeight;
    // A title height of 32 gives a width of 32 + 8 = 40.
    const int nWidth = nHeight + nHeight / 4;
    m_pCloseButton->setGeometry(width() - m_nBorder - nWidth, m_nBorder, nWidth, nHeight);
    // Keeps the button above child widgets that were added later and overlap the title bar.
    m_pCloseButton->raise();
}

void CBaseDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), *uiResource()->getColor(m_qsBackgroundKey));

    if (m_bTitleBarVisible) {
        const QRect title = titleBarRect();
        painter.fillRect(title, *uiResource()->getColor(QStringLiteral("clr_dialog_title_bg")));
        const int nPad = uiResource()->getSize(QStringLiteral("siz_dialog_content_margin"));
        QRect text = title.adjusted(nPad, 0, -nPad, 0);
        // The text ends half a margin before the button; with no button it runs to the right
        // margin.
        if (m_pCloseButton->isVisible())
            text.setRight(m_pCloseButton->geometry().left() - nPad / 2);
        const QFont font = *uiResource()->getFont(m_qsTitleFontKey);
        painter.setFont(font);
        painter.setPen(*uiResource()->getColor(QStringLiteral("clr_dialog_title_text")));
        const QString qsShown
            = QFontMetrics(font).elidedText(m_qsTitle, Qt::ElideRight, qMax(0, text.width()));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qsShown);
    }

    // The border is painted last, over the face. The side strips leave out the corners, so a
    // translucent colour is not blended twice there.
    if (m_nBorder > 0) {
        const QColor border = *uiResource()->getColor(m_qsBorderKey);
        const int w = width();
        const int h = height();
        const int b = m_nBorder;
        painter.fillRect(0, 0, w, b, border);
        painter.fillRect(0, h - b, w, b, border);
        painter.fillRect(0, b, b, h - 2 * b, border);
        painter.fillRect(w - b, b, b, h - 2 * b, border);
        // The separator takes the last pixel row of the title bar, so contentRect starts right
        // below it.
        if (m_bTitleBarVisible)
            painter.fillRect(b, b + m_nTitleHeight - 1, w - 2 * b, 1, border);
    }
}

void CBaseDialog::resizeEvent(QResizeEvent *pEvent)
{
    CEventWidgetT<QDialog>::resizeEvent(pEvent);
    relayout();
}

void CBaseDialog::showEvent(QShowEvent *pEvent)
{
    CEventWidgetT<QDialog>::showEvent(pEvent);
    m_bInShow = true;
}

void CBaseDialog::hideEvent(QHideEvent *pEvent)
{
    // A dialog hidden in mid-drag may not get the button release, so the drag is ended here.
    m_bDragging = false;
    m_bInShow = false;
    CEventWidgetT<QDialog>::hideEvent(pEvent);
}

void CBaseDialog::mousePressEvent(QMouseEvent *pEvent)
{
    // An embedded dialog is not dragged: its pos() is relative to the parent and cannot be
    // combined with global pointer positions.
    if (pEvent->button() == Qt::LeftButton && m_bMovable && isWindow()
        && titleBarRect().contains(pEvent->pos())) {
        m_bDragging = true;
        // The offset from the dialog's corner to the pointer stays fixed during the drag. Pressed
        // at (500, 220) with the dialog at (400, 200) it is (100, 20), so a pointer at (530, 250)
        // puts the dialog at (430, 230).
        m_ptDragOffset = pEvent->globalPos() - pos();
        pEvent->accept();
        return;
    }
    CEventWidgetT<QDialog>::mousePressEvent(pEvent);
}

void CBaseDialog::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (m_bDragging && (pEvent->buttons() & Qt::LeftButton)) {
        QPoint target = pEvent->globalPos() - m_ptDragOffset;
        // Keep the title bar reachable: never above the top of the screen.
        if (QScreen *pScreen = QGuiApplication::screenAt(pEvent->globalPos()))
            target.setY(qMax(target.y(), pScreen->availableGeometry().top()));
        move(target);
        pEvent->accept();
        return;
    }
    CEventWidgetT<QDialog>::mouseMoveEvent(pEvent);
}

void CBaseDialog::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (m_bDragging && pEvent->button() == Qt::LeftButton) {
        m_bDragging = false;
        pEvent->accept();
        return;
    }
    CEventWidgetT<QDialog>::mouseReleaseEvent(pEvent);
}

void CBaseDialog::readSizes()
{
    // A negative theme value would turn the rectangles inside out, and the title bar keeps at
    // least 16 pixels to be grabbed by.
    m_nBorder = qMax(0, uiResource()->getSize(QStringLiteral("siz_dialog_border")));
    m_nTitleHeight = qMax(16, uiResource()->getSize(QStringLiteral("siz_dialog_title_height")));
}

} // namespace Wg
