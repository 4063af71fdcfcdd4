/*
 * Builds the small figure that the presentation tests animate. Its rig is a JSON text parsed on
 * first use and shared from then on, and MakeFigure puts it on a new scene object, first as a
 * skeleton and then under the wrapper that the tests drive.
 */
#include "PresentationFixture.h"

#include "engine/skeleton/SkeletonJson.h"
#include "engine/core/Json.h"

namespace presentation_test {

namespace {
// The gaps matter as much as the content: "idle" has a "_Default" variant and "walk" has none,
// which the suffix fallback test depends on.
const char* kRig = R"({
  "skeleton": {"format": "vize-skeleton", "version": 1, "name": "Figure"},
  "bones": [{"name": "root"}, {"name": "Hand1", "parent": "root", "x": 1, "y": 2}],
  "slots": [{"name": "Body", "bone": "root", "attachment": "Basic"},
            {"name": "Weapon", "bone": "Hand1", "attachment": "SwordIron"},
            {"name": "Helmet", "bone": "root", "attachment": "Iron"}],
  "skins": [{"name": "default", "attachments": {
     "Body": {"Basic": {"sprite": "Test/A", "width": 1, "height": 1},
              "Iron": {"sprite": "Test/A", "width": 1, "height": 1}},
     "Weapon": {"SwordIron": {"sprite": "Test/B", "width": 1, "height": 1},
                "DaggersIron": {"sprite": "Test/B", "width": 1, "height": 1}},
     "Helmet": {"Iron": {"sprite": "Test/B", "width": 1, "height": 1}}}}],
  "events": [{"name": "go", "string": "Front", "float": 2}, {"name": "hit"}, {"name": "back"}],
  "animations": [
    {"name": "idle", "duration": 1},
    {"name": "idle_Default", "duration": 1},
    {"name": "attack", "duration": 1,
     "events": [{"time": 0.3, "name": "go"}, {"time": 0.5, "name": "hit"}, {"time": 0.8, "name": "back"}]},
    {"name": "dodge", "duration": 0.5},
    {"name": "walk", "duration": 2}
  ]
})";
}  // namespace

std::shared_ptr<const engine::SkeletonData> TestRig() {
    // Parsed once per process, so a broken rig is reported only in the first test that asks for
    // it.
    static std::shared_ptr<const engine::SkeletonData> data = [] {
        std::string error;
        auto d = engine::SkeletonJson::Read(engine::Json::parse(kRig), "figure", &error);
        EXPECT_TRUE(d) << error;
        return d;
    }();
    return data;
}

RUzevivur::ZBAnimation* FigureTest::MakeFigure(const char* name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    // The skeleton must be in place before SetFromComponent, which sets the wrapper up from it.
    o->AddComponent<engine::WorldSkeleton>()->Initialize(TestRig());
    auto* anim = o->AddComponent<RUzevivur::ZBAnimation>();
    anim->SetFromComponent();
    return anim;
}

}  // namespace presentation_test
