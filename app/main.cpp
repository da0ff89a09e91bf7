// tileloop: the game's executable. See --help.
#include <cstdio>
#include <string>
#include <vector>
#include "app/GameApp.h"
#include "app/Options.h"

// Errors come before --help and --version, so "--help --runs 2" prints the error and exits with 2.
// With both --help and --version, help wins.
int main(int argc, char** argv) {
    // Skips argv[0], the program's name, which ParseOptions would report as unknown.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tl::ParseResult parsed = tl::ParseOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return tl::kExitBadInput;
    }
    if (parsed.options.help) {
        std::printf("%s", tl::UsageText().c_str());
        return tl::kExitOk;
    }
    if (parsed.options.version) {
        std::printf("tileloop %s\n", TILELOOP_VERSION);
        return tl::kExitOk;
    }
    return tl::RunGame(parsed.options);
}
