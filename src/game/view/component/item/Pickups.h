/*
 * Declares the three pickups, which differ from AItem only in their picture and in what collect()
 * grants.
 */
#pragma once

#include "game/view/component/item/AItem.h"

namespace game {

class Star final : public AItem {
public:
    Star();

private:
    void collect() override;
};

class HealthPack final : public AItem {
public:
    HealthPack();

private:
    void collect() override;
};

class MissilePack final : public AItem {
public:
    MissilePack();

private:
    void collect() override;
};

} // namespace game
