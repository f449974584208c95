// Group buttons: numbered captions with the common caption on the selected
// one, the selected button taking the spare length, selection by click, and
// the lone button showing the common caption alone.

#include <QtTest>

#include <memory>

#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CGroupButtons.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;

namespace {

const int kFirstId = 11;

CPushButton *makeButton(int nId, QWidget *pParent)
{
    return new CPushButton(QStringLiteral("img_btn_small_nonormal"), nId, 4, 4, 4, 4, pParent);
}

} // namespace

class tst_CGroupButtons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captions_numberAndCommonText();
    void selected_takesSpareLength_data();
    void selected_takesSpareLength();
    void click_selects_andClimbsOn();
    void loneButton_showsCommonTextAlone();
    void selectedButton_outOfRange();

private:
    void addDepthButtons(CGroupButtons &group, int nCount);

    std::unique_ptr<CRecordingWidget> m_pRecorder;
};

void tst_CGroupButtons::init()
{
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(500, 200);
}

void tst_CGroupButtons::cleanup()
{
    m_pRecorder.reset();
}

void tst_CGroupButtons::addDepthButtons(CGroupButtons &group, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        group.addButton(i, makeButton(kFirstId + i, &group));
}

void tst_CGroupButtons::captions_numberAndCommonText()
{
    CGroupButtons group(Qt::Horizontal, m_pRecorder.get());
    group.resize(300, 24);
    addDepthButtons(group, 5);
    group.addButton(5, nullptr);
    group.setCommonText(QStringLiteral("档位"));
    const QList<CPushButton *> buttons = group.findChildren<CPushButton *>();
    QCOMPARE(buttons.size(), 5);
    QCOMPARE(group.selectedButton(), kFirstId);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("档位1"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("2"));
    QCOMPARE(buttons.at(4)->text(), QStringLiteral("5"));
    group.setCheckedByID(kFirstId + 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("1"));
    QCOMPARE(buttons.at(2)->text(), QStringLiteral("档位3"));
    QVERIFY(buttons.at(2)->isChecked());
    QVERIFY(!buttons.at(0)->isChecked());
}

void tst_CGroupButtons::selected_takesSpareLength_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("horizontal") << int(Qt::Horizontal);
    QTest::newRow("vertical") << int(Qt::Vertical);
}

void tst_CGroupButtons::selected_takesSpareLength()
{
    QFETCH(int, orientation);
    const bool bHorizontal = orientation == Qt::Horizontal;
    CGroupButtons group(static_cast<Qt::Orientation>(orientation), m_pRecorder.get());
    const int nLength = 400;
    group.resize(bHorizontal ? QSize(nLength, 24) : QSize(60, nLength));
    addDepthButtons(group, 4);
    group.setCommonText(QStringLiteral("深度"));
    group.setCheckedByID(kFirstId + 1);
    const QList<CPushButton *> buttons = group.findChildren<CPushButton *>();
    auto lengthOf
        = [bHorizontal](const QWidget *p) { return bHorizontal ? p->width() : p->height(); };
    // The others share what the selected one leaves, evenly.
    QCOMPARE(lengthOf(buttons.at(0)), lengthOf(buttons.at(2)));
    QCOMPARE(lengthOf(buttons.at(0)), lengthOf(buttons.at(3)));
    QVERIFY(lengthOf(buttons.at(1)) > lengthOf(buttons.at(0)));
    int nSum = 0;
    int nPos = 0;
    for (const CPushButton *pButton : buttons) {
        QCOMPARE(bHorizontal ? pButton->x() : pButton->y(), nPos);
        nPos += lengthOf(pButton);
        nSum += lengthOf(pButton);
    }
    QVERIFY(nSum <= nLength);
    QVERIFY(nSum > nLength - int(buttons.size()));
}

void tst_CGroupButtons::click_selects_andClimbsOn()
{
    auto *pGroup = new CGroupButtons(Qt::Horizontal, m_pRecorder.get());
    pGroup->resize(300, 24);
    addDepthButtons(*pGroup, 5);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    CPushButton *pFourth = pGroup->findChildren<CPushButton *>().at(3);
    QTest::mouseClick(pFourth, Qt::LeftButton);
    QCOMPARE(pGroup->selectedButton(), kFirstId + 3);
    QCOMPARE(m_pRecorder->count(CGroupButtons::Event_Clicked), 1);
    QCOMPARE(m_pRecorder->records.last().nParam1, kFirstId + 3);
    pGroup->cancelCheck();
    QVERIFY(!pFourth->isChecked());
    QCOMPARE(pGroup->selectedButton(), kFirstId + 3);
}

void tst_CGroupButtons::loneButton_showsCommonTextAlone()
{
    CGroupButtons group(Qt::Horizontal, m_pRecorder.get());
    group.resize(120, 24);
    group.setCommonText(QStringLiteral("五档"));
    group.addButton(0, makeButton(kFirstId, &group));
    CPushButton *pButton = group.findChild<CPushButton *>();
    QCOMPARE(pButton->text(), QStringLiteral("五档"));
    QCOMPARE(pButton->geometry(), QRect(0, 0, 120, 24));
}

void tst_CGroupButtons::selectedButton_outOfRange()
{
    CGroupButtons group(Qt::Horizontal, m_pRecorder.get());
    QCOMPARE(group.selectedButton(), -1);
    addDepthButtons(group, 2);
    delete group.findChildren<CPushButton *>().at(0);
    QCOMPARE(group.selectedButton(), -1);
    group.resize(200, 24); // lays out past the deleted button
}

QTEST_MAIN(tst_CGroupButtons)
#include "tst_cgroupbuttons.moc"
