// Every input the fuzzers ever found a fault with (and a few seeds) stays in
// fuzz/regressions/<target>/ and goes through the same entry point here, in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzRegressionTest, EveryKeptInputGoesThroughItsTargetCleanly) {
    const fs::path root = fs::path(TILELOOP_SOURCE_DIR) / "fuzz" / "regressions";
    for (const fuzz::Target& target : fuzz::kTargets) {
        const fs::path folder = root / target.name;
        std::vector<fs::path> inputs;
        if (fs::is_directory(folder))
            for (const auto& e : fs::directory_iterator(folder))
                if (e.is_regular_file()) inputs.push_back(e.path());
        EXPECT_FALSE(inputs.empty()) << "no inputs kept for " << target.name;
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            const std::string bytes = ReadBytes(input);
            EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        }
    }
}

}  // namespace
}  // namespace tl
