#pragma once

class Sprite;

// The base class of product configurations. It holds no state; it carries
// the option-bar set-up per task mode and the default captions of range and
// task-type buttons, which a configuration inherits. It does not itself
// implement IAppConfig: a configuration derives from both.
class RangeAndTypeButtonRenderer {
public:
    RangeAndTypeButtonRenderer() = default;
    virtual ~RangeAndTypeButtonRenderer() = default;

    // Adds the option bar of task mode `range` (range and task-type buttons,
    // their widths, and the operand scale of the task renderers) to what the
    // caller left, then activates game type `type` with that task mode and
    // the four flags, which also installs the task generator. The bar
    // depends on the task mode alone; a task mode without a bar of its own
    // leaves the bar as it is and is still activated.
    void onButtonClick(int type, int range, bool showMathLocalization = false, bool useDivisionMathLocalization = false,
                       bool showDecimalLocalization = false, bool useMultiBoardInput = false);

    // Default caption of range button `range` (1..6) for the task mode in
    // use, drawn as text pieces onto the button sprite.
    void renderRangeButtonText(Sprite& sprite, int range);
    // Default caption of task-type button `type` (1..4) for the task mode in
    // use, with the multiplication and division signs of the chosen notation.
    void renderTypeButtonText(Sprite& sprite, int type);
};
