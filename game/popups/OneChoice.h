#pragma once
// One accepted choice per opening of a popup: the first Take() wins and later presses (a double
// tap, a second card during the select animation) are ignored until the popup opens again.
namespace tl {

class OneChoice {
public:
    // True for the first call after Reset.
    bool Take() {
        if (taken_) return false;
        taken_ = true;
        return true;
    }
    bool taken() const { return taken_; }
    void Reset() { taken_ = false; }

private:
    bool taken_ = false;
};

}  // namespace tl
