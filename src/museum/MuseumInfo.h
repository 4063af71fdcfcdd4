#pragma once
// MuseumInfo: the panel that describes the exhibit under the pointer in a museum room: a title, a
// number under it (an enemy's kill count) and a description. It starts hidden; once shown it keeps
// the last exhibit until the room is left.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "ids/NpcId.h"
#include "ids/SetId.h"
#include "ids/TrophyId.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Localize;
}

namespace Museum {

class MuseumInfo : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MuseumInfo, RUzevivur::UI::ZBUIElement)
public:
    /// The panel of the current room.
    static MuseumInfo* Instance() { return instance_.Value().Get(); }

    /// An enemy: its name, its description and how many were killed.
    void ShowInfo(NpcId id);
    /// An equipment piece: the piece's name and its set's description.
    void ShowInfo(SetId setId, const std::string& attachmentId);
    /// A trophy: its name and description.
    void ShowInfo(TrophyId id);
    /// A training medal: the discipline and medal, and what its grade took. Plain texts, written
    /// in the current language.
    void ShowInfo(MedalId medalId, MainStats stats);

    engine::Text* TitleText() const { return title_.Get(); }
    engine::Text* ValueText() const { return value_.Get(); }
    engine::Text* DescText() const { return desc_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void pop();
    void showTerms(const std::string& titleTerm, const std::string& descTerm);
    void hideValue();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> value_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::Localize> titleLoc_;
    engine::Ref<engine::Localize> descLoc_;
    static inline engine::RunVar<engine::Ref<MuseumInfo>> instance_;
};

}  // namespace Museum
