/*
 * Tests a delegate whose editor is a text-and-button cell kept open in the view. The delegate
 * creates the cell with its own id, fills it from the model and passes the cell's clicks on as its
 * own signal. One test clicks both parts and checks the relayed arguments; the other follows the
 * text from model to cell and back.
 */
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamTables/CTextButtonCell.h"
#include "ParamTables/Delegates/CTextButtonDelegate.h"
#include "common/DelegateHost.h"

using Wg::CTextButtonDelegate;

class TestCTextButtonDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void persistentEditorRelaysClicks_data();
    void persistentEditorRelaysClicks();
    void modelRoundTrip();
};

void TestCTextButtonDelegate::persistentEditorRelaysClicks_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("eventId");
    QTest::addColumn<int>("senderId");
    QTest::newRow("button") << true << 5 << 1;
    QTest::newRow("text") << false << 10 << 0;
}

void TestCTextButtonDelegate::persistentEditorRelaysClicks()
{
    QFETCH(bool, onButton);
    QFETCH(int, eventId);
    QFETCH(int, senderId);

    WgTest::CDelegateHost host;
    auto *pDelegate = new CTextButtonDelegate(nullptr, 31, QStringLiteral("切片设置"));
    QSignalSpy spy(pDelegate, &CTextButtonDelegate::sigTextBtnClicked);
    host.show(pDelegate, QStringLiteral("切片设置"));
    // A persistent editor stays open without an edit being started, so the cell can be clicked
    // straight away.
    host.view->openPersistentEditor(host.valueIndex());
    auto *pCell = qobject_cast<Wg::CTextButtonCell *>(host.editor());
    QVERIFY(pCell);
    QCOMPARE(pCell->id(), 31);
    QCOMPARE(pCell->getText(), QStringLiteral("切片设置"));
    QCOMPARE(pCell->geometry(), host.view->visualRect(host.valueIndex()));

    QWidget *pTarget = onButton ? static_cast<QWidget *>(pCell->button())
                                : static_cast<QWidget *>(pCell->textWidget());
    QTest::mouseClick(pTarget, Qt::LeftButton, Qt::NoModifier, pTarget->rect().center());
    QCOMPARE(spy.count(), 1);
    const QList<QVariant> args = spy.first();
    QCOMPARE(args.at(0).toInt(), eventId);
    QCOMPARE(args.at(1).toInt(), senderId);
    QCOMPARE(args.at(2).value<void *>(), static_cast<void *>(pCell));
    // The cell carries the delegate's id, 31, so a receiver can tell which row was clicked.
    QCOMPARE(args.at(3).toInt(), 31);
}

void TestCTextButtonDelegate::modelRoundTrip()
{
    WgTest::CDelegateHost host;
    // The delegate's text and the model's text differ on purpose, to show which one reaches the
    // cell.
    auto *pDelegate = new CTextButtonDelegate(nullptr, 31, QStringLiteral("旧"));
    host.show(pDelegate, QStringLiteral("明细"));
    host.view->openPersistentEditor(host.valueIndex());
    auto *pCell = qobject_cast<Wg::CTextButtonCell *>(host.editor());
    QVERIFY(pCell);
    // The cell shows the row's text, not the text the row was created with.
    QCOMPARE(pCell->getText(), QStringLiteral("明细"));
    QCOMPARE(pDelegate->text(), QStringLiteral("旧"));

    // The model announces the change and the view reloads the open editor, so the cell follows
    // without being reopened.
    host.model.setData(host.valueIndex(), QStringLiteral("3 条明细"));
    QCOMPARE(pCell->getText(), QStringLiteral("3 条明细"));

    pCell->setText(QStringLiteral("新"));
    // Called directly because setText() is no user edit that would make the view commit.
    pDelegate->setModelData(pCell, &host.model, host.valueIndex());
    QCOMPARE(host.text(), QStringLiteral("新"));
}

QTEST_MAIN(TestCTextButtonDelegate)
#include "tst_ctextbuttondelegate.moc"
