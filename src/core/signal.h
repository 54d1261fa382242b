// Typed events: a Signal<Args...> runs every connected listener, in the order they connected,
// with arguments whose types the compiler checks. Connecting gives a Connection; the listener
// stays connected until that Connection is reset, disconnected or destroyed, so nobody pairs an
// add with a remove by hand. A broadcast runs the listeners connected when it began: one that
// connects during it runs from the next broadcast on, one that disconnects during it still runs
// in this one (the game's recorded play depends on that order).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace signal_detail {

// What a Connection needs of its signal without knowing the argument types.
class Listeners {
public:
    virtual ~Listeners() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace signal_detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<signal_detail::Listeners> signal, std::uint64_t id)
        : signal_(std::move(signal)), id_(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : signal_(std::move(other.signal_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            signal_ = std::move(other.signal_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Harmless when already disconnected or when the signal has gone.
    void Disconnect() {
        if (auto signal = signal_.lock()) signal->Remove(id_);
        signal_.reset();
        id_ = 0;
    }
    bool Connected() const { return id_ != 0 && !signal_.expired(); }

private:
    std::weak_ptr<signal_detail::Listeners> signal_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        const std::uint64_t id = core_->nextId++;
        auto grown = std::make_shared<List>(*core_->list);
        grown->push_back({id, std::move(listener)});
        core_->list = std::move(grown);
        return Connection(core_, id);
    }

    template <class C>
    [[nodiscard]] Connection Connect(C* target, void (C::*method)(Args...)) {
        return Connect([target, method](Args... args) { (target->*method)(args...); });
    }

    void Broadcast(Args... args) const {
        // The list is replaced, never changed, so listeners may connect and disconnect freely.
        std::shared_ptr<const List> keep = core_->list;
        for (const Entry& entry : *keep)
            entry.listener(args...);
    }

    std::size_t ListenerCount() const { return core_->list->size(); }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    using List = std::vector<Entry>;

    struct Core : signal_detail::Listeners {
        std::shared_ptr<const List> list = std::make_shared<const List>();
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) override {
            auto kept = std::make_shared<List>();
            for (const Entry& entry : *list) {
                if (entry.id != id) kept->push_back(entry);
            }
            list = std::move(kept);
        }
    };

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};
