/*
 * Registers the HeroSettings type with the engine through its registration macro.
 */
#include "hero/HeroSettings.h"

ENGINE_REGISTER(HeroSettings)
