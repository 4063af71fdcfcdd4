/*
 * Registers the pet's experience display with the engine and its injection.
 */
#include "ui/XpPetView.h"

#include "engine/di/DiContainer.h"

ENGINE_REGISTER(resources::XpPetView)
ENGINE_INJECT(resources::XpPetView)
