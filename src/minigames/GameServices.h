#pragma once

class GameEngine;
class IPlayModeHost;
class Main;
class SoundManager;
class Stage;

// What a physics game reaches outside itself: the game view through its
// play-mode seam, and the application's sound player and progress store.
// Either service may be missing (a test, a start-up without sound): sounds
// are then not played and nothing is remembered.
class GameServices {
public:
    GameServices(Main* app, IPlayModeHost& host) : mApp(app), mHost(&host) {}

    Main* app() const { return mApp; }
    IPlayModeHost& host() const { return *mHost; }
    SoundManager* sounds() const;
    GameEngine* progress() const;
    // The stage, which receives the pointer listeners while a bird is aimed.
    Stage& stage() const;

private:
    Main* mApp;
    IPlayModeHost* mHost;
};
