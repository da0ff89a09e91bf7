#pragma once
// Screens shown one after another: an entry's screen opens when it reaches the head, and the
// queue moves on when that screen has closed (or has been taken away without closing). Lives for
// the whole process.
#include <functional>
#include <memory>
#include <vector>
#include "engine/scene/Object.h"
#include "game/screens/UI_ElementBase.h"

namespace tl {

class UIQueue {
public:
    using Callback = std::function<void()>;

    struct QueuedItem {
        Callback openUI;              // may be null
        Ref<UI_ElementBase> uiElement;
    };
    using Item = std::shared_ptr<QueuedItem>;

    static bool HasQueue() { return !Queue().empty(); }
    static void AddToQueue(UI_ElementBase* uiElement, Callback openUI);
    static void InsertFirst(UI_ElementBase* uiElement, Callback openUI);
    static void CompleteQueueItem(const Item& queueItem);
    static void ClearQueue();

    static const std::vector<Item>& Entries() { return Queue(); }

private:
    static std::vector<Item>& Queue();
    static void Enqueue(UI_ElementBase* uiElement, Callback openUI, bool atHead);
};

}  // namespace tl
