/*
 * Builds a key event from its character and key codes; the ctrl, shift and alt flags start false
 * until setModifiers.
 */
#include "platform/KeyboardEvent.h"

KeyboardEvent::KeyboardEvent(std::string type, bool bubbles, bool cancelable, unsigned charCode, unsigned keyCode)
    : Event(std::move(type), bubbles, cancelable), mCharCode(charCode), mKeyCode(keyCode)
{
}
