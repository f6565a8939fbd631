#pragma once

#include "game/model/Ring.h"
#include "game/view/component/MurkonFace.h"
#include "game/view/component/Targeting.h"
#include "game/view/component/afx/Effects.h"
#include "game/view/component/afx/HouseSmoke.h"
#include "game/view/component/enemy/AirForces.h"
#include "game/view/component/enemy/BonusFigures.h"
#include "game/view/component/enemy/Bosses.h"
#include "game/view/component/enemy/Fliers.h"
#include "game/view/component/enemy/GroundForces.h"
#include "game/view/component/enemy/SeaAnimals.h"
#include "game/view/component/enemy/SeaForces.h"
#include "game/view/component/enemy/Walkers.h"
#include "game/view/component/item/Pickups.h"

namespace game {

/// The owner of every unit. A mission builds its own when it has loaded, so that none is built during play, and
/// purges them when it ends. The pickups and the villain's face last for the whole run.
class ObjectPools {
public:
    Ref<Mech> mech;
    Ref<Megacopter> megacopter;
    Ref<MurkonSubmarine> murkonSubmarine;
    Ref<Shot1> shot1;
    Ref<Explosion> explosion;

    void initializeSoldierPool(unsigned size) { _soldierPool.initialize(size); }
    Soldier& getSoldier() { return _soldierPool.get(); }
    void purgeSoldierPool() { _soldierPool.purge(); }

    void initializeTankPool(unsigned size) { _tankPool.initialize(size); }
    Tank& getTank() { return _tankPool.get(); }
    void purgeTankPool() { _tankPool.purge(); }

    void initializeSSoldierPool(unsigned size) { _ssoldierPool.initialize(size); }
    SlideSoldier& getSSoldier() { return _ssoldierPool.get(); }
    void purgeSSoldierPool() { _ssoldierPool.purge(); }

    void initializeCivilianPool(unsigned size) { _civilianPool.initialize(size); }
    Civilian& getCivilian() { return _civilianPool.get(); }
    void purgeCivilianPool() { _civilianPool.purge(); }

    void initializeChickenPool(unsigned size) { _chickenPool.initialize(size); }
    Chicken& getChicken() { return _chickenPool.get(); }
    void purgeChickenPool() { _chickenPool.purge(); }

    void initializeHsmokePool(unsigned size) { _hsmokePool.initialize(size); }
    HouseSmoke& getHsmoke() { return _hsmokePool.get(); }
    void purgeHsmoke() { _hsmokePool.purge(); }

    void initializeCivilianBonusPool(unsigned size) { _civilianBonusPool.initialize(size); }
    CivilianBonus& getCivilianBonus() { return _civilianBonusPool.get(); }
    void purgeCivilianBonusPool() { _civilianBonusPool.purge(); }

    void initializeSoldierBonusPool(unsigned size) { _soldierBonusPool.initialize(size); }
    SoldierBonus& getSoldierBonus() { return _soldierBonusPool.get(); }
    void purgeSoldierBonusPool() { _soldierBonusPool.purge(); }

    void initializeHelicopterPool(unsigned size) { _soldierHelicopter.initialize(size); }
    Helicopter& getHelicopter() { return _soldierHelicopter.get(); }
    void purgeHelicopterPool() { _soldierHelicopter.purge(); }

    void initializeVietnamPool(unsigned size) { _soldierVietnam.initialize(size); }
    Vietnam& getVietnam() { return _soldierVietnam.get(); }
    void purgeVietnamPool() { _soldierVietnam.purge(); }

    void initializePlanePool(unsigned size) { _soldierPlane.initialize(size); }
    Plane& getPlane() { return _soldierPlane.get(); }
    void purgePlanePool() { _soldierPlane.purge(); }

    void initializeStorkPool(unsigned size) { _storkPool.initialize(size); }
    Stork& getStork() { return _storkPool.get(); }
    void purgeStorkPool() { _storkPool.purge(); }

    void initializeBomberPool(unsigned size) { _bomberPool.initialize(size); }
    Bomber& getBomber() { return _bomberPool.get(); }
    void purgeBomberPool() { _bomberPool.purge(); }

    void initializeBombPool(unsigned size) { _bombPool.initialize(size); }
    Bomb& getBomb() { return _bombPool.get(); }
    void purgeBombPool() { _bombPool.purge(); }

    void initializeCivilian2BonusPool(unsigned size) { _civilian2BonusPool.initialize(size); }
    Civilian2Bonus& getCivilian2Bonus() { return _civilian2BonusPool.get(); }
    void purgeCivilian2BonusPool() { _civilian2BonusPool.purge(); }

    void initializeDiverPool(unsigned size) { _diverPool.initialize(size); }
    Diver& getDiver() { return _diverPool.get(); }
    void purgeDiverPool() { _diverPool.purge(); }

    void initializeSteelDiverPool(unsigned size) { _steeldiverPool.initialize(size); }
    SteelDiver& getSteelDiver() { return _steeldiverPool.get(); }
    void purgeSteeldiverPool() { _steeldiverPool.purge(); }

    void initializeSubmarinePool(unsigned size) { _submarinePool.initialize(size); }
    Submarine& getSubmarine() { return _submarinePool.get(); }
    void purgeSubmarinePool() { _submarinePool.purge(); }

    void initializeCivilian3BonusPool(unsigned size) { _civilian3BonusPool.initialize(size); }
    Civilian3Bonus& getCivilian3Bonus() { return _civilian3BonusPool.get(); }
    void purgeCivilian3BonusPool() { _civilian3BonusPool.purge(); }

    void initializeStarPool(unsigned size) { _starPool.initialize(size); }
    Star& getStar() { return _starPool.get(); }

    void initializeMech() { mech = make<Mech>(); }
    void purgeMech() { purgeSingleUnit(mech); }
    void initializeMegacopter() { megacopter = make<Megacopter>(); }
    void purgeMegacopter() { purgeSingleUnit(megacopter); }
    void initializeMurkonSubmarine() { murkonSubmarine = make<MurkonSubmarine>(); }
    void purgeMurkonSubmarine() { purgeSingleUnit(murkonSubmarine); }
    void initializeShots() { shot1 = make<Shot1>(); }
    void purgeShots() { purgeSingleUnit(shot1); }
    void initializeExplosion() { explosion = make<Explosion>(); }
    void purgeExplosion() { purgeSingleUnit(explosion); }

    Duck& getDuck() { return getSingleUnit(_duck); }
    void purgeDuck() { purgeSingleUnit(_duck); }
    Octopus& getOctopus() { return getSingleUnit(_octopus); }
    void purgeOctopus() { purgeSingleUnit(_octopus); }
    Whale& getWhale() { return getSingleUnit(_whale); }
    void purgeWhale() { purgeSingleUnit(_whale); }
    Fly& getFly() { return getSingleUnit(_fly); }
    void purgeFly() { purgeSingleUnit(_fly); }
    Targeting& getTargeting() { return getSingleUnit(_targeting); }
    void purgeTargeting() { purgeSingleUnit(_targeting); }
    MurkonFace& getMurkonFace() { return getSingleUnit(_murkonFace); }
    HealthPack& getHealthPack() { return getSingleUnit(_healthPack); }
    MissilePack& getMissilePack() { return getSingleUnit(_missilePack); }

    /// A number that no other unit of this run has.
    int nextSerial() { return ++_serial; }

private:
    Ring<Soldier> _soldierPool;
    Ring<Tank> _tankPool;
    Ring<SlideSoldier> _ssoldierPool;
    Ring<Civilian> _civilianPool;
    Ring<Chicken> _chickenPool;
    Ring<HouseSmoke> _hsmokePool;
    Ring<CivilianBonus> _civilianBonusPool;
    Ring<SoldierBonus> _soldierBonusPool;
    Ring<Helicopter> _soldierHelicopter;
    Ring<Vietnam> _soldierVietnam;
    Ring<Plane> _soldierPlane;
    Ring<Stork> _storkPool;
    Ring<Bomber> _bomberPool;
    Ring<Bomb> _bombPool;
    Ring<Civilian2Bonus> _civilian2BonusPool;
    Ring<Diver> _diverPool;
    Ring<SteelDiver> _steeldiverPool;
    Ring<Submarine> _submarinePool;
    Ring<Civilian3Bonus> _civilian3BonusPool;
    Ring<Star> _starPool;

    Ref<Duck> _duck;
    Ref<Octopus> _octopus;
    Ref<Whale> _whale;
    Ref<Fly> _fly;
    Ref<Targeting> _targeting;
    Ref<MurkonFace> _murkonFace;
    Ref<HealthPack> _healthPack;
    Ref<MissilePack> _missilePack;

    int _serial = 0;
};

} // namespace game
