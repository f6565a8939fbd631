/*
 * Steps scheduled items in the order they were added, while callbacks may add, remove or purge. An
 * item's back pointer and its entry agree: insert() sets both, remove() and purge() clear both.
 * Removal leaves an empty entry behind, and compact() erases those once no walk is running.
 */
#include "engine/time/Juggler.h"

#include <algorithm>

namespace engine {
namespace {

class DelayedCall final : public Animatable {
public:
    DelayedCall(Seconds delay, Callback<> callback) : _stepsLeft(toSteps(delay)), _callback(std::move(callback)) {}

    void advanceTime() override {
        if (--_stepsLeft > 0)
            return;
        // Leaves the scheduler first, so that the callback finds this call already unscheduled.
        dispose();
        _callback();
    }

private:
    int _stepsLeft;
    Callback<> _callback;
};

} // namespace

void Animatable::leaveJuggler() {
    if (_juggler)
        _juggler->remove(*this);
}

void Animatable::dispose() {
    Object::dispose();
    leaveJuggler();
}

void Juggler::add(Animatable& item) {
    if (!contains(item))
        insert(item, nullptr);
}

Pending Juggler::run(const Ref<Animatable>& work) {
    insert(*work, work);
    return Pending(*work);
}

Pending Juggler::delayCall(Seconds delay, Callback<> callback) {
    return run(make<DelayedCall>(delay, std::move(callback)));
}

void Juggler::insert(Animatable& item, Ref<Animatable> owned) {
    // Also drops an entry in this same scheduler, so that run() cannot list an item twice.
    item.leaveJuggler();
    // A scheduler that is not being advanced would otherwise collect empty entries for ever.
    if (_entries.size() == _entries.capacity())
        compact();
    item._juggler = this;
    _entries.push_back({&item, std::move(owned)});
}

void Juggler::remove(Animatable& item) {
    if (!contains(item))
        return;
    item._juggler = nullptr;
    const auto entry = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.item == &item; });
    std::exchange(*entry, {});
}

void Juggler::purge() {
    // Released only after the walk: a destructor may come back to this scheduler.
    std::vector<Entry> dropped;
    for (Entry& entry : _entries) {
        if (entry.item) {
            entry.item->_juggler = nullptr;
            dropped.push_back(std::exchange(entry, {}));
        }
    }
}

void Juggler::advanceTime() {
    const bool wasScheduled = isScheduled();
    const std::size_t count = _entries.size();
    _isAdvancing = true;
    // A scheduler that had a parent when the step began stops on losing it; one that had none runs
    // through.
    for (std::size_t i = 0; i < count && (isScheduled() || !wasScheduled); ++i) {
        // The reference outlives the call, since an item may drop its own entry and the owner in
        // it.
        if (const Ref<Animatable> item = _entries[i].item)
            item->advanceTime();
    }
    _isAdvancing = false;
    compact();
}

void Juggler::compact() {
    if (!_isAdvancing)
        std::erase_if(_entries, [](const Entry& entry) { return !entry.item; });
}

} // namespace engine
