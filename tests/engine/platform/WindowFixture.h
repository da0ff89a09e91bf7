#pragma once
// Opens a real SDL window with a GL ES 3.0 context, or skips the test when there is no
// display. With TL_REQUIRE_DISPLAY set (the run under xvfb-run) a failure to open fails.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <SDL.h>
#include "engine/platform/SdlPlatform.h"

namespace tl::test {

// Null when no window opened; `failed` then says whether that is a failure (a display was
// required) rather than a skip. Without `failed`, a required window that does not open is
// reported to the running test as a failure here. A required window is tried a few times: a virtual display under
// a loaded machine now and then refuses one connection.
inline std::unique_ptr<SdlPlatform> OpenWindowOrSkip(const SdlPlatformOptions& options, std::string* skipReason,
                                                     bool* failed = nullptr) {
    const bool required = std::getenv("TL_REQUIRE_DISPLAY") != nullptr;
    if (failed) *failed = false;
    const char* display = std::getenv("DISPLAY");
    if (!required && (!display || !*display)) {
        *skipReason = "no DISPLAY";
        return nullptr;
    }
    std::string error;
    for (int attempt = 0; attempt < (required ? 3 : 1); ++attempt) {
        if (attempt > 0) SDL_Delay(250);
        if (auto p = SdlPlatform::Create(options, &error)) return p;
    }
    if (failed) *failed = required;
    else if (required) ADD_FAILURE() << error;
    *skipReason = error;
    return nullptr;
}

// A required window that does not open is a fatal failure, so the test body (which would use
// the missing window) does not run; otherwise the test is skipped.
#define TL_OPEN_WINDOW_OR_SKIP(var, options)                                  \
    std::string var##_skip;                                                   \
    bool var##_failed = false;                                                \
    auto var = ::tl::test::OpenWindowOrSkip(options, &var##_skip, &var##_failed); \
    if (!var && var##_failed) FAIL() << var##_skip;                           \
    if (!var) GTEST_SKIP() << var##_skip

}  // namespace tl::test
