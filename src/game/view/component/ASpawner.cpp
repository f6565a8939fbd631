/*
 * Puts pooled units in play and lists them, so that they can later be frozen together, searched
 * for remaining enemies or told of a blast. A unit that leaves play by itself stays on the list,
 * which is why the search and the blast check isPlaying.
 */
#include "game/view/component/ASpawner.h"

#include "game/view/component/mission/AMission.h"

namespace game {

void ASpawner::enter(AUnit& unit, Sprite& container) {
    container.addChild(Ref(&unit));
    unit.unfreeze();
    // A pooled unit may return while its old entry is still listed. Placing A, B and A again
    // leaves B, A.
    std::erase_if(_spawnedObjects, [&](const Ref<AUnit>& listed) { return listed.get() == &unit; });
    _spawnedObjects.emplace_back(&unit);
}

void ASpawner::enterPatrolling(AEnemy& enemy, Sprite& container) {
    enter(enemy, container);
    enemy.setState(AEnemy::STATE_PATROL);
    AMission::JUGGLER->add(enemy);
}

void ASpawner::stop(bool& flag, bool freezeAll) {
    flag = false;
    if (freezeAll)
        freezeSpawned();
}

void ASpawner::freezeSpawned() {
    for (; !_spawnedObjects.empty(); _spawnedObjects.pop_back())
        _spawnedObjects.back()->freeze();
}

bool ASpawner::isEnemy() const {
    return std::any_of(_spawnedObjects.begin(), _spawnedObjects.end(),
                       [](const Ref<AUnit>& unit) { return unit->isPlaying && unit->countsAsEnemy(); });
}

void ASpawner::onFireMissile(const Rect& area) {
    for (auto unit = _spawnedObjects.rbegin(); unit != _spawnedObjects.rend(); ++unit) {
        if ((*unit)->isPlaying)
            (*unit)->onBlast(area);
    }
}

void ASpawner::garbage() {
    // The units live on in their pools, so they must leave the layers before the spawner is
    // disposed of.
    freezeSpawned();
    spawnContainers.clear();
    dispose();
}

} // namespace game
