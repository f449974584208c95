// The Parameter tables page: a TWAP order's parameters in a multi-parameter
// table, edited in place and read back by item id beside it; the row filter
// pop-up on its name column; and a list of trading time intervals whose
// entries can be deleted.

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTime>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/CMultiParamsWithDeleteTable.h"
#include "DialogKit/CCommonDialog.h"
#include "FormatKit/TimeFormat.h"
#include "GalleryPages.h"
#include "GalleryWidgets.h"
#include "GalleryStyle.h"
#include "ThemeStore/CUiResource.h"

using GalleryWidgets::button;
using GalleryWidgets::mutedText;
using GalleryWidgets::scaled;

namespace {

// Item ids of the TWAP table's rows.
enum ETwapId {
    // The order matters: fillTable adds the rows in this sequence, the read-back turns an id into
    // a model row by subtracting Id_Start, and a loop runs from Id_Start to Id_Details.
    // Id_Quantity is 6 and so row 5. A new id needs the same place here and in fillTable.
    Id_Start = 1,
    Id_End,
    Id_Participation,
    Id_LimitPrice,
    Id_Trigger,
    Id_Quantity,
    Id_OrderType,
    Id_Slices,
    Id_Pause,
    Id_MinChild,
    Id_Note,
    Id_Details,
};

// Ids of the page's own buttons.
enum EButtonId {
    // Starts well above 1, the param1 that the details row's button sends under the same record
    // number 5.
    Button_PricesOnly = 101,
    Button_ShowAll,
    Button_AddInterval,
};

const int kTableWidth = 430;
// The narrowest the TWAP table gets when the window is small.
const int kMinTableWidth = 280;
const int kIntervalTableWidth = 250;
const QString kTick = QStringLiteral("0.01");

// Gives just the hour and minute of a time stamp in seconds; its date and seconds do not show.
QString clock(int nSeconds)
{
    return Wg::secondToQDateTime(nSeconds).time().toString(QStringLiteral("hh:mm"));
}

// The TWAP order: the table and, beside it, every value read back by id
// after each record the table delivers.
class CTwapPanel : public Wg::CBaseWidget
{
public:
    // The steps depend on each other: the read-back takes its row names from the table's model, so
    // fillTable comes first, and refresh needs the value labels that the loop puts into
    // m_mapValues.
    explicit CTwapPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_twap_panel"), false, pParent)
    {
        m_pLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        QBoxLayout *pLayout = m_pLayout;
        // The panel may get narrower than both side by side: it stacks them then.
        pLayout->setSizeConstraint(QLayout::SetNoConstraint);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(24);
        m_pTable = new Wg::CMultiParamsTable(this, true);
        fillTable();
        pLayout->addWidget(m_pTable, 0, Qt::AlignTop | Qt::AlignLeft);

        auto *pReadBack = new QGridLayout;
        pReadBack->setContentsMargins(0, 0, 0, 0);
        pReadBack->setHorizontalSpacing(14);
        pReadBack->setVerticalSpacing(6);
        auto *pHeading = new Wg::CSimpleTextWidget(QStringLiteral("Read back by item id"), this);
        pHeading->setFontKey(QStringLiteral("fnt_default_bold"));
        pReadBack->addWidget(pHeading, 0, 0, 1, 3);
        // Each entry pairs an item id with the getter names refresh uses for it, shown as the
        // third column. The note and the details row have no entry, so nothing is read back for
        // them.
        const QList<QPair<int, QString>> listRows = {
            { Id_Start, QStringLiteral("itemText") },
            { Id_End, QStringLiteral("itemCheckTimeStamp") },
            { Id_Participation, QStringLiteral("itemDouble") },
            { Id_LimitPrice, QStringLiteral("itemDouble") },
            { Id_Trigger, QStringLiteral("itemCheckDouble, getTriggerType") },
            { Id_Quantity, QStringLiteral("itemInt, itemUnit") },
            { Id_OrderType, QStringLiteral("itemData") },
            { Id_Slices, QStringLiteral("itemInt") },
            { Id_Pause, QStringLiteral("timeRange") },
            { Id_MinChild, QStringLiteral("itemInt") },
        };
        for (const auto &row : listRows) {
            // With the heading in row 0, rowCount() is 1 on the first pass and grows by one with
            // each, so every entry lands below the last.
            const int nLine = pReadBack->rowCount();
            // Column 0 of the model holds the parameter's name. The row is the id less Id_Start:
            // Id_Trigger, 5, reads row 4.
            pReadBack->addWidget(
                mutedText(m_pTable->model()->index(row.first - Id_Start, 0).data().toString(),
                          this),
                nLine, 0);
            auto *pValue = new Wg::CSimpleTextWidget(QString(), this);
            m_mapValues.insert(row.first, pValue);
            pReadBack->addWidget(pValue, nLine, 1);
            pReadBack->addWidget(mutedText(row.second, this), nLine, 2);
        }
        pReadBack->setColumnStretch(2, 1);
        pReadBack->setRowStretch(pReadBack->rowCount(), 1);
        pLayout->addLayout(pReadBack, 1);
        m_pReadBack = pReadBack;
        refresh();
        fitTable();
    }

    // Side by side while both fit, the read-back under the table otherwise:
    // the page never gets wider than its window.
    QSize minimumSizeHint() const override
    {
        // Only the width is replaced. With the width both parts need side by side as the minimum,
        // the panel could not become narrow enough for resizeEvent to stack them.
        return QSize(scaled(kMinTableWidth), Wg::CBaseWidget::minimumSizeHint().height());
    }

    Wg::CMultiParamsTable *table() const { return m_pTable; }

    // The queued call runs once control is back in the event loop. With the panel as its context
    // it is dropped if the panel is destroyed before then.
    void scaleChanged() override
    {
        Wg::CBaseWidget::scaleChanged();
        // After the table has taken its new row heights.
        QMetaObject::invokeMethod(
            this, [this] { fitTable(); }, Qt::QueuedConnection);
    }

    // Shows only the price parameters, or every row again.
    void showPricesOnly(bool bOnly)
    {
        if (bOnly) {
            m_pTable->setVisibleItemSet({ Id_LimitPrice, Id_Trigger, Id_OrderType });
        } else {
            m_pTable->clearVisibleItem();
            m_pTable->showAllItems();
        }
        // The table has a fixed size, so a changed number of rows needs a new height; otherwise
        // rows would be cut off or leave a gap.
        fitTable();
    }

protected:
    // Records from the table climb through here. The panel reacts to the ones that change a value
    // or the rows shown, then returns the base class's result for all of them.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        switch (nEventID) {
        case Wg::CMultiParamsTable::Event_EditingFinished:
        case Wg::CMultiParamsTable::Event_SpinValueChanged:
        case Wg::CMultiParamsTable::Event_ComboIndexChanged:
        case Wg::CMultiParamsTable::Event_TimeEditingFinished:
            refresh();
            break;
        case Wg::CMultiParamsTable::Event_FilterApplied:
            fitTable();
            break;
        case 5:
            // The details row's button (param1 1, param2 the item id).
            if (nParam1 == 1 && nParam2 == Id_Details)
                showDetails();
            break;
        default:
            break;
        }
        // Passed on: the page host lists every record in the event log.
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    // Adds the rows in the order of ETwapId, which the read-back relies on. The setters that
    // follow some of the rows address them by id, so they come after the add call.
    void fillTable()
    {
        Wg::CMultiParamsTable *t = m_pTable;
        QTime start(9, 30), end(14, 57), pauseFrom(11, 30), pauseTo(13, 0);
        t->addTimePoint(Id_Start, QStringLiteral("开始时间"), start);
        t->addCheckTimePoint(Id_End, QStringLiteral("结束时间"), QStringLiteral("启用"), true, end);
        t->setCheckTimePoint(Id_End, true, end.toString(QStringLiteral("hh:mm:ss")));
        // Range, step, unit and start value: 1 to 50 % in steps of 0.5, starting at 10. The last
        // argument fits the step's decimals, 1 for 0.5 here and 2 for 0.01 in the price row.
        t->addParamCell(Id_Participation, QStringLiteral("参与率"), QVariant::Double, 1, 50, 0.5,
                        QStringLiteral("%"), 10, 1);
        t->addParamCell(Id_LimitPrice, QStringLiteral("限价"), QVariant::Double, 9.00, 11.00, 0.01,
                        QStringLiteral("元"), 10.05, 2);
        t->addCheckCell(Id_Trigger, QStringLiteral("触发条件"), QStringLiteral("最新价"), true,
                        QVariant::Double, 9.00, 11.00, 0.01, QStringLiteral("元"), 10.20, true);
        t->setTriggerType(Id_Trigger, QStringLiteral("≥"));
        t->setCheckDouble(Id_Trigger, true, 10.20, true);
        // The two units cover the same span at 100 股 to a 手: 100 to 1000000 in steps of 100 is 1
        // to 10000 in steps of 1. A value of 20000 股 would be 200 手.
        t->addParamUnitCell(
            Id_Quantity, QStringLiteral("委托数量"),
            { Wg::CParamCellUnitInfo::create(QStringLiteral("股"), QVariant::Int, 100, 1000000,
                                             100),
              Wg::CParamCellUnitInfo::create(QStringLiteral("手"), QVariant::Int, 1, 10000, 1) },
            20000, -1);
        const QStringList listTypes = { QStringLiteral("限价"), QStringLiteral("对手方最优"),
                                        QStringLiteral("本方最优"), QStringLiteral("最优五档") };
        // One data value per entry of listTypes, in the same order. itemData returns this value
        // and not the label, so 限价 reads back as 0; a type added above needs its value here.
        const QVector<QVariant> vecTypes = { 0, 1, 2, 3 };
        t->addComboBox(Id_OrderType, QStringLiteral("委托类型"), listTypes, vecTypes, 0, true,
                       Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter);
        t->addSpinBox(Id_Slices, QStringLiteral("拆单份数"), 1, 100, 20);
        t->addTimePeriod(Id_Pause, QStringLiteral("暂停时段"), pauseFrom, pauseTo);
        // setTimePeriod takes whole time stamps in seconds, not times of day, so a date is needed.
        // It is read once for both ends, which keeps them on the same day: 13:00 less 11:30 is
        // 5400 seconds.
        const QDate today = QDate::currentDate();
        t->setTimePeriod(Id_Pause, int(Wg::qDateTimeToSecond(QDateTime(today, pauseFrom))),
                         int(Wg::qDateTimeToSecond(QDateTime(today, pauseTo))), true);
        t->addCheckParamUnitCell(Id_MinChild, QStringLiteral("最小单笔"), QStringLiteral("启用"),
                                 true,
                                 { Wg::CParamCellUnitInfo::create(
                                     QStringLiteral("股"), QVariant::Int, 100, 100000, 100) },
                                 500, -1);
        t->addLineEdit(Id_Note, QStringLiteral("策略备注"), QString(), false,
                       QStringLiteral("TWAP 全天均匀"));
        t->addTextButtonCell(Id_Details, QStringLiteral("成交明细"), QStringLiteral("0 笔"));

        // Every row but the details takes part in the filter pop-up.
        for (int nId = Id_Start; nId <= Id_Details; ++nId)
            t->addAllItemSet(nId);
        // The loop has added the details row as well; this entry is what keeps it out of the
        // pop-up.
        t->setItemFilterBlacklist(Id_Details, true);
    }

    // The table's width at this scale, narrower when the panel is.
    void fitTable()
    {
        // Takes the smaller of the scaled table width and the panel's own: at scale 1 a 900 pixel
        // panel gives 430, a 350 pixel panel 350. With a panel width of 0 there is nothing to fit
        // into yet, and the full table width is used.
        const int nWidth = width() > 0 ? qMin(scaled(kTableWidth), width()) : scaled(kTableWidth);
        m_pTable->setFixedSize(nWidth, m_pTable->realHeight() + 1);
        updateGeometry();
    }

    // value() returns a null pointer for an id without a label, so such ids are passed over.
    void setValue(int nId, const QString &qsText)
    {
        if (Wg::CSimpleTextWidget *pValue = m_mapValues.value(nId))
            pValue->setText(qsText);
    }

    // Copies the current values from the table into the labels; the panel keeps none itself, so it
    // can run again after any record.
    void refresh()
    {
        Wg::CMultiParamsTable *t = m_pTable;
        setValue(Id_Start, t->itemText(Id_Start));
        const QPair<bool, int> end = t->itemCheckTimeStamp(Id_End);
        setValue(Id_End,
                 end.first ? QStringLiteral("on, %1").arg(clock(end.second))
                           : QStringLiteral("off (-1)"));
        // The default format leaves out trailing zeros, so 10 shows as "10" and 10.5 as "10.5";
        // the price below has two fixed decimals, such as "10.05".
        setValue(Id_Participation, QString::number(t->itemDouble(Id_Participation)));
        setValue(Id_LimitPrice, QString::number(t->itemDouble(Id_LimitPrice), 'f', 2));
        const QPair<bool, double> trigger = t->itemCheckDouble(Id_Trigger);
        setValue(Id_Trigger,
                 trigger.first ? QStringLiteral("%1 %2").arg(
                     t->getTriggerType(Id_Trigger), QString::number(trigger.second, 'f', 2))
                               : QStringLiteral("off"));
        setValue(
            Id_Quantity,
            QStringLiteral("%1 %2").arg(t->itemInt(Id_Quantity)).arg(t->itemUnit(Id_Quantity)));
        setValue(Id_OrderType, t->itemData(Id_OrderType).toString());
        setValue(Id_Slices, QString::number(t->itemInt(Id_Slices)));
        const QPair<int, int> pause = t->timeRange(Id_Pause);
        setValue(Id_Pause, QStringLiteral("%1 – %2").arg(clock(pause.first), clock(pause.second)));
        setValue(Id_MinChild, QString::number(t->itemInt(Id_MinChild)));
    }

    // The values are taken when the dialog is built and do not follow later edits. show() returns
    // at once, so the dialog cannot live on the stack; it deletes itself when closed.
    void showDetails()
    {
        auto *pDialog = new Wg::CCommonDialog(QStringLiteral("TWAP 成交明细"), window());
        pDialog->setAttribute(Qt::WA_DeleteOnClose);
        auto *pBody = new QWidget(pDialog);
        auto *pGrid = new QGridLayout(pBody);
        pGrid->setHorizontalSpacing(18);
        pGrid->setVerticalSpacing(8);
        // Labels and values alternate, so entries are added in pairs. With the end time switched
        // off, the period ends in 收盘 instead of a clock time.
        const QStringList listLines = { QStringLiteral("时段"),
                                        QStringLiteral("%1 – %2").arg(
                                            m_pTable->itemText(Id_Start),
                                            m_pTable->itemCheckTimeStamp(Id_End).first
                                                ? clock(m_pTable->itemCheckTimeStamp(Id_End).second)
                                                : QStringLiteral("收盘")),
                                        QStringLiteral("委托数量"),
                                        QStringLiteral("%1 %2")
                                            .arg(m_pTable->itemInt(Id_Quantity))
                                            .arg(m_pTable->itemUnit(Id_Quantity)),
                                        QStringLiteral("拆单"),
                                        QStringLiteral("%1 份").arg(m_pTable->itemInt(Id_Slices)),
                                        QStringLiteral("已成交"),
                                        QStringLiteral("0 笔，0 股") };
        // i steps over label and value together and i / 2 is the grid row: the eight strings fill
        // rows 0 to 3. The bound on i + 1 leaves out a last label without a value.
        for (int i = 0; i + 1 < listLines.size(); i += 2) {
            pGrid->addWidget(mutedText(listLines.at(i), pBody), i / 2, 0);
            pGrid->addWidget(new Wg::CSimpleTextWidget(listLines.at(i + 1), pBody), i / 2, 1);
        }
        pDialog->setInnerWidget(pBody);
        pDialog->setStandardButtons(QDialogButtonBox::Ok);
        pDialog->show();
    }

    // fitTable runs first because the needed width counts the table as it is now. With a table of
    // 430, a spacing of 24 and a read-back of at least 300, the panel needs 754: at 760 the parts
    // stand side by side, at 700 they stack.
    void resizeEvent(QResizeEvent *pEvent) override
    {
        Wg::CBaseWidget::resizeEvent(pEvent);
        fitTable();
        const int nNeeded
            = m_pTable->width() + m_pLayout->spacing() + m_pReadBack->minimumSize().width();
        const QBoxLayout::Direction eDirection
            = width() >= nNeeded ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_pLayout->direction() != eDirection)
            m_pLayout->setDirection(eDirection);
    }

    Wg::CMultiParamsTable *m_pTable = nullptr;
    QBoxLayout *m_pLayout = nullptr;
    QGridLayout *m_pReadBack = nullptr;
    QMap<int, Wg::CSimpleTextWidget *> m_mapValues;
};

// The trading time intervals (HHMM) with a delete button each, and what the
// owner collects from them.
class CIntervalPanel : public Wg::CBaseWidget
{
public:
    // addInterval needs the table and refresh needs m_pCollectedLines, so each is created before
    // the first call that uses it.
    explicit CIntervalPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_interval_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(10);
        m_pTable = new Wg::CMultiParamsWithDeleteTable(this);
        addInterval(930, 1130);
        addInterval(1300, 1500);
        pLayout->addWidget(m_pTable);
        pLayout->addWidget(button(Button_AddInterval, QStringLiteral("添加时段"), this), 0,
                           Qt::AlignLeft);
        // One line per entry, so more intervals make the list taller, not wider.
        m_pCollectedLines = new QVBoxLayout;
        m_pCollectedLines->setSpacing(2);
        pLayout->addLayout(m_pCollectedLines);
        pLayout->addStretch(1);
        refresh();
        themeChanged();
    }

    // The list has no look of its own: its owner gives it the parameter
    // tables' grid and colours.
    void themeChanged() override
    {
        Wg::CBaseWidget::themeChanged();
        // The names in braces are theme colour keys, used exactly as spelled. The sheet is put
        // together again on each theme change, since a finished sheet holds fixed colours.
        m_pTable->setStyleSheet(GalleryStyle::themedSheet(QStringLiteral(
            "QTableView{gridline-color:{clr_param_table_gridline};"
            "background-color:{clr_paramtable_value_colummn};color:{clr_text_default};"
            "selection-background-color:{clr_param_table_row_selection_background};"
            "selection-color:{clr_text_default}}")));
    }

    void scaleChanged() override
    {
        Wg::CBaseWidget::scaleChanged();
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pTable->setFixedSize(scaled(kIntervalTableWidth), m_pTable->realHeight() + 1);
            },
            Qt::QueuedConnection);
    }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // The interval is added before refresh below runs, so the collected list already shows it.
        // Repeated clicks add the same 14:00 to 14:57 again, told apart by id.
        if (nEventID == 5 && nParam1 == Button_AddInterval)
            addInterval(1400, 1457);
        if (nEventID == Wg::CMultiParamsWithDeleteTable::Event_EntryDeleted
            || nEventID == Wg::CMultiParamsWithDeleteTable::Event_EditingFinished
            || (nEventID == 5 && nParam1 == Button_AddInterval))
            refresh();
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    // Ids count up from 1 and are not used again after a row is deleted, so an id stands for one
    // interval for as long as the panel lives.
    void addInterval(int nFrom, int nTo)
    {
        const int nId = ++m_nLastId;
        // Both ends are whole numbers in HHMM form, bounded by 0 and 2359: 930 stands for 09:30.
        m_pTable->addRangeCell(Wg::MPCT_RANGE_INT, nId, QVariant::Int, 0, 2359, 0, 2359, 1,
                               QString(), nFrom, -1, QStringLiteral(" - "), false);
        // addRangeCell gets the lower end but not nTo; both ends are put in here, which needs the
        // row to exist.
        m_pTable->setRangeInt(nId, nFrom, nTo);
        m_pTable->setFixedSize(scaled(kIntervalTableWidth), m_pTable->realHeight() + 1);
    }

    void refresh()
    {
        // Rebuilds the list from nothing. Deleting a label also takes it out of the layout, and
        // clearing the list afterwards leaves no pointer to a deleted one. The table and the
        // button, which may have sent the record being handled, are not deleted.
        qDeleteAll(m_listCollected);
        m_listCollected.clear();
        m_listCollected << mutedText(QStringLiteral("getCurrentParam:"), this);
        for (const Wg::CTrdTimeIntervalItemParam &param : m_pTable->getCurrentParam())
            m_listCollected << mutedText(QStringLiteral("  id %1: [%2, %3]")
                                             .arg(param.m_nItemId)
                                             .arg(param.m_dLower)
                                             .arg(param.m_dUpper),
                                         this);
        for (Wg::CSimpleTextWidget *pLine : qAsConst(m_listCollected))
            m_pCollectedLines->addWidget(pLine);
        m_pTable->setFixedSize(scaled(kIntervalTableWidth), m_pTable->realHeight() + 1);
    }

    Wg::CMultiParamsWithDeleteTable *m_pTable = nullptr;
    QVBoxLayout *m_pCollectedLines = nullptr;
    QList<Wg::CSimpleTextWidget *> m_listCollected;
    int m_nLastId = 0;
};

// Buttons that change which TWAP rows are shown.
class CVisibilityPanel : public Wg::CBaseWidget
{
public:
    // Keeps a plain pointer to the TWAP panel, which must therefore exist for as long as these
    // buttons can be clicked; the page holds both.
    CVisibilityPanel(CTwapPanel *pTwap, QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_visibility_panel"), false, pParent)
        , m_pTwap(pTwap)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(10);
        auto *pRow = new QHBoxLayout;
        pRow->setSpacing(10);
        pRow->addWidget(button(Button_PricesOnly, QStringLiteral("只看价格"), this));
        pRow->addWidget(button(Button_ShowAll, QStringLiteral("全部显示"), this));
        pRow->addStretch(1);
        pLayout->addLayout(pRow);
        pLayout->addWidget(mutedText(
            QStringLiteral("setVisibleItemSet({限价, 触发条件, 委托类型}) · showAllItems()"),
            this));
        pLayout->addWidget(mutedText(
            QStringLiteral("Right click a name: the filter pop-up offers every row but 成交明细."),
            this));
        pLayout->addStretch(1);
    }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == 5 && (nParam1 == Button_PricesOnly || nParam1 == Button_ShowAll))
            m_pTwap->showPricesOnly(nParam1 == Button_PricesOnly);
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    CTwapPanel *m_pTwap;
};

} // namespace

QWidget *createParameterTablesPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Parameter tables"),
        QStringLiteral("Tables whose rows are parameters, edited in place by delegates that open "
                       "the matching input cell, read and written by item id. A finished edit "
                       "sends 112 (95 for times, 85 per spin step, 71 for a choice), a filter "
                       "answer 118, a deleted entry 58."),
        pParent);

    QWidget *pTwapBody = pPage->addSection(
        QStringLiteral("TWAP order"),
        QStringLiteral("Double-click a value to edit it in its own cell: the limit price on the "
                       "0.01 tick within 9.00 – 11.00, the quantity in 股 or 手, the trigger as "
                       "a comparison with the last price. Values on the right are read back by "
                       "id after every record."));
    auto *pTwapLayout = new QVBoxLayout(pTwapBody);
    pTwapLayout->setContentsMargins(0, 0, 0, 0);
    // Kept in a variable because the buttons of the last section act on this panel, so it has to
    // be created before them.
    auto *pTwap = new CTwapPanel(pTwapBody);
    pTwapLayout->addWidget(pTwap);

    QWidget *pIntervalBody = pPage->addSection(
        QStringLiteral("Trading time intervals"),
        QStringLiteral("HHMM ranges, one delete button each; every add rebuilds the shared value "
                       "delegate."),
        true);
    auto *pIntervalLayout = new QVBoxLayout(pIntervalBody);
    pIntervalLayout->setContentsMargins(0, 0, 0, 0);
    pIntervalLayout->addWidget(new CIntervalPanel(pIntervalBody));

    QWidget *pVisibleBody = pPage->addSection(
        QStringLiteral("Showing rows"),
        QStringLiteral("The visible set decides which filterable rows show."), true);
    auto *pVisibleLayout = new QVBoxLayout(pVisibleBody);
    pVisibleLayout->setContentsMargins(0, 0, 0, 0);
    pVisibleLayout->addWidget(new CVisibilityPanel(pTwap, pVisibleBody));
    return pPage;
}
