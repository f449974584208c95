#pragma once

// A shown table of one row and two columns whose value cell (row 0, column 1)
// is edited by a row delegate, inside a recording window: for tests that open
// delegates' editors with real clicks and keys.

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "common/TestCommon.h"

namespace WgTest {

class CDelegateHost
{
public:
    CDelegateHost()
    {
        window.resize(420, 120);
        view = new QTableView(&window);
        view->setGeometry(0, 0, 420, 120);
        model.setColumnCount(2);
        model.appendRow({ new QStandardItem(QStringLiteral("参数")), new QStandardItem() });
        view->setModel(&model);
        view->setColumnWidth(0, 80);
        view->horizontalHeader()->setStretchLastSection(true);
        view->verticalHeader()->setDefaultSectionSize(28);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 110, 10, 10);
    }

    // Installs the delegate (parented to the view) on row 0 and shows the window.
    void show(QAbstractItemDelegate *pDelegate, const QVariant &value)
    {
        pDelegate->setParent(view);
        view->setItemDelegateForRow(0, pDelegate);
        model.setData(valueIndex(), value, Qt::EditRole);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("delegate host not active");
    }

    QModelIndex valueIndex() const { return model.index(0, 1); }
    QVariant value() const { return model.data(valueIndex(), Qt::EditRole); }
    QString text() const { return model.data(valueIndex(), Qt::DisplayRole).toString(); }
    QPoint valueCenter() const { return view->visualRect(valueIndex()).center(); }

    // Opens the value cell's editor with a double click; null when none opened.
    QWidget *openEditor()
    {
        view->setCurrentIndex(model.index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, valueCenter());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, valueCenter());
        QApplication::processEvents();
        return editor();
    }
    QWidget *editor() const { return view->indexWidget(valueIndex()); }

    // The model outlives the view.
    QStandardItemModel model;
    CRecordingWidget window;
    QTableView *view = nullptr;
    QWidget *other = nullptr;
};

} // namespace WgTest
