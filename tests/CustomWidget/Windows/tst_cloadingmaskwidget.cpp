// CLoadingMaskWidget and its spinner: covering the target's mask area and
// following its size, message over spinner, the spinner turning only while
// the mask is shown, interval changes taking effect at once.

#include <QtTest>

#include "CoreWidgets/CBaseDialog.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CLoadingMaskWidget.h"
#include "Windows/CLoadingWidget.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A library widget whose mask area leaves out a 30-pixel tool strip.
class CQuotePanel : public CBaseWidget
{
public:
    // Only the top edge moves, by 30, so a panel of 400 x 300 answers (0, 30, 400, 270) and the
    // strip stays uncovered. The rect is worked out from the current size on each call, so it
    // stays right after a resize.
    QRect getMaskRect() override { return rect().adjusted(0, 30, 0, 0); }
};

} // namespace

class TestCLoadingMaskWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so no case depends on the
    // theme a former one left.
    void init() { WgTest::resetTheme(); }

    void spinnerFrames();
    void attachNullChangesNothing();
    void coversTheMaskArea_data();
    void coversTheMaskArea();
    void followsOnlyItsTarget();
    void messageAboveSpinner();
    void spinnerRunsOnlyWhileShown();
    void setMsecRestarts();
    void dyingTargetTakesTheMask();
};

void TestCLoadingMaskWidget::spinnerFrames()
{
    CLoadingWidget spinner;
    QCOMPARE(spinner.imageCount(), int(CLoadingWidget::FrameCount));
    // No resize is made here, so the spinner has to give itself a size when it is built.
    QVERIFY(!spinner.size().isEmpty());
    QVERIFY(WgTest::res()->hasKey(QStringLiteral("img_loading_01")));
    QVERIFY(WgTest::res()->hasKey(QStringLiteral("img_loading_12")));
}

void TestCLoadingMaskWidget::attachNullChangesNothing()
{
    QWidget host;
    // The mask is declared after its parent, so it is destroyed first and leaves the host's child
    // list. In the other order the host would delete an object on the stack.
    CLoadingMaskWidget mask(QStringLiteral("正在加载行情…"), &host);
    const QRect before = mask.geometry();
    mask.attach(nullptr);
    QCOMPARE(mask.parentWidget(), &host);
    QCOMPARE(mask.geometry(), before);
    QVERIFY(!mask.target());
}

void TestCLoadingMaskWidget::coversTheMaskArea_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("covered");
    QTest::newRow("plain widget: all of it") << 0 << QRect(0, 0, 400, 300);
    QTest::newRow("library widget: its mask rect") << 1 << QRect(0, 30, 400, 270);
    // The empty rect is a placeholder. The title bar's height is not known here, so the test asks
    // the dialog itself once it has its size.
    QTest::newRow("dialog: below its title bar") << 2 << QRect();
}

void TestCLoadingMaskWidget::coversTheMaskArea()
{
    QFETCH(int, kind);
    QFETCH(QRect, covered);
    // The target owns the mask once it is attached, so freeing the target frees both, also when a
    // failed check returns early.
    std::unique_ptr<QWidget> target;
    if (kind == 0)
        target = std::make_unique<QWidget>();
    else if (kind == 1)
        target = std::make_unique<CQuotePanel>();
    else
        target = std::make_unique<CBaseDialog>();
    target->resize(400, 300);
    target->show();
    // Read after the resize and show above, since the rect depends on the dialog's final size. The
    // cast is valid because kind 2 always builds a CBaseDialog.
    if (kind == 2)
        covered = static_cast<CBaseDialog *>(target.get())->getMaskRect();
    auto *pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
    pMask->attach(target.get());
    QCOMPARE(pMask->parentWidget(), target.get());
    QCOMPARE(pMask->geometry(), covered);
    QVERIFY(pMask->isVisible());
    QCOMPARE(pMask->target(), target.get());
}

void TestCLoadingMaskWidget::followsOnlyItsTarget()
{
    QWidget host;
    auto *pFirst = new CQuotePanel;
    pFirst->setParent(&host);
    auto *pSecond = new QWidget(&host);
    pFirst->resize(200, 200);
    pSecond->resize(300, 100);
    host.show();
    CLoadingMaskWidget *pMask = new CLoadingMaskWidget(QString());
    pMask->attach(pFirst);
    // The resize alone has to move the mask: 260 high less the strip of 30 leaves 230.
    pFirst->resize(500, 260);
    QCOMPARE(pMask->geometry(), QRect(0, 30, 500, 230));
    // Moved on: the earlier target's resizes no longer move the mask.
    pMask->attach(pSecond);
    QCOMPARE(pMask->geometry(), QRect(0, 0, 300, 100));
    // A mask still listening to the first panel would now take its mask rect, (0, 30, 240, 210),
    // and fail the next check.
    pFirst->resize(240, 240);
    QCOMPARE(pMask->geometry(), QRect(0, 0, 300, 100));
    pSecond->resize(320, 120);
    QCOMPARE(pMask->geometry(), QRect(0, 0, 320, 120));
}

void TestCLoadingMaskWidget::messageAboveSpinner()
{
    QWidget target;
    target.resize(400, 300);
    target.show();
    auto *pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
    pMask->attach(&target);
    const QRect text = pMask->messageWidget()->geometry();
    const QRect spin = pMask->spinner()->geometry();
    const int nGap = WgTest::res()->getSize(QStringLiteral("siz_loading_text_space"));
    // QRect::bottom() is the last row inside the rect, so the 1 leads to the first row below the
    // text before the gap is added.
    QCOMPARE(spin.top(), text.bottom() + 1 + nGap);
    // Half of the width of 400 is 200. One pixel of slack is left because QRect::center() works in
    // whole pixels and an even width has no middle pixel.
    QVERIFY(qAbs(text.center().x() - 200) <= 1);
    QVERIFY(qAbs(spin.center().x() - 200) <= 1);
    // Message, gap and spinner are centred as one block, so the middle between the text's top and
    // the spinner's bottom lies at half of 300.
    QVERIFY(qAbs((text.top() + spin.bottom()) / 2 - 150) <= 1);
    pMask->setText(QString());
    QVERIFY(!pMask->messageWidget()->isVisible());
    // Without a message the spinner alone is centred, so setText() has to lay out again and not
    // just hide the text.
    QVERIFY(qAbs(pMask->spinner()->geometry().center().y() - 150) <= 1);
    pMask->setText(QStringLiteral("正在加载持仓…"));
    QCOMPARE(pMask->text(), QStringLiteral("正在加载持仓…"));
    QVERIFY(pMask->messageWidget()->isVisible());
}

void TestCLoadingMaskWidget::spinnerRunsOnlyWhileShown()
{
    QWidget target;
    target.resize(300, 200);
    auto *pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
    // Built but never shown: nothing ticks.
    QVERIFY(pMask->spinner()->isStarted());
    // Started and running are separate states: the first says that the spinner should turn, the
    // second that it is turning now.
    QVERIFY(!pMask->spinner()->isRunning());
    target.show();
    pMask->attach(&target);
    QVERIFY(pMask->spinner()->isRunning());
    const int nFirst = pMask->spinner()->currentIndex();
    // The index can change only when the event loop delivers a tick, so this polls while running
    // the loop.
    QTRY_VERIFY(pMask->spinner()->currentIndex() != nFirst);
    pMask->hide();
    QVERIFY(!pMask->spinner()->isRunning());
    const int nStill = pMask->spinner()->currentIndex();
    // Three default intervals of 50 ms give a timer left running ample time to change the frame.
    QTest::qWait(3 * CLoadingMaskWidget::DefaultInterval);
    QCOMPARE(pMask->spinner()->currentIndex(), nStill);
    pMask->show();
    QVERIFY(pMask->spinner()->isRunning());
    // The target hidden hides the mask with it.
    target.hide();
    // Nobody calls hide() on the mask here. The spinner has to stop because its parent chain is no
    // longer visible.
    QVERIFY(!pMask->spinner()->isRunning());
}

void TestCLoadingMaskWidget::setMsecRestarts()
{
    QWidget target;
    target.resize(300, 200);
    target.show();
    auto *pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
    pMask->attach(&target);
    QCOMPARE(pMask->msec(), 50);
    QCOMPARE(pMask->spinner()->interval(), 50);
    pMask->setMsec(120);
    QCOMPARE(pMask->spinner()->interval(), 120);
    QVERIFY(pMask->spinner()->isRunning());
    // Zero is refused, so the interval set before, 120, stays in force.
    pMask->setMsec(0);
    QCOMPARE(pMask->msec(), 120);
}

void TestCLoadingMaskWidget::dyingTargetTakesTheMask()
{
    // A QPointer turns null when its object is deleted, so the mask's end can be checked without
    // touching freed memory.
    QPointer<CLoadingMaskWidget> pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
    {
        QWidget target;
        target.show();
        // Attaching makes the target the parent, which is why the end of this block deletes the
        // mask too.
        pMask->attach(&target);
    }
    QVERIFY(pMask.isNull());
}

QTEST_MAIN(TestCLoadingMaskWidget)
#include "tst_cloadingmaskwidget.moc"
