/*
 * Holds one skill's level as a small value type that can be compared and reflected.
 */
#pragma once
// The saved level of one skill ("skillState_v0.8").

#include "engine/core/FieldTraits.h"

class SkillStateStru {
public:
    SkillStateStru() = default;
    explicit SkillStateStru(int level_) : level(level_) {}

    int Level() const { return level; }
    void SetLevel(int v) { level = v; }

    // The string "level" is the field's name in reflected data, so renaming it would change the
    // key.
    static void Reflect(engine::StructFields<SkillStateStru>& f) { f.Field("level", &SkillStateStru::level); }
    bool operator==(const SkillStateStru&) const = default;

    int level = 0;
};
