#pragma once
// What the sound player tells the drag-and-drop game: a praise phrase, a
// spoken equation or the success sound has ended, so the game may go on.
// The drag-and-drop game engine implements it and registers itself with the
// sound player (SoundManager::setDragAndDropEngine).

class IDragAndDropEngine {
public:
    virtual ~IDragAndDropEngine() = default;
    virtual void onSuccessSoundFinish() = 0;
};
