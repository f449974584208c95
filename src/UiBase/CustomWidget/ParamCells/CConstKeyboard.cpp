/*
 * A single pop-up offers the configured quantities to whichever edit is attached. setConstsNums()
 * stores the numbers, refreshButton() turns them into texts and a used flag per row, refreshUi()
 * lays out the flagged rows at the edit's size, and display() places the window. Mouse events of
 * the buttons and captions come in through eventFilter(), where a press writes the quantity into
 * the edit, hides the keyboard and emits sigValueSelected. An edit must be attached first: without
 * one, layout, placement and picking do nothing.
 */
#include "ParamCells/CConstKeyboard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/NarrowFormat.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "ParamCells/ParamCellLifetime.h"

namespace Wg {

namespace {

const char *const kObjectName = "lyda_elsinor_basewidget";
// The numeral list in the constructor has to hold as many entries; a row beyond it would get a
// caption without a numeral.
constexpr int kRowCount = 9;
// Tool window without a frame (2059), which never takes the focus from the
// edit it serves.
constexpr int kWindowFlags = int(Qt::Tool) | int(Qt::FramelessWindowHint);
constexpr int kNoFocusFlag = int(Qt::WindowDoesNotAcceptFocus);
constexpr int kSettingsPage = 500;
constexpr int kSettingsSubPage = 506;
constexpr int kTextWidthUnlimited = 100000;

QString sheetColor(const char *szKey)
{
    return CSingletonT<CUiResource>::instance()->getColorSheetByKey(QLatin1String(szKey));
}

} // namespace

CConstKeyboard *CConstKeyboard::s_pInstance = nullptr;
int *CConstKeyboard::m_pKbCheckStatus = nullptr;

CConstKeyboard *CConstKeyboard::instance(QWidget *pParent)
{
    // A keyboard that was destroyed has reset the pointer, so the next call creates a new one with
    // the parent given then.
    if (!s_pInstance)
        s_pInstance = new CConstKeyboard(pParent);
    return s_pInstance;
}

CConstKeyboard *CConstKeyboard::existingInstance()
{
    return s_pInstance;
}

CConstKeyboard::CConstKeyboard(QWidget *pParent)
    : CBaseWidget(QLatin1String(kObjectName), false, pParent)
{
    setFocusPolicy(Qt::NoFocus);
    setWindowFlags(Qt::WindowFlags(kWindowFlags | kNoFocusFlag));
    // The edit field keeps the keyboard focus while the keyboard is open.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->setColumnStretch(0, 10);

    // Row numerals, translated with the row title ("常量%1").
    m_listNumerals << tr("一") << tr("二") << tr("三") << tr("四") << tr("五") << tr("六")
                   << tr("七") << tr("八") << tr("九");

    // The buttons are created once and afterwards only relabelled, shown or hidden, so row i
    // always stands for m_vecConsts[i].
    for (int i = 0; i < kRowCount; ++i) {
        auto *pButton = new QPushButton(this);
        pButton->setFlat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->installEventFilter(this);
        pButton->hide();
        // The caption is a child lying on top of its button and receives the mouse events there
        // itself, which is why it needs the event filter too.
        auto *pCaption = new CSimpleTextWidget(false, i, QString(), pButton);
        pCaption->installEventFilter(this);
        pCaption->setColorKey(QStringLiteral("clr_disable_color"));
        m_listRows.append(Row(qMakePair(pButton, pCaption), true));
    }

    m_pSettingBtn = new QPushButton(this);
    m_pSettingBtn->setFlat(true);
    m_pSettingBtn->setFocusPolicy(Qt::NoFocus);
    m_pSettingBtn->installEventFilter(this);
    m_pSettingBtn->setText(tr("常用量设置"));
    m_pSettingBtn->hide();

    // Comes last because it styles every row and the settings button, which must exist by then.
    resetStyleSheet();
}

CConstKeyboard::~CConstKeyboard()
{
    ParamCellLifetime::detachChildren(this);
    // The constructor is public, so a keyboard other than the shared one may be destroyed; that
    // must not clear the shared pointer.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void CConstKeyboard::setConstsNums(const QVector<int> &vecConsts)
{
    m_vecConsts = vecConsts;
    // Must run before refreshUi(), which reads the used flags set here.
    refreshButton();
    refreshUi();
}

void CConstKeyboard::setAttachWidget(CLineEdit *pEdit)
{
    // Attaching the same edit again would add a second destroyed connection. Null is ignored, so
    // an edit cannot be detached this way.
    if (!pEdit || pEdit == m_pAttachEdit)
        return;
    // Otherwise the later destruction of the previous edit would clear the pointer to the new one
    // and hide the keyboard under it.
    if (m_pAttachEdit)
        disconnect(m_pAttachEdit, nullptr, this, nullptr);
    m_pAttachEdit = pEdit;
    // A keyboard left open over a vanished edit would float on its own. The
    // pointer is dropped first: the edit is half destroyed by now.
    connect(pEdit, &QObject::destroyed, this, [this] {
        m_pAttachEdit = nullptr;
        hide();
    });
    // Adopts the size and font of the new edit only. Its number format is taken over by
    // refreshButton(), which display() calls when the format differs.
    refreshUi();
}

CLineEdit *CConstKeyboard::getAttachEdit() const
{
    return m_pAttachEdit;
}

bool CConstKeyboard::getBoolHide() const
{
    return m_bHide;
}

QString CConstKeyboard::borderText() const
{
    return QStringLiteral("1px solid ") + sheetColor("clr_lineedit_border");
}

void CConstKeyboard::resetStyleSheet()
{
    const QString qsBorder = borderText();
    // Rows have no bottom border: the top border of the row below closes them, and the settings
    // button at the end has a full one.
    const QString qsRowStyle
        = QStringLiteral("QPushButton {border-top: %1; border-bottom: 0px; border-right: %2; "
                         "border-left: %3; color: %4; background: %5; text-align : right;}"
                         "QPushButton:hover {background: %6}")
              .arg(qsBorder, qsBorder, qsBorder, sheetColor("clr_text_default"),
                   sheetColor("clr_combo_list_item_bg"),
                   sheetColor("clr_combo_list_item_hover_bg"));
    const QString qsSettingStyle
        = QStringLiteral("QPushButton {border: %1; color: %2; background: %3;}"
                         "QPushButton:hover {background: %4}")
              .arg(qsBorder, sheetColor("clr_text_default"), sheetColor("clr_combo_list_item_bg"),
                   sheetColor("clr_combo_list_item_hover_bg"));
    for (const Row &row : qAsConst(m_listRows))
        row.first.first->setStyleSheet(qsRowStyle);
    m_pSettingBtn->setStyleSheet(qsSettingStyle);
    update();
}

void CConstKeyboard::refreshButton()
{
    // Without an edit the format used last stays in force.
    if (m_pAttachEdit)
        m_nNumberFlag = m_pAttachEdit->numberFlag();
    for (int i = 0; i < m_listRows.size(); ++i) {
        Row &row = m_listRows[i];
        QString qsText;
        if (i < m_vecConsts.size())
            qsText = QString::fromStdString(
                BaseUtils::formatIntNumber(m_vecConsts.at(i), 0, m_nNumberFlag));
        // A row is used if it has a constant whose text is not "0". For the texts "100", "0" and
        // "500", rows 0 and 2 are used, row 1 is not, and rows 3 to 8 have no constant. Row 2
        // keeps the third numeral although it is shown second. Constants after the ninth are
        // ignored.
        row.second = i < m_vecConsts.size() && qsText != QLatin1String("0");
        if (row.second) {
            row.first.second->setText(tr("常量%1").arg(m_listNumerals.value(i)),
                                      kTextWidthUnlimited);
            row.first.first->setText(qsText + QLatin1Char(' '));
        } else {
            row.first.second->setText(QString(), kTextWidthUnlimited);
            row.first.first->setText(QString());
        }
    }
}

void CConstKeyboard::refreshUi()
{
    if (!m_pAttachEdit)
        return;
    const int nWidth = m_pAttachEdit->width();
    const int nHeight = m_pAttachEdit->height();
    // takeAt() hands over the layout item, which must be deleted here. The button it refers to is
    // a child of the keyboard and survives.
    while (QLayoutItem *pItem = m_pLayout->takeAt(0))
        delete pItem;
    // Counts shown rows only, so unused ones leave no gap: used rows 0 and 2 go to grid rows 0 and
    // 1, and the settings button to 2.
    int nGridRow = 0;
    for (const Row &row : qAsConst(m_listRows)) {
        QPushButton *pButton = row.first.first;
        CSimpleTextWidget *pCaption = row.first.second;
        // The digits read as those of the field they are written into.
        pButton->setFont(m_pAttachEdit->font());
        if (row.second) {
            pButton->setFixedSize(nWidth, nHeight);
            pButton->show();
            m_pLayout->addWidget(pButton, nGridRow++, 0);
            // For an edit of 120 x 24 the caption is 40 x 22; moved to (1, 1), it leaves the
            // button's border visible.
            pCaption->setFixedSize(nWidth / 3, qMax(0, nHeight - 2));
            // Protected in the label; the theme-notice entry point is public.
            static_cast<CUiResourceChangeHandler *>(pCaption)->setFixFont();
            pCaption->show();
            pCaption->move(1, 1);
        } else {
            pButton->hide();
            pCaption->hide();
        }
    }
    m_pSettingBtn->setFont(m_pAttachEdit->font());
    m_pSettingBtn->setFixedSize(nWidth, nHeight);
    m_pSettingBtn->show();
    m_pLayout->addWidget(m_pSettingBtn, nGridRow++, 0, 1, 2);
    // nGridRow now includes the settings button: two used rows and an edit of 120 x 24 give 120 x
    // 72.
    setFixedSize(nWidth, nHeight * nGridRow);
}

void CConstKeyboard::refreshWidth()
{
    if (!m_pAttachEdit)
        return;
    const int nWidth = m_pAttachEdit->width();
    setFixedWidth(nWidth);
    // The layout holds just the shown buttons; hidden rows get their width when refreshUi() next
    // lays them out.
    for (int i = 0; i < m_pLayout->count(); ++i) {
        if (QWidget *pWidget = m_pLayout->itemAt(i)->widget())
            pWidget->setFixedWidth(nWidth);
    }
}

void CConstKeyboard::display()
{
    if (!m_pAttachEdit)
        return;
    // The texts are rebuilt only if the edit's number format changed since they were made.
    if (m_pAttachEdit->numberFlag() != m_nNumberFlag)
        refreshButton();
    const int nEditHeight = m_pAttachEdit->height();
    QPoint pt = m_pAttachEdit->mapToGlobal(QPoint(0, nEditHeight));
    // The point just below the edit may lie on no screen, for instance at the bottom edge of the
    // lowest one; the edit's own screen is used then.
    QScreen *pScreen = QGuiApplication::screenAt(pt);
    if (!pScreen)
        pScreen = m_pAttachEdit->screen();
    if (pScreen) {
        const QRect rcAvail = pScreen->availableGeometry();
        // Example: the available area ends at 1040, the edit is 24 high with its lower edge at
        // 1000, and the keyboard is 72 high. 1072 exceeds 1040, so y becomes 1000 - 72 - 24 = 904
        // and the keyboard ends at 976, the edit's top.
        if (pt.y() + height() > rcAvail.y() + rcAvail.height())
            pt.ry() -= height() + nEditHeight;
    }
    move(pt);
    show();
    raise();
}

void CConstKeyboard::shift(QPoint d)
{
    move(pos() + d);
    raise();
}

void CConstKeyboard::themeChanged()
{
    // The colours are written into the style sheets as text, so a new theme needs new sheets.
    resetStyleSheet();
    refreshAfterEdit();
}

void CConstKeyboard::scaleChanged()
{
    refreshUi();
    refreshAfterEdit();
}

void CConstKeyboard::setFixFont()
{
    CBaseWidget::setFixFont();
    refreshUi();
    refreshAfterEdit();
}

void CConstKeyboard::refreshAfterEdit()
{
    // The attached edit may hear of the change after the keyboard: the rows
    // are fitted again once every handler has run, so no size of the earlier
    // scale or font stays behind.
    QTimer::singleShot(0, this, [this]() {
        // The keyboard is the timer's context object, so the call is dropped if it is destroyed
        // first. An open keyboard is placed again because its new height may decide differently
        // between below and above.
        refreshUi();
        if (isVisible())
            display();
    });
}

int CConstKeyboard::rowOf(QObject *pObject) const
{
    for (int i = 0; i < m_listRows.size(); ++i) {
        const Row &row = m_listRows.at(i);
        if (pObject == row.first.first || pObject == row.first.second)
            return i;
    }
    return -1;
}

bool CConstKeyboard::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Picking needs an edit to write to; until one is attached, events take their normal course.
    if (!m_pAttachEdit)
        return CBaseWidget::eventFilter(pWatched, pEvent);
    const int nRow = rowOf(pWatched);
    const bool bSettings = pWatched == m_pSettingBtn;
    if (nRow < 0 && !bSettings)
        return CBaseWidget::eventFilter(pWatched, pEvent);

    switch (pEvent->type()) {
    case QEvent::Enter:
        // Returning true here and below consumes the event, so the button itself does not see it.
        m_bHide = false;
        return true;
    case QEvent::Leave:
        // Leaving a caption lands on its own button, which the pointer never left.
        if (nRow < 0 || pWatched == m_listRows.at(nRow).first.first)
            m_bHide = true;
        return true;
    case QEvent::MouseButtonPress: {
        QString qsText;
        // A press on a caption picks its row as well: the caption covers part
        // of the button.
        if (nRow >= 0 && m_listRows.at(nRow).second) {
            // The trailing space only keeps the right-aligned text off the border.
            qsText = m_listRows.at(nRow).first.first->text().trimmed();
            m_pAttachEdit->setString(qsText);
        }
        if (bSettings)
            emit sig_showSettingPageWithSubPage(kSettingsPage, kSettingsSubPage);
        // Set before hide() and the signal, so that handlers already read the final state instead
        // of waiting for a Leave event.
        m_bHide = true;
        hide();
        // The settings button leaves the text empty, so receivers must expect an empty value as
        // well as a quantity.
        emit sigValueSelected(qsText);
        return true;
    }
    default:
        break;
    }
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

} // namespace Wg
