/*
 * Registers the hero's experience display with the engine and its injection.
 */
#include "ui/XpHeroView.h"

#include "engine/di/DiContainer.h"

ENGINE_REGISTER(resources::XpHeroView)
ENGINE_INJECT(resources::XpHeroView)
