// Prints the perk catalogue as the Markdown table of docs/perks.md. Run tools/perk_table.sh.
#include <cstdio>
#include <string>
#include "engine/scene/Resources.h"
#include "game/perks/PerkContent.h"
#include "game/perks/PerkTable.h"
#include "game/perks/Perks.h"

int main(int argc, char** argv) {
    tl::Resources::SetContentDir(argc > 1 ? argv[1] : TILELOOP_CONTENT_DIR);
    std::string error;
    if (!tl::LoadPerkContent(&error)) {
        std::fprintf(stderr, "Bad content: %s\n", error.c_str());
        return 2;
    }
    std::fputs(tl::PerkTableMarkdown(*tl::Perks::Instance()).c_str(), stdout);
    return 0;
}
