#pragma once
// Opens a real SDL window with a GL ES 3.0 context, or skips the test when there is no
// display. With TL_REQUIRE_DISPLAY set (the run under xvfb-run) a failure to open fails.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include "engine/platform/SdlPlatform.h"

namespace tl::test {

inline std::unique_ptr<SdlPlatform> OpenWindowOrSkip(const SdlPlatformOptions& options, std::string* skipReason) {
    const bool required = std::getenv("TL_REQUIRE_DISPLAY") != nullptr;
    const char* display = std::getenv("DISPLAY");
    if (!required && (!display || !*display)) {
        *skipReason = "no DISPLAY";
        return nullptr;
    }
    std::string error;
    auto p = SdlPlatform::Create(options, &error);
    if (!p) {
        if (required) ADD_FAILURE() << error;
        *skipReason = error;
    }
    return p;
}

#define TL_OPEN_WINDOW_OR_SKIP(var, options)                      \
    std::string var##_skip;                                       \
    auto var = ::tl::test::OpenWindowOrSkip(options, &var##_skip); \
    if (!var) GTEST_SKIP() << var##_skip

}  // namespace tl::test
