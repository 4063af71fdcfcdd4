/*
 * Registers the DiBadge component and the injection of its Init.
 */
#include "InjectOnlyTypes.h"

ENGINE_REGISTER(ditest::DiBadge)
ENGINE_INJECT(ditest::DiBadge)
