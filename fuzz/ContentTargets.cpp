// The content loader and the rich-text parser.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/text/RichText.h"
#include "game/scenes/GameContent.h"

namespace tl::fuzz {

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A private copy of the game's content: one file of it is replaced per input and put back after.
struct ContentCopy {
    std::filesystem::path dir;
    std::vector<std::filesystem::path> files;  // every .json, sorted, relative to dir

    ContentCopy() {
        std::string templ = (std::filesystem::temp_directory_path() / "tileloop-fuzz-content-XXXXXX").string();
        if (!::mkdtemp(templ.data())) std::abort();
        dir = templ;
        std::filesystem::copy(TILELOOP_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().lexically_relative(dir));
        std::sort(files.begin(), files.end());
        if (files.empty()) std::abort();
    }
    ~ContentCopy() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

int ContentFile(const uint8_t* data, size_t size) {
    static ContentCopy copy;
    if (size == 0) return 0;
    const std::filesystem::path file = copy.dir / copy.files[data[0] % copy.files.size()];
    const std::string original = ReadText(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    {
        // A fresh engine per input, as at start-up; its end resets what the check registered.
        Random::InitState(1);
        Engine engine(std::make_unique<HeadlessPlatform>());
        Log::ClearSinks();
        Resources::SetContentDir(copy.dir.string());
        ContentProblems problems;
        CheckGameContent(problems);
        Resources::ClearTemplates();
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
    return 0;
}

int RichTextMarkup(const uint8_t* data, size_t size) {
    const RichText text = RichText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)text.PlainText();
    return 0;
}

}  // namespace tl::fuzz
