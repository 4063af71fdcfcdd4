#include "museum/MainMuseum.h"

ENGINE_REGISTER(Museum::MainMuseum)
