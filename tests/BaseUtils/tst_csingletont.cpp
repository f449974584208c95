/*
 * Tests that the singleton holder builds one object when threads race for it, builds a new one
 * after release, and can be queried without creating. Each test uses CSlowObject with its own tag,
 * which gives it separate counters and a separate singleton, so the tests do not affect each
 * other.
 */
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "BaseUtils/CSingletonT.h"

namespace {

// A type that is slow to build and counts its constructions, so a second
// creation under a race would show. One counter per tag keeps the tests apart.
template<int Tag> class CSlowObject
{
public:
    static inline std::atomic<int> s_nConstructed { 0 };
    static inline std::atomic<int> s_nDestroyed { 0 };

    // Tells which construction produced the object: 1 for the first, 2 for the one built after a
    // release.
    int m_nSerial = 0;

private:
    // Constructor and destructor are private, so the holder needs friendship to create the object
    // and default_delete needs it to destroy it.
    friend class Wg::CSingletonT<CSlowObject>;
    friend std::default_delete<CSlowObject>;
    CSlowObject()
        : m_nSerial(++s_nConstructed)
    {
        // Keeps the construction going long enough for the other threads to arrive while it is
        // still running.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~CSlowObject() { ++s_nDestroyed; }
};

// Starts nThreads threads that wait at one gate, then all call instance().
template<typename T> std::vector<T *> raceFirstUse(int nThreads)
{
    std::promise<void> gate;
    std::shared_future<void> go = gate.get_future().share();
    // Sized up front, so each thread writes only its own element and the vector never reallocates
    // under them.
    std::vector<T *> results(static_cast<std::size_t>(nThreads), nullptr);
    std::atomic<int> nReady { 0 };
    std::vector<std::thread> threads;
    for (int i = 0; i < nThreads; ++i) {
        // The index is captured by value because the loop goes on changing it while threads start.
        threads.emplace_back([&, i] {
            ++nReady;
            go.wait();
            results[static_cast<std::size_t>(i)] = Wg::CSingletonT<T>::instance();
        });
    }
    // The gate opens only once every thread has counted itself in, so that they set off nearly
    // together.
    while (nReady.load() < nThreads)
        std::this_thread::yield();
    gate.set_value();
    // The threads use locals of this function by reference, so they must end before it returns.
    for (std::thread &t : threads)
        t.join();
    return results;
}

} // namespace

class tst_CSingletonT : public QObject
{
    Q_OBJECT

private slots:
    void concurrentFirstUse();
    void releaseCreatesAnew();
    void existingNeverCreates();
};

void tst_CSingletonT::concurrentFirstUse()
{
    using T = CSlowObject<1>;
    const std::vector<T *> results = raceFirstUse<T>(32);
    QCOMPARE(T::s_nConstructed.load(), 1);
    QVERIFY(results.front() != nullptr);
    for (T *p : results)
        QCOMPARE(p, results.front());
}

void tst_CSingletonT::releaseCreatesAnew()
{
    using T = CSlowObject<3>;
    T *pFirst = Wg::CSingletonT<T>::instance();
    QCOMPARE(pFirst->m_nSerial, 1);
    QCOMPARE(Wg::CSingletonT<T>::instance(), pFirst);

    Wg::CSingletonT<T>::release();
    QCOMPARE(T::s_nDestroyed.load(), 1);
    QCOMPARE(Wg::CSingletonT<T>::existing(), static_cast<T *>(nullptr));

    // Releasing twice is harmless.
    Wg::CSingletonT<T>::release();
    QCOMPARE(T::s_nDestroyed.load(), 1);

    const std::vector<T *> results = raceFirstUse<T>(8);
    // Releasing does not reset the counter: one construction before it and one after make 2, even
    // with eight threads racing.
    QCOMPARE(T::s_nConstructed.load(), 2);
    QCOMPARE(results.front()->m_nSerial, 2);
    for (T *p : results)
        QCOMPARE(p, results.front());
}

void tst_CSingletonT::existingNeverCreates()
{
    using T = CSlowObject<4>;
    // Must come before instance(), while no object of this tag exists.
    QCOMPARE(Wg::CSingletonT<T>::existing(), static_cast<T *>(nullptr));
    QCOMPARE(T::s_nConstructed.load(), 0);
    T *p = Wg::CSingletonT<T>::instance();
    QCOMPARE(Wg::CSingletonT<T>::existing(), p);
}

QTEST_APPLESS_MAIN(tst_CSingletonT)
#include "tst_csingletont.moc"
