/*
 * A combo box whose list rows are check boxes and whose edit shows the checked texts joined by
 * commas. A user's change arrives in handleEvent() and passes through m_childGate to
 * stateChanged(), which rebuilds the text, keeps a copy in m_qsStoredText and delivers
 * Event_CheckedChanged. Anything else that alters the edit is undone by textChanged() from that
 * copy. m_bUpdating marks the widget's own writes, so that they are left alone.
 */
#include "ParamCells/CMultipleCombox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPointer>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CComboBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "ParamCells/ParamCellLifetime.h"

namespace Wg {

namespace {

const char *const kObjectName = "lyda_elsinor_radiobuttontablegroup";
const char *const kBackgroundKey = "clr_combo_list_item_bg";
const char *const kTextKey = "clr_text_default";
constexpr int kEntryIndexRole = Qt::UserRole; // 256
constexpr int kCheckBoxId = 0;

} // namespace

CMultipleCombox::CMultipleCombox(int nId, QWidget *pParent)
    : CBaseWidget(QLatin1String(kObjectName), false, pParent)
{
    Q_UNUSED(nId)
    m_pListWidget = new QListWidget(this);
    m_pEdit = new CLineEdit(kEditId, this, false);
    m_pCombo = new CComboBox(kComboId, this);
    m_pCombo->removeView();
    // The model has to be set before the view: setView() would otherwise try to give the list
    // widget the combo's model, and a QListWidget accepts no model but its own.
    m_pCombo->setModel(m_pListWidget->model());
    m_pCombo->setView(m_pListWidget);
    m_pCombo->setLineEdit(m_pEdit);
    // Return in the edit must not add the joined text as an entry of its own.
    m_pCombo->setInsertPolicy(QComboBox::NoInsert);
    // QComboBox keeps its completer on the line edit, so this has to follow setLineEdit().
    m_pCombo->setCompleter(nullptr);

    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pCombo);

    resetStyleSheet();
    connect(m_pEdit, &QLineEdit::textChanged, this, &CMultipleCombox::textChanged);
}

CMultipleCombox::~CMultipleCombox()
{
    ParamCellLifetime::detachChildren(this);
}

void CMultipleCombox::setItemCheckBox(const QSet<QString> &setTexts)
{
    if (!m_pListWidget)
        return;
    // Entries keep the set's own iteration order, and the index stored with
    // each is its position in that order: a host maps indices back through
    // the same set.
    int nIndex = 0;
    // Entries are appended and the index starts at 0 on each call; without clear() in between,
    // entries of two sets would share indices.
    for (const QString &qsText : setTexts) {
        auto *pItem = new QListWidgetItem();
        pItem->setData(kEntryIndexRole, nIndex++);
        auto *pRow = new CWidgetList(Qt::Horizontal, this);
        pRow->setMargin(7, 2, 0, 0);
        auto *pBox = new CCheckBox(kCheckBoxId, qsText, this);
        // Qt toggles the box from inside its handlers: 271 waits for their end.
        pBox->installEventFilter(this);
        // The box must stay the row's first widget, since checkBoxAt() looks for it at position 0.
        pRow->addStretchWidget(pBox, 1, WidgetListAnchor_Fill);
        // The view does not size an item after its widget, so the row's own hint is passed on.
        pItem->setSizeHint(pRow->sizeHint());
        // The item must be in the list before a widget can be set for it.
        m_pListWidget->addItem(pItem);
        m_pListWidget->setItemWidget(pItem, pRow);
    }
}

void CMultipleCombox::clear()
{
    m_bUpdating = true;
    if (m_pListWidget)
        m_pListWidget->clear();
    // Emptied together with the edit; otherwise the next change in the edit would bring back the
    // text of removed entries.
    m_qsStoredText.clear();
    if (m_pEdit) {
        m_pEdit->clear();
        m_pEdit->setToolTip(QString());
    }
    m_bUpdating = false;
}

QString CMultipleCombox::currentText() const
{
    return m_pEdit ? m_pEdit->text() : QString();
}

int CMultipleCombox::count() const
{
    return m_pListWidget ? m_pListWidget->count() : 0;
}

CCheckBox *CMultipleCombox::checkBoxAt(int nRow) const
{
    if (!m_pListWidget)
        return nullptr;
    // item() gives null for a row out of range, so callers need only test the result.
    QListWidgetItem *pItem = m_pListWidget->item(nRow);
    if (!pItem)
        return nullptr;
    auto *pRow = qobject_cast<CWidgetList *>(m_pListWidget->itemWidget(pItem));
    return pRow ? qobject_cast<CCheckBox *>(pRow->widgetAt(0)) : nullptr;
}

void CMultipleCombox::setCheckBoxStatus(int nStatus)
{
    // 0 makes the following pass uncheck every box. Any other value checks nothing and just
    // rebuilds the text from the present state.
    m_bKeepChecks = nStatus != 0;
    stateChanged();
}

void CMultipleCombox::setEditText(const QString &qsText)
{
    if (m_pEdit)
        m_pEdit->setText(qsText);
}

void CMultipleCombox::setFixedHeight(int nHeight)
{
    if (m_pCombo)
        m_pCombo->setFixedHeight(nHeight);
}

void CMultipleCombox::setFixedWidth(int nWidth)
{
    if (m_pListWidget)
        m_pListWidget->setFixedWidth(nWidth);
    if (m_pCombo)
        m_pCombo->setFixedWidth(nWidth);
}

void CMultipleCombox::stateChanged()
{
    m_bUpdating = true;
    m_qsStoredText.clear();
    QString qsResult;
    for (int nRow = 0; nRow < count(); ++nRow) {
        CCheckBox *pBox = checkBoxAt(nRow);
        if (!pBox)
            continue;
        // In an unchecking pass nothing is collected, so the result stays empty and the edit is
        // cleared below.
        if (!m_bKeepChecks)
            pBox->setChecked(false);
        else if (pBox->isChecked())
            qsResult += pBox->text() + QLatin1Char(',');
    }
    // With A and C checked out of A, B and C, the loop builds "A,C,", which becomes "A,C".
    if (qsResult.endsWith(QLatin1Char(',')))
        qsResult.chop(1);

    if (m_pEdit) {
        if (qsResult.isEmpty()) {
            m_pEdit->clear();
            // A tool tip naming entries no longer checked would mislead.
            m_pEdit->setToolTip(QString());
        } else {
            // This copy is what textChanged() puts back after the user types in the edit.
            m_qsStoredText = qsResult;
            m_pEdit->setText(qsResult);
            m_pEdit->setToolTip(qsResult);
        }
    }

    // The receiver of the event may delete this widget, so no member may be touched afterwards
    // without this check.
    QPointer<CMultipleCombox> pSelf(this);
    deliverEvent(Event_CheckedChanged, kEditId, 0, currentText(), nullptr);
    if (!pSelf)
        return;
    m_bUpdating = false;
    // The unchecking request holds for one pass; later changes collect the checked boxes again.
    m_bKeepChecks = true;
}

void CMultipleCombox::textChanged(const QString &)
{
    if (m_bUpdating || !m_pEdit)
        return;
    m_bUpdating = true;
    // Typing x after "A,C" gives "A,Cx", and this restores "A,C". setText() emits textChanged
    // again, and the flag stops that nested call.
    m_pEdit->setText(m_qsStoredText);
    m_bUpdating = false;
}

bool CMultipleCombox::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    if (nEventID == CCheckBox::Event_UserChanged) {
        // The box may still be inside its own Qt handler, and stateChanged() can lead to this
        // widget's deletion, so the call goes through the same gate that dispatches the box's
        // events in eventFilter().
        m_childGate.runOrDefer([this]() { stateChanged(); });
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CMultipleCombox::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Only events that may toggle a box need the gate; the rest take the base class's path.
    if (qobject_cast<CCheckBox *>(pWatched) && CChildEventGate::mayToggleButton(pEvent))
        return m_childGate.dispatch(this, pWatched, pEvent);
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

void CMultipleCombox::resetStyleSheet()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QString qsBackground = pRes->getColorSheetByKey(QLatin1String(kBackgroundKey));
    const QString qsText = pRes->getColorSheetByKey(QLatin1String(kTextKey));
    if (m_pListWidget) {
        m_pListWidget->setStyleSheet(QStringLiteral("QListWidget{ background-color:%1;color:%2;}")
                                         .arg(qsBackground, qsText));
        m_pListWidget->update();
    }
    if (m_pEdit) {
        m_pEdit->setStyleSheet(
            QStringLiteral("QLineEdit{ background-color:%1; color:%2; border:none;}")
                .arg(qsBackground, qsText));
        m_pEdit->update();
    }
}

void CMultipleCombox::themeChanged()
{
    // The colours are fixed text inside the style sheets, so they are fetched and written again
    // for each theme.
    resetStyleSheet();
    CBaseWidget::themeChanged();
}

} // namespace Wg
