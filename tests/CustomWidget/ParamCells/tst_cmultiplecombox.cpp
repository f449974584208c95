/*
 * Exercises a combo box whose drop-down rows hold check boxes and whose edit shows the checked
 * texts joined by commas. Tests fill it from a set, click boxes in the open list, and check the
 * edit, its tool tip and the 271 records delivered to the host. The boxes are the source of the
 * text: whatever is typed or set in the edit is replaced by what they say. Row order comes from a
 * hash set, so expected texts are read back from the rows instead of being written out.
 */
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CComboBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CWidgetList.h"
#include "ParamCells/CMultipleCombox.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CMultipleCombox;

namespace {

// A QSet has no fixed order and its hash seed may differ between runs, so a row number must not be
// tied to a particular text from this list.
const QSet<QString> kOrderTypes { QStringLiteral("限价"), QStringLiteral("市价"),
                                  QStringLiteral("止损"), QStringLiteral("止盈"),
                                  QStringLiteral("FAK"),  QStringLiteral("FOK") };

// A shown, active host window with one combo holding the given entries.
struct ComboHost
{
    // The window must be active for the edit to take the keyboard focus in the typing tests; a
    // timeout only warns.
    explicit ComboHost(const QSet<QString> &setEntries)
    {
        host.resize(400, 300);
        combo = new CMultipleCombox(8, &host);
        combo->setGeometry(20, 20, 200, 26);
        combo->setItemCheckBox(setEntries);
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
    }

    // Opens the drop-down list and clicks the box of a row, as the user does.
    void clickRow(int nRow)
    {
        // The list stays open after a box is clicked, so it is opened only when needed and several
        // calls in a row work on the same popup.
        if (!combo->listWidget()->isVisible()) {
            combo->comboBox()->showPopup();
            QTRY_VERIFY(combo->listWidget()->isVisible());
        }
        Wg::CCheckBox *pBox = combo->checkBoxAt(nRow);
        QVERIFY(pBox);
        // Clicks 6 pixels from the left edge at half height, where the box itself is drawn, rather
        // than in the middle of a possibly wide row.
        QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, pBox->height() / 2));
    }
    // The row must exist: checkBoxAt() gives null outside the list and the result is used
    // unchecked.
    QString rowText(int nRow) const { return combo->checkBoxAt(nRow)->text(); }
    QList<WgTest::Record> changes() const { return host.recordsOf(271); }

    WgTest::CRecordingWidget host;
    CMultipleCombox *combo = nullptr;
};

// Looks the colour up in the theme loaded at the time of the call, so a test gets new expected
// values after switching themes.
QString colour(const char *szKey)
{
    return Wg::CSingletonT<Wg::CUiResource>::instance()->getColorSheetByKey(QLatin1String(szKey));
}

} // namespace

class tst_CMultipleCombox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_wiresEditListAndCombo();
    void setItemCheckBox_oneBoxPerTextInTheSetsOrder();
    void checkingTwo_joinsInRowOrderAndDelivers271();
    void unchecking_removesTheEntry();
    void uncheckingLast_emptiesEditAndToolTip();
    void setCheckBoxStatus_zeroUnchecksAll();
    void setCheckBoxStatus_nonZeroRebuilds();
    void typing_isUndone();
    void setEditText_isUndone();
    void returnInEdit_addsNoEntry();
    void clear_emptiesWithoutRecord();
    void styleSheets_followTheTheme();
    void fixedSizes_reachComboAndList();
};

void tst_CMultipleCombox::initTestCase()
{
    WgTest::resetTheme();
}

void tst_CMultipleCombox::construction_wiresEditListAndCombo()
{
    WgTest::CRecordingWidget host;
    CMultipleCombox combo(8, &host);
    QCOMPARE(combo.objectName(), QStringLiteral("lyda_elsinor_radiobuttontablegroup"));
    QVERIFY(combo.getLineEdit());
    QCOMPARE(combo.getLineEdit()->id(), 1);
    QCOMPARE(combo.comboBox()->id(), 3);
    // QCOMPARE needs the same type on both sides, hence the casts to the Qt base classes.
    QCOMPARE(combo.comboBox()->lineEdit(), static_cast<QLineEdit *>(combo.getLineEdit()));
    QCOMPARE(combo.comboBox()->view(), static_cast<QAbstractItemView *>(combo.listWidget()));
    // The combo box and the list widget share one model, so a row added to the list is an entry of
    // the combo box as well.
    QCOMPARE(combo.comboBox()->model(), combo.listWidget()->model());
    QCOMPARE(combo.count(), 0);
    QVERIFY(combo.currentText().isEmpty());
}

void tst_CMultipleCombox::setItemCheckBox_oneBoxPerTextInTheSetsOrder()
{
    WgTest::CRecordingWidget host;
    CMultipleCombox combo(8, &host);
    combo.setItemCheckBox(kOrderTypes);
    QCOMPARE(combo.count(), kOrderTypes.size());
    // A host maps the stored indices back through its own set: the rows
    // follow the set's iteration order, whatever the hash seed made it.
    int nRow = 0;
    // Walking the same unchanged set again gives the order in which the rows were made. A second
    // set with equal texts might be ordered differently.
    for (const QString &qsText : kOrderTypes) {
        QListWidgetItem *pItem = combo.listWidget()->item(nRow);
        QCOMPARE(pItem->data(Qt::UserRole).toInt(), nRow);
        auto *pRow = qobject_cast<Wg::CWidgetList *>(combo.listWidget()->itemWidget(pItem));
        QVERIFY(pRow);
        QCOMPARE(pRow->margin(), QMargins(7, 2, 0, 0));
        Wg::CCheckBox *pBox = combo.checkBoxAt(nRow);
        QVERIFY(pBox);
        QCOMPARE(pBox->id(), 0);
        QCOMPARE(pBox->text(), qsText);
        QVERIFY(!pBox->isChecked());
        ++nRow;
    }
    // After the loop nRow equals the number of entries, so this asks for one row past the end.
    QVERIFY(!combo.checkBoxAt(nRow));
    QVERIFY(!combo.checkBoxAt(-1));
}

// Each click delivers a record with the complete joined text, not just the entry that changed:
// first one text, then both with a comma between.
void tst_CMultipleCombox::checkingTwo_joinsInRowOrderAndDelivers271()
{
    ComboHost h({ QStringLiteral("A"), QStringLiteral("B") });
    const QString qsFirst = h.rowText(0);
    const QString qsSecond = h.rowText(1);
    h.clickRow(0);
    QCOMPARE(h.combo->currentText(), qsFirst);
    h.clickRow(1);

    const QString qsJoined = qsFirst + QLatin1Char(',') + qsSecond;
    QCOMPARE(h.combo->currentText(), qsJoined);
    QCOMPARE(h.combo->getLineEdit()->toolTip(), qsJoined);
    const QList<WgTest::Record> changes = h.changes();
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).qsText, qsFirst);
    QCOMPARE(changes.at(1).qsText, qsJoined);
    for (const WgTest::Record &r : changes) {
        QCOMPARE(r.nParam1, 1);
        QCOMPARE(r.nParam2, 0);
        QVERIFY(!r.pData);
    }
    // The boxes' change records are the combo's own business.
    QCOMPARE(h.host.count(77), 0);
    // Checking boxes keeps the list open for the next one.
    QVERIFY(h.combo->listWidget()->isVisible());
}

// Rows 0, 2 and 4 are checked and 2 is unchecked again, so the rows 0 and 4 remain with a single
// comma between them. Four clicks make four records, as unchecking reports too.
void tst_CMultipleCombox::unchecking_removesTheEntry()
{
    ComboHost h(kOrderTypes);
    h.clickRow(0);
    h.clickRow(2);
    h.clickRow(4);
    h.clickRow(2);
    QCOMPARE(h.combo->currentText(), h.rowText(0) + QLatin1Char(',') + h.rowText(4));
    QCOMPARE(h.changes().size(), 4);
}

// Clicking the same row twice ends with nothing checked. The change to empty is still reported, as
// a second record with empty text.
void tst_CMultipleCombox::uncheckingLast_emptiesEditAndToolTip()
{
    ComboHost h(kOrderTypes);
    h.clickRow(1);
    h.clickRow(1);
    QVERIFY(h.combo->currentText().isEmpty());
    QVERIFY(h.combo->getLineEdit()->toolTip().isEmpty());
    QCOMPARE(h.changes().size(), 2);
    QVERIFY(h.changes().last().qsText.isEmpty());
}

void tst_CMultipleCombox::setCheckBoxStatus_zeroUnchecksAll()
{
    ComboHost h(kOrderTypes);
    h.clickRow(0);
    h.clickRow(3);
    // Forgets the records of the two clicks. The one counted below is then the result of the call
    // alone, although two boxes were unchecked.
    h.host.clear();
    h.combo->setCheckBoxStatus(0);

    for (int nRow = 0; nRow < h.combo->count(); ++nRow)
        QVERIFY(!h.combo->checkBoxAt(nRow)->isChecked());
    QVERIFY(h.combo->currentText().isEmpty());
    QCOMPARE(h.changes().size(), 1);
    QVERIFY(h.changes().first().qsText.isEmpty());
    // Only that one pass unchecks: later checks stay.
    h.clickRow(5);
    QVERIFY(h.combo->checkBoxAt(5)->isChecked());
    QCOMPARE(h.combo->currentText(), h.rowText(5));
}

void tst_CMultipleCombox::setCheckBoxStatus_nonZeroRebuilds()
{
    ComboHost h(kOrderTypes);
    // Boxes checked by the program report nothing until the text is rebuilt.
    h.combo->checkBoxAt(1)->setChecked(true);
    h.combo->checkBoxAt(2)->setChecked(true);
    QVERIFY(h.combo->currentText().isEmpty());
    // A value other than zero keeps the checks and builds the text from them, with one record for
    // the whole update rather than one per box.
    h.combo->setCheckBoxStatus(1);
    QCOMPARE(h.combo->currentText(), h.rowText(1) + QLatin1Char(',') + h.rowText(2));
    QCOMPARE(h.changes().size(), 1);
}

void tst_CMultipleCombox::typing_isUndone()
{
    ComboHost h(kOrderTypes);
    h.clickRow(0);
    // The open list would hold the keyboard, so it is closed before the edit is given the focus.
    h.combo->comboBox()->hidePopup();
    h.combo->getLineEdit()->setFocus();
    QTRY_VERIFY(h.combo->getLineEdit()->hasFocus());
    QTest::keyClicks(h.combo->getLineEdit(), QStringLiteral("xyz"));
    QCOMPARE(h.combo->currentText(), h.rowText(0));
    // Deleting has to be undone as well as inserting; the text stays that of row 0.
    QTest::keyClick(h.combo->getLineEdit(), Qt::Key_Backspace);
    QCOMPARE(h.combo->currentText(), h.rowText(0));
}

// Setting text that names existing entries does not check their boxes, so the edit goes back to
// empty. Once row 2 is checked, setting an empty text can't remove it either.
void tst_CMultipleCombox::setEditText_isUndone()
{
    ComboHost h(kOrderTypes);
    h.combo->setEditText(QStringLiteral("限价,市价"));
    QVERIFY(h.combo->currentText().isEmpty());
    h.clickRow(2);
    h.combo->setEditText(QString());
    QCOMPARE(h.combo->currentText(), h.rowText(2));
}

// By default an editable QComboBox adds its text as a new entry on Return. Here the count must
// stay as it was.
void tst_CMultipleCombox::returnInEdit_addsNoEntry()
{
    ComboHost h(kOrderTypes);
    h.clickRow(0);
    h.combo->comboBox()->hidePopup();
    h.combo->getLineEdit()->setFocus();
    QTRY_VERIFY(h.combo->getLineEdit()->hasFocus());
    QTest::keyClick(h.combo->getLineEdit(), Qt::Key_Return);
    QCOMPARE(h.combo->count(), kOrderTypes.size());
    QCOMPARE(h.combo->currentText(), h.rowText(0));
}

void tst_CMultipleCombox::clear_emptiesWithoutRecord()
{
    ComboHost h(kOrderTypes);
    h.clickRow(0);
    h.combo->comboBox()->hidePopup();
    h.host.clear();
    h.combo->clear();
    QCOMPARE(h.combo->count(), 0);
    // The edit no longer names entries the list does not have.
    QVERIFY(h.combo->currentText().isEmpty());
    QVERIFY(h.combo->getLineEdit()->toolTip().isEmpty());
    QCOMPARE(h.changes().size(), 0);
    // New entries after a clear work as before.
    h.combo->setItemCheckBox({ QStringLiteral("FAK") });
    h.clickRow(0);
    QCOMPARE(h.combo->currentText(), QStringLiteral("FAK"));
}

void tst_CMultipleCombox::styleSheets_followTheTheme()
{
    WgTest::CRecordingWidget host;
    CMultipleCombox combo(8, &host);
    // The expected sheets are built anew on each call, so the same check serves both themes.
    auto expectSheets = [&combo]() {
        QCOMPARE(combo.listWidget()->styleSheet(),
                 QStringLiteral("QListWidget{ background-color:%1;color:%2;}")
                     .arg(colour("clr_combo_list_item_bg"), colour("clr_text_default")));
        QCOMPARE(combo.getLineEdit()->styleSheet(),
                 QStringLiteral("QLineEdit{ background-color:%1; color:%2; border:none;}")
                     .arg(colour("clr_combo_list_item_bg"), colour("clr_text_default")));
    };
    expectSheets();
    const QString qsLight = combo.listWidget()->styleSheet();
    WgTest::resetTheme(QStringLiteral("dark"));
    expectSheets();
    // Shows that the two themes really give different colours; without it the check above could
    // pass on a sheet that was not updated.
    QVERIFY(combo.listWidget()->styleSheet() != qsLight);
    // The theme is shared by the whole program, so it is put back for the next test.
    WgTest::resetTheme();
}

// A fixed size in Qt is an equal minimum and maximum, which can be read without showing the
// window. Height is checked on the combo box only, while width must also reach the drop-down list
// so that both are 180 wide.
void tst_CMultipleCombox::fixedSizes_reachComboAndList()
{
    WgTest::CRecordingWidget host;
    CMultipleCombox combo(8, &host);
    combo.setFixedHeight(30);
    combo.setFixedWidth(180);
    QCOMPARE(combo.comboBox()->minimumHeight(), 30);
    QCOMPARE(combo.comboBox()->maximumHeight(), 30);
    QCOMPARE(combo.comboBox()->minimumWidth(), 180);
    QCOMPARE(combo.comboBox()->maximumWidth(), 180);
    QCOMPARE(combo.listWidget()->minimumWidth(), 180);
    QCOMPARE(combo.listWidget()->maximumWidth(), 180);
}

QTEST_MAIN(tst_CMultipleCombox)
#include "tst_cmultiplecombox.moc"
