/*
 * Lays out the equipment pieces as buttons in per-category grids and passes their pointer events
 * on as the list's own events. Init stores the services and runs build, which first looks up the
 * page containers and then has newButton create, place and subscribe each piece. From then on the
 * buttons stay and only their look changes: UpdateButtonState asks the equipment state about each
 * id, and UpdateSelection compares each id with what the skin wears. Handlers added in newButton
 * are taken off again in OnDestroy.
 */
#include "heromenu/ButtonEquipmentList.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "state/EquipmentData.h"
#include "state/EquipmentState.h"
#include "state/RingStats.h"
#include "state/SetPart.h"
#include "heromenu/RingSystem.h"
#include "library/ZBExtWorldObject.h"
#include "state/VizeSkin.h"

ENGINE_REGISTER(ButtonEquipmentList)
ENGINE_INJECT(ButtonEquipmentList)

using RUzevivur::UI::ZBButton;

void ButtonEquipmentList::Init(std::shared_ptr<ButtonEquipment::Factory> factory, EquipmentState& equipmentState,
                               RingStats& ringStats) {
    factory_ = std::move(factory);
    equipmentState_ = &equipmentState;
    ringStats_ = &ringStats;
    build();
}

// A second Init swaps the services but adds no duplicate buttons, because built_ is already set.
// Without a factory the flag stays false, so a later Init can still build.
void ButtonEquipmentList::build() {
    if (built_ || !factory_) return;
    built_ = true;
    for (EquipmentCategory category : engine::EnumValues<EquipmentCategory>()) {
        buttons_[category];
        for (int page = 1; page <= 3; ++page) {
            const std::string name = engine::Str(category) + "Page" + std::to_string(page);
            auto* rect = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(Owner(), name, true);
            // A missing container is only logged. Its empty reference is stored all the same, and
            // newButton then hangs the buttons of that page under the list itself.
            if (!rect) engine::Log::Error("The equipment list has no container " + name, this);
            containers_[engine::Str(category) + std::to_string(page)] = rect;
        }
    }
    const int nbSet = EquipmentData::NbSet();
    // Columns are centred on x = 0: index 0 gives -230, index 5 gives 5 * 92 - 230 = 230, and
    // index 6 wraps back to -230.
    auto column = [](int c) { return static_cast<float>(c % NbColumns) * IntervalX - PosX; };
    // Here a row is a part and a column is a set, with six sets to a page: set 7 goes to page 7 /
    // 6 + 1 = 2, column 1, and part row 2 lies at y = 271 - 2 * 93 = 85.
    for (auto [category, parts] : {std::pair{EquipmentCategory::Armor, &SetPart::ArmorParts},
                                   std::pair{EquipmentCategory::Melee, &SetPart::MeleeParts}}) {
        for (size_t b = 0; b < parts->size(); ++b)
            for (int c = 0; c < nbSet; ++c)
                newButton(category, (*parts)[b], static_cast<SetId>(c), c / NbColumns + 1, column(c),
                          PosY - IntervalY * static_cast<float>(b));
    }
    // Range pieces all stay on page 1, so sets past the sixth wrap to a lower row instead of a new
    // page. Set 6 puts its bow at y = 228 - 93 = 135 and its throwing weapon at -52 - 93 = -145.
    for (int c = 0; c < nbSet; ++c) {
        const float row = IntervalY * static_cast<float>(c / NbColumns);
        newButton(EquipmentCategory::Range, SetPart::Bow, static_cast<SetId>(c), 1, column(c), 228 - row);
        newButton(EquipmentCategory::Range, SetPart::Throw, static_cast<SetId>(c), 1, column(c), -52 - row);
    }
    // Rings fill one running sequence across sets and parts, so k, not the set, decides the cell:
    // k = 8 lands in column 2 of row 1.
    int k = 0;
    for (int c = 0; c < nbSet; ++c)
        for (const std::string& part : SetPart::RingsParts) {
            newButton(EquipmentCategory::Ring, part, static_cast<SetId>(c), 1, column(k),
                      PosY - IntervalY * static_cast<float>(k / NbColumns));
            ++k;
        }
}

void ButtonEquipmentList::newButton(EquipmentCategory category, const std::string& part, SetId set, int page, float x,
                                    float y) {
    engine::Ref<ButtonEquipment> made = factory_->Create();
    ButtonEquipment* b = made.Get();
    if (!b) return;
    // The id must be set here because Find, UpdateButtonState and UpdateSelection identify the
    // button by it alone.
    b->Set(EquipmentIds(part, set));
    buttons_[category].push_back(made);
    b->Clicked.Add(this, &ButtonEquipmentList::onClick);
    b->Entered.Add(this, &ButtonEquipmentList::onEnter);
    b->Exited.Add(this, &ButtonEquipmentList::onExit);
    engine::RectTransform* container = containers_[engine::Str(category) + std::to_string(page)].Get();
    engine::Transform* parent = container ? &container->GetTransform() : &GetTransform();
    b->Display().Set(parent, {x, y, 0}, {1, 1, 1}, RUzevivur::ZBDisplay::KeepAngle, true);
}

ButtonEquipment* ButtonEquipmentList::Find(const std::string& full) const {
    for (const auto& [category, list] : buttons_)
        for (const auto& ref : list)
            if (ButtonEquipment* b = ref.Get(); b && b->Id().Full == full) return b;
    return nullptr;
}

engine::RectTransform* ButtonEquipmentList::Container(const std::string& key) const {
    auto it = containers_.find(key);
    return it == containers_.end() ? nullptr : it->second.Get();
}

// Ownership and levels may change while the list is hidden, so each activation refreshes the
// buttons. When this comes before Init there is no state yet and the refresh does nothing.
void ButtonEquipmentList::OnEnable() {
    ZBUIElement::OnEnable();
    UpdateButtonState();
}

void ButtonEquipmentList::OnDestroy() {
    ZBUIElement::OnDestroy();
    for (const auto& [category, list] : buttons_)
        for (const auto& ref : list)
            if (ButtonEquipment* b = ref.Get()) {
                b->Clicked.Remove(this, &ButtonEquipmentList::onClick);
                b->Entered.Remove(this, &ButtonEquipmentList::onEnter);
                b->Exited.Remove(this, &ButtonEquipmentList::onExit);
            }
}

void ButtonEquipmentList::UpdateButtonState() {
    if (!equipmentState_) return;
    for (const auto& [category, list] : buttons_)
        for (const auto& ref : list)
            if (ButtonEquipment* b = ref.Get()) b->UpdateState(equipmentState_->Get(b->Id().Full));
}

void ButtonEquipmentList::UpdateSelection(AnimationArmature::VizeSkin& skin) {
    // Two ring slots are assumed as long as no ring statistics have been injected.
    const int nbRing = ringStats_ ? ringStats_->NbSlot() : 2;
    for (const auto& [category, list] : buttons_)
        for (const auto& ref : list) {
            ButtonEquipment* b = ref.Get();
            if (!b) continue;
            b->SetSelection(false);
            const EquipmentIds& id = b->Id();
            bool selected = false;
            // A ring has no fixed slot, so the open ring slots, numbered from 1, are tried until
            // one holds its attachment. A piece that is neither a ring nor has a slot stays
            // unselected.
            if (id.IsRing()) {
                for (int i = 1; i <= nbRing && !selected; ++i)
                    selected = skin.GetAttachment(RingSystem::SlotName(i)) == id.Attachment;
            } else if (id.Slot) {
                selected = skin.GetAttachment(*id.Slot) == id.Attachment;
            }
            b->SetSelection(selected);
        }
}

// The casts in these three handlers hold because newButton subscribes them to ButtonEquipment
// instances only.
void ButtonEquipmentList::onClick(ZBButton* b) { ClickEquipment.Invoke(static_cast<ButtonEquipment*>(b)); }

void ButtonEquipmentList::onEnter(ZBButton* b) {
    auto* e = static_cast<ButtonEquipment*>(b);
    EnterEquipement.Invoke(e);
    // The enter event goes out first, so listeners already know the hovered piece when the drag's
    // click arrives.
    if (engine::Input::GetMouseButton(0)) ClickEquipment.Invoke(e);
}

void ButtonEquipmentList::onExit(ZBButton* b) { ExitEquipment.Invoke(static_cast<ButtonEquipment*>(b)); }
