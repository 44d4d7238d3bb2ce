#pragma once

#include "tasks/ITaskRenderer.h"
#include "tasks/grades/EquationRow.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class GameView;
class Main;
class Operand;

// What the renderers of the grade families share: an equation drawn as one
// row of Operands on the game view with the asked number left open. Hiding
// and showing, following the pen, drawing the written answer, placing it and
// hiding a wrong one are the row's; a family renderer draws its signs and
// numbers, lays the row out and names the part its manager asks.
class EquationRowRenderer : public ITaskRenderer {
public:
    ~EquationRowRenderer() override;

    // Draws the equals sign and puts every part on the game view, once.
    void step1Initialize() override;
    void step2HideTask() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    double TASK_POSITION_LEFT = 0; // x of the equation's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;  // y of the top of every part; the family's height from the first task on

    // The parts left to right (for tests and screenshots).
    const std::vector<std::shared_ptr<Operand>>& parts() const { return mRow.parts(); }
    // The row with its shift positions (for tests).
    const EquationRow& row() const { return mRow; }

protected:
    // Makes partCount Operands; equalsIndex is the equals sign's place.
    // Takes the application object from AppSettings::mApp. The derived
    // constructor runs step1Initialize and step2HideTask.
    EquationRowRenderer(std::size_t partCount, std::size_t equalsIndex);

    // The row index of the asked number; none for an unknown asked place.
    virtual std::optional<std::size_t> openPart() const = 0;
    const std::shared_ptr<Operand>& part(std::size_t index) const { return mRow.parts()[index]; }
    // Draws equals sign, sets TASK_POSITION_LEFT to 50 and TASK_POSITION_TOP to top, and
    // lays the row out with the open place openSpace wide.
    void layOut(double top, double openSpace);

    Main* mApp;          // the application object
    GameView* mGameView; // the game view that holds the parts
    EquationRow mRow;    // the parts as one row, with the shift positions

private:
    std::size_t mEqualsIndex; // place of the equals sign in the row
};
