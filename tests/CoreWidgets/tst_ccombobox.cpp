// Combo boxes: commitData for the user's choice only, the fixed-font rules
// (follow the switch on notices, pin on a direct call), the themed style
// sheet and giving the list view up to a caller.

#include <QAbstractItemView>
#include <QListView>
#include <QtTest>

#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CComboBox.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Looks the font up at the time of the call, so after a scale change it gives the size for the new
// scale. Call it after setScale, not before.
int fontPixels(const QString &qsKey)
{
    return Wg::uiResource()->getFont(qsKey)->pixelSize();
}

} // namespace

class tst_CComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userChoice_emitsCommitData();
    void programChoice_emitsNothing();
    void fixFontNotice_followsSwitch();
    void directFixFont_pinsFixedFont();
    void styleSheet_followsTheme();
    void removeView_leavesCallerViewUnstyled();
    void callerStyleSheet_isKept();
    void height_fromTheme();
};

// The theme, scale and fixed-font switch live in a resource shared by the tests, so it is reset
// both before and after each one.
void tst_CComboBox::init()
{
    WgTest::resetTheme();
}

void tst_CComboBox::cleanup()
{
    WgTest::resetTheme();
}

void tst_CComboBox::userChoice_emitsCommitData()
{
    CComboBox box(4);
    box.addItems({ QStringLiteral("Limit"), QStringLiteral("Market"), QStringLiteral("Stop") });
    QSignalSpy commit(&box, &CComboBox::commitData);
    // Filling an empty combo box makes entry 0 current, so one Down key chooses entry 1. The
    // single signal carries the box itself as a QWidget pointer.
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(commit.count(), 1);
    QCOMPARE(commit.first().first().value<QWidget *>(), static_cast<QWidget *>(&box));
    QCOMPARE(box.id(), 4);
}

void tst_CComboBox::programChoice_emitsNothing()
{
    CComboBox box(0);
    box.addItems({ QStringLiteral("A"), QStringLiteral("B") });
    QSignalSpy commit(&box, &CComboBox::commitData);
    box.setCurrentIndex(1);
    QCOMPARE(commit.count(), 0);
}

void tst_CComboBox::fixFontNotice_followsSwitch()
{
    CComboBox box(0);
    QCOMPARE(box.textFontKey(), QStringLiteral("fnt_default_normal"));
    // The notice only swaps the font key for its "_fix" counterpart and back. The box goes on
    // scaling, as isFontScale and the last check at scale 2.0 show.
    Wg::uiResource()->setFixFont(true);
    QCOMPARE(box.textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    QVERIFY(box.isFontScale());
    Wg::uiResource()->setFixFont(false);
    QCOMPARE(box.textFontKey(), QStringLiteral("fnt_default_normal"));
    Wg::uiResource()->setScale(2.0);
    QCOMPARE(box.font().pixelSize(), fontPixels(QStringLiteral("fnt_default_normal")));
}

void tst_CComboBox::directFixFont_pinsFixedFont()
{
    CComboBox box(0);
    // Unlike the notice, a direct call also ends scaling. At scale 2.0 the pinned font is
    // therefore smaller than the normal one, which has grown.
    box.setFixFont();
    QVERIFY(!box.isFontScale());
    Wg::uiResource()->setScale(2.0);
    QCOMPARE(box.font().pixelSize(), fontPixels(QStringLiteral("fnt_default_normal_fix")));
    QVERIFY(box.font().pixelSize() < fontPixels(QStringLiteral("fnt_default_normal")));
    // Switch notices later leave the pin in place.
    Wg::uiResource()->setFixFont(true);
    // Switching off is the telling step: in a box that is not pinned it would bring back the
    // normal font.
    Wg::uiResource()->setFixFont(false);
    QCOMPARE(box.font().pixelSize(), fontPixels(QStringLiteral("fnt_default_normal_fix")));
}

void tst_CComboBox::styleSheet_followsTheme()
{
    CComboBox box(0);
    // The sheet contains the theme's actual colour and image path as text, so it has to be built
    // again when the theme changes.
    const QString qsLight = box.styleSheet();
    QVERIFY(qsLight.contains(Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_combo_bg"))));
    QVERIFY(qsLight.contains(Wg::uiResource()->getImagePath(QStringLiteral("img_combo_arrow"))));
    QVERIFY(qsLight.contains(QStringLiteral("QAbstractItemView")));
    WgTest::resetTheme(QStringLiteral("dark"));
    QVERIFY(box.styleSheet() != qsLight);
    QVERIFY(box.styleSheet().contains(
        Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_combo_bg"))));
}

void tst_CComboBox::removeView_leavesCallerViewUnstyled()
{
    CComboBox box(0);
    // After this the sheet has no rules for the list view, so a view set by the caller keeps its
    // own look. The theme change afterwards rebuilds the sheet and must not bring the rules back.
    box.removeView();
    QVERIFY(!box.styleSheet().contains(QStringLiteral("QAbstractItemView")));
    QListView *pView = new QListView;
    box.setView(pView);
    WgTest::resetTheme(QStringLiteral("dark"));
    QCOMPARE(box.view(), pView);
    QVERIFY(!box.styleSheet().contains(QStringLiteral("QAbstractItemView")));
}

void tst_CComboBox::callerStyleSheet_isKept()
{
    CComboBox box(0);
    const QString qsOwn = QStringLiteral("QComboBox{color:red;}");
    // Once the caller has set a sheet, neither a theme change nor a scale change may replace it.
    box.setStyleSheet(qsOwn);
    WgTest::resetTheme(QStringLiteral("dark"));
    Wg::uiResource()->setScale(1.5);
    QCOMPARE(box.styleSheet(), qsOwn);
}

void tst_CComboBox::height_fromTheme()
{
    CComboBox box(0);
    // A lower bound, not an exact height, as the style may need more room. The theme's size is
    // read again after the scale change because it scales too.
    QVERIFY(box.sizeHint().height()
            >= Wg::uiResource()->getSize(QStringLiteral("siz_combo_box_height")));
    Wg::uiResource()->setScale(2.0);
    QVERIFY(box.sizeHint().height()
            >= Wg::uiResource()->getSize(QStringLiteral("siz_combo_box_height")));
}

QTEST_MAIN(tst_CComboBox)
#include "tst_ccombobox.moc"
