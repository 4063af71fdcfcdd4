/*
 * Registers the pop-up type with the engine; its behaviour is inherited.
 */
#include "ui/ConfirmPopUp.h"

ENGINE_REGISTER(RUzevivur::UI::ConfirmPopUp)
