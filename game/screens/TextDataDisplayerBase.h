#pragma once
// A label that shows game values and refreshes itself when they change. A concrete displayer
// says how to read a value by its key and which change event to follow; the base formats and
// subscribes while enabled.
#include <string>
#include <vector>
#include "engine/scene/Component.h"
#include "game/screens/CompositeFormat.h"
#include "game/screens/ScreenLabel.h"

namespace tl {

template <typename T>
class TextDataDisplayerBase : public Component {
public:
    bool updateOnPlayerDataChanges = true;  // when false only a forced refresh writes
    std::vector<T> values;                  // the keys of the values shown
    std::string formattingText;             // "{0}", "{1} / {0}"...; empty shows values[0] alone
    std::string localizerId;                // when set, the format is looked up at each refresh

    virtual std::string GetValue(T value) = 0;
    virtual void SubscribeOnChangeEvent() = 0;
    virtual void UnsubscribeOnChangeEvent() = 0;
    virtual std::vector<std::string> GetTextIds() = 0;
    virtual std::string GetLocalizerText(const std::string& textId) = 0;

    void DataChanged() {
        if (!updateOnPlayerDataChanges) return;
        if (!localizerId.empty()) formattingText = GetLocalizerText(localizerId);
        if (formattingText.empty()) {
            SetText(values.empty() ? std::string() : GetValue(values.front()));
        } else if (values.empty()) {
            SetText(formattingText);
        } else {
            std::vector<std::string> shown;
            shown.reserve(values.size());
            for (const T& v : values) shown.push_back(GetValue(v));
            SetText(CompositeFormat(formattingText, shown));
        }
    }
    void DataChangedForce() {
        const bool was = updateOnPlayerDataChanges;
        updateOnPlayerDataChanges = true;
        DataChanged();
        updateOnPlayerDataChanges = was;
    }
    void SetText(const std::string& text) { ScreenLabel::Write(*this, _textComponent, text); }
    // What the label shows now.
    std::string Text() const { return ScreenLabel::Read(*this, _textComponent); }

protected:
    void OnEnable() override {
        // With nothing to read the label shows its format once and ignores changes.
        const bool fixedText = values.empty();
        if (fixedText) updateOnPlayerDataChanges = false;
        SubscribeOnChangeEvent();
        if (fixedText) DataChangedForce();
        else DataChanged();
    }
    void OnDisable() override { UnsubscribeOnChangeEvent(); }

    ScreenLabel::Handle _textComponent;
};

}  // namespace tl
