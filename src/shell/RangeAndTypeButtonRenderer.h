#pragma once

// The base class of product configurations. It holds no state; it carries
// the option-bar set-up per task mode and the default captions of range and
// task-type buttons, which a configuration inherits. It does not itself
// implement IAppConfig: a configuration derives from both.
class RangeAndTypeButtonRenderer {
public:
    RangeAndTypeButtonRenderer() = default;
    virtual ~RangeAndTypeButtonRenderer() = default;
};
