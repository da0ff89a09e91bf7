#pragma once
// The whole game headless, started up to its home panel with the bottom bar, for the talent
// cards screen and the bar. Saved values are set before the start (`before`), as a returning
// player would have them.
#include <functional>
#include <string>
#include <vector>
#include "engine/scene/Find.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/cards/TalentCardElement.h"
#include "game/cards/TalentCardsOverlay.h"
#include "game/cards/TalentCardsUI.h"
#include "game/panels/BottomBarUI.h"
#include "game/panels/MainUI.h"
#include "game/panels/TalentCardsLink.h"
#include "game/progression/PlayerData.h"
#include "game/screens/CanvasController.h"
#include "game/talents/TalentCards.h"
#include "game/tutorial/TutorialUI.h"
#include "tests/game/scenes/GameFixture.h"

namespace tl::test {

class CardsTest : public GameTest {
protected:
    void Start(const std::function<void()>& before = nullptr) {
        if (before) before();
        SceneManager::LoadScene(0);
        ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->buildIndex() == 1; }, 300));
        Frames(30);
        cards = CanvasController::GetPanel<TalentCardsUI>();
        bar = CanvasController::GetOverlay<BottomBarUI>();
        ASSERT_NE(cards, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    // A player who has played a run (the skills button is open) holding `gems`.
    void StartWith(int gems, std::vector<UnlockedTalentCard> owned = {}) {
        Start([gems, owned] {
            BottomBarUI::runsPlayed.value(1);
            PlayerData::Currency::SetCurrencyAmount(CurrencyType::Gems, gems);
            PlayerData::TalentCards::unlockedTalentCards.value(owned);
        });
    }
    void OpenCards() {
        ASSERT_TRUE(Tap("Canvas/BottomBar/Bar/SkillsButton"));
        Frames(20);
        ASSERT_TRUE(cards->isActiveAndEnabled());
    }
    bool FinishReveal() { return FramesUntil([this] { return !cards->revealing(); }, 1200); }

    static int Gems() { return PlayerData::Currency::GetCurrencyAmount(CurrencyType::Gems); }
    static int Level(const std::string& id) {
        return PlayerData::TalentCards::unlockedTalentCards.GetTalentCardLevel(id);
    }
    static std::vector<UnlockedTalentCard> Everything(int level) {
        std::vector<UnlockedTalentCard> all;
        for (const TalentCardAsset& a : TalentCards::Instance()->talentCards) all.push_back({a.talentCardId, level});
        return all;
    }
    static std::string Counter(const TalentCardsUI& ui) { return ui.cardsUnlockedText->text; }
    // Every card element there is, shown or not (a reveal's leftovers would count too).
    static int CardObjects() { return static_cast<int>(FindObjectsOfType<TalentCardElement>(true).size()); }
    // The grid holds one card per slot, each in its own slot, face-up ones first.
    void ExpectGridWhole() {
        ASSERT_EQ(cards->elements.size(), cards->elementAreas.size());
        bool faceDownSeen = false;
        for (size_t i = 0; i < cards->elements.size(); ++i) {
            TalentCardElement* e = cards->elements[i].get();
            ASSERT_NE(e, nullptr) << "slot " << i;
            EXPECT_EQ(e->node().parent(), &cards->elementAreas[i]->node()) << "slot " << i;
            if (e->isFlipped) faceDownSeen = true;
            else EXPECT_FALSE(faceDownSeen) << "a face-up card after a face-down one at " << i;
        }
    }

    TalentCardsUI* cards = nullptr;
    BottomBarUI* bar = nullptr;
};

}  // namespace tl::test
