/*
 * Builds its controls once, in the constructor, and is then filled anew each time it is shown.
 * showFilter() stores the column and the callback, loads the check list and the search field and
 * places the pop-up. Typing narrows the list, and syncControls() keeps the select-all box and the
 * OK button in step with it. The OK button and Enter both end in answer(), which hides the pop-up
 * and then runs the stored callback; the cancel button just hides it.
 */
#include "CoreWidgets/CBaseTableColumnFilterWidget.h"

#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const char *const kWidthKey = "siz_column_filter_width";
const char *const kMarginKey = "siz_column_filter_margin";
const char *const kEditHeightKey = "siz_combo_box_height";
const char *const kButtonHeightKey = "siz_small_nonormal_button_height";
constexpr int kSpacing = 6;

} // namespace

CBaseTableColumnFilterWidget::CBaseTableColumnFilterWidget(QWidget *pParent)
    : CFloatWidget(false, pParent)
{
    setObjectName(QStringLiteral("table_column_filter"));
    // The order matters: applySizes() and syncControls() work on the widgets created here.
    buildUi();
    applySizes();
    syncControls();
}

CBaseTableColumnFilterWidget::~CBaseTableColumnFilterWidget() = default;

void CBaseTableColumnFilterWidget::buildUi()
{
    m_pContent = new QWidget(this);
    auto *pLayout = new QVBoxLayout(m_pContent);
    pLayout->setSpacing(kSpacing);

    m_pSearchEdit = new CLineEdit(0, m_pContent);
    m_pSearchEdit->setPlaceholderText(tr("搜索"));
    pLayout->addWidget(m_pSearchEdit);

    m_pSelectAllBox = new CCheckBox(0, tr("全选"), m_pContent);
    pLayout->addWidget(m_pSelectAllBox);

    m_pCheckList = new CBaseHpfColumnDrawListWidget(m_pContent);
    pLayout->addWidget(m_pCheckList, 1);

    m_pButtonBar = new CWidgetList(Qt::Horizontal, m_pContent);
    m_pButtonBar->setSpacing(kSpacing);
    m_pOkButton = new CSmallNoNormalButton(ButtonId_Ok, true, m_pButtonBar);
    m_pOkButton->setText(tr("确定"));
    m_pButtonBar->addFixedWidget(m_pOkButton, WidgetListAnchor_Center);
    m_pCancelButton = new CSmallNoNormalButton(ButtonId_Cancel, true, m_pButtonBar);
    m_pCancelButton->setText(tr("取消"));
    m_pButtonBar->addFixedWidget(m_pCancelButton, WidgetListAnchor_Center);
    pLayout->addWidget(m_pButtonBar);

    setContentWidget(m_pContent);

    // showFilter() relies on this connection too: a search text it puts back narrows the list just
    // as typing does.
    connect(m_pSearchEdit, &QLineEdit::textChanged, this,
            [this](const QString &qsText) { m_pCheckList->setFilterText(qsText); });
    connect(m_pSearchEdit, &QLineEdit::returnPressed, this,
            &CBaseTableColumnFilterWidget::onSearchReturn);
    // clicked, unlike toggled, is not emitted by setChecked(), so syncControls() can set the box
    // without changing any ticks in the list.
    connect(m_pSelectAllBox, &QAbstractButton::clicked, this,
            [this](bool bChecked) { m_pCheckList->setAllShownChecked(bChecked); });
    connect(m_pCheckList, &CBaseHpfColumnDrawListWidget::sigCheckChanged, this,
            &CBaseTableColumnFilterWidget::syncControls);
    connect(m_pOkButton, &QAbstractButton::clicked, this,
            &CBaseTableColumnFilterWidget::onOkClicked);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, [this]() { hide(); });
}

void CBaseTableColumnFilterWidget::applySizes()
{
    // The margins lie inside the fixed width: a width of 200 with a margin of 8 leaves 184 for the
    // controls.
    const int nMargin = uiResource()->getSize(QLatin1String(kMarginKey));
    m_pContent->layout()->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    m_pContent->setFixedWidth(uiResource()->getSize(QLatin1String(kWidthKey)));
    m_pSearchEdit->setFixedHeight(uiResource()->getSize(QLatin1String(kEditHeightKey)));
    m_pButtonBar->setFixedHeight(uiResource()->getSize(QLatin1String(kButtonHeightKey)));
    m_pButtonBar->updateWidgetLength();
}

// Both states are derived from the values now shown, so a ticked value hidden by the search does
// not keep the OK button enabled.
void CBaseTableColumnFilterWidget::syncControls()
{
    if (m_pSelectAllBox && m_pCheckList)
        m_pSelectAllBox->setChecked(m_pCheckList->isAllShownChecked());
    if (m_pOkButton && m_pCheckList)
        m_pOkButton->setEnabled(m_pCheckList->shownCheckedCount() > 0);
}

void CBaseTableColumnFilterWidget::showFilter(QPoint ptGlobal, int nColumn, bool bSort,
                                              QList<QString> &listAll, QList<QString> &listChecked,
                                              FilterCallback callback, QList<QString> listSearch)
{
    m_nColumn = nColumn;
    m_callback = callback;
    m_listAllNames = listAll;
    // Cleared before the new items go in, so that a search left from the previous use does not
    // narrow them.
    m_pSearchEdit->clear();
    m_pCheckList->setItems(listAll, bSort);
    m_pCheckList->setCheckList(QSet<QString>(listChecked.begin(), listChecked.end()));
    // Blank fragments are dropped, the rest trimmed and joined by one space, which
    // onSearchReturn() splits on again: " ab ", "  " and "cd" become "ab cd".
    QStringList fragments;
    for (const QString &qsFragment : qAsConst(listSearch)) {
        if (!qsFragment.trimmed().isEmpty())
            fragments << qsFragment.trimmed();
    }
    m_pSearchEdit->setText(fragments.join(QLatin1Char(' ')));
    // With no search to put back the text does not change and no signal comes, so the controls are
    // brought up to date here.
    syncControls();
    showAt(ptGlobal);
    m_pSearchEdit->setFocus(Qt::PopupFocusReason);
}

// The callback runs from a local copy and nothing of the pop-up is touched after it, so calling
// showFilter() inside it can replace m_callback without destroying the function being run.
void CBaseTableColumnFilterWidget::answer(int nMode, QSet<QString> setAnswer)
{
    // The pop-up is closed before the owner hears the answer, so the owner
    // sees a settled pop-up (one that wants it gone uses deleteLater()).
    const FilterCallback callback = m_callback;
    const int nColumn = m_nColumn;
    hide();
    if (callback)
        callback(nColumn, nMode, setAnswer);
}

void CBaseTableColumnFilterWidget::onOkClicked()
{
    answer(FilterMode_Values, m_pCheckList->getShownCheckList());
}

void CBaseTableColumnFilterWidget::onSearchReturn()
{
    // Repeated spaces yield no fragments: "ab  cd" gives "ab" and "cd". The set keeps a fragment
    // typed twice once, and a field of spaces answers with an empty set.
    const QStringList fragments = m_pSearchEdit->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    answer(FilterMode_Search, QSet<QString>(fragments.begin(), fragments.end()));
}

void CBaseTableColumnFilterWidget::themeChanged()
{
    CFloatWidget::themeChanged();
    update();
}

// The sizes are fixed pixel values that do not follow the scale by themselves, so they are looked
// up again.
void CBaseTableColumnFilterWidget::scaleChanged()
{
    CFloatWidget::scaleChanged();
    applySizes();
}

bool CBaseTableColumnFilterWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                               const QString &qsText, void *pData)
{
    // Only the pop-up's own controls deliver to it (clicks, toggles, edits);
    // they are answered through their Qt signals and none of their records is
    // the owner's business. The frame still sees them first.
    CFloatWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    return true;
}

} // namespace Wg
