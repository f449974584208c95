// The multi-parameter table against plain Qt: building 1,000 mixed parameter
// rows, applying a theme change and a scale change, and reading every value
// back by item id. The baseline is a QTableWidget with a QStyledItemDelegate
// and 1,000 rows of name and value text with the same fonts, alignment and
// row heights; on a theme or scale change it restyles every item from the
// theme store itself (background, fonts, row heights, grid and text colours),
// and it reads every value as an owner would, parsing the number out of the
// value text. Both are shown; each timed phase ends by delivering the events
// it posted, so neither leaves work for the next. Theme and scale changes go
// through the theme store for both (its own reload is in both times); one
// table lives at a time, so only the measured one hears the change.

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTime>

#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ThemeStore/CUiResource.h"

namespace {

constexpr int kRows = 1000;
constexpr int kRepeat = 11;

Wg::CParamCellUnitInfo record(const QString &qsUnit, int nType, double dMin, double dMax,
                              double dStep)
{
    Wg::CParamCellUnitInfo info;
    info.m_qsUnit = qsUnit;
    info.m_bUseValidator = true;
    info.m_nType = nType;
    info.m_varMin = dMin;
    info.m_varMax = dMax;
    info.m_varStep = dStep;
    return info;
}

// Row kinds in turn; a text-button row (a widget of its own, always open)
// once in 500 rows, as strategy tables have one or two.
enum EKind { Price, Qty, Stop, MinQty, Spread, Type, Note, Slices, Start, Period, End, Kinds };

EKind kindOf(int nRow)
{
    if (nRow % 500 == 499)
        return Kinds; // text button
    return static_cast<EKind>(nRow % Kinds);
}

// With --breakdown: a table of one row kind only, to show each kind's share.
EKind g_eOnlyKind = Kinds;
bool g_bOnlyKind = false;

struct Library
{
    std::unique_ptr<Wg::CMultiParamsTable> pTable;
    const QStringList listTypes = { "限价", "市价", "对手价" };
    const QVector<QVariant> vecTypes = { 0, 1, 2 };
    const QList<Wg::CParamCellUnitInfo> listQty
        = { record("股", 2, 100, 1000000, 100), record("手", 2, 1, 10000, 1) };

    void build()
    {
        pTable = std::make_unique<Wg::CMultiParamsTable>(nullptr, true);
        pTable->resize(480, 600);
        pTable->show();
        const QTime t1(9, 30), t2(14, 57);
        Wg::CMultiParamsTable *t = pTable.get();
        for (int i = 0; i < kRows; ++i) {
            const QString qsName = QStringLiteral("参数 %1").arg(i);
            switch (g_bOnlyKind ? g_eOnlyKind : kindOf(i)) {
            case Price:
                t->addParamCell(i, qsName, 6, 0.01, 1000, 0.01, "元", 10.5 + i, 2);
                break;
            case Qty:
                t->addParamUnitCell(i, qsName, listQty, 100 * i, -1);
                break;
            case Stop:
                t->addCheckCell(i, qsName, "启用", true, 6, 0, 1000, 0.01, "元", 9.8, false);
                break;
            case MinQty:
                t->addCheckParamUnitCell(i, qsName, "启用", true, listQty, 200, -1);
                break;
            case Spread:
                t->addRangeCell(i, qsName, 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", false);
                break;
            case Type:
                t->addComboBox(i, qsName, listTypes, vecTypes, 0, false,
                               Qt::AlignRight | Qt::AlignVCenter,
                               Qt::AlignRight | Qt::AlignVCenter);
                break;
            case Note:
                t->addLineEdit(i, qsName, "", false, "TWAP");
                break;
            case Slices:
                t->addSpinBox(i, qsName, 1, 100, 10);
                break;
            case Start:
                t->addTimePoint(i, qsName, t1);
                break;
            case Period:
                t->addTimePeriod(i, qsName, t1, t2);
                break;
            case End:
                t->addCheckTimePoint(i, qsName, "启用", false, t2);
                break;
            case Kinds:
                t->addTextButtonCell(i, qsName, "查看");
                break;
            }
        }
        QCoreApplication::sendPostedEvents();
    }

    double readAll() const
    {
        double dSum = 0;
        const Wg::CMultiParamsTable *t = pTable.get();
        for (int i = 0; i < kRows; ++i) {
            switch (kindOf(i)) {
            case Price:
                dSum += t->itemDouble(i);
                break;
            case Qty:
            case MinQty:
            case Slices:
                dSum += t->itemInt(i);
                break;
            case Stop:
                dSum += t->itemCheckDouble(i).second;
                break;
            case Spread:
                dSum += t->itemRangeDouble(i).first;
                break;
            case Type:
                dSum += t->itemData(i).toInt();
                break;
            case Period:
                dSum += t->itemText(i).size();
                break;
            case End:
                dSum += t->itemCheckTimeStamp(i).second;
                break;
            default:
                dSum += t->itemText(i).size();
                break;
            }
        }
        return dSum;
    }
};

struct Baseline
{
    std::unique_ptr<QTableWidget> pTable;

    QString valueText(int i) const
    {
        switch (kindOf(i)) {
        case Price:
            return QStringLiteral("%1 元").arg(10.5 + i, 0, 'f', 2);
        case Qty:
            return QStringLiteral("%1 股").arg(100 * i);
        case Stop:
            return QStringLiteral("9.80 元");
        case MinQty:
            return QStringLiteral("200 股");
        case Spread:
            return QStringLiteral("1.00-2.00 元");
        case Type:
            return QStringLiteral("限价");
        case Note:
            return QStringLiteral("TWAP");
        case Slices:
            return QStringLiteral("10");
        case Start:
            return QStringLiteral("09:30:00");
        case Period:
            return QStringLiteral("09:30:00 - 14:57:00");
        case End:
            return QStringLiteral("不启用");
        case Kinds:
            return QStringLiteral("查看");
        }
        return QString();
    }

    void build()
    {
        pTable = std::make_unique<QTableWidget>();
        QTableWidget *t = pTable.get();
        t->setItemDelegate(new QStyledItemDelegate(t));
        t->resize(480, 600);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(
            Wg::uiResource()->getSize("siz_multi_params_table_row_height"));
        t->setColumnCount(2);
        t->setRowCount(kRows);
        const QFont font = *Wg::uiResource()->getFont("fnt_default_normal");
        const QBrush background(*Wg::uiResource()->getColor("clr_table_background"));
        for (int i = 0; i < kRows; ++i) {
            auto *pName = new QTableWidgetItem(QStringLiteral("参数 %1").arg(i));
            pName->setFlags(pName->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
            pName->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pName->setFont(font);
            auto *pValue = new QTableWidgetItem(valueText(i));
            pValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pValue->setFont(font);
            pValue->setBackground(background);
            t->setItem(i, 0, pName);
            t->setItem(i, 1, pValue);
        }
        restyleSheet();
        t->show();
        QCoreApplication::sendPostedEvents();
    }

    void restyleSheet()
    {
        pTable->setStyleSheet(
            QStringLiteral("QTableView{gridline-color:%1;background-color:%2;color:%3}")
                .arg(Wg::uiResource()->getColorSheetByKey("clr_param_table_gridline"),
                     Wg::uiResource()->getColorSheetByKey("clr_paramtable_value_colummn"),
                     Wg::uiResource()->getColorSheetByKey("clr_text_default")));
    }

    void restyleItems(bool bFonts)
    {
        QTableWidget *t = pTable.get();
        const QBrush title(*Wg::uiResource()->getColor("clr_paramtable_title_colummn"));
        const QBrush background(*Wg::uiResource()->getColor("clr_table_background"));
        const QFont font = *Wg::uiResource()->getFont("fnt_default_normal");
        if (bFonts)
            t->verticalHeader()->setDefaultSectionSize(
                Wg::uiResource()->getSize("siz_multi_params_table_row_height"));
        for (int i = 0; i < kRows; ++i) {
            if (bFonts) {
                t->item(i, 0)->setFont(font);
                t->item(i, 1)->setFont(font);
            } else {
                t->item(i, 0)->setBackground(title);
                t->item(i, 1)->setBackground(background);
            }
        }
    }

    double readAll() const
    {
        double dSum = 0;
        for (int i = 0; i < kRows; ++i) {
            const QString qsText = pTable->item(i, 1)->text();
            const int nSpace = qsText.indexOf(QLatin1Char(' '));
            dSum += (nSpace < 0 ? qsText : qsText.left(nSpace)).toDouble();
        }
        return dSum;
    }
};

// Runs the phases of one side once, appending its times.
template<typename Side, typename ThemeFn, typename ScaleFn>
void runOnce(std::vector<double> &build, std::vector<double> &theme, std::vector<double> &scale,
             std::vector<double> &read, double &dSink, ThemeFn onTheme, ScaleFn onScale)
{
    Side side;
    build.push_back(WgBench::timeMs([&] { side.build(); }));
    theme.push_back(WgBench::timeMs([&] {
        Wg::uiResource()->loadTheme("dark");
        onTheme(side);
        QCoreApplication::sendPostedEvents();
        Wg::uiResource()->loadTheme("light");
        onTheme(side);
        QCoreApplication::sendPostedEvents();
    }));
    scale.push_back(WgBench::timeMs([&] {
        Wg::uiResource()->setScale(1.25);
        onScale(side);
        QCoreApplication::sendPostedEvents();
        Wg::uiResource()->setScale(1.0);
        onScale(side);
        QCoreApplication::sendPostedEvents();
    }));
    read.push_back(WgBench::timeMs([&] {
        for (int i = 0; i < 10; ++i)
            dSink += side.readAll();
    }));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::uiResource()->loadTheme("light");
    Wg::uiResource()->setScale(1.0);

    std::vector<double> libBuild, libTheme, libScale, libRead;
    std::vector<double> baseBuild, baseTheme, baseScale, baseRead;
    double dSink = 0;
    // The library reacts through its theme handlers; the baseline by hand.
    auto noop = [](Library &) {};
    auto restyleTheme = [](Baseline &b) {
        b.restyleSheet();
        b.restyleItems(false);
    };
    auto restyleScale = [](Baseline &b) { b.restyleItems(true); };
    // One warm-up round each, not counted.
    {
        std::vector<double> a, b, c, d;
        runOnce<Library>(a, b, c, d, dSink, noop, noop);
        runOnce<Baseline>(a, b, c, d, dSink, restyleTheme, restyleScale);
    }
    for (int i = 0; i < kRepeat; ++i) {
        runOnce<Library>(libBuild, libTheme, libScale, libRead, dSink, noop, noop);
        runOnce<Baseline>(baseBuild, baseTheme, baseScale, baseRead, dSink, restyleTheme,
                          restyleScale);
    }

    using WgBench::median;
    if (argc > 1 && QByteArray(argv[1]) == "--breakdown") {
        const char *names[] = { "price", "qty",    "stop",  "minqty", "spread", "type",
                                "note",  "slices", "start", "period", "end",    "textbutton" };
        g_bOnlyKind = true;
        for (int k = 0; k <= Kinds; ++k) {
            g_eOnlyKind = static_cast<EKind>(k);
            std::vector<double> lib, base, a, b, c, d;
            for (int i = 0; i < kRepeat; ++i) {
                lib.push_back(WgBench::timeMs([] {
                    Library side;
                    side.build();
                }));
                base.push_back(WgBench::timeMs([] {
                    Baseline side;
                    side.build();
                }));
            }
            const QByteArray qbName = QByteArray("multiparamstable_share_") + names[k] + "_1000";
            WgBench::report(qbName.constData(), { median(lib), median(base) }, 3.0);
        }
        g_bOnlyKind = false;
    }
    bool bOk = true;
    bOk &= WgBench::report("multiparamstable build 1000 rows",
                           { median(libBuild), median(baseBuild) }, 3.0);
    bOk &= WgBench::report("multiparamstable theme change x2",
                           { median(libTheme), median(baseTheme) }, 2.0);
    bOk &= WgBench::report("multiparamstable scale change x2",
                           { median(libScale), median(baseScale) }, 2.0);
    bOk &= WgBench::report("multiparamstable read 1000 values x10",
                           { median(libRead), median(baseRead) }, 2.0);
    return dSink == -1 ? 2 : (bOk ? 0 : 1);
}
