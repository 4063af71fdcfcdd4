#pragma once
// MainTown: the town scene's controller. For now the town shows the hero's name, level and purse,
// with its track and ambient loop; its ways lead to the world map and the training camp.

#include "app/MainBase.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace resources {
class Money;
class XpHero;
}  // namespace resources

class MainTown : public MainBase {
    ENGINE_TYPE(MainTown, MainBase)
public:
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> heroLevel;
    engine::Ref<engine::Text> purse;
    static void Reflect(engine::TypeBuilder<MainTown>& t) {
        t.Field("heroName", &MainTown::heroName).Field("heroLevel", &MainTown::heroLevel).Field("purse", &MainTown::purse);
    }

    void Init(resources::XpHero& xpHero, resources::Money& money);

protected:
    void Start() override;

private:
    resources::XpHero* xpHero = nullptr;
    resources::Money* money = nullptr;
};
