// Callbacks that return nothing, with zero to five arguments. A callback built from an object
// and one of its methods equals any other built from the same pair, so a listener can be
// removed with a freshly built callback. One value may combine several targets; calling it
// calls them in the order they were added. A default-built callback is absent.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

template <class... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "callbacks take at most five arguments");

public:
    CallBack() = default;

    template <class C>
    CallBack(C* target, void (C::*method)(Args...)) {
        Entry e{target, typeid(method), {}, 0, [target, method](Args... args) {
                    (target->*method)(args...);
                }};
        static_assert(sizeof(method) <= sizeof(e.method));
        std::memcpy(e.method.data(), &method, sizeof(method));
        entries_.push_back(std::move(e));
    }

    // A function without an object: equal only to copies of this value.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, CallBack>)
        CallBack(F function) {
        static std::atomic<std::uint64_t> nextId{1};
        entries_.push_back(Entry{nullptr,
                                 typeid(F),
                                 {},
                                 nextId.fetch_add(1),
                                 std::function<void(Args...)>(std::move(function))});
    }

    explicit operator bool() const { return !entries_.empty(); }

    void operator()(Args... args) const {
        for (const Entry& e : entries_)
            e.call(args...);
    }

    // Appends the targets of `other`.
    CallBack& operator+=(const CallBack& other) {
        entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
        return *this;
    }

    // Takes out the last occurrence of `other`'s targets (as one run); no change when absent.
    CallBack& operator-=(const CallBack& other) {
        if (other.entries_.empty()) return *this;
        auto at = std::find_end(entries_.begin(), entries_.end(), other.entries_.begin(),
                                other.entries_.end(), SameTarget);
        if (at != entries_.end()) {
            entries_.erase(at, at + static_cast<std::ptrdiff_t>(other.entries_.size()));
        }
        return *this;
    }

    bool operator==(const CallBack& other) const {
        return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(),
                          other.entries_.end(), SameTarget);
    }

private:
    struct Entry {
        const void* target;
        std::type_index methodType;
        std::array<unsigned char, 2 * sizeof(void*)> method;
        std::uint64_t functionId;
        std::function<void(Args...)> call;
    };

    static bool SameTarget(const Entry& a, const Entry& b) {
        return a.target == b.target && a.methodType == b.methodType && a.method == b.method &&
               a.functionId == b.functionId;
    }

    std::vector<Entry> entries_;
};
