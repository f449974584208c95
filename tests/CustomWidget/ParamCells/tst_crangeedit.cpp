/*
 * Checks an editor that joins two line edits into one range: item layout, the int pair written to
 * and read from the fields, and typed entry with the records it sends to its parent. Each test
 * builds its own editor, so none depends on another.
 */
#include <QApplication>
#include <QTest>

#include <climits>

#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CRangeEdit.h"
#include "common/TestCommon.h"

using Wg::CRangeEdit;

class tst_CRangeEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void layout_twoStretchFieldsAroundAGap();
    void range_roundTripsThroughTheFields();
    void typedValues_readBackAndRecordsClimb();
};

void tst_CRangeEdit::layout_twoStretchFieldsAroundAGap()
{
    CRangeEdit edit(42);
    // 210 less the gap of 10 leaves 200, hence two fields of 100 with the second starting at 110.
    edit.resize(210, 30);
    QCOMPARE(edit.count(), 3);
    QCOMPARE(edit.widgetAt(0), static_cast<QWidget *>(edit.firstEdit()));
    QCOMPARE(edit.widgetAt(2), static_cast<QWidget *>(edit.secondEdit()));
    QCOMPARE(edit.firstEdit()->id(), 0);
    QCOMPARE(edit.secondEdit()->id(), 1);
    QVERIFY(!edit.isFixedSize(0));
    QVERIFY(edit.getItem(1)->isSpace());
    QCOMPARE(edit.getItem(1)->length(), 10);

    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The fields share the width left beside the gap and fill the height.
    QCOMPARE(edit.firstEdit()->width(), 100);
    QCOMPARE(edit.secondEdit()->width(), 100);
    QCOMPARE(edit.secondEdit()->x(), 110);
    QCOMPARE(edit.firstEdit()->height(), 30);
}

void tst_CRangeEdit::range_roundTripsThroughTheFields()
{
    CRangeEdit edit(0);
    edit.setRangeInt(-5, 300);
    QCOMPARE(edit.getRangeInt(), qMakePair(-5, 300));
    QCOMPARE(edit.firstEdit()->text(), QStringLiteral("-5"));
    // No validation: a backwards range is the host's to judge.
    edit.setRangeInt(9, 1);
    QCOMPARE(edit.getRangeInt(), qMakePair(9, 1));
}

void tst_CRangeEdit::typedValues_readBackAndRecordsClimb()
{
    WgTest::CRecordingWidget host;
    host.resize(240, 40);
    // The host owns the editor as its Qt parent.
    auto *pEdit = new CRangeEdit(0, &host);
    pEdit->resize(220, 24);
    host.show();
    // Key events and focusWidget() need an active window, so the focus is set only after the wait.
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));

    pEdit->firstEdit()->setFocus();
    QTest::keyClicks(pEdit->firstEdit(), QStringLiteral("10"));
    QTest::keyClick(pEdit->firstEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(pEdit->secondEdit()));
    QTest::keyClicks(pEdit->secondEdit(), QStringLiteral("20"));
    QTest::keyClick(pEdit->secondEdit(), Qt::Key_Return);
    QCOMPARE(pEdit->getRangeInt(), qMakePair(10, 20));

    // Tab ends the first entry by focus loss and Return ends the second, so two 99 records reach
    // the host, each with its field's id in nParam1.
    const QList<WgTest::Record> finished = host.recordsOf(99);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).nParam1, 0);
    QCOMPARE(finished.at(1).nParam1, 1);
}

QTEST_MAIN(tst_CRangeEdit)
#include "tst_crangeedit.moc"
