#pragma once
// The scene ids: each name is the name of a scene of the build (the value 14 is not used).

#include "engine/core/Enum.h"

enum class ScenesId {
    None = 0,
    Blacksmith = 1,
    Combat = 2,
    Home = 3,
    HeroMenu = 4,
    MainTitle = 5,
    Map = 6,
    Museum = 7,
    Previous = 8,
    Tavern = 9,
    Town = 10,
    Training = 11,
    Fishing = 12,
    HeroCreation = 13,
    MuseumGallery = 15,
    MuseumArmory = 16,
    MuseumAquarium = 17,
    MuseumTrophies = 18,
    Market = 19,
    BootAudio = 20,
    PetsGarden = 21,
    LogoOnly = 22,
    Credits = 23,
    Leaderboard = 24,
};
ENGINE_ENUM_NAMES(ScenesId, None, Blacksmith, Combat, Home, HeroMenu, MainTitle, Map, Museum, Previous, Tavern, Town,
                  Training, Fishing, HeroCreation, MuseumGallery, MuseumArmory, MuseumAquarium, MuseumTrophies, Market,
                  BootAudio, PetsGarden, LogoOnly, Credits, Leaderboard)

