#include "town/MainTavern.h"

ENGINE_REGISTER(Town::MainTavern)
