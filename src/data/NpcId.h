/*
 * Gives each non-hero character both a number, by its place in the enum, and a text name, through
 * the list below it. The names serve as lookup keys: XpPet turns the equipped pet's id into text
 * to find its stored record. Renaming an entry therefore changes its key, and a record stored
 * under the former name is no longer found.
 */
#pragma once
// Every character other than the hero that can stand in a fight. Each name is a key in its own
// right (kill statistics, terms, skeleton folders, dialog speakers).

#include "engine/core/Enum.h"

// Only None has an explicit value; the rest count up from it, so BatBlack is 1, CrabRed 2 and
// FoxHill 3. A new name put before FoxHill would make it 4 and shift all that follow, which
// matters wherever the number is kept; adding at the end leaves the others alone. None doubles as
// "no character", and is what a zero-initialised id holds.
enum class NpcId {
    None = 0, BatBlack, CrabRed, FoxHill, FoxMountain, Gnobul, Golem, MoleBrown, MoleDark, MoleMama, MoskitoBlue,
    MoskitoRed, Mushroom, Stumpy, Turtle, GoblinBlunt, GoblinDaggers, GoblinSpear, GoblinStaff, GoblinSword,
    GoblinBoss, KoboldMiner, KoboldSpitter, KoboldBoomer, KoboldBoss, OrcBlunt, OrcGreat, OrcStaff, OrcSword, OrcBoss,
    WarthugSpear, WarthugSword, WarthugGreat, VizeAnticBlunt, VizeAnticBow, VizeAnticStaff, VizeAnticGreat,
    VizeBoneSpear, VizeBoneGreat, VizeBoneStaff, VizeBronzeDaggers, VizeBronzeStaff, VizeBronzeRanger, VizeBronzeSpear,
    VizeMageBlueFire, VizeMageBlueThunder, VizeMageBlueSupport, VizeMageDarkDaggers, VizeMageDarkGreat,
    VizeMageDarkSpear, VizeMageDarkSword, VizeOrderBow, VizeOrderCleric, VizeOrderKnight, VizeOrderPriest,
    VizeOrderHighPriest, VizeOrderSquire, VizePirateBoss, VizePirateBow, VizePirateBlunt, VizePirateDaggers,
    VizePirateIntern, VizePirateStaff, VizePirateSpear, VizePirateSword, VizeRogueDaggers, VizeRogueSword,
    VizeRogueThrow, VizeScarletBlunt, VizeScarletGreat, VizeScarletStaff, VizeScarletSword, VizeWildlingBow,
    VizeWildlingBlunt, VizeWildlingRanger, VizeWildlingSpear, VizeWildlingSword, Pupsy, Zaze, Zaze2, VizeQuillet,
    VizeBrannoc, VizeMarisse, VizeMerc1, VizeMerc2, VizeMerc3, Trainer,
};
// Repeats the enumerators in the order of the enum. The two lists are written out separately, so a
// character added, renamed or removed above needs the same change here.
ENGINE_ENUM_NAMES(NpcId, None, BatBlack, CrabRed, FoxHill, FoxMountain, Gnobul, Golem, MoleBrown, MoleDark, MoleMama,
                  MoskitoBlue, MoskitoRed, Mushroom, Stumpy, Turtle, GoblinBlunt, GoblinDaggers, GoblinSpear,
                  GoblinStaff, GoblinSword, GoblinBoss, KoboldMiner, KoboldSpitter, KoboldBoomer, KoboldBoss, OrcBlunt,
                  OrcGreat, OrcStaff, OrcSword, OrcBoss, WarthugSpear, WarthugSword, WarthugGreat, VizeAnticBlunt,
                  VizeAnticBow, VizeAnticStaff, VizeAnticGreat, VizeBoneSpear, VizeBoneGreat, VizeBoneStaff,
                  VizeBronzeDaggers, VizeBronzeStaff, VizeBronzeRanger, VizeBronzeSpear, VizeMageBlueFire,
                  VizeMageBlueThunder, VizeMageBlueSupport, VizeMageDarkDaggers, VizeMageDarkGreat, VizeMageDarkSpear,
                  VizeMageDarkSword, VizeOrderBow, VizeOrderCleric, VizeOrderKnight, VizeOrderPriest,
                  VizeOrderHighPriest, VizeOrderSquire, VizePirateBoss, VizePirateBow, VizePirateBlunt,
                  VizePirateDaggers, VizePirateIntern, VizePirateStaff, VizePirateSpear, VizePirateSword,
                  VizeRogueDaggers, VizeRogueSword, VizeRogueThrow, VizeScarletBlunt, VizeScarletGreat,
                  VizeScarletStaff, VizeScarletSword, VizeWildlingBow, VizeWildlingBlunt, VizeWildlingRanger,
                  VizeWildlingSpear, VizeWildlingSword, Pupsy, Zaze, Zaze2, VizeQuillet, VizeBrannoc, VizeMarisse,
                  VizeMerc1, VizeMerc2, VizeMerc3, Trainer)
