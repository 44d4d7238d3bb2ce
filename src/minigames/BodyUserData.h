#pragma once

#include <memory>

class DisplayObject;

// The record every physics body carries: what kind of body it is, the picture
// that follows it, and the keys of the games that need more. The world helper
// (PhysicsWorld) owns each record and frees it together with its body, so a
// record is never shared and never outlives its body.
struct BodyUserData {
    int objectID = 0;                         // the body's kind, one of its game's OBJECT_ID_ constants
    std::shared_ptr<DisplayObject> image;     // follows the body after every step; null when not drawn
    unsigned birdIndex = 0;                   // birds only: the bird's slot in its bird pool
    int targetNummber = 0;                    // falling targets' cores: the target's place in its wave, 1..3
    double gravityBorder = 0;                 // gravity planets only: outer radius of the atmosphere, metres
    std::shared_ptr<DisplayObject> imageBack; // trick-shot bars only: where the bar stood at the last shot
    double oldAngle = 0;                      // trick-shot bars only: the back picture's angle, degrees
};
