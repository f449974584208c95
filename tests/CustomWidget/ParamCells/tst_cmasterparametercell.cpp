/*
 * Exercises two linked parameter cells, where a change to the master pulls the slave's value back
 * into the slave's own validator range. Tests push an out-of-range text straight into the slave's
 * editor, then touch the master by setter, typed entry or focus loss, and read the slave again.
 * The flags passed to both cells decide whether clamping happens and how the slave's error tip is
 * worded. The host window records what the cells deliver to it, and the message tip is shared
 * between tests, so it is hidden after each one.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "ParamCells/CMasterParameterCell.h"
#include "ParamCells/CSlaveParameterCell.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CMasterParameterCell;
using Wg::CSlaveParameterCell;
using Wg::ParameterCellSlaveFlags;

namespace {

// An order price (master) and a stop price (slave) in a shown window.
struct PairHost
{
    // The link is made from both ends with the same flags: the master gets the slave it has to
    // clamp, and the slave gets the master's name for its messages. The window has to be active
    // because the focus tests depend on it; a timeout only warns.
    explicit PairHost(ParameterCellSlaveFlags flags)
    {
        host.resize(420, 100);
        master = new CMasterParameterCell(1, QStringLiteral("委托价"), QStringLiteral("元"), &host);
        slave = new CSlaveParameterCell(2, QStringLiteral("止损价"), QStringLiteral("元"), &host);
        master->move(10, 10);
        slave->move(10, 40);
        other = new QLineEdit(&host);
        other->move(10, 70);
        master->setSlaveParameterCell(slave, flags);
        slave->setMasterInfo(QStringLiteral("委托价"), flags);
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
    }

    WgTest::CRecordingWidget host;
    CMasterParameterCell *master = nullptr;
    CSlaveParameterCell *slave = nullptr;
    // A neutral place to move the focus to when a test needs a cell to lose it.
    QLineEdit *other = nullptr;
};

// Gives empty text when no tip is showing, so a missing tip fails the comparison instead of
// crashing the test.
QString tipText()
{
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    return pTip ? pTip->text() : QString();
}

// Enters text as a user would, finishing with Return, so that the cell validates it. Calling
// setString() on the editor skips that, which is how the tests plant values outside the range.
void enter(Wg::CLineEdit *pEdit, const QString &qsText)
{
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, qsText);
    QTest::keyClick(pEdit, Qt::Key_Return);
}

} // namespace

class tst_CMasterParameterCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void setters_clampTheSlaveIntoItsRange_data();
    void setters_clampTheSlaveIntoItsRange();
    void doubleSlave_clampedWithDoubleFlag();
    void noTypeFlag_orWrongValidator_leavesSlave();
    void setEnableSlave_clampsOnceWhateverItsValue();
    void finishedEntry_clampsTheSlave();
    void focusLoss_validatesAndCommitsTheMaster();
    void clampedSlave_showsItsTicksDecimals_data();
    void clampedSlave_showsItsTicksDecimals();
    void slaveDestroyed_masterKeepsWorking();

    void slaveMessage_namesTheMaster_data();
    void slaveMessage_namesTheMaster();
    void slaveMessage_plainWithoutMasterOrWhenDisabled();
};

void tst_CMasterParameterCell::initTestCase()
{
    WgTest::resetTheme();
    // With no minimum show time, a test can hide one tip and read the next without waiting.
    Wg::CMessageTip::setMinimumShowTime(0);
}

// Runs after each test, so a leftover tip can't be taken for the next test's message.
void tst_CMasterParameterCell::cleanup()
{
    Wg::CMessageTip::hideTip();
}

void tst_CMasterParameterCell::setters_clampTheSlaveIntoItsRange_data()
{
    // The slave's range is 10 to 100: 150 comes down to 100, 5 goes up to 10, and 42 is left
    // alone.
    QTest::addColumn<int>("slaveValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("above") << 150 << 100;
    QTest::newRow("below") << 5 << 10;
    QTest::newRow("inside") << 42 << 42;
}

void tst_CMasterParameterCell::setters_clampTheSlaveIntoItsRange()
{
    QFETCH(int, slaveValue);
    QFETCH(int, expected);
    PairHost h(Wg::ParameterCellSlave_Int);
    h.slave->setIntValidator(QString(), 10, 100, 1);
    // Each pass tries another setter and plants the value anew, since the pass before has already
    // clamped it. The master's 7, 7.5 and 8 all lie outside 10 to 100, which shows that the slave
    // is held to its own range and does not follow the master.
    for (int nSetter = 0; nSetter < 3; ++nSetter) {
        // Past the slave's validator, as an owner loading saved values would.
        h.slave->getEditor()->setString(QString::number(slaveValue));
        if (nSetter == 0)
            h.master->setInt(7);
        else if (nSetter == 1)
            h.master->setDouble(7.5);
        else
            h.master->setString(QStringLiteral("8"));
        QCOMPARE(h.slave->toInt(), expected);
        QCOMPARE(h.slave->getEditor()->text(), QString::number(expected));
    }
}

// 12.3 drops to 10.5 and 1 rises to 9.5. The second result lies below the master's 10.0 although
// the not-below flag is set, so that flag does not alter the clamping.
void tst_CMasterParameterCell::doubleSlave_clampedWithDoubleFlag()
{
    PairHost h(Wg::ParameterCellSlave_Double | Wg::ParameterCellSlave_NotBelow);
    h.slave->setDoubleValidator(QString(), 9.5, 10.5, 0.01);
    h.slave->getEditor()->setString(QStringLiteral("12.3"));
    h.master->setDouble(10.0);
    QCOMPARE(h.slave->toDouble(), 10.5);
    h.slave->getEditor()->setString(QStringLiteral("1"));
    h.master->setDouble(10.0);
    QCOMPARE(h.slave->toDouble(), 9.5);
}

// Clamping needs an integer or double flag that matches the kind of validator on the slave. If the
// type flag is missing, or is double while the validator is integer, 150 stays although the top is
// 100.
void tst_CMasterParameterCell::noTypeFlag_orWrongValidator_leavesSlave()
{
    PairHost h(Wg::ParameterCellSlave_NotBelow);
    h.slave->setIntValidator(QString(), 10, 100, 1);
    h.slave->getEditor()->setString(QStringLiteral("150"));
    h.master->setInt(1);
    QCOMPARE(h.slave->toInt(), 150);

    // The double flag with an integer validator on the slave.
    PairHost d(Wg::ParameterCellSlave_Double);
    d.slave->setIntValidator(QString(), 10, 100, 1);
    d.slave->getEditor()->setString(QStringLiteral("150"));
    d.master->setInt(1);
    QCOMPARE(d.slave->toInt(), 150);
}

// Switching the slave off clamps just as switching it on does: 150 becomes 100 on the first call
// and 1 becomes 10 on the second.
void tst_CMasterParameterCell::setEnableSlave_clampsOnceWhateverItsValue()
{
    PairHost h(Wg::ParameterCellSlave_Int);
    h.slave->setIntValidator(QString(), 10, 100, 1);
    h.slave->getEditor()->setString(QStringLiteral("150"));
    h.master->setEnableSlave(false);
    QCOMPARE(h.slave->toInt(), 100);
    h.slave->getEditor()->setString(QStringLiteral("1"));
    h.master->setEnableSlave(true);
    QCOMPARE(h.slave->toInt(), 10);
    // Off, the setters still clamp.
    h.master->setEnableSlave(false);
    h.slave->getEditor()->setString(QStringLiteral("500"));
    h.master->setInt(3);
    QCOMPARE(h.slave->toInt(), 100);
}

void tst_CMasterParameterCell::finishedEntry_clampsTheSlave()
{
    PairHost h(Wg::ParameterCellSlave_Int);
    h.slave->setIntValidator(QString(), 10, 100, 1);
    h.slave->getEditor()->setString(QStringLiteral("150"));
    // The typed 20 goes to the master only; the slave falls from 150 to the top of its range, 100.
    enter(h.master->getEditor(), QStringLiteral("20"));
    QCOMPARE(h.slave->toInt(), 100);
    // The master's own entry finished as a plain cell's does.
    QCOMPARE(h.host.recordsOf(235).size(), 1);
    // The single record carries 1, the number the master was built with, and not the slave's 2.
    // Clamping the slave therefore adds no such record of its own.
    QCOMPARE(h.host.recordsOf(235).first().nParam1, 1);
}

// Leaving the master without pressing Return must do the whole job: correct 12 to 11.0, emit the
// finished signal once, deliver one record and lift the slave from 8 to 9.0.
void tst_CMasterParameterCell::focusLoss_validatesAndCommitsTheMaster()
{
    PairHost h(Wg::ParameterCellSlave_Double | Wg::ParameterCellSlave_NotBelow);
    h.master->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    h.slave->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    h.slave->getEditor()->setString(QStringLiteral("8"));
    QSignalSpy finished(h.master, &Wg::CParameterCell::sigEditingFinished);
    h.master->getEditor()->setFocus();
    // The reset wrote the bottom on the tick, "9.00": typed over.
    QCOMPARE(h.master->getEditor()->text(), QStringLiteral("9.00"));
    h.master->getEditor()->selectAll();
    QTest::keyClicks(h.master->getEditor(), QStringLiteral("12"));
    // Drops the records gathered during setup and typing, so the counts below come from the focus
    // change alone.
    h.host.clear();
    h.other->setFocus();
    QCOMPARE(h.master->toDouble(), 11.0);
    // The master's own correction is what the tip tells.
    QCOMPARE(WgTest::tipAnchor(), static_cast<QWidget *>(h.master->getEditor()));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.host.recordsOf(112).first().nParam1, 1);
    QCOMPARE(h.slave->toDouble(), 9.0);
}

void tst_CMasterParameterCell::clampedSlave_showsItsTicksDecimals_data()
{
    QTest::addColumn<QString>("qsSlave");
    QTest::addColumn<QString>("qsShown");
    QTest::newRow("below: the bottom 10.5") << "5"
                                            << "10.50";
    QTest::newRow("above: the top 11") << "20"
                                       << "11.00";
}

void tst_CMasterParameterCell::clampedSlave_showsItsTicksDecimals()
{
    // A stop price on the 0.01 tick reads as a price after the master's
    // correction, as it would after a typed entry.
    QFETCH(QString, qsSlave);
    PairHost h(Wg::ParameterCellSlave_Double);
    // The tick of 0.01 calls for two decimals, so the clamped values must read "10.50" and "11.00"
    // rather than "10.5" and "11".
    h.slave->setDoubleValidator(QString(), 10.5, 11.0, 0.01);
    h.slave->getEditor()->setString(qsSlave);
    h.master->setDouble(10.8);
    QTEST(h.slave->getEditor()->text(), "qsShown");
}

void tst_CMasterParameterCell::slaveDestroyed_masterKeepsWorking()
{
    WgTest::CRecordingWidget host;
    CMasterParameterCell master(1, QStringLiteral("委托价"), QStringLiteral("元"), &host);
    // Held by a unique_ptr so that the slave can go before its parent and its master. Both calls
    // that would clamp it must then pass over it, and the master keeps its own value.
    auto pSlave = std::make_unique<CSlaveParameterCell>(2, QStringLiteral("止损价"),
                                                        QStringLiteral("元"), &host);
    master.setSlaveParameterCell(pSlave.get(), Wg::ParameterCellSlave_Int);
    pSlave.reset();
    master.setInt(5);
    master.setEnableSlave(true);
    QCOMPARE(master.toInt(), 5);
}

// In these rows 0x100 turns "must not exceed" into "must not be less than", and 0x800 puts
// "absolute value" into the sentence. 0x1 goes with the integer validator and 0x2 with the double
// one.
void tst_CMasterParameterCell::slaveMessage_namesTheMaster_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<QString>("message");
    QTest::newRow("not below") << (0x2 | 0x100) << false << QStringLiteral("止损价不能小于委托价");
    QTest::newRow("absolute, not below")
        << (0x2 | 0x100 | 0x800) << false << QStringLiteral("止损价绝对值不能小于委托价");
    QTest::newRow("not above") << 0x2 << false << QStringLiteral("止损价不能超过委托价");
    QTest::newRow("integers, absolute")
        << (0x1 | 0x800) << true << QStringLiteral("止损价绝对值不能超过委托价");
}

void tst_CMasterParameterCell::slaveMessage_namesTheMaster()
{
    QFETCH(int, flags);
    QFETCH(bool, isInt);
    QFETCH(QString, message);
    // The data column holds a plain int, so it passes through QFlag to become the flags type.
    PairHost h { ParameterCellSlaveFlags(QFlag(flags)) };
    if (isInt)
        h.slave->setIntValidator(QString(), 10, 100, 1);
    else
        h.slave->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    // Not even a custom message replaces the master's.
    h.slave->setCustomMessage(QStringLiteral("最多"));
    Wg::CMessageTip::hideTip();
    // Both entries lie below the bottom, 5 under 10 and 8 under 9.0, even in the rows that expect
    // "must not exceed". The wording thus follows the flags and not the side on which the range
    // was left.
    enter(h.slave->getEditor(), isInt ? QStringLiteral("5") : QStringLiteral("8"));
    QCOMPARE(tipText(), message);
}

// Two ways back to the plain range message: disabling the master on the slave, or enabling it
// again with an empty master name. The message states both bounds, so 8 and 12 give the same text,
// with two decimals from the 0.01 tick.
void tst_CMasterParameterCell::slaveMessage_plainWithoutMasterOrWhenDisabled()
{
    PairHost h(Wg::ParameterCellSlave_Double | Wg::ParameterCellSlave_NotBelow);
    h.slave->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    h.slave->setEnableMaster(false);
    Wg::CMessageTip::hideTip();
    enter(h.slave->getEditor(), QStringLiteral("8"));
    QCOMPARE(tipText(), QStringLiteral("请输入 9.00 到 11.00 之间的浮点数"));

    h.slave->setEnableMaster(true);
    h.slave->setMasterInfo(QString(), Wg::ParameterCellSlave_Double);
    Wg::CMessageTip::hideTip();
    enter(h.slave->getEditor(), QStringLiteral("12"));
    QCOMPARE(tipText(), QStringLiteral("请输入 9.00 到 11.00 之间的浮点数"));
}

QTEST_MAIN(tst_CMasterParameterCell)
#include "tst_cmasterparametercell.moc"
