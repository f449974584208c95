/*
 * Fills two sections of a gallery page with input cells: time points, periods and a plain time
 * edit in the first, a completing code edit and a multiple-choice combo box in the second.
 * addTimeAndChoiceSections asks the page for a section body and hands it to a fill function, which
 * adds the cells row by row to the grid it gets from cellGrid. The two check time points write
 * their finished time into the note of their row through a signal; the notes of the other rows
 * keep their first text.
 */
#include "PageParameterCellsTime.h"

#include <QGridLayout>
#include <QTime>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "ParamCells/CCheckTimePointCell.h"
#include "ParamCells/CCompleteLineEdit.h"
#include "GalleryWidgets.h"
#include "ParamCells/CMultipleCombox.h"
#include "ParamCells/CTimeEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "PageParameterCells.h"
#include "ThemeStore/CUiResource.h"

namespace ParameterCellsPage {

namespace {

enum ETimeChoiceId {
    Id_StartTime = 501,
    Id_EndTime = 502,
    Id_Session = 503,
    Id_Duration = 504,
    Id_SecurityCode = 601,
    Id_OrderTypes = 602,
};

const int kCellWidth = 260;
const char *const kFontKey = "fnt_default_normal";

// Looks the height up on each call instead of keeping it, so a callback that runs again gets the
// value the resource holds by then.
int cellHeight()
{
    return Wg::CSingletonT<Wg::CUiResource>::instance()->getSize(
        QStringLiteral("siz_operation_cell_height"));
}

// A few A shares by code and name. Typing a code prefix or part of a name
// lists them; picking one puts in the code.
class CStockCodeCompleter : public Wg::ICompleter
{
public:
    // Matches a prefix of the code or a part of the name: "60" gives the six entries whose codes
    // start with 600 or 601, "银行" the four banks. A key holding code and name together, such as
    // "600000 浦", matches nothing, since the two parts are compared separately.
    QStringList getCompleteList(const QString &qsText) const override
    {
        // Code and name are split at the first space, so an entry needs its code first and one
        // space after it.
        static const QStringList listStocks {
            QStringLiteral("600000 浦发银行"), QStringLiteral("600036 招商银行"),
            QStringLiteral("600519 贵州茅台"), QStringLiteral("600900 长江电力"),
            QStringLiteral("601318 中国平安"), QStringLiteral("601398 工商银行"),
            QStringLiteral("000001 平安银行"), QStringLiteral("000333 美的集团"),
            QStringLiteral("000651 格力电器"), QStringLiteral("000858 五粮液"),
            QStringLiteral("002594 比亚迪"),   QStringLiteral("300750 宁德时代"),
        };
        const QString qsKey = qsText.trimmed();
        QStringList list;
        // startsWith and contains are both true for an empty string, so without this return a
        // blank edit would list all twelve stocks.
        if (qsKey.isEmpty())
            return list;
        for (const QString &qsEntry : listStocks) {
            const QString qsCode = qsEntry.section(QLatin1Char(' '), 0, 0);
            const QString qsName = qsEntry.section(QLatin1Char(' '), 1);
            if (qsCode.startsWith(qsKey) || qsName.contains(qsKey))
                list << qsEntry;
        }
        return list;
    }
    // Keeps the part before the first space: "600519 贵州茅台" becomes "600519". Text without a space
    // comes back whole.
    QString getCompleteText(const QString &qsEntry) const override
    {
        return qsEntry.section(QLatin1Char(' '), 0, 0);
    }
};

// The check state is read from the cell at the moment of the call. Both values go into one arg
// call, so a percent sign in the first could not be taken for a place marker.
QString timePointText(const Wg::CCheckTimePointCell *pCell, const QString &qsTime)
{
    return QStringLiteral("sigEditingFinished(\"%1\"), %2")
        .arg(qsTime, pCell->checked() ? QStringLiteral("on") : QStringLiteral("off: 不启用"));
}

void addTimeSection(QWidget *pBody)
{
    QGridLayout *pGrid = cellGrid(pBody);

    // An optional start and end of a timed strategy: on from 09:30:00, the
    // end left off until the user checks it.
    auto *pStart
        = new Wg::CCheckTimePointCell(Id_StartTime, QStringLiteral("开始时间"), true, pBody);
    pStart->setTime(QTime(9, 30, 0));
    keepScaledWidth(pStart, kCellWidth, true);
    CPageNote *pStartNote = addCellRow(
        pGrid, { pStart }, QStringLiteral("check box on: the time counts from 09:30:00"));
    // The note is the context object, so the connection ends with it; the captured cell is the
    // sender and therefore exists whenever the lambda runs.
    QObject::connect(pStart, &Wg::CCheckTimePointCell::sigEditingFinished, pStartNote,
                     [pStart, pStartNote](const QString &qsTime) {
                         pStartNote->setText(timePointText(pStart, qsTime));
                     });

    auto *pEnd = new Wg::CCheckTimePointCell(Id_EndTime, QStringLiteral("结束时间"), false, pBody);
    // Set although the box starts off, so 14:57:00 is already in the edit when the user checks it.
    pEnd->setTime(QTime(14, 57, 0));
    keepScaledWidth(pEnd, kCellWidth, true);
    CPageNote *pEndNote = addCellRow(
        pGrid, { pEnd }, QStringLiteral("off: the time edit is disabled until the box is checked"));
    QObject::connect(pEnd, &Wg::CCheckTimePointCell::sigEditingFinished, pEndNote,
                     [pEnd, pEndNote](const QString &qsTime) {
                         pEndNote->setText(timePointText(pEnd, qsTime));
                     });

    // The morning session as a period, and a duration in seconds; the
    // toggle at the right switches either one (record 96).
    auto *pSession = new Wg::CTimePeriodWidget(Id_Session, pBody);
    pSession->setFontKey(QLatin1String(kFontKey));
    pSession->setTimeRangeType(Wg::WgTimeRange_StartEnd);
    pSession->setStartTime(QTime(9, 30, 0));
    pSession->setEndTime(QTime(11, 30, 0));
    // 7200 seconds are the two hours from 09:30 to 11:30, so both forms of the period agree.
    pSession->setElapse(7200);
    keepScaledWidth(pSession, kCellWidth, true);
    addCellRow(pGrid, { pSession },
               QStringLiteral("morning session 09:30:00 - 11:30:00; each finished time sends 95"));

    auto *pDuration = new Wg::CTimePeriodWidget(Id_Duration, pBody);
    pDuration->setFontKey(QLatin1String(kFontKey));
    pDuration->setTimeRangeType(Wg::WgTimeRange_Elapse);
    pDuration->setElapse(30);
    // These two times belong to the period form, not to the elapsed form chosen above, and are
    // unrelated to its 30 seconds.
    pDuration->setStartTime(QTime(13, 0, 0));
    pDuration->setEndTime(QTime(15, 0, 0));
    keepScaledWidth(pDuration, kCellWidth, true);
    addCellRow(pGrid, { pDuration },
               QStringLiteral("elapsed seconds, 1 to 86400: 0 becomes 1 and 99999 becomes 86400 "
                              "with a tip"));

    auto *pPlain = new Wg::CTimeEdit(pBody);
    pPlain->setTime(QTime(15, 0, 0));
    keepScaledWidth(pPlain, kCellWidth, true);
    addCellRow(pGrid, { pPlain }, QStringLiteral("CTimeEdit: a plain time edit, always hh:mm:ss"));
}

void addChoiceSection(QWidget *pBody)
{
    QGridLayout *pGrid = cellGrid(pBody);

    // The completer lives as long as the program; the edit only borrows it.
    static const CStockCodeCompleter s_completer;
    auto *pCode = new Wg::CCompleteLineEdit(Id_SecurityCode, pBody);
    pCode->setPlaceholderText(QStringLiteral("代码或名称"));
    keepScaledWidth(pCode, kCellWidth, true);
    pCode->setCompleter(&s_completer);
    addCellRow(pGrid, { pCode },
               QStringLiteral("type 60, 000 or 银行; Up / Down and Return or a click put in the "
                              "code"));

    auto *pTypes = new Wg::CMultipleCombox(Id_OrderTypes, pBody);
    pTypes->setItemCheckBox({ QStringLiteral("限价"), QStringLiteral("市价"),
                              QStringLiteral("止损"), QStringLiteral("止盈"), QStringLiteral("FAK"),
                              QStringLiteral("FOK") });
    keepScaledWidth(pTypes, kCellWidth);
    // The height is set here from cellHeight() plus 2, inside the callback so that it is worked
    // out again whenever the callback runs; the width call above leaves out the last argument the
    // other cells pass.
    GalleryWidgets::followScale(pTypes, [pTypes] { pTypes->setFixedHeight(cellHeight() + 2); });
    addCellRow(pGrid, { pTypes },
               QStringLiteral("order types: every change of the checked set sends 271 with the "
                              "joined text"));
}

} // namespace

QWidget *addTimeAndChoiceSections(CGalleryPage *pPage)
{
    QWidget *pTimeBody = pPage->addSection(
        QStringLiteral("Time cells"),
        QStringLiteral("A time point that can be switched off, and a span given as a period or as "
                       "elapsed seconds. As table editors they commit and close when the focus "
                       "leaves them."));
    addTimeSection(pTimeBody);

    QWidget *pChoiceBody = pPage->addSection(
        QStringLiteral("Completing edit and multiple choice"),
        QStringLiteral("A security code edit that lists matching codes as the user types, and a "
                       "combo box whose list holds one check box per order type."));
    addChoiceSection(pChoiceBody);
    return pTimeBody;
}

} // namespace ParameterCellsPage
