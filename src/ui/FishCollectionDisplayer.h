#pragma once
// FishCollectionDisplayer: one fish card, in the fishing scene's strip and on the aquarium's
// panel: the fish, blurred until one is caught, its name and how many of its aquarium places are
// filled.

#include "ids/CatchId.h"
#include "library/ZBBehaviour.h"

class FishCollectionDisplayer : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(FishCollectionDisplayer, RUzevivur::ZBBehaviour)
public:
    /// Fills the card of one catch. "Sprite" and "SpriteBlur" must exist; "Title", "Objective"
    /// and "Done" are optional.
    void Set(Fishing::CatchId id);
};
