#pragma once

#include "tasks/ITaskRenderer.h"

#include <memory>

class GameView;
class Main;
class Operand;

// What the renderers of a one-number answer share: the Operand in which the
// written answer is drawn and erased. There is no operator and nothing
// follows the pen. A family lays out its task and places the answer itself.
class NumberAnswerRenderer : public ITaskRenderer {
public:
    ~NumberAnswerRenderer() override;

    void step3SetOperatorSign(int signCode) override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    // The written characters (an unrecognised one as the question mark), the
    // minus and the separator, in the answer's place; position and
    // visibility stay as they are.
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    void step10HideIncorrectAnswer() override;

    // The written answer, for tests and screenshots.
    std::shared_ptr<Operand> result() const { return mResult; }

protected:
    // Takes the application object and the game view from AppSettings::mApp;
    // the family's constructor creates the display objects (step 1).
    NumberAnswerRenderer();

    Main* mApp;                       // the application object
    GameView* mGameView;              // the game view that holds the parts
    std::shared_ptr<Operand> mResult; // the written answer
};
