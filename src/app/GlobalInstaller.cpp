/*
 * Fills the project container with the rules by which the game's objects are made and shared. A
 * binding names the type asked for, how the object comes about (plain construction, a component on
 * a new object, or a template) and whether one instance is shared or each request gets its own.
 * Saved states are bound as singles like any service, and a list of sections then ties them to the
 * save system. Apart from the frame rate, the method only records bindings, so objects can depend
 * on types bound further down.
 */
#include "app/GlobalInstaller.h"

#include "library/BuildSettings.h"
#include "app/DebugCheat.h"
#include "services/GalaxyManager.h"
#include "services/KartridgeAPI.h"
#include "app/DebugHelper.h"
#include "scenes/EscapeMenu.h"
#include "ids/InjectId.h"
#include "app/LogoAnim.h"
#include "scenes/ScenesManager.h"
#include "scenes/TimeSpentCounter.h"
#include "combat/ActionData.h"
#include "combat/ActionDataHero.h"
#include "combat/ActionViewData.h"
#include "state/CombatSettings.h"
#include "state/LootData.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/NpcSkinData.h"
#include "state/FishAIData.h"
#include "state/MissionData.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "presentation/HeroBase.h"
#include "presentation/HeroDisplay.h"
#include "state/AlertHeroState.h"
#include "heromenu/ButtonEquipment.h"
#include "heromenu/EquipmentDisplay.h"
#include "heromenu/RingSystem.h"
#include "state/XpPet.h"
#include "engine/core/Time.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "state/HeroSettings.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/RingStats.h"
#include "state/StatsGain.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "state/EndlessData.h"
#include "state/EndlessGenerator.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StagesState.h"
#include "state/MuseumCompletion.h"
#include "state/MuseumStashState.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSection.h"
#include "persistence/SaveSections.h"
#include "state/GameStatsSection.h"
#include "state/HeroSkinSection.h"
#include "state/TutorialSaveHold.h"
#include "ui/SavePopup.h"
#include "presentation/Particles.h"
#include "ui/ScreenBlack.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "state/Days.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "scenes/TutorialExtra.h"
#include "story/TutorialSteps.h"
#include "ui/Focus.h"
#include "ui/ForceClick.h"
#include "state/AlertTownState.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "training/TrainingSettings.h"
#include "state/TrainingState.h"
#include "ui/ConfirmPopUp.h"
#include "ui/MoneyBox.h"
#include "ui/MoneyView.h"
#include "ui/Pointer.h"
#include "ui/PopupChapter.h"
#include "ui/PopupConfirmation.h"
#include "ui/PopupEndless.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupInstruction.h"
#include "ui/MuseumNotif.h"
#include "ui/PopupItem.h"
#include "ui/PopupSkill.h"
#include "ui/TitlePopup.h"
#include "ui/UISettings.h"
#include "ui/ZBTooltip.h"
#include "library/ZBDebug.h"
#include "scenes/MainBase.h"

ENGINE_REGISTER(GlobalInstaller)
// The scene controllers' base asks for the shell's own services (developer tools, build settings),
// so its injection is registered here, where all of them are known.
ENGINE_INJECT(MainBase)

namespace {

/// Every saved state's section, made (each with its state) and joined to the run's sections when
/// the save manager is made.
template <typename... Sections>
class SavedStatesOf final : public System::SavedStates {
public:
    using InjectConstructor = void(Sections&...);
    // The container must have built every section before this body runs, since they arrive as
    // constructor arguments. The fold then calls Initialize from left to right, in the order of
    // the type list, so a section's place in that list is its place in the start order.
    explicit SavedStatesOf(Sections&... sections) { (sections.Initialize(), ...); }
};

// Expands one type list twice: first each section is bound as a single under its own type, then
// the same list becomes the constructor arguments of SavedStatesOf. Because both come from one
// list, a section cannot be initialized without having a binding, or be bound here and left out of
// the initialization.
template <typename... Sections>
void BindSaveSections(engine::DiContainer& c) {
    (c.Bind<Sections>().AsSingle(), ...);
    c.Bind<System::SavedStates>().To<SavedStatesOf<Sections...>>().AsSingle();
}

}  // namespace

// Rows are grouped by subject, not by dependency. DebugHelper, for example, is bound before
// EscapeMenu and LogoAnim, which its Init takes; that works because a single is resolved when it
// is requested, not when its row runs.
void GlobalInstaller::InstallBindings(engine::DiContainer& c) {
    using namespace RUzevivur::UI;
    engine::Time::SetTargetFrameRate(FrameRate);

    // Made at installation, their Initialize called once after every installer has run.
    c.Bind<engine::Initializable>().To<Pet::PetData>().AsSingle();
    // Sfx is bound here under Initializable alone, so these bindings do not offer it by its own
    // type. PetData differs: it has a second row among the tables, for classes that ask for it
    // directly.
    c.Bind<engine::Initializable>().To<Sfx>().AsSingle();

    // Static tables.
    c.Bind<Combat::ActionData>().AsSingle();
    c.Bind<Combat::ActionDataHero>().AsSingle();
    c.Bind<Combat::ActionViewData>().AsSingle();
    c.Bind<NpcSkinData>().AsSingle();
    c.Bind<Museum::FishAIData>().AsSingle();
    c.Bind<Training::MissionData>().AsSingle();
    c.Bind<Pet::PetData>().AsSingle();
    c.Bind<Map::StageData>().AsSingle();
    c.Bind<EndlessData>().AsSingle();
    // Although it stands among the tables, this is a saved state: it has a StateSection in the
    // list further down.
    c.Bind<EndlessState>().AsSingle();
    c.Bind<EndlessGenerator>().AsSingle();

    // The hero.
    c.Bind<EquipmentState>().AsSingle();
    c.Bind<EquipmentStats>().AsSingle();
    // Transient, so each request makes a new object with its own component. Code that needs the
    // same hero again has to keep the one it received; asking the container a second time gives
    // another.
    c.Bind<Hero::HeroBase>().FromNewComponentOnNewObject().AsTransient();
    c.Bind<Hero::HeroDisplay>().FromNewComponentOnNewObject().AsTransient();
    c.Bind<HeroState>().AsSingle();
    c.Bind<HeroStats>().AsSingle();
    c.Bind<ItemState>().AsSingle();
    c.Bind<ItemStats>().AsSingle();
    c.Bind<RingStats>().AsSingle();
    c.Bind<RingSystem>().AsSingle();
    // Bound under an id, so a request has to carry the id along with the type. DebugHelper::Init
    // does so by taking its skin through engine::Id instead of as a bare reference.
    c.Bind<AnimationArmature::VizeSkin>().WithId(InjectId::HeroSkin).AsSingle();
    c.Bind<StatsGain>().AsSingle();
    c.Bind<SkillState>().AsSingle();
    c.Bind<SkillStats>().AsSingle();

    // Saved states of the town, the story, the map and the training.
    c.Bind<Merc::MercState>().AsSingle();
    c.Bind<Pet::PetState>().AsSingle();
    c.Bind<Town::AlertTownState>().AsSingle();
    c.Bind<DialogState>().AsSingle();
    c.Bind<Home::HomeState>().AsSingle();
    c.Bind<Museum::MuseumCompletion>().AsSingle();
    c.Bind<Training::MissionState>().AsSingle();
    c.Bind<Map::StagesState>().AsSingle();
    c.Bind<Town::TownState>().AsSingle();
    c.Bind<Training::TrainingState>().AsSingle();

    // The economy.
    c.Bind<resources::LootData>().AsSingle();
    c.Bind<resources::LootFactory>().AsSingle();
    // Made from a template, unlike the plain state classes around it. DebugHelper::Init shows the
    // difference on the receiving side: it takes this one as an engine::Ref, as it does the
    // template-made EscapeMenu and LogoAnim, and takes LootFactory and Money as references.
    c.Bind<resources::LootManager>().FromTemplate(resources::LootManager::TemplatePath).AsSingle();
    c.Bind<resources::Money>().AsSingle();
    // Each request gets its own money box, while the view in the next row is one shared object.
    c.Bind<resources::MoneyBox>().FromTemplate(resources::MoneyBox::TemplatePath).AsTransient();
    c.Bind<resources::MoneyView>().FromTemplate(resources::MoneyView::TemplatePath).AsSingle();
    c.Bind<resources::XpHero>().AsSingle();
    c.Bind<resources::XpPet>().AsSingle();
    c.Bind<resources::XpCoef>().AsSingle();
    c.Bind<Museum::MuseumStashState>().AsSingle();

    // Settings objects.
    c.Bind<HeroSettings>().FromTemplate(HeroSettings::TemplatePath).AsSingle();
    c.Bind<Combat::CombatSettings>().FromTemplate(Combat::CombatSettings::TemplatePath).AsSingle();
    c.Bind<TrainingSettings>().FromTemplate(TrainingSettings::TemplatePath).AsSingle();
    c.Bind<resources::MoneySettings>().FromTemplate(resources::MoneySettings::TemplatePath).AsSingle();
    c.Bind<resources::XPSettings>().FromTemplate(resources::XPSettings::TemplatePath).AsSingle();
    // The path is written out here, where the neighbouring rows take it from the class's
    // TemplatePath. If the template moves, this string has to change with it; the same goes for
    // the tooltip, the click indicator and the save popup below.
    c.Bind<UISettings>().FromTemplate("UI/UISettings").AsSingle();
    c.Bind<BuildSettings>().FromTemplate(BuildSettings::TemplatePath).AsSingle();

    // The run's services.
    c.Bind<RUzevivur::IScenesManager<ScenesId>>().To<ScenesManager>().AsSingle();
    // Bound under its concrete type as well as the interface above, because some classes,
    // DebugHelper among them, ask for ScenesManager itself.
    c.Bind<ScenesManager>().AsSingle();
    c.Bind<System::SaveSections>().AsSingle();
    c.Bind<System::SaveManager>().AsSingle();
    {
        using System::StateSection;
        // To save a further state, bind it as a single and add its section to this list; a state
        // that is only bound gets no section from here. Each state wrapped in a StateSection has
        // its own single binding above, while GameStatsSection, HeroSkinSection and
        // TutorialSaveHold are section classes of their own. The order is the order of the
        // Initialize calls, so TutorialSaveHold comes last, after every state's section.
        BindSaveSections<StateSection<EndlessState>, StateSection<EquipmentState>, GameStatsSection,
                         StateSection<HeroState>, Hero::HeroSkinSection, StateSection<Home::HomeState>,
                         StateSection<ItemState>, StateSection<Merc::MercState>,
                         StateSection<Training::MissionState>, StateSection<resources::Money>,
                         StateSection<Museum::MuseumStashState>, StateSection<DialogState>,
                         StateSection<Pet::PetState>, StateSection<SkillState>, StateSection<Map::StagesState>,
                         StateSection<Town::TownState>, StateSection<Training::TrainingState>,
                         StateSection<resources::XpHero>, TutorialSaveHold>(c);
    }
    c.Bind<DebugHelper>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<Days>().AsSingle();
    c.Bind<Tutorial>().AsSingle();
    // Classes ask for TutorialScript and receive TutorialSteps; replacing the story's steps means
    // changing this row, not the classes that use them.
    c.Bind<TutorialScript>().To<TutorialSteps>().AsSingle();
    c.Bind<TutorialExtra>().AsSingle();
    c.Bind<RUzevivur::Particles>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<TimeSpentCounter>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<DebugCheat>().FromTemplate(DebugCheat::TemplatePath).AsSingle();
    // The two storefront facades: no storefront SDK exists for this machine, so they decide and log what they would send.
    c.Bind<KartridgeAPI>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<GalaxyManager>().FromNewComponentOnNewObject().AsSingle();
    // Binds a factory instead of a button: the receiver gets something that makes buttons from the
    // template on demand, as many as it needs.
    c.BindFactory<ButtonEquipment>().FromTemplate(ButtonEquipment::TemplatePath);
    c.Bind<AlertHeroState>().AsSingle();

    // Shared screens and popups.
    c.Bind<Dialog>().FromTemplate(Dialog::TemplatePath).AsSingle();
    c.Bind<EquipmentDisplay>().FromTemplate(EquipmentDisplay::TemplatePath).AsTransient();
    c.Bind<EscapeMenu>().FromTemplate(EscapeMenu::TemplatePath).AsSingle();
    c.Bind<RUzevivur::UI::ForceClick>().FromTemplate(RUzevivur::UI::ForceClick::TemplatePath).AsSingle();
    c.Bind<RUzevivur::UI::Focus>().FromTemplate(RUzevivur::UI::Focus::TemplatePath).AsSingle();
    // Each request gets a pointer of its own, whereas ForceClick and Focus above are shared, so a
    // change made to either of those is seen by every holder.
    c.Bind<Pointer>().FromTemplate(Pointer::TemplatePath).AsTransient();
    c.Bind<ZBTooltip>().FromTemplate("UI/Tooltip").AsSingle();
    // The bound type is a general engine one that says nothing about its purpose, so the id is
    // what singles out the click indicator.
    c.Bind<engine::RectTransform>().WithId(InjectId::ClickIndicator).FromTemplate("UI/ClickIndicator").AsSingle();
    c.Bind<LogoAnim>().FromTemplate(LogoAnim::TemplatePath).AsSingle();
    c.Bind<PopupConfirmation>().FromTemplate(PopupConfirmation::TemplatePath).AsSingle();
    c.Bind<PopupEndless>().FromTemplate(PopupEndless::TemplatePath).AsSingle();
    c.Bind<PopupInstruction>().FromTemplate(PopupInstruction::TemplatePath).AsSingle();
    c.Bind<PopupEquipment>().FromTemplate(PopupEquipment::TemplatePath).AsSingle();
    c.Bind<PopupSkill>().FromTemplate(PopupSkill::TemplatePath).AsSingle();
    c.Bind<PopupItem>().FromTemplate(PopupItem::TemplatePath).AsSingle();
    c.Bind<MuseumNotif>().FromTemplate(MuseumNotif::TemplatePath).AsSingle();
    c.Bind<PopupChapter>().FromTemplate(PopupChapter::TemplatePath).AsSingle();
    c.Bind<ConfirmPopUp>().FromTemplate(ConfirmPopUp::TemplatePath).AsSingle();
    c.Bind<TitlePopup>().FromTemplate(TitlePopup::TemplatePath).AsTransient();
    // Offered only through the interface, with a new popup for each request, so callers do not
    // depend on SavePopup or share one instance.
    c.Bind<ISavePopup>().To<SavePopup>().FromTemplate("UI/Popup/SavePopup").AsTransient();
}
