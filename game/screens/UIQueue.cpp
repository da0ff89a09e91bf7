/*
 * Keeps one process-wide list of screens waiting their turn. Adding to an empty list opens the
 * entry at once; otherwise nothing opens until an entry completes. Completion comes from the
 * callback that Enqueue hangs on the screen's onCloseQueueAction: it removes the entry and opens
 * whichever one is then at the head.
 */
#include "game/screens/UIQueue.h"

#include <algorithm>
#include "engine/core/Log.h"

namespace tl {

std::vector<UIQueue::Item>& UIQueue::Queue() {
    static std::vector<Item> queue;
    return queue;
}

void UIQueue::Enqueue(UI_ElementBase* uiElement, Callback openUI, bool atHead) {
    auto item = std::make_shared<QueuedItem>(QueuedItem{std::move(openUI), uiElement});
    auto& queue = Queue();
    // Read before the insertion, after which the list is never empty.
    const bool wasEmpty = queue.empty();
    if (uiElement) {
        // The screen's closing completes the entry; the callback keeps it alive until then.
        Callback complete = [item] { CompleteQueueItem(item); };
        auto& actions = uiElement->onCloseQueueAction;
        if (atHead) actions.insert(actions.begin(), std::move(complete));
        else actions.push_back(std::move(complete));
    }
    if (atHead) queue.insert(queue.begin(), item);
    else queue.push_back(item);
    if (wasEmpty && item->openUI) item->openUI();
}

void UIQueue::AddToQueue(UI_ElementBase* uiElement, Callback openUI) { Enqueue(uiElement, std::move(openUI), false); }

void UIQueue::InsertFirst(UI_ElementBase* uiElement, Callback openUI) { Enqueue(uiElement, std::move(openUI), true); }

void UIQueue::CompleteQueueItem(const Item& queueItem) {
    auto& queue = Queue();
    if (queue.empty() || queue.front() != queueItem) Log::Error("Completing UI Queue out of order!!!!");
    // Removes by pointer, so the entry goes wherever it stands in the list.
    queue.erase(std::remove(queue.begin(), queue.end(), queueItem), queue.end());
    if (!queue.empty()) {
        Item head = queue.front();  // a copy: openUI may change the queue
        if (head->openUI) head->openUI();
    }
}

void UIQueue::ClearQueue() {
    auto& queue = Queue();
    // The screens drop their callbacks too, so that closing one later does not complete an entry
    // that is gone.
    for (const Item& item : queue)
        if (UI_ElementBase* e = item->uiElement.get()) e->onCloseQueueAction.clear();
    queue.clear();
}

}  // namespace tl
