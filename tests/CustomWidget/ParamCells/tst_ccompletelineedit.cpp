#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include "ParamCells/CCompleteLineEdit.h"
#include "common/TestCommon.h"

using Wg::CCompleteLineEdit;

namespace {

// Security codes with names; completes by code prefix and puts in the code.
class CCodeCompleter : public Wg::ICompleter
{
public:
    QStringList getCompleteList(const QString &qsText) const override
    {
        ++m_nCalls;
        QStringList list;
        for (const QString &qsEntry : m_listEntries) {
            if (!qsText.isEmpty() && qsEntry.startsWith(qsText))
                list << qsEntry;
        }
        return list;
    }
    QString getCompleteText(const QString &qsEntry) const override
    {
        return qsEntry.section(QLatin1Char(' '), 0, 0);
    }

    QStringList m_listEntries { QStringLiteral("600000 浦发银行"),
                                QStringLiteral("600036 招商银行"),
                                QStringLiteral("000001 平安银行"),
                                QStringLiteral("601318 中国平安") };
    mutable int m_nCalls = 0;
};

// A shown, active host window with one completing edit (focused) and a plain
// edit outside it.
struct EditHost
{
    EditHost()
    {
        host.resize(400, 200);
        edit = new CCompleteLineEdit(12, &host);
        edit->setGeometry(20, 20, 180, 24);
        other = new QLineEdit(&host);
        other->move(20, 150);
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
        edit->setFocus();
    }
    ~EditHost() { edit->setCompleter(nullptr); }

    QListView *list() const { return edit->listView(); }
    int currentRow() const { return list()->currentIndex().row(); }
    QStringList entries() const
    {
        auto *pModel = qobject_cast<QStringListModel *>(list()->model());
        return pModel ? pModel->stringList() : QStringList();
    }

    CCodeCompleter completer;
    WgTest::CRecordingWidget host;
    CCompleteLineEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

class tst_CCompleteLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_listHiddenToolTipChild();
    void typing_showsListUnderTheEdit();
    void typing_updatesTheEntries();
    void arrowKeys_moveAndWrap();
    void returnKey_data();
    void returnKey();
    void escape_hidesAndKeepsText();
    void otherKeys_hideAndEdit();
    void click_putsInTheCompleterText();
    void programText_neverOpensButReTestDoes();
    void withoutCompleter_typingHides();
    void emptyCompletions_stillShowTheList();
    void focusLoss_hidesTheList();
    void hiddenEdit_showsNoList();
    void resize_refitsTheList();
    void keysWhileHidden_goToTheEdit();
};

void tst_CCompleteLineEdit::initTestCase()
{
    WgTest::resetTheme();
}

void tst_CCompleteLineEdit::construction_listHiddenToolTipChild()
{
    WgTest::CRecordingWidget host;
    CCompleteLineEdit edit(5, &host);
    QCOMPARE(edit.id(), 5);
    QVERIFY(edit.listView());
    QCOMPARE(edit.listView()->parent(), static_cast<QObject *>(&edit));
    QCOMPARE(edit.listView()->windowType(), Qt::ToolTip);
    QVERIFY(!edit.listView()->isVisible());
    QVERIFY(!edit.completer());
}

void tst_CCompleteLineEdit::typing_showsListUnderTheEdit()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));

    QVERIFY(h.list()->isVisible());
    QCOMPARE(h.entries(),
             (QStringList { QStringLiteral("600000 浦发银行"), QStringLiteral("600036 招商银行"),
                            QStringLiteral("601318 中国平安") }));
    QCOMPARE(h.list()->width(), h.edit->width());
    QCOMPARE(h.list()->pos(), h.edit->mapToGlobal(QPoint(0, h.edit->height())) + QPoint(0, 1));
    // Tall enough for every entry, without a scroll bar.
    QVERIFY(h.list()->height() >= 3 * h.list()->sizeHintForRow(0));
    // The edit keeps the focus.
    QVERIFY(h.edit->hasFocus());
}

void tst_CCompleteLineEdit::typing_updatesTheEntries()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("6000"));
    QCOMPARE(
        h.entries(),
        (QStringList { QStringLiteral("600000 浦发银行"), QStringLiteral("600036 招商银行") }));
    QTest::keyClicks(h.edit, QStringLiteral("3"));
    QVERIFY(h.list()->isVisible());
    QCOMPARE(h.entries(), QStringList { QStringLiteral("600036 招商银行") });
    QCOMPARE(h.edit->text(), QStringLiteral("60003"));
}

void tst_CCompleteLineEdit::arrowKeys_moveAndWrap()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("6000"));
    QCOMPARE(h.entries().size(), 2);
    QCOMPARE(h.currentRow(), -1);

    QTest::keyClick(h.edit, Qt::Key_Down);
    QCOMPARE(h.currentRow(), 0);
    QTest::keyClick(h.edit, Qt::Key_Down);
    QCOMPARE(h.currentRow(), 1);
    QTest::keyClick(h.edit, Qt::Key_Down);
    QCOMPARE(h.currentRow(), 0);
    QTest::keyClick(h.edit, Qt::Key_Up);
    QCOMPARE(h.currentRow(), 1);
    QTest::keyClick(h.edit, Qt::Key_Up);
    QCOMPARE(h.currentRow(), 0);
    // The keys move the list only: the text and the list stay.
    QCOMPARE(h.edit->text(), QStringLiteral("6000"));
    QVERIFY(h.list()->isVisible());
}

void tst_CCompleteLineEdit::returnKey_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("text");
    QTest::newRow("no current entry") << 0 << QStringLiteral("6000");
    QTest::newRow("first entry") << 1 << QStringLiteral("600000");
    QTest::newRow("second entry") << 2 << QStringLiteral("600036");
}

void tst_CCompleteLineEdit::returnKey()
{
    QFETCH(int, downs);
    QFETCH(QString, text);
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("6000"));
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(h.edit, Qt::Key_Down);
    h.host.clear();
    QTest::keyClick(h.edit, Qt::Key_Return);

    QCOMPARE(h.edit->text(), text);
    QVERIFY(!h.list()->isVisible());
    // The Return that picks does not also finish editing; the next one does.
    QCOMPARE(h.host.count(99), 0);
    QTest::keyClick(h.edit, Qt::Key_Return);
    QCOMPARE(h.host.count(99), 1);
}

void tst_CCompleteLineEdit::escape_hidesAndKeepsText()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QTest::keyClick(h.edit, Qt::Key_Down);
    QTest::keyClick(h.edit, Qt::Key_Escape);
    QVERIFY(!h.list()->isVisible());
    QCOMPARE(h.edit->text(), QStringLiteral("60"));
}

void tst_CCompleteLineEdit::otherKeys_hideAndEdit()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QTest::keyClick(h.edit, Qt::Key_Left);
    QVERIFY(!h.list()->isVisible());
    QCOMPARE(h.edit->cursorPosition(), 1);
    QTest::keyClick(h.edit, Qt::Key_Home);
    QCOMPARE(h.edit->cursorPosition(), 0);
}

void tst_CCompleteLineEdit::click_putsInTheCompleterText()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QVERIFY(QTest::qWaitForWindowExposed(h.list()));
    const QRect rect = h.list()->visualRect(h.list()->model()->index(2, 0));
    QTest::mouseClick(h.list()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

    QCOMPARE(h.edit->text(), QStringLiteral("601318"));
    // The list stays, and the edit keeps the focus.
    QVERIFY(h.list()->isVisible());
    QVERIFY(h.edit->hasFocus());
}

void tst_CCompleteLineEdit::programText_neverOpensButReTestDoes()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClick(h.edit, Qt::Key_Escape);
    h.edit->setText(QStringLiteral("600"));
    QVERIFY(!h.list()->isVisible());
    h.edit->reTest();
    QVERIFY(h.list()->isVisible());
    QCOMPARE(h.entries().size(), 2);
}

void tst_CCompleteLineEdit::withoutCompleter_typingHides()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QVERIFY(h.list()->isVisible());
    h.edit->setCompleter(nullptr);
    QVERIFY(!h.list()->isVisible());
    QTest::keyClicks(h.edit, QStringLiteral("0"));
    QVERIFY(!h.list()->isVisible());
    QCOMPARE(h.edit->text(), QStringLiteral("600"));
}

void tst_CCompleteLineEdit::emptyCompletions_stillShowTheList()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("9"));
    QVERIFY(h.list()->isVisible());
    QVERIFY(h.entries().isEmpty());
    // The keys are harmless on an empty list.
    QTest::keyClick(h.edit, Qt::Key_Down);
    QTest::keyClick(h.edit, Qt::Key_Up);
    QTest::keyClick(h.edit, Qt::Key_Return);
    QCOMPARE(h.edit->text(), QStringLiteral("9"));
    QVERIFY(!h.list()->isVisible());
}

void tst_CCompleteLineEdit::focusLoss_hidesTheList()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QVERIFY(h.list()->isVisible());
    h.other->setFocus();
    QTRY_VERIFY(h.other->hasFocus());
    QVERIFY(!h.list()->isVisible());
}

void tst_CCompleteLineEdit::hiddenEdit_showsNoList()
{
    CCodeCompleter completer;
    {
        // Not shown yet: setting a completer opens nothing anywhere.
        CCompleteLineEdit edit(1, nullptr);
        edit.setText(QStringLiteral("60"));
        edit.setCompleter(&completer);
        QVERIFY(!edit.listView()->isVisible());
        edit.setCompleter(nullptr);
    }
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    QVERIFY(h.list()->isVisible());
    // The list goes with its edit, here with the edit's window.
    h.host.hide();
    QVERIFY(!h.list()->isVisible());
}

void tst_CCompleteLineEdit::resize_refitsTheList()
{
    EditHost h;
    h.edit->setCompleter(&h.completer);
    QTest::keyClicks(h.edit, QStringLiteral("60"));
    h.edit->setGeometry(40, 30, 240, 28);
    QCOMPARE(h.list()->width(), 240);
    QCOMPARE(h.list()->pos(), h.edit->mapToGlobal(QPoint(0, 28)) + QPoint(0, 1));
}

void tst_CCompleteLineEdit::keysWhileHidden_goToTheEdit()
{
    EditHost h;
    // Setting a completer tests the text at once, opening even an empty list.
    h.edit->setCompleter(&h.completer);
    QVERIFY(h.list()->isVisible());
    QTest::keyClick(h.edit, Qt::Key_Escape);
    h.edit->setText(QStringLiteral("600"));
    h.host.clear();
    QTest::keyClick(h.edit, Qt::Key_Return);
    QCOMPARE(h.host.count(99), 1);
    QVERIFY(!h.list()->isVisible());
}

QTEST_MAIN(tst_CCompleteLineEdit)
#include "tst_ccompletelineedit.moc"
