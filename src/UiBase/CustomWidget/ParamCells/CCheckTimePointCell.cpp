#include "ParamCells/CCheckTimePointCell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimeEdit>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "ThemeStore/CUiResource.h"
#include "ParamCells/ParamCellLifetime.h"
#include "ParamCells/ParamCellRules.h"

namespace Wg {

namespace {

const char *const kTimeFormat = "hh:mm:ss";
const char *const kEditorHeightKey = "siz_operation_editor_height";
constexpr int kAnchor = WidgetListAnchor_Center;
constexpr int kBoxToEditSpace = 5;

} // namespace

CCheckTimePointCell::CCheckTimePointCell(int nId, QString qsText, bool bChecked, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    setMargin(2, 0, 2, 0);

    m_pCheckBox = new CCheckBox(kCheckBoxId, qsText, this);
    m_pCheckBox->installEventFilter(this);
    m_pCheckBox->setFocusPolicy(Qt::StrongFocus);
    m_pCheckBox->setChecked(bChecked);
    addFixedWidget(m_pCheckBox, kAnchor);

    addFixedSpace(kBoxToEditSpace);

    m_pTimeEdit = new QTimeEdit(this);
    m_pTimeEdit->setStyleSheet(ParamCellRules::timeEditSheet());
    m_pTimeEdit->setDisplayFormat(QLatin1String(kTimeFormat));
    m_pTimeEdit->setEnabled(bChecked);
    connect(m_pTimeEdit, &QTimeEdit::editingFinished, this,
            &CCheckTimePointCell::onEditingFinished);
    applySizes();
    addStretchWidget(m_pTimeEdit, 1, kAnchor);

    resize(uiResource()->getSize(QStringLiteral("siz_operation_cell_width")),
           uiResource()->getSize(QStringLiteral("siz_operation_cell_height")));
    setFocusPolicy(Qt::NoFocus);
}

CCheckTimePointCell::~CCheckTimePointCell()
{
    ParamCellLifetime::detachChildren(this);
}

bool CCheckTimePointCell::checked() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void CCheckTimePointCell::setChecked(bool bChecked)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(bChecked);
    if (m_pTimeEdit)
        m_pTimeEdit->setEnabled(bChecked);
}

QTime CCheckTimePointCell::getTime() const
{
    return m_pTimeEdit ? m_pTimeEdit->time() : QTime(0, 0, 0, 0);
}

void CCheckTimePointCell::setTime(QTime time)
{
    if (m_pTimeEdit)
        m_pTimeEdit->setTime(time);
}

QString CCheckTimePointCell::toString() const
{
    return m_pTimeEdit ? m_pTimeEdit->time().toString(QLatin1String(kTimeFormat))
                       : QStringLiteral("00:00:00");
}

void CCheckTimePointCell::scaleChanged()
{
    // The children take the change first, so the cell measures them at the
    // new scale.
    scaleChildrenFirst(this);
    applySizes();
    updateWidgetLength();
    CWidgetList::scaleChanged();
}

void CCheckTimePointCell::applySizes()
{
    const int nHeight = uiResource()->getSize(QLatin1String(kEditorHeightKey));
    if (m_pCheckBox)
        m_pCheckBox->resize(m_pCheckBox->sizeHint().width(), nHeight);
    if (m_pTimeEdit)
        m_pTimeEdit->resize(m_pTimeEdit->sizeHint().width(), nHeight);
}

bool CCheckTimePointCell::focusInside() const
{
    const QWidget *pFocus = QApplication::focusWidget();
    return pFocus && (pFocus == this || isAncestorOf(pFocus));
}

void CCheckTimePointCell::onEditingFinished()
{
    // A receiver may close the editor; stop once it is gone.
    QPointer<CCheckTimePointCell> pSelf(this);
    emit commitData(this);
    if (!pSelf)
        return;
    if (!focusInside()) {
        emit closeEditor(this, QAbstractItemDelegate::NoHint);
        if (!pSelf)
            return;
    }
    emit sigEditingFinished(m_pTimeEdit ? toString() : QString());
}

void CCheckTimePointCell::focusInEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusInEvent(pEvent);
    QWidget *pTarget
        = checked() ? static_cast<QWidget *>(m_pTimeEdit) : static_cast<QWidget *>(m_pCheckBox);
    if (pTarget)
        pTarget->setFocus(pEvent->reason());
}

void CCheckTimePointCell::focusOutEvent(QFocusEvent *pEvent)
{
    CWidgetList::focusOutEvent(pEvent);
    // The cell passing the focus to its own box or edit is no end of editing.
    if (focusInside())
        return;
    onEditingFinished();
}

bool CCheckTimePointCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                      void *pData)
{
    switch (nEventID) {
    case CCheckBox::Event_Toggled:
        if (nParam1 == kCheckBoxId) {
            m_childGate.runOrDefer([this, nParam2]() {
                if (m_pTimeEdit)
                    m_pTimeEdit->setEnabled(nParam2 != 0);
                onEditingFinished();
            });
        }
        return true;
    case CCheckBox::Event_StateChanged:
        // The box's own state record: the cell reports through its signals.
        if (nParam1 == kCheckBoxId)
            return true;
        break;
    case CCheckBox::Event_FocusOut:
        if (nParam1 == kCheckBoxId && !(m_pCheckBox && m_pCheckBox->hasFocus()))
            onEditingFinished();
        return true;
    default:
        break;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CCheckTimePointCell::themeChanged()
{
    CWidgetList::themeChanged();
    if (m_pTimeEdit)
        m_pTimeEdit->setStyleSheet(ParamCellRules::timeEditSheet());
}

bool CCheckTimePointCell::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pCheckBox && CChildEventGate::mayToggleButton(pEvent))
        return m_childGate.dispatch(this, m_pCheckBox, pEvent);
    return CWidgetList::eventFilter(pWatched, pEvent);
}

} // namespace Wg
