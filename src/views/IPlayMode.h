#pragma once

#include "platform/Point.h"
#include "views/PlayModeKind.h"

#include <functional>
#include <memory>
#include <optional>

class DisplayObject;
class IPlayModeHost;
class Main;

// What the game view calls on a physics play mode. The game view makes each
// mode once, keeps it as made, adds its view at the game view's origin (both
// share the design coordinates), and drives the mode of the active play mode
// through this and nothing else. Every call arrives on the main thread.
// Every call is pure: each mode answers each one itself, even if by doing
// nothing, so a mode that forgets one does not compile.
class IPlayMode {
public:
    virtual ~IPlayMode() = default;

    // The mode's display object; added to the game view once, hidden while
    // another play mode is active.
    virtual std::shared_ptr<DisplayObject> view() = 0;

    // Once, after every mode exists: places the sling's waiting bird (hidden)
    // on the game view and draws what the sling draws on its own view.
    virtual void setupSling() = 0;

    // A level starts or restarts: the sling games start their physics, the
    // gravity and trick-shot games build their opening level.
    virtual void startLevel() = 0;

    // A right answer: one bird in the sling (gravity and trick shot first
    // build or resume their level and give a set of three shots).
    virtual void rewardRightAnswer() = 0;

    // The level ends (won, lost or left): stepping stops, the sling and the
    // opponent are reset, the gravity and trick-shot levels are destroyed.
    // Nothing the mode started may call back afterwards.
    virtual void stop() = 0;

    // The game view is left for another screen: whatever still runs after
    // stop() (an explosion finishing its frames) ends now, so nothing of the
    // mode keeps a timer or listener while another screen shows.
    virtual void leave() = 0;

    // Physics seconds per frame: 1/60, or 1/240 in slow motion. Setting it
    // for a time warp also restarts the mode's count of slow-motion frames.
    virtual void setTimeStep(double seconds, bool startsTimeWarp) = 0;

    // The visible screen in design units after every fit: birds beyond it
    // are removed and the carts start just beyond its right edge.
    virtual void setVisibleArea(double top, double left, double right) = 0;

    // The split-bird button of the sling-defence game was pressed.
    virtual void splitBird() = 0;

    // A split-wheel button: N 1, NO 2, O 3, SO 4, S 5, SW 6, W 7, NW 8.
    virtual void splitWheel(int direction) = 0;

    // The recreate-level button: destroy the level and build a new one.
    virtual void recreateLevel() = 0;

    // The centre of the mode's sling in design units, for the controls that
    // the game view lays out beside it (the sling-defence split-bird button);
    // nothing for a mode that offers no such control.
    virtual std::optional<Point> slingCentre() const = 0;
};

// Makes the play mode of a kind for the game view; returns null for a kind
// the program does not contain (that play mode is then played as Trainer).
// A mode is its own display object, so it lives in a std::shared_ptr.
using PlayModeFactory = std::function<std::shared_ptr<IPlayMode>(PlayModeKind, Main*, IPlayModeHost&)>;
