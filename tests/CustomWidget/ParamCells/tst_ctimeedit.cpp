/*
 * Checks the text a CTimeEdit shows for a given time when it is built under a 12-hour default
 * locale. Rows with an empty format also check an edit built without a format argument, so both
 * constructions must give the same text.
 */
#include <QLocale>
#include <QTest>

#include "ParamCells/CTimeEdit.h"

using Wg::CTimeEdit;

class tst_CTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
};

void tst_CTimeEdit::format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << QString() << QTime(9, 30, 0) << QStringLiteral("09:30:00");
    QTest::newRow("default, afternoon")
        << QString() << QTime(14, 57, 3) << QStringLiteral("14:57:03");
    QTest::newRow("minutes") << QStringLiteral("hh:mm") << QTime(11, 30, 0)
                             << QStringLiteral("11:30");
}

void tst_CTimeEdit::format()
{
    QFETCH(QString, format);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    // A 12-hour locale must not change the fixed format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CTimeEdit edit(nullptr, format.isEmpty() ? QStringLiteral("hh:mm:ss") : format);
    CTimeEdit plain;
    edit.setTime(time);
    plain.setTime(time);
    // Set back before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the US locale in force for the next rows.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(edit.text(), text);
    if (format.isEmpty())
        QCOMPARE(plain.text(), text);
}

QTEST_MAIN(tst_CTimeEdit)
#include "tst_ctimeedit.moc"
