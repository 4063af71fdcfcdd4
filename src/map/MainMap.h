#pragma once
// MainMap: the world map scene's controller. When it comes up with the stage table still empty, it
// stores the stage definitions of its scene into the table and goes on with the boot chain.

#include "app/MainBase.h"

namespace Map {

class MainMap : public MainBase {
    ENGINE_TYPE(MainMap, MainBase)
protected:
    void Awake() override;
};

}  // namespace Map
