// Parameter cells against plain Qt: creating 2,000 cells with two units and
// their validators, switching bold digits on and off for all of them, and
// destroying them; the baseline is 2,000 rows of a QLabel and a QLineEdit
// with a QDoubleValidator in a QHBoxLayout, given the same bold and normal
// fonts one edit at a time. A cell's validator puts the unit's minimum, 100,
// into its empty edit, so each baseline edit shows that value too: both
// sides lay out and re-shape the same text on every font change. Each timed
// phase ends by delivering the events it posted (polish and layout
// requests), as the event loop would, so that neither side leaves work
// behind for the next phase.

#include <QApplication>
#include <QDoubleValidator>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParameterCell.h"
#include "ThemeStore/CUiResource.h"

namespace {

constexpr int kCount = 2000;
constexpr int kRepeat = 7;

const QString kNormalKey = QStringLiteral("fnt_default_normal");
const QString kBoldKey = QStringLiteral("fnt_default_bold");
// What a new cell shows: the minimum of its first unit's validator.
const QString kCellValue = QStringLiteral("100");

struct Phases
{
    std::vector<double> create, bold, destroy;
};

void runLibrary(Phases &phases)
{
    std::unique_ptr<QWidget> pParent;
    phases.create.push_back(WgBench::timeMs([&] {
        pParent = std::make_unique<QWidget>();
        for (int i = 0; i < kCount; ++i) {
            auto *pCell = new Wg::CParameterCell(
                i, QStringLiteral("数量"),
                QStringList { QStringLiteral("股"), QStringLiteral("手") }, pParent.get());
            pCell->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
            pCell->setIntValidator(QStringLiteral("手"), 1, 10000, 1);
            pCell->setEditFontKey(kNormalKey, kBoldKey);
        }
        QCoreApplication::sendPostedEvents();
    }));
    phases.bold.push_back(WgBench::timeMs([&] {
        Wg::CParameterCell::setBoldOnDigitCell(true);
        Wg::CParameterCell::setBoldOnDigitCell(false);
        QCoreApplication::sendPostedEvents();
    }));
    phases.destroy.push_back(WgBench::timeMs([&] { pParent.reset(); }));
}

// bWithValue false: edits left empty, to show what the value alone costs Qt.
void runBaseline(Phases &phases, bool bWithValue = true)
{
    std::unique_ptr<QWidget> pParent;
    QVector<QLineEdit *> vecEdits;
    vecEdits.reserve(kCount);
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    const QFont normalFont = *pRes->getFont(kNormalKey);
    const QFont boldFont = *pRes->getFont(kBoldKey);
    phases.create.push_back(WgBench::timeMs([&] {
        pParent = std::make_unique<QWidget>();
        for (int i = 0; i < kCount; ++i) {
            auto *pRow = new QWidget(pParent.get());
            auto *pLayout = new QHBoxLayout(pRow);
            pLayout->addWidget(new QLabel(QStringLiteral("数量"), pRow));
            auto *pEdit = new QLineEdit(pRow);
            pEdit->setValidator(new QDoubleValidator(0.0, 1000000.0, 2, pEdit));
            if (bWithValue)
                pEdit->setText(kCellValue);
            pLayout->addWidget(pEdit, 1);
            vecEdits.append(pEdit);
        }
        QCoreApplication::sendPostedEvents();
    }));
    phases.bold.push_back(WgBench::timeMs([&] {
        for (QLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setFont(boldFont);
        for (QLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setFont(normalFont);
        QCoreApplication::sendPostedEvents();
    }));
    phases.destroy.push_back(WgBench::timeMs([&] { pParent.reset(); }));
}

// The edit field's own share: the cell's CLineEdit with its two unit labels
// and the cell's value, and its text font key switched the way bold digits
// switch it.
void runEditShare(Phases &phases)
{
    std::unique_ptr<QWidget> pParent;
    QVector<Wg::CLineEdit *> vecEdits;
    vecEdits.reserve(kCount);
    const QList<Wg::LabelData> listLabels { Wg::LabelData(false, QString(), QStringLiteral("股")),
                                            Wg::LabelData(false, QString(), QStringLiteral("手")) };
    phases.create.push_back(WgBench::timeMs([&] {
        pParent = std::make_unique<QWidget>();
        for (int i = 0; i < kCount; ++i) {
            auto *pEdit = new Wg::CLineEdit(i, pParent.get());
            pEdit->setLabels(listLabels);
            pEdit->setText(kCellValue);
            vecEdits.append(pEdit);
        }
        QCoreApplication::sendPostedEvents();
    }));
    phases.bold.push_back(WgBench::timeMs([&] {
        for (Wg::CLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setTextFontKey(kBoldKey);
        for (Wg::CLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setTextFontKey(kNormalKey);
        QCoreApplication::sendPostedEvents();
    }));
    phases.destroy.push_back(WgBench::timeMs([&] { pParent.reset(); }));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::CSingletonT<Wg::CUiResource>::instance()->loadTheme(QStringLiteral("light"));

    // One untimed round each, so first-use costs (fonts, style, theme caches)
    // fall on neither side.
    Phases warmLib, warmBase;
    runLibrary(warmLib);
    runBaseline(warmBase);

    Phases lib, base;
    for (int i = 0; i < kRepeat; ++i) {
        runLibrary(lib);
        runBaseline(base);
    }
    bool bOk = true;
    bOk &= WgBench::report("parametercell_create_2000",
                           { WgBench::median(lib.create), WgBench::median(base.create) }, 3.0);
    bOk &= WgBench::report("parametercell_bold_toggle_2000",
                           { WgBench::median(lib.bold), WgBench::median(base.bold) }, 2.0);
    bOk &= WgBench::report("parametercell_destroy_2000",
                           { WgBench::median(lib.destroy), WgBench::median(base.destroy) }, 3.0);

    // --breakdown (informational, no targets of its own): how much of the
    // library's time the edit field alone takes, against the same baseline;
    // and the cells against baseline edits left empty, whose font switches
    // skip shaping the value.
    if (QCoreApplication::arguments().contains(QStringLiteral("--breakdown"))) {
        Phases edit, base2, lib3, empty;
        for (int i = 0; i < kRepeat; ++i) {
            runEditShare(edit);
            runBaseline(base2);
            runLibrary(lib3);
            runBaseline(empty, false);
        }
        WgBench::report("parametercell_share_clineedit_create_2000",
                        { WgBench::median(edit.create), WgBench::median(base2.create) }, 3.0);
        WgBench::report("parametercell_share_clineedit_fontkey_2000",
                        { WgBench::median(edit.bold), WgBench::median(base2.bold) }, 2.0);
        WgBench::report("parametercell_create_2000_vs_empty_edits",
                        { WgBench::median(lib3.create), WgBench::median(empty.create) }, 3.0);
        WgBench::report("parametercell_bold_toggle_2000_vs_empty_edits",
                        { WgBench::median(lib3.bold), WgBench::median(empty.bold) }, 2.0);
        WgBench::report("parametercell_destroy_2000_vs_empty_edits",
                        { WgBench::median(lib3.destroy), WgBench::median(empty.destroy) }, 3.0);
    }
    return bOk ? 0 : 1;
}
