// Base of everything that lives in a scene (objects and components), and Ref<T>: a weak
// reference that reads empty once its object is destroyed, as game code expects of a
// destroyed object ("if (ref)" is false).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Shared between an object and the references to it; freed when the last of them goes.
struct LifeBlock {
    std::uint32_t refs = 1;
    bool alive = true;
};

class Object {
public:
    Object() : life_(new LifeBlock) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        Kill();
        Release(life_);
    }

    bool Alive() const { return life_->alive; }
    LifeBlock* Life() const { return life_; }
    static void Release(LifeBlock* b) {
        if (b && --b->refs == 0) delete b;
    }

protected:
    // Marks the object dead for every reference; memory may outlive this until the frame ends.
    void Kill() { life_->alive = false; }

private:
    LifeBlock* life_;
    friend class World;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) { Retain(); }
    Ref(const Ref& o) : ptr_(o.ptr_), life_(o.life_) { Retain(); }
    Ref(Ref&& o) noexcept : ptr_(o.ptr_), life_(o.life_) { o.ptr_ = nullptr, o.life_ = nullptr; }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    ~Ref() { Object::Release(life_); }
    Ref& operator=(Ref o) noexcept {
        std::swap(ptr_, o.ptr_);
        std::swap(life_, o.life_);
        return *this;
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return life_ && life_->alive; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    void Retain() {
        if (life_) ++life_->refs;
    }
    T* ptr_ = nullptr;
    LifeBlock* life_ = nullptr;
};

}  // namespace engine
