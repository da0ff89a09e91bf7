#pragma once
// What every board seam shares: the installed implementation, or the interface's own default
// when none is installed. `T` derives from BoardSeam<T> and is itself the default: its
// virtuals answer the way the board behaves while that subsystem does not exist yet.
// What is installed belongs to the current engine and goes when it ends.
#include <memory>
#include "engine/core/EngineContext.h"

namespace tl {

template <class T>
class BoardSeam {
public:
    // The installed implementation, else the default.
    static T& Get() {
        Storage& s = Slot();
        return s.installed ? *s.installed : s.fallback;
    }
    // Null: back to the default.
    static void Install(std::shared_ptr<T> impl) { Slot().installed = std::move(impl); }

private:
    struct Storage {
        std::shared_ptr<T> installed;
        T fallback;
    };
    static Storage& Slot() { return EngineContext::Current().Get<Storage>(); }
};

// Logs "Board link not connected: <name>" the first time in this engine a default meets that
// name.
void ReportUnconnectedBoardLink(const char* name);
void ForgetUnconnectedBoardLinks();

}  // namespace tl
