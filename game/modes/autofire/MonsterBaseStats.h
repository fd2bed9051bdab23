/*
 * Groups the starting health and damage values of one monster kind and hands them by name to a
 * visitor.
 */
#pragma once

#include "engine/core/FieldVisitor.h"
#include "game/modes/autofire/MonsterCategory.h"

namespace game {

/// Base stats of an auto-fire monster kind.
struct MonsterBaseStats {
    // None marks a record whose kind has not been set.
    MonsterCategory category = MonsterCategory::None;
    int health = 0;
    int bodyDamage = 0;
    int bulletDamage = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("category", category);
        v.Field("health", health);
        v.Field("bodyDamage", bodyDamage);
        v.Field("bulletDamage", bulletDamage);
    }
};

}  // namespace game
