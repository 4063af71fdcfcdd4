/*
 * Registers the home part's build button type with the engine's type system.
 */
#include "town/ButtonBuild.h"

ENGINE_REGISTER(Town::ButtonBuild)
