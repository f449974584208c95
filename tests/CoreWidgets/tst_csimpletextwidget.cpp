// CSimpleTextWidget: record 10 from real clicks, mouse pass-through of plain
// labels, width cap and elision, size hints and text flags.

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"
#include "common/PaintChecks.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::paintedRect;
using WgTest::renderOf;

namespace {

// Has to come out wider than 60 pixels in the default font and narrower than 100000, because
// widthCapElides() uses those two caps to force eliding and to rule it out.
const QString kLong = QStringLiteral("Stop price bound to the order price 1688.00");

} // namespace

class TestCSimpleTextWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. That matters because
    // CUiResource is one shared instance and sizeHints() changes its scale.
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }

    void clickRecords_data();
    void clickRecords();
    void plainLabelLetsParentHaveTheClick();
    void widthCapElides();
    void sizeHints();
    void lineHeight();
    void textFlags();
    void disabledColour();
};

void TestCSimpleTextWidget::clickRecords_data()
{
    QTest::addColumn<bool>("bClickable");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("bReleaseInside");
    QTest::addColumn<int>("nRecords");

    // The first row is the one combination that gives a record. Each later row changes a single
    // condition of it, so a failure names the condition that broke.
    QTest::newRow("left click") << true << int(Qt::LeftButton) << true << 1;
    QTest::newRow("right click") << true << int(Qt::RightButton) << true << 0;
    QTest::newRow("released outside") << true << int(Qt::LeftButton) << false << 0;
    QTest::newRow("not clickable") << false << int(Qt::LeftButton) << true << 0;
}

void TestCSimpleTextWidget::clickRecords()
{
    QFETCH(bool, bClickable);
    QFETCH(int, button);
    QFETCH(bool, bReleaseInside);
    QFETCH(int, nRecords);

    WgTest::CRecordingWidget recorder;
    recorder.resize(200, 60);
    // The recorder is the parent and so deletes the text widget. The id 7 is chosen to be
    // recognised again as nParam1 of the record.
    auto *pText = new CSimpleTextWidget(bClickable, 7, QStringLiteral("买入"), &recorder);
    pText->setGeometry(10, 10, 80, 30);
    recorder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&recorder));

    const Qt::MouseButton mouseButton = Qt::MouseButton(button);
    // Positions are in the text widget's own coordinates, 80 by 30 pixels: (20, 15) and (22, 15)
    // lie inside, while (150, 15) is past the right edge. The release still goes to the widget
    // that got the press, so the widget itself has to judge where it happened.
    QTest::mousePress(pText, mouseButton, Qt::NoModifier, QPoint(20, 15));
    QTest::mouseRelease(pText, mouseButton, Qt::NoModifier,
                        bReleaseInside ? QPoint(22, 15) : QPoint(150, 15));
    QCOMPARE(recorder.count(CSimpleTextWidget::Event_Clicked), nRecords);
    // first() needs a non-empty list, so the record is looked at only in the row that expects one.
    if (nRecords) {
        const WgTest::Record record = recorder.recordsOf(CSimpleTextWidget::Event_Clicked).first();
        QCOMPARE(record.nParam1, 7);
        QCOMPARE(record.pData, static_cast<void *>(pText));
    }
}

void TestCSimpleTextWidget::plainLabelLetsParentHaveTheClick()
{
    // A caption laid over a button must not swallow the button's click.
    QPushButton button;
    button.resize(120, 40);
    auto *pCaption = new CSimpleTextWidget(false, 3, QStringLiteral("100股"), &button);
    pCaption->setGeometry(0, 0, 120, 40);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The click is sent to the caption, which covers the whole button, so the single clicked
    // signal shows that the event was passed on to the parent.
    QTest::mouseClick(pCaption, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!pCaption->isClickable());
    QCOMPARE(pCaption->cursor().shape(), Qt::ArrowCursor);

    CSimpleTextWidget link(true, 0, QStringLiteral("详情"));
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
}

void TestCSimpleTextWidget::widthCapElides()
{
    CSimpleTextWidget text(kLong);
    // Measured before a cap is set, as the natural width that the uncapped text must reach again
    // further down.
    const int nFull = text.sizeHint().width();
    text.setText(kLong, 60);
    QCOMPARE(text.getText(), kLong);
    QCOMPARE(text.maxTextWidth(), 60);
    // U+2026 is the ellipsis character. Only the displayed text is shortened; getText() still
    // returns the full string, so a later, wider cap can show all of it.
    QVERIFY(text.displayText().endsWith(QChar(0x2026)));
    QVERIFY(text.sizeHint().width() <= 60);

    // One argument keeps the cap; a huge cap shows everything.
    text.setText(kLong + QStringLiteral(" more"));
    QVERIFY(text.sizeHint().width() <= 60);
    text.setText(kLong, 100000);
    QCOMPARE(text.displayText(), kLong);
    QCOMPARE(text.sizeHint().width(), nFull);
    // A cap of 0 means no limit, not no room: the text is displayed whole.
    text.setText(QStringLiteral("卖出"), 0);
    QCOMPARE(text.maxTextWidth(), 0);
    QCOMPARE(text.displayText(), QStringLiteral("卖出"));
}

void TestCSimpleTextWidget::sizeHints()
{
    CSimpleTextWidget text(QStringLiteral("委托数量"));
    // The hint must equal the bare text measure for the same font key, so padding added to the
    // widget would break this comparison.
    QCOMPARE(text.sizeHint(), CSimpleText::getSize(QStringLiteral("委托数量"), text.fontKey()));
    QCOMPARE(text.minimumSizeHint(), text.sizeHint());

    text.setFontKey(QStringLiteral("fnt_default_bold"));
    QCOMPARE(text.fontKey(), QStringLiteral("fnt_default_bold"));
    QCOMPARE(text.sizeHint(),
             CSimpleText::getSize(QStringLiteral("委托数量"), QStringLiteral("fnt_default_bold")));
    text.setFontKey(QString()); // refused
    QCOMPARE(text.fontKey(), QStringLiteral("fnt_default_bold"));

    const QSize at1 = text.sizeHint();
    // The widget gets no call after the scale changes, so sizeHint() has to follow the shared
    // resource by itself. The limit is 1.7 times instead of 2 because font metrics do not grow
    // exactly in step: a width of 100 must pass 170.
    CSingletonT<CUiResource>::instance()->setScale(2.0);
    QVERIFY(text.sizeHint().width() > at1.width() * 17 / 10);
}

void TestCSimpleTextWidget::lineHeight()
{
    CSimpleTextWidget text(QStringLiteral("Open\nClose"));
    text.setTextLineHeight(22);
    QCOMPARE(text.textLineHeight(), 22);
    // Two lines of 22 pixels each give 44, whatever the font's own line height is.
    QCOMPARE(text.sizeHint().height(), 44);
    // A line height of 0 goes back to the natural measure of the font.
    text.setTextLineHeight(0);
    QCOMPARE(text.sizeHint(), CSimpleText::getSize(QStringLiteral("Open\nClose"), text.fontKey()));
}

void TestCSimpleTextWidget::textFlags()
{
    CSimpleTextWidget text(QStringLiteral("99"));
    text.resize(200, 40);
    QCOMPARE(text.textFlags(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // In a widget 200 pixels wide, two left-aligned digits must end within the first quarter;
    // right-aligned below, they must start in the last one.
    QVERIFY(paintedRect(renderOf(&text)).right() < 50);

    // Only a horizontal bit given: the text stays vertically centred.
    text.setFlag(Qt::AlignRight);
    QCOMPARE(text.textFlags(), int(Qt::AlignRight | Qt::AlignVCenter));
    const QRect painted = paintedRect(renderOf(&text));
    QVERIFY(painted.left() > 150);
    // The widget is 40 high, so its middle is at 20. The 4 pixels of slack allow for digits whose
    // painted area is not centred in the line box.
    QVERIFY(qAbs(painted.center().y() - 20) <= 4);
}

void TestCSimpleTextWidget::disabledColour()
{
    CSimpleTextWidget text(QStringLiteral("8888"));
    text.setColorKey(QStringLiteral("clr_rise"));
    QCOMPARE(text.colorKey(), QStringLiteral("clr_rise"));
    text.resize(text.sizeHint());
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // Looks for one pixel of exactly this colour. rgb() makes both sides opaque, so alpha is
    // ignored. Blended glyph edges do not match, which means the text needs at least one fully
    // covered pixel.
    auto hasColour = [](const QImage &img, const QColor &color) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor::fromRgba(img.pixel(x, y)).rgb() == color.rgb())
                    return true;
        return false;
    };
    QVERIFY(hasColour(renderOf(&text), *pRes->getColor(QStringLiteral("clr_rise"))));
    text.setEnabled(false);
    const QImage disabled = renderOf(&text);
    QVERIFY(hasColour(disabled, *pRes->getColor(QStringLiteral("clr_text_disabled"))));
    // Finding the disabled colour is not enough: the key set by the caller must be gone from the
    // picture too, although colorKey() was never changed.
    QVERIFY(!hasColour(disabled, *pRes->getColor(QStringLiteral("clr_rise"))));
}

QTEST_MAIN(TestCSimpleTextWidget)
#include "tst_csimpletextwidget.moc"
