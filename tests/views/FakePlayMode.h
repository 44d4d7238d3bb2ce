#pragma once
// A physics play mode that records what the game view asks of it and lets
// the test make its calls back, as a real game makes them from its frames
// and contacts. The factory makes one per kind (none for the kinds left
// out) and keeps them for the test to reach.
#include "minigames/Sling.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Sprite.h"
#include "views/IPlayMode.h"
#include "views/IPlayModeHost.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

class FakePlayMode : public IPlayMode {
public:
    FakePlayMode(PlayModeKind kind, IPlayModeHost& host) : kind(kind), host(host), mView(std::make_shared<Sprite>()) {}

    std::shared_ptr<DisplayObject> view() override { return mView; }
    // Like a sling: its waiting bird goes onto the game view.
    void setupSling() override
    {
        ++slingSetups;
        bird = std::make_shared<Sprite>();
        bird->setVisible(false);
        host.gameLayer().addChild(bird);
    }
    void startLevel() override { ++starts; }
    void rewardRightAnswer() override { ++rewards; }
    void stop() override { ++stops; }
    void leave() override {}
    void setTimeStep(double seconds, bool startsTimeWarp) override
    {
        timeStep = seconds;
        timeWarpStarted = timeWarpStarted || startsTimeWarp;
        if (startsTimeWarp)
            timeWarpFrames = 0;
    }
    // One frame of a game with slow motion: it counts the frames of a time
    // warp and ends it on the 1201st, as the sling-defence and attack games do.
    void frame()
    {
        if (host.timeWarpActive() && ++timeWarpFrames == TIME_WARP_FRAMES)
            host.autoEndTimeWarp();
    }
    void setVisibleArea(double top, double left, double right) override
    {
        visibleTop = top;
        visibleLeft = left;
        visibleRight = right;
    }
    void splitBird() override { ++splits; }
    void splitWheel(int direction) override { wheelDirections.insert(direction); }
    void recreateLevel() override { ++recreations; }
    std::optional<Point> slingCentre() const override { return centre; }

    PlayModeKind kind;
    IPlayModeHost& host;
    std::shared_ptr<Sprite> bird;
    int slingSetups = 0, starts = 0, rewards = 0, stops = 0, splits = 0, recreations = 0;
    static constexpr unsigned TIME_WARP_FRAMES = 1201;
    double timeStep = 0;
    bool timeWarpStarted = false;
    unsigned timeWarpFrames = 0;
    double visibleTop = 0, visibleLeft = 0, visibleRight = 0;
    std::set<int> wheelDirections;
    std::optional<Point> centre; // of its sling, if it tells

private:
    std::shared_ptr<Sprite> mView;
};

class FakePlayModes {
public:
    // Kinds for which the factory makes nothing (played as Trainer).
    std::set<PlayModeKind> missing;
    std::map<PlayModeKind, FakePlayMode*> made;
    int calls = 0;
    // What the sling-defence mode answers for its sling centre (the others
    // answer nothing, as the real games do): by default where the real one
    // stands.
    Point slingCentre{Sling::mSlingX, Sling::mSlingY};

    PlayModeFactory factory()
    {
        return [this](PlayModeKind kind, Main*, IPlayModeHost& host) -> std::shared_ptr<IPlayMode> {
            ++calls;
            if (missing.count(kind))
                return nullptr;
            auto mode = std::make_shared<FakePlayMode>(kind, host);
            if (kind == PlayModeKind::Fendrix)
                mode->centre = slingCentre;
            made[kind] = mode.get();
            return mode;
        };
    }
};
