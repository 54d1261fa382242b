/*
 * Runs coroutines in reusable slots and resumes them when their wait is over. Each co_await files
 * the slot and its generation in a queue, by time, for the next frame or for the next fixed step,
 * and RunFrame or RunFixedStep hands the entries to Resume. Finish advances the generation, so
 * entries and ids left over from an ended routine no longer match. SetNow must come before
 * RunFrame, which compares waits with that time.
 */
#include "engine/time/routine.h"

#include "engine/log/log.h"

namespace engine {
// Rethrows to learn the type. The coroutine then goes to its final suspension, so Resume finds it
// done and frees the slot.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine: ") + e.what());
    } catch (...) {
        Log::Error("routine: unknown error");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = *h.promise().scheduler;
    // At now_ 2.0 a wait of 0.5 is due at 2.5. Even a wait of zero suspends, until a later
    // RunFrame.
    s.timed_.Push(
        {s.now_ + seconds, s.order_++, h.promise().slot, s.slots_[h.promise().slot].generation});
}

void WaitNextFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = *h.promise().scheduler;
    s.nextFrame_.push_back({h.promise().slot, s.slots_[h.promise().slot].generation});
}

void WaitNextFixedStep::await_suspend(Routine::Handle h) const {
    RoutineScheduler& s = *h.promise().scheduler;
    s.nextFixed_.push_back({h.promise().slot, s.slots_[h.promise().slot].generation});
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots_) {
        if (slot.live) slot.handle.destroy();
    }
}

RoutineId RoutineScheduler::Start(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = h;
    slot.live = true;
    slot.running = false;
    slot.stopRequested = false;
    h.promise().scheduler = this;
    h.promise().slot = index;
    ++active_;
    // Made before Resume, which may grow slots_ and leave `slot` dangling, or end the routine and
    // advance the generation.
    RoutineId id{index, slot.generation};
    Resume(index, slot.generation);
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (!Running(id)) return;
    Slot& slot = slots_[id.slot];
    // A coroutine's frame cannot be destroyed while it executes, so Resume finishes it after it
    // suspends.
    if (slot.running) {
        slot.stopRequested = true;  // ends when it next suspends
    } else {
        Finish(id.slot);
    }
}

bool RoutineScheduler::Running(RoutineId id) const {
    return id && id.slot < slots_.size() && slots_[id.slot].live &&
           slots_[id.slot].generation == id.generation && !slots_[id.slot].stopRequested;
}

void RoutineScheduler::Resume(std::uint32_t index, std::uint32_t generation) {
    if (index >= slots_.size()) return;
    {
        Slot& slot = slots_[index];
        if (!slot.live || slot.generation != generation || slot.running) return;
        slot.running = true;
    }
    Routine::Handle h = slots_[index].handle;
    h.resume();  // may start other routines, which may grow slots_
    // Looked up again, since the reference taken before the resume may point into the old array.
    Slot& slot = slots_[index];
    slot.running = false;
    if (h.done() || slot.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.handle.destroy();
    slot.handle = nullptr;
    slot.live = false;
    slot.stopRequested = false;
    // Zero is kept for the empty RoutineId, so the count skips it when it wraps.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    --active_;
}

void RoutineScheduler::ResumeAll(std::vector<Waiter>& waiters) {
    // Leaves the queue empty, so a routine that waits again during the pass is resumed in the next
    // one, not endlessly in this one.
    batch_.swap(waiters);
    for (const Waiter& w : batch_)
        Resume(w.slot, w.generation);
    batch_.clear();
}

void RoutineScheduler::RunFrame() {
    ResumeAll(nextFrame_);
    // Only waits registered before this pass may end in it: the due ones are taken out first,
    // so a routine that waits again while being resumed is looked at next frame.
    due_.clear();
    // The small tolerance absorbs rounding: a wait due at 2.5 also ends at 2.4999995.
    timed_.TakeDue(now_ + 1e-6, due_);
    for (std::size_t i = 0; i < due_.size(); ++i)
        Resume(due_[i].slot, due_[i].generation);
}

void RoutineScheduler::RunFixedStep() {
    ResumeAll(nextFixed_);
}

}  // namespace engine
