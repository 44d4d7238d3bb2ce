#pragma once

#include <string>

// The selection screen as the product configuration lays out its topic
// buttons: the grid's spacing and the size and fonts of the buttons added
// next, then one call per topic button with its title and the storage
// suffixes of its first four play modes (the screen derives the other three:
// AirShot = Gravity + 100, MathAttack = TrickShot + 100, Drag_n_Drop =
// TrickShot + 200). Buttons are numbered 1, 2, ... in the order they are
// added; that number is the topic's.
class ITopicButtonGrid {
public:
    virtual ~ITopicButtonGrid() = default;

    virtual void setButtonVSpace(double value) = 0;      // gap between lines of buttons
    virtual void setButtonHSpace(double value) = 0;      // gap between a button and the one right of it
    virtual void setButtonHeight(double value) = 0;      // height of the buttons added afterwards
    virtual void setMainButtonWidth(double value) = 0;   // their width
    virtual void setTitleFontSize(double value) = 0;     // font size of their titles
    virtual void setStarCountFontSize(double value) = 0; // font size of their star totals

    // A button that starts a new line.
    virtual void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix,
                                         int gravitySuffix, int trickShotSuffix, double titleXAdjustment = 0) = 0;
    // A button right of the one added last, on its line.
    virtual void addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int fendrixSuffix,
                                      int gravitySuffix, int trickShotSuffix, double titleXAdjustment = 0) = 0;
};
