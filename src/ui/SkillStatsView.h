#pragma once
// SkillStatsView: one row of the skill information panel: a statistic's name, its value and its
// gain at the next level, with the stats-variation tween.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "library/ZBBehaviour.h"

class SkillStatsView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SkillStatsView, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "UI/SkillStatsView";

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Text> valueAdd;
    engine::Vector2 anchoredOrigin{};

    static void Reflect(engine::TypeBuilder<SkillStatsView>&) {}

    void Clear();
    /// Shows the statistic's name, its value and, when valueAdd is not 0, its gain.
    void UpdateView(std::string_view statsId, float value, float valueAdd);

protected:
    void Awake() override;
};
