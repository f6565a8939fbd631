#pragma once

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Handle;

/// Base of everything that can be called back, and so may be dropped in the middle of one of its own calls.
///
/// Objects are made with make(), owned through Ref and watched through Handle. The count lives in the object, so
/// unlike the standard pointers both can be taken from `this`, in a constructor too.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_anchor = nullptr; }

    /// Ends the object's part in the game even if a running call still holds it: handles to it read as empty, and
    /// none of its callbacks runs again.
    virtual void dispose() { *_anchor = nullptr; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Handle;

    void retain() { ++_references; }
    void release();

    // make() takes this first reference over.
    int _references = 1;
    std::shared_ptr<Object*> _anchor = std::make_shared<Object*>(this);
};

/// Shared ownership of an Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object)
            _object->retain();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_object)
            _object->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return static_cast<T*>(_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return _object != nullptr; }

private:
    template <class U, class... Args>
    friend Ref<U> make(Args&&... args);

    // Held as the base, so that a class can own a type that its header only declares.
    Object* _object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> result;
    result._object = new T(std::forward<Args>(args)...);
    return result;
}

/// A reference that doesn't own, and reads as empty once its object is disposed or gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : _anchor(object ? static_cast<Object*>(object)->_anchor : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Ref<U>& object) : Handle(object.get()) {}

    T* get() const { return _anchor ? static_cast<T*>(*_anchor) : nullptr; }
    /// Keeps the object alive until the end of the expression, so the call may drop it.
    Ref<T> operator->() const {
        assert(*this);
        return get();
    }
    explicit operator bool() const { return _anchor && *_anchor; }

private:
    std::shared_ptr<Object*> _anchor;
};

} // namespace engine
