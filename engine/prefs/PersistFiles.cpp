#include "engine/prefs/PersistFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tl {

void PersistFileChanges() {
#ifdef __EMSCRIPTEN__
    // web/tileloop-pre.js defines it where the data folder is mounted on IndexedDB.
    EM_ASM({
        if (Module["persistFiles"]) Module["persistFiles"]();
    });
#endif
}

}  // namespace tl
