#pragma once

// Process-wide lazily created singleton. The first call to instance() creates
// the object under a write lock; later calls only take an atomic load, so the
// hot path costs one acquire read. Destroyed at static destruction time or by
// release(). T may befriend CSingletonT<T> to keep its constructor private.
// A T with a public `bool releaseAllowed() const` can refuse release() while
// others still hold pointers into it (the theme store does, for live widgets).

#include <atomic>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace Wg {

template<typename T> class CSingletonT
{
public:
    static T *instance()
    {
        T *pObj = s_instance.load(std::memory_order_acquire);
        if (pObj)
            return pObj;
        boost::unique_lock<boost::shared_mutex> lock(mutex());
        pObj = s_instance.load(std::memory_order_relaxed);
        if (!pObj) {
            holder().pObject.reset(new T());
            pObj = holder().pObject.get();
            s_instance.store(pObj, std::memory_order_release);
        }
        return pObj;
    }

    // The instance if it exists, else null; never creates one. For code that
    // may run after release() or during static destruction (unsubscribing).
    static T *existing() { return s_instance.load(std::memory_order_acquire); }

    // Destroys the instance; the next instance() call creates a new one.
    // False, with the instance kept, when T::releaseAllowed() says no.
    static bool release()
    {
        boost::unique_lock<boost::shared_mutex> lock(mutex());
        if constexpr (HasReleaseCheck<T>::value) {
            const T *pObj = s_instance.load(std::memory_order_relaxed);
            if (pObj && !pObj->releaseAllowed())
                return false;
        }
        s_instance.store(nullptr, std::memory_order_release);
        holder().pObject.reset();
        return true;
    }

    // The lock guarding the instance; callers may share it for read-mostly data
    // that belongs to the singleton.
    static boost::shared_mutex &mutex()
    {
        static boost::shared_mutex s_mutex;
        return s_mutex;
    }

    CSingletonT() = delete;

private:
    template<typename U, typename = void> struct HasReleaseCheck : std::false_type
    {
    };
    template<typename U>
    struct HasReleaseCheck<U, std::void_t<decltype(std::declval<const U &>().releaseAllowed())>>
        : std::true_type
    {
    };

    // Owns the instance until static destruction and clears the published
    // pointer first, so existing() cannot hand out a destroyed object.
    struct Holder
    {
        std::unique_ptr<T> pObject;
        ~Holder()
        {
            s_instance.store(nullptr, std::memory_order_release);
            pObject.reset();
        }
    };

    static Holder &holder()
    {
        static Holder s_holder;
        return s_holder;
    }

    static inline std::atomic<T *> s_instance { nullptr };
};

} // namespace Wg
