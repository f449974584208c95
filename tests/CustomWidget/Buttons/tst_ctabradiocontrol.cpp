// Tab radio control: one current radio, record 212 with the list id, radios
// of equal width within the themed bounds, layout at once when added to a
// shown control, and the checked look moving with the current radio.

#include <QtTest>

#include <memory>

#include "CustomWidget/Buttons/CTabRadio.h"
#include "CustomWidget/Buttons/CTabRadioControl.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;
using WgTest::res;

namespace {

const int kListId = 42;
const int kSpacing = 2;

} // namespace

class tst_CTabRadioControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void click_sends212Once();
    void setButtonCheckedByID_actsLikeAClick();
    void addingChecked_unchecksPrevious();
    void widths_stayWithinBounds_data();
    void widths_stayWithinBounds();
    void addRadio_onShownControl_laysOutAtOnce();
    void checkedLook_movesWithCurrent();

private:
    std::unique_ptr<CRecordingWidget> m_pRecorder;
    CTabRadioControl *m_pControl = nullptr;
};

void tst_CTabRadioControl::init()
{
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(800, 100);
    m_pControl = new CTabRadioControl(kListId, kSpacing, m_pRecorder.get());
    m_pControl->resize(300, 26);
    m_pControl->addRadio(QStringLiteral("委托"), 1, true);
    m_pControl->addRadio(QStringLiteral("成交"), 2);
    m_pControl->addRadio(QStringLiteral("持仓"), 3);
}

void tst_CTabRadioControl::cleanup()
{
    m_pRecorder.reset();
}

void tst_CTabRadioControl::click_sends212Once()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QTest::mouseClick(m_pControl->radioAt(2), Qt::LeftButton);
    QCOMPARE(m_pRecorder->count(CTabRadioControl::Event_CurrentChanged), 1);
    QCOMPARE(m_pRecorder->records.last().nParam1, kListId);
    QCOMPARE(m_pRecorder->records.last().nParam2, 3);
    QCOMPARE(m_pRecorder->count(CTabRadioControl::Event_RadioClicked), 0);
    QTest::mouseClick(m_pControl->radioAt(2), Qt::LeftButton);
    QCOMPARE(m_pRecorder->count(CTabRadioControl::Event_CurrentChanged), 1);
}

void tst_CTabRadioControl::setButtonCheckedByID_actsLikeAClick()
{
    m_pControl->setButtonCheckedByID(9);
    QVERIFY(m_pRecorder->records.isEmpty());
    m_pControl->setButtonCheckedByID(2);
    QCOMPARE(m_pRecorder->count(CTabRadioControl::Event_CurrentChanged), 1);
    QCOMPARE(m_pControl->currentID(), 2);
}

void tst_CTabRadioControl::addingChecked_unchecksPrevious()
{
    CTabRadio *pNew = m_pControl->addRadio(QStringLiteral("资金"), 4, true);
    QVERIFY(pNew->isChecked());
    QVERIFY(!m_pControl->radioAt(0)->isChecked());
    QCOMPARE(m_pControl->currentID(), 4);
}

void tst_CTabRadioControl::widths_stayWithinBounds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("bound");
    QTest::newRow("wide") << 700 << "siz_tab_radio_btn_width_max";
    QTest::newRow("narrow") << 60 << "siz_tab_radio_btn_width_min";
    QTest::newRow("between") << 3 * 70 + 2 * kSpacing << "";
}

void tst_CTabRadioControl::widths_stayWithinBounds()
{
    QFETCH(int, width);
    QFETCH(QString, bound);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    m_pControl->resize(width, 26);
    const int nExpected = bound.isEmpty() ? 70 : res()->getSize(bound);
    for (int i = 0; i < m_pControl->count(); ++i) {
        QCOMPARE(m_pControl->radioAt(i)->width(), nExpected);
        QCOMPARE(m_pControl->radioAt(i)->x(), i * (nExpected + kSpacing));
        QCOMPARE(m_pControl->radioAt(i)->height(), 26);
    }
}

void tst_CTabRadioControl::addRadio_onShownControl_laysOutAtOnce()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    CTabRadio *pNew = m_pControl->addRadio(QStringLiteral("资金"), 4);
    QVERIFY(pNew->isVisible());
    QCOMPARE(pNew->width(), m_pControl->radioAt(0)->width());
    QCOMPARE(pNew->x(), 3 * (pNew->width() + kSpacing));
}

void tst_CTabRadioControl::checkedLook_movesWithCurrent()
{
    CTabRadio *pFirst = m_pControl->radioAt(0);
    CTabRadio *pSecond = m_pControl->radioAt(1);
    QCOMPARE(pFirst->textFontKey(), QStringLiteral("fnt_default_normal_heavy_fix"));
    m_pControl->setButtonCheckedByID(2);
    QVERIFY(!pFirst->isChecked());
    QVERIFY(pSecond->isChecked());
    QCOMPARE(pFirst->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    QCOMPARE(pSecond->textFontKey(), QStringLiteral("fnt_default_normal_heavy_fix"));
    QCOMPARE(pSecond->textColorKey().key(0), QStringLiteral("clr_radio_tab_btn_checked"));
}

QTEST_MAIN(tst_CTabRadioControl)
#include "tst_ctabradiocontrol.moc"
