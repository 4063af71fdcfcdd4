#include "combat/ActionView.h"

ENGINE_REGISTER(Combat::ActionView)
