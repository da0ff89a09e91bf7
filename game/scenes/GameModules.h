#pragma once
// The engine modules the game runs on, in the order their hooks run within a frame phase:
// input, UI (hit tests after input), navigation (agents move their objects), physics, the audio clock, saving what a busy preferences
// file held back, then the renderer (a null one headless). A window also opens the sound card;
// headless runs stay silent.
namespace tl {

class Engine;
class Renderer;

Renderer* InstallGameModules(Engine& engine, bool headless);

}  // namespace tl
