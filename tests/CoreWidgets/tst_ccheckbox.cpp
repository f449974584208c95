// Check boxes: the records of user and program changes (67, 68, 77 only for
// the user's), focus loss (70), non-checkable boxes, handlers that change the
// box back, and the themed box pictures.

#define QTEST_QPA_MOUSE_HANDLING

#include <QtTest>

#include <memory>

#include "CoreWidgets/CCheckBox.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "common/CActingRecorder.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CActingRecorder;
using WgTest::Record;
using WgTest::res;

namespace {

// The ways of toggling that count as the user's. click() belongs here although code calls it,
// because it sends the same records as the mouse and the space bar.
enum EInput { Input_Mouse, Input_Space, Input_Click };

// A point inside the drawn box, clear of its frame and of the tick.
QPoint boxInside(const CCheckBox &box)
{
    // The picture depends on the state and is centred vertically, so the point has to be worked
    // out anew after a toggle. In a box 20 high with a picture 14 high it is (4, 6): 3 for
    // centring plus 3 into the picture.
    const QSize size = CImage(box.isChecked() ? box.checkedImage() : box.uncheckedImage()).size();
    return QPoint(1 + 3, (box.height() - size.height()) / 2 + 3);
}

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, after the enum and before its first use in a test.
Q_DECLARE_METATYPE(EInput)

class tst_CCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userChange_sends67And68And77_data();
    void userChange_sends67And68And77();
    void programChange_sendsOnly68();
    void notCheckable_sendsNothing();
    void handlerChangingBoxBack_noStaleRecords();
    void focusOut_sends70();
    void textClick_togglesToo();

    void box_drawnFromThemeImages();
    void setImage_replacesPictures();
    void sizeHint_fitsBoxAndText();
    void names_andFontKeys();

private:
    // Parent and owner of the boxes made by showBox, and the widget whose records the tests read.
    // It is replaced for each test, so neither records nor an action set by one test reach the
    // next.
    std::unique_ptr<CActingRecorder> m_pRecorder;
    CCheckBox *showBox(int nId, const QString &qsText = QStringLiteral("Show keyboard"));
};

void tst_CCheckBox::init()
{
    WgTest::resetTheme();
    m_pRecorder = std::make_unique<CActingRecorder>();
    m_pRecorder->resize(300, 100);
}

void tst_CCheckBox::cleanup()
{
    // Destroying the recorder deletes its boxes as well, so no box from the test is left to react
    // to the theme reset that follows.
    m_pRecorder.reset();
    WgTest::resetTheme();
}

CCheckBox *tst_CCheckBox::showBox(int nId, const QString &qsText)
{
    // The box is created before the recorder is shown, because a child added to a visible parent
    // stays hidden until shown itself. The recorder owns it, so callers must not delete it. They
    // check for null, which means the window was never exposed.
    CCheckBox *pBox = new CCheckBox(nId, qsText, m_pRecorder.get());
    pBox->move(10, 10);
    return m_pRecorder->showExposed() ? pBox : nullptr;
}

void tst_CCheckBox::userChange_sends67And68And77_data()
{
    QTest::addColumn<EInput>("input");
    QTest::addColumn<int>("id");
    // An id of 0 is included to make sure it is reported like any other and not taken for a
    // missing id.
    QTest::newRow("mouse") << Input_Mouse << 0;
    QTest::newRow("space") << Input_Space << 7;
    QTest::newRow("click()") << Input_Click << 12;
}

void tst_CCheckBox::userChange_sends67And68And77()
{
    QFETCH(EInput, input);
    QFETCH(int, id);
    CCheckBox *pBox = showBox(id);
    QVERIFY(pBox);
    auto act = [&] {
        switch (input) {
        case Input_Mouse:
            QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, boxInside(*pBox));
            break;
        case Input_Space:
            QTest::keyClick(pBox, Qt::Key_Space);
            break;
        case Input_Click:
            pBox->click();
            break;
        }
    };

    // The box starts unchecked, so the first pass turns it on and the second off. Records are
    // cleared in between, which makes the id list cover exactly one change.
    for (int nState : { 1, 0 }) {
        m_pRecorder->clear();
        act();
        QCOMPARE(pBox->isChecked(), nState == 1);
        // The order is part of the check: a list with 68 ahead of 67 would fail.
        QCOMPARE(m_pRecorder->ids(), QList<int>({ 67, 68, 77 }));
        // qAsConst keeps the loop from detaching the shared list, which would copy it.
        for (const Record &r : qAsConst(m_pRecorder->records)) {
            QCOMPARE(r.nParam1, id);
            QCOMPARE(r.nParam2, nState);
            QCOMPARE(r.qsText, QStringLiteral("Show keyboard"));
            QCOMPARE(r.pData, static_cast<void *>(pBox));
        }
    }
}

void tst_CCheckBox::programChange_sendsOnly68()
{
    CCheckBox *pBox = showBox(3);
    QVERIFY(pBox);
    pBox->setChecked(true);
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 68 }));
    QCOMPARE(m_pRecorder->records.first().nParam2, 1);
    m_pRecorder->clear();
    // Setting the state the box already has is no change, so it must send nothing.
    pBox->setChecked(true);
    QVERIFY(m_pRecorder->records.isEmpty());
    pBox->setChecked(false);
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 68 }));
    QCOMPARE(m_pRecorder->records.first().nParam2, 0);
}

void tst_CCheckBox::notCheckable_sendsNothing()
{
    CCheckBox *pBox = showBox(1);
    QVERIFY(pBox);
    pBox->setCheckable(false);
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, boxInside(*pBox));
    QVERIFY(!pBox->isChecked());
    QCOMPARE(m_pRecorder->count(67), 0);
    QCOMPARE(m_pRecorder->count(77), 0);
}

void tst_CCheckBox::handlerChangingBoxBack_noStaleRecords()
{
    // An owner that keeps at least one box checked re-checks it on 67.
    CCheckBox *pBox = showBox(2);
    QVERIFY(pBox);
    pBox->setChecked(true);
    // Removes the 68 caused by the setup line above, so that what follows comes from the click.
    m_pRecorder->clear();
    // Runs while the box is still sending 67 for the uncheck. The nested setChecked sends its own
    // 68 with 1, after which the interrupted click must drop its outdated 68 with 0 and its 77,
    // leaving 67 and 68.
    m_pRecorder->m_fnAct = [pBox](int nEventID, int nParam2) {
        if (nEventID == 67 && nParam2 == 0)
            pBox->setChecked(true);
    };
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, boxInside(*pBox));

    QVERIFY(pBox->isChecked());
    // The re-check is the program's (68 with 1); no record claims the box is off.
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 67, 68 }));
    QCOMPARE(m_pRecorder->records.at(1).nParam2, 1);
}

void tst_CCheckBox::focusOut_sends70()
{
    CCheckBox *pBox = showBox(5);
    QVERIFY(pBox);
    // Lives on the stack as a child of the recorder. It is destroyed when the function returns,
    // before cleanup deletes the recorder, and takes itself off the parent's list of children.
    QWidget other(m_pRecorder.get());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    m_pRecorder->activateWindow();
    // Focus does not reach a widget in an inactive window, and without it the box would have no
    // focus to lose.
    QVERIFY(QTest::qWaitForWindowActive(m_pRecorder.get()));
    pBox->setFocus(Qt::TabFocusReason);
    m_pRecorder->clear();

    QWidget *pFocusAtRecord = nullptr;
    // Notes the focus widget during the record itself. Reading it after setFocus returned would
    // not show what the owner can see while handling 70.
    m_pRecorder->m_fnAct = [&](int nEventID, int) {
        if (nEventID == 70)
            pFocusAtRecord = QApplication::focusWidget();
    };
    other.setFocus(Qt::TabFocusReason);
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 70 }));
    QCOMPARE(m_pRecorder->records.first().nParam1, 5);
    // The owner can already see where the focus went.
    QCOMPARE(pFocusAtRecord, &other);
}

void tst_CCheckBox::textClick_togglesToo()
{
    CCheckBox *pBox = showBox(1);
    QVERIFY(pBox);
    // Three pixels from the right edge is over the caption and away from the box picture.
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier,
                      QPoint(pBox->width() - 3, pBox->height() / 2));
    QVERIFY(pBox->isChecked());
    QCOMPARE(m_pRecorder->count(77), 1);
}

void tst_CCheckBox::box_drawnFromThemeImages()
{
    CCheckBox box(0, QString());
    box.resize(box.sizeHint());
    // Grabs and locates the point on each call, so it follows the current state, theme and enabled
    // flag.
    auto centrePixel = [&box] { return box.grab().toImage().pixelColor(boxInside(box)); };
    const QColor lightUnchecked = centrePixel();
    box.setChecked(true);
    const QColor lightChecked = centrePixel();
    QVERIFY(lightChecked != lightUnchecked);
    // The checked light picture is filled with the accent colour.
    QCOMPARE(lightChecked, *res()->getColor(QStringLiteral("clr_accent")));

    // The theme changes under an existing box, which must draw the new pictures. Checked is
    // compared with checked and then unchecked with unchecked, so a difference comes from the
    // theme and not from the state.
    WgTest::resetTheme(QStringLiteral("dark"));
    QVERIFY(centrePixel() != lightChecked);
    box.setChecked(false);
    QVERIFY(centrePixel() != lightUnchecked);

    // Disabled draws differently from enabled.
    const QColor enabled = centrePixel();
    box.setEnabled(false);
    QVERIFY(centrePixel() != enabled);
}

void tst_CCheckBox::setImage_replacesPictures()
{
    CCheckBox box(0, QString());
    box.setImage(QStringLiteral("img_radio_button_unchecked"),
                 QStringLiteral("img_radio_button_checked"));
    QCOMPARE(box.uncheckedImage(), QStringLiteral("img_radio_button_unchecked"));
    QCOMPARE(box.checkedImage(), QStringLiteral("img_radio_button_checked"));
    const QSize radio = CImage(QStringLiteral("img_radio_button_checked")).size();
    // Without text the hint is the picture plus one pixel on each side, so a 16 by 16 picture
    // gives 18 by 18.
    QCOMPARE(box.sizeHint(), radio + QSize(2, 2));
    // An empty key keeps the current picture.
    box.setImage(QString(), QStringLiteral("img_checkbox_checked"));
    QCOMPARE(box.uncheckedImage(), QStringLiteral("img_radio_button_unchecked"));
    QCOMPARE(box.checkedImage(), QStringLiteral("img_checkbox_checked"));
}

void tst_CCheckBox::sizeHint_fitsBoxAndText()
{
    CCheckBox empty(0, QString());
    CCheckBox shortText(0, QStringLiteral("A"));
    CCheckBox longText(0, QStringLiteral("A much longer caption"));
    QVERIFY(shortText.sizeHint().width() > empty.sizeHint().width());
    QVERIFY(longText.sizeHint().width() > shortText.sizeHint().width());
    // Equal hints keep a layout from squeezing the caption below its full width.
    QCOMPARE(longText.minimumSizeHint(), longText.sizeHint());
    // Nothing resized the box, so the constructor must already have given it its preferred size.
    QCOMPARE(shortText.size(), shortText.sizeHint());

    const int nBefore = longText.sizeHint().width();
    res()->setScale(2.0);
    QVERIFY(longText.sizeHint().width() > nBefore);
}

void tst_CCheckBox::names_andFontKeys()
{
    CCheckBox named(3, QStringLiteral("3"), QStringLiteral("Price"), nullptr);
    QCOMPARE(named.id(), 3);
    QCOMPARE(named.name(), QStringLiteral("3"));
    QCOMPARE(named.objectName(), QStringLiteral("3"));
    QCOMPARE(named.text(), QStringLiteral("Price"));

    QCOMPARE(named.textFontKey(), QStringLiteral("fnt_default_normal"));
    // While the default key is in use, the reported key follows this switch in both directions.
    res()->setFixFont(true);
    QCOMPARE(named.textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    res()->setFixFont(false);
    QCOMPARE(named.textFontKey(), QStringLiteral("fnt_default_normal"));
    named.setTextFontKey(QStringLiteral("fnt_default_bold"));
    QCOMPARE(named.textFontKey(), QStringLiteral("fnt_default_bold"));
    QCOMPARE(named.font(), *res()->getFont(QStringLiteral("fnt_default_bold")));

    // The key's font follows the scale; a caller's own font is kept.
    res()->setScale(2.0);
    // The font is looked up again after the scale change, so both sides are the scaled font and a
    // copy kept from before would fail.
    QCOMPARE(named.font(), *res()->getFont(QStringLiteral("fnt_default_bold")));
    QFont own = named.font();
    own.setPixelSize(31);
    const int nBefore = named.sizeHint().width();
    named.setFont(own);
    QVERIFY(named.sizeHint().width() > nBefore);
    // A scale change makes the box refresh its font from the key. A font set by the caller must
    // survive that, so the size stays at 31 pixels.
    res()->setScale(1.0);
    QCOMPARE(named.font().pixelSize(), 31);
    // Setting a key again ends the caller's own font and puts the themed one back in charge.
    named.setTextFontKey(QStringLiteral("fnt_default_normal"));
    QCOMPARE(named.font(), *res()->getFont(QStringLiteral("fnt_default_normal")));
}

QTEST_MAIN(tst_CCheckBox)
#include "tst_ccheckbox.moc"
