// Compiled by the layering test with an engine module's include path: it must compile.
#include "engine/core/Time.h"
