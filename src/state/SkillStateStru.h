/*
 * Holds one skill's level as a plain value without any range check; the range is tested by the
 * save entry that SkillState declares.
 */
#pragma once
// The saved level of one skill ("skillState_v0.8").

#include "engine/core/FieldTraitsFwd.h"

class SkillStateStru {
public:
    SkillStateStru() = default;
    explicit SkillStateStru(int level_) : level(level_) {}

    int Level() const { return level; }
    void SetLevel(int v) { level = v; }

    static void Reflect(engine::StructFields<SkillStateStru>& f);
    bool operator==(const SkillStateStru&) const = default;

    int level = 0;
};
