// An order ticket built from the installed headers: a price cell and a
// parameter table with a quantity row, shown once. Exits 0 when the values
// written can be read back.
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "ParamCells/CParameterCell.h"
#include "ParamTables/CMultiParamsTable.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    auto *pLayout = new QVBoxLayout(&window);
    auto *pPrice
        = new Wg::CParameterCell(1, QStringLiteral("委托价格"), QStringLiteral("元"), &window);
    pPrice->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    pPrice->setDouble(10.25);
    pLayout->addWidget(pPrice);

    auto *pTable = new Wg::CMultiParamsTable(&window, true);
    const int nQuantityId = 7;
    pTable->addParamCell(nQuantityId, QStringLiteral("委托数量"), QVariant::Int, 100, 1000000, 100,
                         QStringLiteral("股"), 20000, 0);
    pLayout->addWidget(pTable);
    window.show();

    QTimer::singleShot(0, &app, &QApplication::quit);
    app.exec();

    const bool bOk = qFuzzyCompare(pPrice->toDouble(), 10.25) && pTable->rowCount() == 1;
    return bOk ? 0 : 1;
}
