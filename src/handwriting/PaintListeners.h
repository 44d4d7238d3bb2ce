#pragma once

#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <memory>
#include <string>

// The listeners of a surface a child paints on with a finger: a press starts
// a stroke, a move paints, and lifting the finger or leaving the surface ends
// it. A stroke also ends wherever on the stage the finger is lifted, so the
// stage is listened to as well; it is remembered, so that the listeners are
// taken off the same stage they were put on.
class PaintListeners {
public:
    template <class Surface>
    using Handler = void (Surface::*)(MouseEvent&);

    template <class Surface>
    static void set(Surface& surface, std::shared_ptr<Stage>& listenedStage, bool on, Handler<Surface> start,
                    Handler<Surface> paint, Handler<Surface> stop)
    {
        auto apply = [&](EventDispatcher& target, const std::string& type, Handler<Surface> handler) {
            if (on)
                target.addEventListener(type, &surface, handler);
            else
                target.removeEventListener(type, &surface, handler);
        };
        apply(surface, MouseEvent::MOUSE_MOVE, paint);
        apply(surface, MouseEvent::MOUSE_DOWN, start);
        apply(surface, MouseEvent::MOUSE_UP, stop);
        apply(surface, MouseEvent::MOUSE_OUT, stop);
        if (on && !listenedStage) {
            if (Runtime* runtime = Runtime::currentOrNull())
                listenedStage = runtime->stagePtr();
        }
        if (listenedStage) {
            apply(*listenedStage, MouseEvent::MOUSE_UP, stop);
            apply(*listenedStage, MouseEvent::MOUSE_OUT, stop);
        }
    }
};
