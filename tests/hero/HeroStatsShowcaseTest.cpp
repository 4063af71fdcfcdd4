// A showcase page of the hero's numbers, test content only: the derived statistics as the menus
// write them and a skill row per skill with its gain. Keys spend a stat point (M), add experience
// (X), change the worn weapon (W) and ring (R); the numbers follow. Frames are written as PNG at
// 1280x720 and 1920x1080 under the build folder for a person to look at.
#include <filesystem>

#include "HeroFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "ui/SkillStatsView.h"
#include "state/StatsHelper.h"

namespace {

using namespace engine;

/// Lays the page out and keeps it in step with the hero's model.
class HeroStatsShowcase : public Component {
    ENGINE_TYPE(HeroStatsShowcase, Component)
public:
    static void Reflect(TypeBuilder<HeroStatsShowcase>&) {}

    // Not owned. Build sets it right after adding the component, and Refresh uses it without a
    // null check.
    herotest::HeroModel* model = nullptr;
    // One label per entry of DerivedId::All, in the same order, since Refresh pairs them by index.
    std::vector<Text*> derived;
    // Each skill with the view that shows it. The views belong to the scene.
    std::vector<std::pair<SkillId, SkillStatsView*>> rows;
    Text* header = nullptr;
    // Positions in the weapon and ring tables of Update. The first press of W therefore wears
    // SwordIron.
    int weapon = 0, ring = 0;

    // Rewrites each text from the model and keeps no copy of the numbers. Changes made to the
    // model other than by a key show only after another call.
    void Refresh() {
        HeroStats& hub = *model->hub;
        header->SetText("Level " + std::to_string(model->xp.Level()) + "   stat points " +
                        StatsHelper::FormatDmg(model->hero.StatsPoints()) + "   weapon " +
                        model->skin.GetAttachment("Weapon") + "   ring " + model->skin.GetAttachment("Ring1"));
        for (size_t i = 0; i < DerivedId::All.size(); ++i) {
            // The identifier serves as the label, the format key and the name the hub looks the
            // value up by.
            const char* id = DerivedId::All[i];
            derived[i]->SetText(std::string(id) + "   " + StatsHelper::Format(id, hub.GetStatsDerivedValueFromString(id), false));
        }
        for (auto& [id, view] : rows) {
            const SkillDataStru& row = SkillData::Get(id);
            // A skill that lists no statistics is shown under its own name, and one that lists
            // several shows the first.
            const std::string stat = row.Stats.empty() ? engine::Str(id) : row.Stats[0];
            // GetIncreaseValue is not asked about a skill at its last level; its gain reads 0.
            const float gain = model->skillStats.Maxed(id) ? 0 : model->skillStats.GetIncreaseValue(id, stat);
            view->UpdateView(stat, StatsHelper::GetValueFromString(model->skillStats, stat), gain);
        }
    }

protected:
    void Update() override {
        static const char* weapons[] = {"Stick", "SwordIron", "GreatBlack", "StaffMageBlue"};
        static const char* ringsWorn[] = {"", "RingABasic", "RingBBlack", "RingAMageDark"};
        // Only the final branch clears this, so a handled key redraws the page even when it
        // changed nothing, such as M with no points left.
        bool changed = true;
        if (Input::GetKeyDown(KeyCode::M)) {
            // The hub takes the points from the pool and returns how many it took, but does not
            // raise the stat; that is done here. With 30 points at level 20 the first press moves
            // 20 and the second 10.
            float spent = model->hub->TryUseStatsPoint();
            if (spent > 0) model->hero.IncreaseStats(MainStats::Melee, spent);
        } else if (Input::GetKeyDown(KeyCode::X)) {
            model->xp.Increase(static_cast<float>(model->xp.GetNeededForLevel(-1)));
        } else if (Input::GetKeyDown(KeyCode::W)) {
            // The 4 must equal the length of the weapons table, so that the index wraps from 3 to
            // 0 and stays in range.
            weapon = (weapon + 1) % 4;
            model->skin.SetAttachment("Weapon", weapons[weapon]);
        } else if (Input::GetKeyDown(KeyCode::R)) {
            // Same wrap as for the weapons; ringsWorn must keep four entries too.
            ring = (ring + 1) % 4;
            model->skin.SetAttachment("Ring1", ringsWorn[ring]);
        } else {
            changed = false;
        }
        if (changed) Refresh();
    }
};
ENGINE_REGISTER(HeroStatsShowcase)

SceneObject* Widget(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Both anchors sit on one point, so the size delta is the widget's full size. The pivot (0, 1)
    // makes pos the place of its top left corner.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return o;
}

// Anchored to the parent's top left corner, so a positive x moves right and a negative y moves
// down.
Text* Label(const std::string& name, SceneObject* parent, Vector2 pos, Vector2 size, int fontSize, Color color) {
    Text* t = Widget(name, parent, {0, 1}, pos, size)->AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleLeft);
    return t;
}

// create_directories accepts a folder that already exists, so this can run before each save.
std::filesystem::path OutFolder() {
    std::filesystem::path out = HERO_STATS_SHOWCASE_OUT;
    std::filesystem::create_directories(out);
    return out;
}

struct Showcase : herotest::HeroModel {
    using HeroModel::HeroModel;
    // Creates the camera, the canvas, the page and its widgets, and leaves the texts for Refresh
    // to fill. The canvas object holds the returned page, so the caller must not delete it.
    HeroStatsShowcase* Build() {
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetBackgroundColor(Color::Bytes(34, 40, 58));
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>()->SetSortingLayerName("UI");
        auto* page = canvas->AddComponent<HeroStatsShowcase>();
        page->model = this;
        page->header = Label("Header", canvas, {60, -30}, {1800, 60}, 36, Color::Bytes(255, 214, 120));
        // Labels are 64 units apart: the first at y -120, the second at -184.
        for (size_t i = 0; i < DerivedId::All.size(); ++i)
            page->derived.push_back(Label(std::string("Derived") + DerivedId::All[i], canvas,
                                          {60, -120 - 64.f * static_cast<float>(i)}, {640, 56}, 32,
                                          Color::Bytes(243, 230, 200)));
        int n = 0;
        for (SkillId id : engine::EnumValues<SkillId>()) {
            SceneObject* row = Instantiate(SkillStatsView::TemplatePath, canvas);
            auto* rt = row->GetComponent<RectTransform>();
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot({0, 1});
            // Rows fill columns of 13. The integer division has to happen before the cast: n = 14
            // gives column 1 and row 1, which is x 1340 and y -190.
            rt->SetAnchoredPosition({760.f + 580.f * static_cast<float>(n / 13), -120 - 70.f * static_cast<float>(n % 13)});
            rt->SetSizeDelta({560, 52});
            page->rows.emplace_back(id, row->GetComponent<SkillStatsView>());
            ++n;
        }
        return page;
    }
};

// TEST_F creates its fixture without arguments, so each picture size needs a type of its own.
struct Showcase1080 : Showcase {
    Showcase1080() : Showcase(1920, 1080) {}
};
struct Showcase720 : Showcase {
    Showcase720() : Showcase(1280, 720) {}
};

// The script both sizes share: fill the model, build the page, save a picture, press the four
// keys, save a second picture. The size only goes into the file names.
void PlayThePage(Showcase& s, const std::string& size) {
    s.xp.SetValue(s.XpTo(20));  // each click spends up to 20 points
    s.hero.SetStatsPoints(30);
    for (auto& [name, skill] : s.skills.State()) skill.level = 2;
    HeroStatsShowcase* page = s.Build();
    s.harness.Step(2);
    // The model was filled directly and not by a key, so the page has to be told to redraw.
    page->Refresh();
    s.harness.Step(40);
    engine::testing::golden::SavePng(s.picture->Capture(), OutFolder() / ("HeroStatsShowcase" + size + "_0.png"));

    // The checks below only ask that a text differs from an earlier one, so they do not depend on
    // exact numbers or formatting.
    const std::string melee = page->derived[1]->GetText();
    s.harness.TapKey(KeyCode::M);
    s.harness.Step(2);
    EXPECT_NE(page->derived[1]->GetText(), melee);  // melee damage follows the spent point
    const std::string header = page->header->GetText();
    s.harness.TapKey(KeyCode::X);
    s.harness.Step(2);
    EXPECT_NE(page->header->GetText(), header);  // a level and its stat points
    s.harness.TapKey(KeyCode::W);
    s.harness.Step(2);
    s.harness.TapKey(KeyCode::R);
    s.harness.Step(40);
    // Compared with the text from before the first key, so this covers the spent point, the weapon
    // and the ring together.
    EXPECT_NE(page->derived[1]->GetText(), melee);
    engine::testing::golden::SavePng(s.picture->Capture(), OutFolder() / ("HeroStatsShowcase" + size + "_1.png"));
    EXPECT_EQ(s.Errors(), 0);
}

TEST_F(Showcase1080, ThePageFollowsTheKeys) { PlayThePage(*this, "1080"); }
TEST_F(Showcase720, ThePageFollowsTheKeys) { PlayThePage(*this, "720"); }

}  // namespace
