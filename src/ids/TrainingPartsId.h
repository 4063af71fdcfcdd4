/*
 * Numbers the 35 camp parts from 0 to 34, so that a part's number is also its place in the
 * building sequence.
 */
#pragma once
// The training camp's parts in building order; camp level n means parts 0 to n - 1 are built.

#include "engine/core/Enum.h"

namespace Training {

// Only the first value is written out, so a part inserted in the middle shifts those after it and
// changes what a camp level stands for. At level 10, parts 0 to 9 are built and Roof = 9 is the
// newest.
enum class PartsId : int {
    DirtGround1 = 0,
    DirtGround2,
    DirtGround3,
    DirtGround4,
    DirtGround5,
    DirtGround,
    Beam1,
    Beam2,
    Beam3,
    Roof,
    FenceBroken1,
    FenceBroken2,
    Alley,
    Door,
    FenceBroken3,
    FenceBroken4,
    DirtWall1,
    DirtWall2,
    DirtWall3,
    Lantern1,
    Lantern2,
    Ivy1,
    Ivy2,
    Ivy3,
    Ivy4,
    PoleBack,
    PoleRight,
    FlagBack,
    FlagRight,
    Banner1,
    Banner2,
    Banner3,
    Banner4,
    Banner5,
    Gong,
};
ENGINE_ENUM_NAMES(PartsId, DirtGround1, DirtGround2, DirtGround3, DirtGround4, DirtGround5, DirtGround, Beam1,
                  Beam2, Beam3, Roof, FenceBroken1, FenceBroken2, Alley, Door, FenceBroken3, FenceBroken4,
                  DirtWall1, DirtWall2, DirtWall3, Lantern1, Lantern2, Ivy1, Ivy2, Ivy3, Ivy4, PoleBack,
                  PoleRight, FlagBack, FlagRight, Banner1, Banner2, Banner3, Banner4, Banner5, Gong)

}  // namespace Training
