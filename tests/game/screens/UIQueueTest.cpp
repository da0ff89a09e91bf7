/*
 * Exercises a queue that shows one screen at a time and moves on when the showing one goes away. A
 * test queues popups together with callbacks that record a name and open the popup through
 * CanvasController, then makes the popups leave by closing them, by opening another over them or
 * by clearing the queue. The recorded names give the order of opening, HasQueue() tells whether
 * entries remain, and the error log tells whether a screen was completed while another entry stood
 * first.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ScreensFixture.h"

namespace tl::test {
namespace {

class UIQueueTest : public ScreensTest {
protected:
    UI_ElementBase* Popup(Popups p) { return El(PopupGo(p)); }
    // Queues popup p; its opening is recorded.
    UIQueue::Callback Opener(Popups p) {
        // The callback uses the fixture through this, so it must not run after the test has ended.
        // It records the name before opening, so the list follows the order in which the queue
        // called.
        return [this, p] {
            opened.push_back(canvas_screens::ScreenEnumName(p));
            CanvasController::Open(p);
        };
    }
    std::vector<std::string> opened;
};

TEST_F(UIQueueTest, EntriesOpenOneAfterAnotherAsTheirScreensClose) {
    // The animation makes this popup's closing take time: 20 frames after Close() the next entry
    // has still not opened, 35 frames after it has.
    Animate(PopupGo(Popups::GameOver));
    UIQueue::AddToQueue(Popup(Popups::GameOver), Opener(Popups::GameOver));
    UIQueue::AddToQueue(Popup(Popups::PiggyBank), Opener(Popups::PiggyBank));
    EXPECT_EQ(opened, (std::vector<std::string>{"GameOver"}));
    EXPECT_TRUE(UIQueue::HasQueue());
    Frames(35);
    Popup(Popups::GameOver)->Close();
    Frames(20);
    EXPECT_EQ(opened.size(), 1u) << "the next waits for the closing to finish";
    Frames(15);
    EXPECT_EQ(opened, (std::vector<std::string>{"GameOver", "PiggyBank"}));
    EXPECT_TRUE(PopupGo(Popups::PiggyBank)->activeSelf());
    // This popup was not animated, so its closing completes within the call and the queue is empty
    // with no frame run.
    Popup(Popups::PiggyBank)->Close();
    EXPECT_FALSE(UIQueue::HasQueue());
    EXPECT_FALSE(log->Contains("out of order"));
}

TEST_F(UIQueueTest, InsertFirstWaitsForTheShowingEntryAndThenTakesOver) {
    UIQueue::AddToQueue(Popup(Popups::GameOver), Opener(Popups::GameOver));
    // The new entry goes ahead of the showing one but does not open over it.
    UIQueue::InsertFirst(Popup(Popups::Armory), Opener(Popups::Armory));
    EXPECT_EQ(opened, (std::vector<std::string>{"GameOver"}));
    // The closing screen is no longer the first entry, so the queue logs the error checked below.
    // It still moves on and opens the inserted popup.
    Popup(Popups::GameOver)->Close();
    EXPECT_TRUE(log->Contains("Completing UI Queue out of order!!!!", LogLevel::Error));
    EXPECT_EQ(opened, (std::vector<std::string>{"GameOver", "Armory"}));
    Popup(Popups::Armory)->Close();
    EXPECT_FALSE(UIQueue::HasQueue());

    UIQueue::InsertFirst(Popup(Popups::Campfire), Opener(Popups::Campfire));
    EXPECT_EQ(opened.back(), "Campfire") << "into an empty queue it opens at once";
}

TEST_F(UIQueueTest, ClearingLeavesTheScreenOpenAndItsClosingCompletesNothing) {
    UIQueue::AddToQueue(Popup(Popups::GameOver), Opener(Popups::GameOver));
    UIQueue::AddToQueue(Popup(Popups::Armory), Opener(Popups::Armory));
    // Clearing also has to take the queue's action off the showing screen. Left in place, the
    // Close() below would try to complete an entry that no longer exists.
    UIQueue::ClearQueue();
    EXPECT_FALSE(UIQueue::HasQueue());
    EXPECT_TRUE(PopupGo(Popups::GameOver)->activeSelf());
    EXPECT_TRUE(Popup(Popups::GameOver)->onCloseQueueAction.empty());
    Popup(Popups::GameOver)->Close();
    // Just the first popup was ever opened: the second entry was dropped without its callback
    // being run.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(log->Contains("out of order"));
}

TEST_F(UIQueueTest, TheSameScreenQueuedTwiceUsesOneEntryPerClosing) {
    int secondOpened = 0;
    UIQueue::AddToQueue(Popup(Popups::GameOver), Opener(Popups::GameOver));
    // A callback of its own lets the test tell the second opening from the first, as both entries
    // name the same screen.
    UIQueue::AddToQueue(Popup(Popups::GameOver), [&] {
        ++secondOpened;
        CanvasController::Open(Popups::GameOver);
    });
    // This closing uses up the first entry and opens the second within the same call. Had it
    // completed both, HasQueue() would be false below.
    Popup(Popups::GameOver)->Close();
    EXPECT_EQ(secondOpened, 1);
    EXPECT_TRUE(UIQueue::HasQueue());
    Popup(Popups::GameOver)->Close();
    EXPECT_FALSE(UIQueue::HasQueue());
    EXPECT_FALSE(log->Contains("out of order"));
}

// Another popup opened over a queued one takes it away without a closing; the queue moves on.
TEST_F(UIQueueTest, AQueuedScreenTakenAwayCountsAsClosed) {
    UIQueue::AddToQueue(Popup(Popups::GameOver), Opener(Popups::GameOver));
    UIQueue::AddToQueue(Popup(Popups::Pause), Opener(Popups::Pause));
    int closeAction = 0;
    Popup(Popups::GameOver)->onCloseAction = [&] { ++closeAction; };
    // Settings is opened directly and not through the queue, so its name does not appear in the
    // recorded list.
    CanvasController::Open(Popups::Settings);
    EXPECT_EQ(opened, (std::vector<std::string>{"GameOver", "Pause"}));
    EXPECT_EQ(closeAction, 0) << "only the queue treats it as closed";
    EXPECT_TRUE(UIQueue::HasQueue());
    EXPECT_TRUE(PopupGo(Popups::Pause)->activeSelf()) << "the next queued screen shows once the switch is over";
    // This takes away the last queued screen as well, which empties the queue.
    CanvasController::CloseAllPopups();
    EXPECT_FALSE(UIQueue::HasQueue());
    EXPECT_FALSE(log->Contains("out of order"));
}

}  // namespace
}  // namespace tl::test
