#pragma once

#include "engine/core/Callback.h"
#include "engine/time/Animatable.h"
#include "engine/time/Time.h"

#include <vector>

namespace engine {

/// A delayed call or a tween that is still to finish; it reads as empty afterwards.
class Pending {
public:
    Pending() = default;
    explicit Pending(Animatable& work) : _work(&work) {}

    void cancel() {
        if (_work)
            _work->dispose();
    }
    explicit operator bool() const { return static_cast<bool>(_work); }

private:
    Handle<Animatable> _work;
};

/// A scheduler: advances what it holds, in the order of adding, and can itself be held by another.
///
/// Anything may be done to it from inside one of its own callbacks. What is removed is not called again, what is
/// added waits for the next step, and once the scheduler is taken off its parent it stops where it is.
class Juggler : public Animatable {
public:
    ~Juggler() override { purge(); }

    /// Doesn't own `item`. Adding what is already here changes nothing.
    void add(Animatable& item);
    /// Owns `work` until it leaves or is purged.
    Pending run(const Ref<Animatable>& work);
    Pending delayCall(Seconds delay, Callback<> callback);

    void remove(Animatable& item);
    bool contains(const Animatable& item) const { return item._juggler == this; }
    /// Drops everything, without completing it.
    void purge();

    void advanceTime() override;

private:
    struct Entry {
        Animatable* item = nullptr;
        Ref<Animatable> owned;
    };

    void insert(Animatable& item, Ref<Animatable> owned);
    void compact();

    // A removal only empties its entry, so that a walk in progress keeps its place.
    std::vector<Entry> _entries;
    bool _isAdvancing = false;
};

} // namespace engine
