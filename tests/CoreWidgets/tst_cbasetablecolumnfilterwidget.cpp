/*
 * Tests a column filter pop-up from the user's side by clicking, typing and reading the answers it
 * gives. FilterHost opens it for column 3 over a recording owner widget, and its callback stores
 * each answer together with whether the pop-up was visible at that moment. OK answers with mode 0
 * and the ticked names that are shown, Enter in the search box answers with mode 1 and the typed
 * fragments, and Cancel or Escape closes without an answer.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CBaseTableColumnFilterWidget.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CWidgetList.h"
#include "common/TestCommon.h"

using Wg::CBaseTableColumnFilterWidget;

namespace {

// Types text, CJK included, as key events carrying the characters.
void typeText(QWidget *pWidget, const QString &qsText)
{
    // QTest::keyClicks derives its keys from Latin characters, so CJK text is sent one character
    // at a time with an unknown key code and the character as the event's text.
    for (const QChar ch : qsText) {
        QTest::sendKeyEvent(QTest::Click, pWidget,
                            ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, QString(ch),
                            Qt::NoModifier);
    }
}

// One call of the filter callback. The -1 defaults differ from the column 3 and the modes 0 and 1
// that the tests expect.
struct Answer
{
    int nColumn = -1;
    int nMode = -1;
    QSet<QString> set;
    bool bPopupVisible = false;
};

// A pop-up over a recording owner, shown with five values of which two are
// ticked; every answer is kept.
struct FilterHost
{
    explicit FilterHost(bool bSort = false, QList<QString> listSearch = QList<QString>())
    {
        // The owner is shown before the pop-up because the requested position is mapped through
        // it, and that mapping depends on where its window really is.
        owner.resize(300, 200);
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
        popup = new CBaseTableColumnFilterWidget(&owner);
        QList<QString> all = { QStringLiteral("委托价格"), QStringLiteral("止损价"),
                               QStringLiteral("数量"), QStringLiteral("10"), QStringLiteral("9") };
        QList<QString> checked = { QStringLiteral("止损价"), QStringLiteral("数量") };
        popup->showFilter(
            owner.mapToGlobal(QPoint(20, 20)), 3, bSort, all, checked,
            [this](int nColumn, int nMode, QSet<QString> &set) {
                // The set arrives by reference and is copied, so it outlives the call. Visibility
                // is sampled here because afterwards it could not show whether the pop-up closed
                // before or after answering. The lambda holds this, so a host must not be moved
                // while its pop-up can still answer.
                answers.append({ nColumn, nMode, set, popup->isVisible() });
            },
            listSearch);
        if (!QTest::qWaitForWindowExposed(popup))
            qWarning("pop-up not exposed");
        // Drops whatever the owner recorded while things were being shown, so later records stem
        // from the test's own actions.
        owner.clear();
    }

    void click(QWidget *pWidget)
    {
        QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, pWidget->rect().center());
    }
    // Rows are counted among those shown, so the same index can mean another name once the search
    // has narrowed the list.
    QPoint rowCenter(int nRow) const { return popup->checkList()->rowRect(nRow).center(); }

    WgTest::CRecordingWidget owner;
    CBaseTableColumnFilterWidget *popup = nullptr;
    QList<Answer> answers;
};

} // namespace

class TestCBaseTableColumnFilterWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void showsTheValues();
    void selectAllThenOk();
    void untickOneThenOk();
    void okNeedsATick();
    void cancelAndEscapeGiveNoAnswer();
    void searchNarrowsAndOkTakesTheShown();
    void enterInSearchAnswersFragments();
    void sortedAndEarlierSearch();
    void ownRecordsStayInside();
};

void TestCBaseTableColumnFilterWidget::showsTheValues()
{
    FilterHost host;
    QVERIFY(host.popup->isVisible());
    QCOMPARE(host.popup->column(), 3);
    QCOMPARE(host.popup->allNames().size(), 5);
    // Without sorting, the list keeps the order in which the names were passed in.
    QCOMPARE(host.popup->checkList()->items(), host.popup->allNames());
    QCOMPARE(host.popup->checkList()->getCheckList(),
             QSet<QString>({ QStringLiteral("止损价"), QStringLiteral("数量") }));
    // Two of the five values are ticked, which is not enough for the select-all box.
    QVERIFY(!host.popup->selectAllCheckBox()->isChecked());
    QCOMPARE(host.popup->selectAllCheckBox()->text(), QStringLiteral("全选"));
    QCOMPARE(host.popup->okButton()->text(), QStringLiteral("确定"));
    QCOMPARE(host.popup->cancelButton()->text(), QStringLiteral("取消"));
    QCOMPARE(host.popup->buttonBar()->widgetAt(0), host.popup->okButton());
    QVERIFY(host.popup->okButton()->isEnabled());
    QVERIFY(host.popup->searchEdit()->text().isEmpty());
    // Placed where asked, with the whole pop-up inside the owner's screen.
    QCOMPARE(host.popup->pos(), host.owner.mapToGlobal(QPoint(20, 20)));
}

void TestCBaseTableColumnFilterWidget::selectAllThenOk()
{
    FilterHost host;
    host.click(host.popup->selectAllCheckBox());
    QVERIFY(host.popup->selectAllCheckBox()->isChecked());
    QCOMPARE(host.popup->checkList()->getCheckList().size(), 5);
    host.click(host.popup->okButton());

    QCOMPARE(host.answers.size(), 1);
    const Answer answer = host.answers.first();
    QCOMPARE(answer.nColumn, 3);
    QCOMPARE(answer.nMode, 0);
    const QList<QString> all = host.popup->allNames();
    QCOMPARE(answer.set, QSet<QString>(all.begin(), all.end()));
    // Closed before the owner hears the answer.
    QVERIFY(!answer.bPopupVisible);
    QVERIFY(!host.popup->isVisible());
}

void TestCBaseTableColumnFilterWidget::untickOneThenOk()
{
    FilterHost host;
    host.click(host.popup->selectAllCheckBox());
    // Unticking a row clears the select-all box.
    QTest::mouseClick(host.popup->checkList(), Qt::LeftButton, Qt::NoModifier, host.rowCenter(0));
    QVERIFY(!host.popup->selectAllCheckBox()->isChecked());
    host.click(host.popup->okButton());
    QCOMPARE(host.answers.size(), 1);
    QCOMPARE(host.answers.first().set.size(), 4);
    QVERIFY(!host.answers.first().set.contains(QStringLiteral("委托价格")));
}

void TestCBaseTableColumnFilterWidget::okNeedsATick()
{
    FilterHost host;
    host.click(host.popup->selectAllCheckBox());
    // The first click ticks all five and the second unticks them, which leaves the empty state
    // that must disable OK.
    host.click(host.popup->selectAllCheckBox());
    QVERIFY(host.popup->checkList()->getCheckList().isEmpty());
    QVERIFY(!host.popup->okButton()->isEnabled());
    // Clicking the disabled button must neither answer nor close the pop-up, so an empty selection
    // never reaches the owner.
    host.click(host.popup->okButton());
    QVERIFY(host.answers.isEmpty());
    QVERIFY(host.popup->isVisible());
    QTest::mouseClick(host.popup->checkList(), Qt::LeftButton, Qt::NoModifier, host.rowCenter(2));
    QVERIFY(host.popup->okButton()->isEnabled());
}

void TestCBaseTableColumnFilterWidget::cancelAndEscapeGiveNoAnswer()
{
    FilterHost host;
    host.click(host.popup->cancelButton());
    QVERIFY(!host.popup->isVisible());

    FilterHost second;
    // Escape is sent to the search box, so it has to close the pop-up from inside a child and not
    // just when the pop-up itself has the focus.
    QTest::keyClick(second.popup->searchEdit(), Qt::Key_Escape);
    QTRY_VERIFY(!second.popup->isVisible());
    QVERIFY(host.answers.isEmpty());
    QVERIFY(second.answers.isEmpty());
}

void TestCBaseTableColumnFilterWidget::searchNarrowsAndOkTakesTheShown()
{
    FilterHost host;
    host.click(host.popup->selectAllCheckBox());
    typeText(host.popup->searchEdit(), QStringLiteral("价"));
    QCOMPARE(host.popup->checkList()->shownItems(),
             QList<QString>({ QStringLiteral("委托价格"), QStringLiteral("止损价") }));
    // The box speaks for the shown rows: both matches are ticked, so it stays checked.
    QVERIFY(host.popup->selectAllCheckBox()->isChecked());
    // Unticking all shown keeps the others ticked.
    host.click(host.popup->selectAllCheckBox());
    // Row 1 of the narrowed list is the second match. Three hidden names are still ticked at this
    // point, yet OK answers with this single name because it leaves out rows that are not shown.
    QTest::mouseClick(host.popup->checkList(), Qt::LeftButton, Qt::NoModifier, host.rowCenter(1));
    host.click(host.popup->okButton());
    QCOMPARE(host.answers.size(), 1);
    QCOMPARE(host.answers.first().nMode, 0);
    QCOMPARE(host.answers.first().set, QSet<QString>({ QStringLiteral("止损价") }));
}

void TestCBaseTableColumnFilterWidget::enterInSearchAnswersFragments()
{
    FilterHost host;
    // Leading, trailing and doubled spaces must not yield empty fragments, so this text gives
    // exactly two. The two names ticked from the start play no part in a mode 1 answer.
    typeText(host.popup->searchEdit(), QStringLiteral(" 价  数 "));
    QTest::keyClick(host.popup->searchEdit(), Qt::Key_Return);
    QCOMPARE(host.answers.size(), 1);
    QCOMPARE(host.answers.first().nMode, 1);
    QCOMPARE(host.answers.first().set,
             QSet<QString>({ QStringLiteral("价"), QStringLiteral("数") }));
    QVERIFY(!host.popup->isVisible());
}

void TestCBaseTableColumnFilterWidget::sortedAndEarlierSearch()
{
    // The blank entry of the earlier search is dropped, so the box holds just the first fragment
    // with no trailing space.
    FilterHost host(true, { QStringLiteral("价"), QStringLiteral(" ") });
    // The values were passed with "10" before "9", so this order proves a numeric sort. items()
    // ignores the search: neither number matches it, and both are still listed while the shown
    // count is 2.
    QCOMPARE(host.popup->checkList()->items().mid(0, 2),
             QList<QString>({ QStringLiteral("9"), QStringLiteral("10") }));
    // The names as given stay available to subclasses.
    QCOMPARE(host.popup->allNames().first(), QStringLiteral("委托价格"));
    QCOMPARE(host.popup->searchEdit()->text(), QStringLiteral("价"));
    QCOMPARE(host.popup->checkList()->shownCount(), 2);
}

void TestCBaseTableColumnFilterWidget::ownRecordsStayInside()
{
    FilterHost host;
    host.click(host.popup->selectAllCheckBox());
    QTest::keyClicks(host.popup->searchEdit(), QStringLiteral("x"));
    // Emptying the search brings the five ticked rows back, so OK has something to answer with.
    QTest::keyClick(host.popup->searchEdit(), Qt::Key_Backspace);
    host.click(host.popup->okButton());
    QCOMPARE(host.answers.size(), 1);
    // The select-all box, search box and buttons are used above, and none of their records may
    // travel up to the owner, which could mistake them for those of its own controls.
    QVERIFY2(
        host.owner.records.isEmpty(),
        qPrintable(QStringLiteral("records reached the owner: %1").arg(host.owner.ids().size())));
}

QTEST_MAIN(TestCBaseTableColumnFilterWidget)
#include "tst_cbasetablecolumnfilterwidget.moc"
