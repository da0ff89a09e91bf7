#pragma once
// Key codes. The values are SDL's keycodes, so a raw SDL keycode can be passed wherever a Key
// is taken (Key(sdlKeycode)); the names cover what the game and its shortcuts read.
#include <cstdint>

namespace tl {

enum class Key : int32_t {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 27,
    Space = ' ',
    Num0 = '0', Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Keys without a character: SDL sets bit 30 over the scancode.
    F1 = (1 << 30) | 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = (1 << 30) | 79,
    Left = (1 << 30) | 80,
    Down = (1 << 30) | 81,
    Up = (1 << 30) | 82,
    LeftShift = (1 << 30) | 225,
    // The Android back button (SDL_SCANCODE_AC_BACK); the game treats it like Escape.
    Back = (1 << 30) | 270,
};

}  // namespace tl
