/*
 * Keeps one shop card on the next unsold set of its category and carries a purchase through to its
 * end. Awake finds the child widgets by name and updateView2 fills them; a successful buy puts the
 * card in the static isBuying_, and the public StartForge runs the shake whose end throws the
 * pieces and moves the card on to the next set. The purchase then ends in onClosePopup, in
 * onPoolEmpty, or at once in onForgeEnd when nothing was thrown. isBuying_ is shared by all cards,
 * while piecesOut_ tells a card whether an emptied pool concerns its own pieces.
 */
#include "town/ButtonBuyEquipment.h"

#include "presentation/Loot.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/MoneySettings.h"
#include "engine/core/Reflect.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "ids/MainStats.h"
#include "state/SetPart.h"
#include "library/ZBExtTransform.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/TrainingState.h"
#include "ui/PopupEquipment.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Town::ButtonBuyEquipment)
ENGINE_INJECT(Town::ButtonBuyEquipment)

namespace {
// Runs during static initialisation. The comma operator drops Provide's result and leaves true, so
// the constant exists just to make the call. Both callbacks read IsBuying() afresh, so no card has
// to report to the gate.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(
                            RUzevivur::UI::UIGateFlag::ButtonBuyEquipmentIsBuying,
                            [] { return Town::ButtonBuyEquipment::IsBuying() != nullptr; },
                            [] {
                                Town::ButtonBuyEquipment* b = Town::ButtonBuyEquipment::IsBuying();
                                return b ? b->ToString() : std::string();
                            }),
                        true);
}

namespace Town {

using RUzevivur::ZBExtWorldObject;

// category must be set before Awake, which decides from it which children to look for.
void ButtonBuyEquipment::Reflect(engine::TypeBuilder<ButtonBuyEquipment>& t) {
    t.Field("category", &ButtonBuyEquipment::category)
        .Field("equipmentSpawner", &ButtonBuyEquipment::equipmentSpawner)
        .Field("setId", &ButtonBuyEquipment::setId);
}

// Defined here because unique_ptr needs the full VizeSkin type to destroy it, and the header
// merely declares that class.
ButtonBuyEquipment::ButtonBuyEquipment() = default;
ButtonBuyEquipment::~ButtonBuyEquipment() = default;

// Has to run before Awake: without equipmentState_ updateView2 returns at once and the card stays
// as the scene left it, and without trainingState_ a range card counts as locked. The popup and
// the loot manager may be null; their uses test for it.
void ButtonBuyEquipment::Init(EquipmentState& equipmentState, engine::Ref<resources::MoneySettings> prices,
                              Training::TrainingState& trainingState, resources::LootFactory& lootFactory,
                              engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment,
                              engine::Ref<resources::LootManager> lootManager) {
    equipmentState_ = &equipmentState;
    prices_ = prices;
    trainingState_ = &trainingState;
    lootFactory_ = &lootFactory;
    popupEquipment_ = popupEquipment;
    lootManager_ = lootManager;
}

float ButtonBuyEquipment::PriceOf(const resources::MoneySettings& prices, EquipmentCategory category,
                                  int setIndex) {
    return prices.EquipmentPrice(category, setIndex);
}

engine::Image* ButtonBuyEquipment::ImageOf(const std::string& part) const {
    // Unlike operator[], find adds no empty entry for an unknown part.
    auto it = images_.find(part);
    return it == images_.end() ? nullptr : it->second.Get();
}

void ButtonBuyEquipment::Awake() {
    if (Awaken()) return;
    ButtonBuy::Awake();
    fill_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Fill", true);
    setLoc_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "SetId", true);

    if (category == EquipmentCategory::Melee || category == EquipmentCategory::Range) {
        const std::vector<std::string>& parts =
            category == EquipmentCategory::Melee ? SetPart::MeleeParts : SetPart::RangeParts;
        for (const std::string& part : parts)
            images_[part] = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), part, true);
        if (category == EquipmentCategory::Range) {
            // A range card draws the throwing piece twice. The second image is keyed by the part's
            // name plus "2", a name that updateView2 has to turn back into the plain part before
            // asking for a sprite.
            const std::string second = std::string(SetPart::Throw) + "2";
            images_[second] = ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), second, true);
            locked_ = ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(Owner(), "Locked", true);
            // Read once, as the card wakes: the "Locked" overlay is the exact opposite of the
            // prerequisite set here.
            SetPrerequisit(trainingState_ && trainingState_->IsUnlocked(MainStats::Range));
            if (engine::SceneObject* locked = locked_.Get()) locked->SetActive(!Prerequisit());
        }
    } else if (category == EquipmentCategory::Armor) {
        auto setUp = [this](const char* name) -> RUzevivur::ZBAnimation* {
            auto* anim = ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), name, true);
            if (anim) anim->SetFromComponent("", "", &anim->Owner());
            return anim;
        };
        animArmor_ = setUp("Anim");
        animArmorShadow_ = setUp("AnimShadow");
        using namespace AnimationArmature;
        // Armour cards alone own a skin, so a null vizeSkin_ is how showArmor recognises the
        // others. The figure starts with bare face, hair and weapon slots, leaving the armour as
        // the thing on show.
        vizeSkin_ = std::make_unique<VizeSkin>();
        vizeSkin_->SetArmor(SetId::Basic, false)
            .SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
            .SetHair(Hair::None, HairColor::Blond1, Beard::None)
            .SetWeapon("", "", "", false);
    }

    // Comes after the lookups above, since it writes into the images, the figures and the label
    // they found. -1 asks for the set after the last one bought.
    updateView2(-1);
    if (resources::MoneyBox* box = GetMoneyBox())
        if (engine::RectTransform* rect = Rect()) box->SetForCard(*rect);
}

void ButtonBuyEquipment::Start() {
    ButtonBuy::Start();
    // The figures build their skeletons at their own start: dressed again once they exist.
    if (category == EquipmentCategory::Armor) showArmor(setId);
}

void ButtonBuyEquipment::OnDestroy() {
    // Both events belong to objects that can outlive the card, so its handlers are taken off
    // before it goes.
    if (RUzevivur::UI::PopupEquipment* popup = popupEquipment_.Get())
        popup->Closed.Remove(this, &ButtonBuyEquipment::onClosePopup);
    if (resources::LootManager* manager = lootManager_.Get())
        manager->PoolEmpty.Remove(this, &ButtonBuyEquipment::onPoolEmpty);
    // The gate reads the card through a weak handle, so a card destroyed mid-purchase opens it.
    ButtonBuy::OnDestroy();
}

void ButtonBuyEquipment::updateView2(int justBought) {
    if (!equipmentState_) return;
    // With 5 sets, a justBought of 2 puts index 3 on sale, while 4 meets 5 == 4 + 1 and sells the
    // card out. With -1 the starting point comes from the saved state instead.
    const int j = justBought == -1 ? equipmentState_->GetLastBought(category) : justBought;
    const int nbSet = EquipmentData::NbSet();
    if (nbSet == justBought + 1 || equipmentState_->HasBoughtAll(category)) {
        // The card keeps the name of the last set it showed.
        SetSoldOut(true);
        if (engine::Localize* loc = setLoc_.Get()) loc->SetTerm(EquipmentHelper::GetSetNameTerm(setId));
        return;
    }
    // The clamp keeps the unchecked index below inside SetList. setId changes here, so code that
    // needs the set just sold must read it before this call.
    const int next = std::clamp(j + 1, 0, nbSet - 1);
    setId = EquipmentData::SetList()[static_cast<size_t>(next)];
    if (const resources::MoneySettings* prices = prices_.Get()) SetPrice(PriceOf(*prices, category, next));

    if (category == EquipmentCategory::Armor) {
        showArmor(setId);
    } else {
        for (auto& [name, ref] : images_) {
            engine::Image* image = ref.Get();
            if (!image) continue;
            const std::string part = name == std::string(SetPart::Throw) + "2" ? SetPart::Throw : name;
            image->SetSprite(EquipmentHelper::GetSprite(part, setId));
            // Follows SetSprite because the native size is that of the sprite now set.
            image->SetNativeSize();
        }
    }
    if (engine::Localize* loc = setLoc_.Get()) loc->SetTerm(EquipmentHelper::GetSetNameTerm(setId));
}

// Dresses the skin completely first, then applies it to the figure and its shadow, so that both
// show the same pieces. A missing figure is skipped without stopping the other.
void ButtonBuyEquipment::showArmor(SetId set) {
    if (!vizeSkin_) return;
    for (const std::string& slot : SetPart::ArmorParts) vizeSkin_->SetAttachment(slot, engine::Str(set));
    vizeSkin_->HideMany(AnimationArmature::VizeArmature::AllToHideForArmorDisplay);
    for (const auto& ref : {animArmor_, animArmorShadow_}) {
        RUzevivur::ZBAnimation* anim = ref.Get();
        if (!anim) continue;
        vizeSkin_->ApplyRaw(anim, false);
        vizeSkin_->ShowShieldFront(anim);
    }
}

void ButtonBuyEquipment::onBuySuccess() {
    ButtonBuy::onBuySuccess();
    if (RUzevivur::UI::PopupEquipment* popup = popupEquipment_.Get()) {
        // Removing before adding keeps a single subscription however many sets the card sells.
        popup->Closed.Remove(this, &ButtonBuyEquipment::onClosePopup);
        popup->Closed.Add(this, &ButtonBuyEquipment::onClosePopup);
    }
    ApplyFXExit();
    // Until the forge throws this purchase's pieces, a pool that empties belongs to other loot and
    // must not end it.
    piecesOut_ = false;
    // From here the gate is held. The card stays the buying one until StartForge's chain ends, the
    // popup closes or the card is destroyed, so a purchase must be followed by StartForge.
    SetIsBuying(this);
    if (engine::SceneObject* off = StateOff()) off->SetActive(false);
}

// Kills the tweens already running on the card and its fill first, so that a new shake and glow do
// not fight over the same values.
void ButtonBuyEquipment::StartForge() {
    engine::Transform& t = GetTransform();
    engine::Tweens::KillTarget(t);
    engine::Image* fill = fill_.Get();
    if (fill) engine::Tweens::KillTarget(fill);

    // Both tweens die with their targets, so a card destroyed mid-forge ends nothing later.
    engine::Ref<ButtonBuyEquipment> self(this);
    // The end of the shake, not of the glow, drives the purchase on: a card without a fill image
    // still throws its set.
    RUzevivur::ZBExtTransform::DOShakePositionIn(t, ForgeDuration, 10, 50, 10)
        .OnComplete([self] {
            if (ButtonBuyEquipment* card = self.Get()) card->onForgeEnd();
        })
        .SetLink(this);
    // Two yoyo loops take the fill to full alpha and back to where it began, so nothing has to
    // reset it.
    if (fill)
        engine::Tweens::Fade(*fill, 1, ForgeDuration)
            .SetEase(engine::Ease::InQuart)
            .SetLoops(2, engine::LoopType::Yoyo);
}

void ButtonBuyEquipment::onForgeEnd() {
    const engine::Vector3 pos = GetTransform().Position();
    if (lootFactory_) {
        // The pieces are fetched while setId is still the set sold; updateView2 below replaces it
        // with the next one.
        resources::LootFactory::Pieces pieces = lootFactory_->EquipmentSet(setId, category);
        if (RUzevivur::ObjectSpawner* spawner = equipmentSpawner.Get(); spawner && !pieces.empty()) {
            // Subscribing and raising piecesOut_ both come before Spawn, so the pool cannot empty
            // unnoticed. With no loot manager, the popup's close is what ends the purchase.
            if (resources::LootManager* manager = lootManager_.Get()) {
                manager->PoolEmpty.Remove(this, &ButtonBuyEquipment::onPoolEmpty);
                manager->PoolEmpty.Add(this, &ButtonBuyEquipment::onPoolEmpty);
            }
            piecesOut_ = true;
            spawner->Spawn(pieces, pos, LootScale, 0);
        }
    }
    // The enum's number serves as the set's index, so SetId and SetList must keep the same order.
    // Selling the set numbered 2 shows the entry at index 3.
    updateView2(static_cast<int>(setId));
    Sfx::Play("UnlockMajor");
    RUzevivur::Particles::Play(ParticleId::BuyWeapon, pos);
    // Nothing was thrown (no spawner, nothing to list): the purchase ends here.
    if (!piecesOut_ && IsBuying() == this) SetIsBuying(nullptr);
}

void ButtonBuyEquipment::onClosePopup() {
    // Lowered as well, so that a pool emptying after the popup has closed does nothing.
    piecesOut_ = false;
    SetIsBuying(nullptr);
}

void ButtonBuyEquipment::onPoolEmpty() {
    // The handler stays subscribed after a purchase, so it can run for loot that is not this
    // card's. Both tests must pass before it touches the shared isBuying_.
    if (!piecesOut_ || IsBuying() != this) return;
    // The pieces are all taken. When their popup shows, its close ends the purchase; when no
    // popup opened for them (another popup was up as they landed), the purchase ends now.
    RUzevivur::UI::PopupEquipment* popup = popupEquipment_.Get();
    // An open popup still holds the purchase; onClosePopup will end it.
    if (popup && popup->IsOpen()) return;
    piecesOut_ = false;
    SetIsBuying(nullptr);
}

}  // namespace Town
