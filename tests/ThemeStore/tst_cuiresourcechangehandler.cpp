/*
 * Drives the theme store with changes and checks which handlers hear about them, above all when
 * handlers are created or destroyed while a notice is under way. Constructing a handler registers
 * it and destroying it ends its notices, so the tests steer registration through object lifetime
 * alone. Handlers write into a journal owned by the test, which is then compared with the expected
 * entries, sorted first where the order is not under test. The last test turns to the store's own
 * lifetime, which a live handler prolongs.
 */
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ThemeStore/CUiResource.h"
#include "ThemeStore/CUiResourceChangeHandler.h"
#include "BaseUtils/WgLog.h"
#include "common/CLogCapture.h"
#include "common/ThemeReset.h"

using Wg::CUiResource;

namespace {

// Notes every notice in one journal shared by all handlers of a test, as
// "name:kind", so the order and the receivers can be checked together.
class CJournalHandler : public Wg::CUiResourceChangeHandler
{
public:
    // The journal is borrowed and must outlive the handler. The tests declare it before their
    // handlers, so it is destroyed after them.
    CJournalHandler(const QString &qsName, QStringList *pJournal)
        : m_qsName(qsName)
        , m_pJournal(pJournal)
    {
    }

    // Optional hook for the theme notice only; scale and font notices never run it.
    std::function<void()> m_onTheme;

    void themeChanged() override
    {
        // The entry is written before the hook runs, because the hook may delete this handler. No
        // member may be touched after the hook returns.
        m_pJournal->append(m_qsName + QStringLiteral(":theme"));
        if (m_onTheme)
            m_onTheme();
    }
    void scaleChanged() override { m_pJournal->append(m_qsName + QStringLiteral(":scale")); }
    void setFixFont() override { m_pJournal->append(m_qsName + QStringLiteral(":fix")); }

private:
    QString m_qsName;
    QStringList *m_pJournal;
};

} // namespace

class tst_CUiResourceChangeHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyLiveHandlerIsNotified_data();
    void everyLiveHandlerIsNotified();
    void handlerDestroyedDuringNotice();
    void handlerDestroyingItselfDuringNotice();
    void handlerCreatedDuringNotice();
    void manyHandlersComeAndGo();
    void handlerOutlivesTheStore();
};

void tst_CUiResourceChangeHandler::init()
{
    // Runs before every test and every data row. The tests count on light at scale 1.0: loading
    // "dark" must be a real change, and setScale(1.0) must not be one.
    WgTest::resetTheme(QStringLiteral("light"));
}

void tst_CUiResourceChangeHandler::everyLiveHandlerIsNotified_data()
{
    // nChange selects the case in the test's switch; qsKind is the notice both live handlers must
    // get, empty when there must be none.
    QTest::addColumn<int>("nChange");
    QTest::addColumn<QString>("qsKind");
    QTest::newRow("theme switch") << 0 << "theme";
    QTest::newRow("scale") << 1 << "scale";
    QTest::newRow("fixed fonts") << 2 << "fix";
    // Concise style has no notice of its own and arrives as a theme change.
    QTest::newRow("concise style") << 3 << "theme";
    QTest::newRow("user theme file") << 4 << "theme";
    QTest::newRow("same scale again") << 5 << "";
    QTest::newRow("failed theme load") << 6 << "";
}

void tst_CUiResourceChangeHandler::everyLiveHandlerIsNotified()
{
    QFETCH(int, nChange);
    QFETCH(QString, qsKind);

    QStringList journal;
    CJournalHandler a(QStringLiteral("a"), &journal);
    // Registered between the two live handlers and destroyed before the change, so its removal
    // must not cost either neighbour its notice.
    auto pGone = std::make_unique<CJournalHandler>(QStringLiteral("gone"), &journal);
    CJournalHandler b(QStringLiteral("b"), &journal);
    pGone.reset();

    switch (nChange) {
    case 0:
        QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
        break;
    case 1:
        Wg::uiResource()->setScale(1.5);
        break;
    case 2:
        Wg::uiResource()->setFixFont(true);
        break;
    case 3:
        Wg::uiResource()->setConciseStyle(true);
        break;
    case 4: {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("theme.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One colour is enough: a theme file that names a single key is expected to load.
        file.write(R"({"colors": {"clr_bg_widget": "#000000"}})");
        // Closing flushes the buffered text, so the store reads the complete file.
        file.close();
        QVERIFY(Wg::uiResource()->loadThemeFile(file.fileName()));
        break;
    }
    case 5:
        Wg::uiResource()->setScale(1.0);
        break;
    case 6:
        QVERIFY(!Wg::uiResource()->loadThemeFile(QStringLiteral("/no/such/theme.json")));
        break;
    }

    QStringList expected;
    // With an empty kind the list stays empty and the journal must be empty too; "scale" gives
    // "a:scale" and "b:scale".
    if (!qsKind.isEmpty())
        expected << QStringLiteral("a:") + qsKind << QStringLiteral("b:") + qsKind;
    journal.sort();
    QCOMPARE(journal, expected);
}

void tst_CUiResourceChangeHandler::handlerDestroyedDuringNotice()
{
    QStringList journal;
    std::map<QString, std::unique_ptr<CJournalHandler>> handlers;
    for (const char *szName : { "a", "b", "c", "d" })
        handlers[QLatin1String(szName)]
            = std::make_unique<CJournalHandler>(QLatin1String(szName), &journal);
    // Whichever handler hears first destroys all others but one survivor, so
    // the destroyed ones have not heard yet whatever the notice order is.
    QString qsFirst;
    // Both names are filled in by the first hook that runs, since the test does not presume the
    // notice order.
    QString qsSurvivor;
    for (auto &entry : handlers) {
        const QString qsName = entry.first;
        // The name is captured by value because it ends with the loop pass; the other captures
        // live as long as the test.
        entry.second->m_onTheme = [&, qsName] {
            // Every handler carries this hook, but only the first call acts. The survivor's own
            // call returns here.
            if (!qsFirst.isEmpty())
                return;
            qsFirst = qsName;
            // If "a" hears first, "d" survives and "b" and "c" go; if "d" hears first, "c"
            // survives.
            qsSurvivor = qsName == QLatin1String("d") ? QStringLiteral("c") : QStringLiteral("d");
            // reset() empties the pointer but keeps the map entry, so the loop's iterator stays
            // valid.
            for (auto &other : handlers)
                if (other.first != qsFirst && other.first != qsSurvivor)
                    other.second.reset();
        };
    }
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    journal.sort();
    QStringList expected { qsFirst + QStringLiteral(":theme"),
                           qsSurvivor + QStringLiteral(":theme") };
    expected.sort();
    QCOMPARE(journal, expected);

    // The two left keep hearing later notices; the destroyed never do.
    journal.clear();
    Wg::uiResource()->setScale(1.25);
    journal.sort();
    expected
        = QStringList { qsFirst + QStringLiteral(":scale"), qsSurvivor + QStringLiteral(":scale") };
    expected.sort();
    QCOMPARE(journal, expected);
}

void tst_CUiResourceChangeHandler::handlerDestroyingItselfDuringNotice()
{
    QStringList journal;
    CJournalHandler before(QStringLiteral("before"), &journal);
    // A raw pointer, since the handler deletes itself; a smart pointer would delete it a second
    // time.
    auto *pSelfDestroying = new CJournalHandler(QStringLiteral("self"), &journal);
    // Registered after the self-destroying handler, so the notice must carry on past the one that
    // vanished.
    CJournalHandler after(QStringLiteral("after"), &journal);
    pSelfDestroying->m_onTheme = [pSelfDestroying] { delete pSelfDestroying; };
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    journal.sort();
    QCOMPARE(journal,
             (QStringList { QStringLiteral("after:theme"), QStringLiteral("before:theme"),
                            QStringLiteral("self:theme") }));
}

void tst_CUiResourceChangeHandler::manyHandlersComeAndGo()
{
    // Forms create and destroy handlers by the thousand: the survivors are
    // notified once each, in the order they registered, also when a handler
    // destroys most of the others during the notice.
    QStringList journal;
    // Index and name agree: handlers[7] writes "7:theme".
    std::vector<std::unique_ptr<CJournalHandler>> handlers;
    for (int i = 0; i < 300; ++i)
        handlers.push_back(std::make_unique<CJournalHandler>(QString::number(i), &journal));
    // The even ones go first, then the odd ones from 101 to 199. That leaves 100 handlers: 1 to 99
    // and 201 to 299, odd numbers only.
    for (int i = 0; i < 300; i += 2)
        handlers[static_cast<size_t>(i)].reset();
    for (int i = 101; i < 201; i += 2)
        handlers[static_cast<size_t>(i)].reset();
    QStringList expected;
    for (int i = 1; i < 300; i += 2) {
        if (i < 101 || i >= 201)
            expected << QString::number(i) + QStringLiteral(":theme");
    }
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    // Compared unsorted, so this checks the registration order as well as one notice each.
    QCOMPARE(journal, expected);

    // Handler 1 destroys every survivor after 9 but 299 while it is notified.
    journal.clear();
    handlers[1]->m_onTheme = [&] {
        // Indices 101 to 199 are empty already, where reset() does nothing. The bound leaves out
        // 299, so a handler far behind the gap must still be reached.
        for (size_t i = 11; i < 299; i += 2)
            handlers[i].reset();
    };
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("light")));
    QCOMPARE(journal,
             (QStringList { QStringLiteral("1:theme"), QStringLiteral("3:theme"),
                            QStringLiteral("5:theme"), QStringLiteral("7:theme"),
                            QStringLiteral("9:theme"), QStringLiteral("299:theme") }));
    handlers[1]->m_onTheme = nullptr;
    journal.clear();
    // Registered after the mass destruction, it must still come last, behind 299.
    auto pNew = std::make_unique<CJournalHandler>(QStringLiteral("new"), &journal);
    Wg::uiResource()->setScale(1.25);
    QCOMPARE(journal,
             (QStringList { QStringLiteral("1:scale"), QStringLiteral("3:scale"),
                            QStringLiteral("5:scale"), QStringLiteral("7:scale"),
                            QStringLiteral("9:scale"), QStringLiteral("299:scale"),
                            QStringLiteral("new:scale") }));
}

void tst_CUiResourceChangeHandler::handlerCreatedDuringNotice()
{
    QStringList journal;
    // Declared before the creator, so it outlives the hook that refers to it.
    std::unique_ptr<CJournalHandler> pLate;
    CJournalHandler creator(QStringLiteral("creator"), &journal);
    creator.m_onTheme = [&] {
        // Only the first theme notice creates the handler; later ones would leave it in place.
        if (!pLate)
            pLate = std::make_unique<CJournalHandler>(QStringLiteral("late"), &journal);
    };
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    // Created after the change, it reads the new state itself; it hears the
    // next change.
    QCOMPARE(journal, QStringList { QStringLiteral("creator:theme") });
    // A font change does not run the hook, so nothing is created here. The journal is not cleared,
    // which is why "creator:theme" shows up again below.
    Wg::uiResource()->setFixFont(true);
    journal.sort();
    QCOMPARE(journal,
             (QStringList { QStringLiteral("creator:fix"), QStringLiteral("creator:theme"),
                            QStringLiteral("late:fix") }));
}

void tst_CUiResourceChangeHandler::handlerOutlivesTheStore()
{
    // Release is refused while a handler lives: it would keep pointers into
    // a destroyed store. The handler goes on receiving its store's notices.
    QStringList journal;
    // Kept to prove by address that the refused release left the same store in place.
    CUiResource *pBefore = Wg::uiResource();
    auto pHandler = std::make_unique<CJournalHandler>(QStringLiteral("h"), &journal);
    {
        WgTest::CLogCapture log(Wg::kStdLoggerName);
        QVERIFY(!Wg::CSingletonT<CUiResource>::release());
        // The refusal must be logged as a warning exactly once, not just returned as false.
        QCOMPARE(log.count(QStringLiteral("not released"), log4cxx::Level::WARN_INT), 1);
    }
    QCOMPARE(Wg::CSingletonT<CUiResource>::existing(), pBefore);
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    QCOMPARE(journal, QStringList { QStringLiteral("h:theme") });

    // Once the last handler is gone the store goes, and a new one comes on use.
    pHandler.reset();
    QVERIFY(Wg::CSingletonT<CUiResource>::release());
    // existing() only looks and creates nothing, unlike uiResource() on the next line. The cast
    // gives both sides the same type.
    QCOMPARE(Wg::CSingletonT<CUiResource>::existing(), static_cast<CUiResource *>(nullptr));
    // The old store had "dark" loaded, so "light" shows that this one started afresh.
    QCOMPARE(Wg::uiResource()->themeName(), QStringLiteral("light"));
}

QTEST_MAIN(tst_CUiResourceChangeHandler)
#include "tst_cuiresourcechangehandler.moc"
