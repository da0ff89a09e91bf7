// Compiled by the layering test with an engine module's include path: it must not be found.
#include "game/framework/RoutineOptions.h"
