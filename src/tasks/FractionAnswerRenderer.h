#pragma once

#include "tasks/ITaskRenderer.h"

#include <memory>
#include <optional>

class Bitmap;
class FractionAnswerManager;
class GameView;
class Main;
class Operand;
class SimpleButton;

// What the renderers of a fraction answer share: the answer's whole part,
// numerator, bar and denominator after the equals sign; the game view's
// input buttons that open the boards for them; the storing of each part
// read on its board (step 8), the placing of the answer (step 9) and the
// erasing of a part (step 10). The family lays out its task around the
// answer and calls layOutAnswer with the x where the answer begins. A family
// that asks another fraction of its task than the result names that
// fraction's objects in answerParts; the answer is written into them.
//
// While a board is open the answer is drawn as written, in normal colour; it
// turns green or red only when the manager judges it.
class FractionAnswerRenderer : public ITaskRenderer {
public:
    ~FractionAnswerRenderer() override;

    void step3SetOperatorSign(int signCode) override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    // Stores the reply as the part of the open board: its value, or, when
    // unreadable, a recognition error that holds back every judgement. The
    // part is drawn as written (an unrecognised character as the question
    // mark), the answer is placed, and parts shown red from an earlier
    // judgement turn back to normal. When the parts then make the asked
    // fraction, the answer is submitted at once (GameView::processFractionInput).
    void step8SetAnswerValue(const RecognitionReply& result, bool showInRed = false, bool showInGreen = false) override;
    // Shows the part of the open board and places the answer: the whole part
    // (after its input button while input goes on), then the bar, at least
    // mDefaultSeparatorWidth wide and as wide as the wider written part, with
    // numerator and denominator centred on it and their input buttons just
    // right of what is written.
    void step9SetFinalPositionAndShowAnswer() override;
    // Erases the part of the open board and places the rest of the answer;
    // when the rest is a right answer, it is submitted at once.
    void step10HideIncorrectAnswer() override;

    std::shared_ptr<Operand> mResFracLeftOperand;   // written whole part
    std::shared_ptr<Operand> mResFracTopOperand;    // written numerator
    std::shared_ptr<Operand> mResFracBottomOperand; // written denominator
    bool mWithLeftInput = true;    // the whole part can be entered (its button shows, room is kept for it)
    double TASK_POSITION_LEFT = 0; // x of the task's left edge; 50 from the first task on
    double TASK_POSITION_TOP = 0;  // y of the task's top line; 250 (sling game) or 310

    // The objects that show one fraction of a task.
    struct FractionParts {
        Operand& whole;
        Operand& numerator;
        Bitmap& bar;
        Operand& denominator;
    };
    // The objects of the asked fraction, into which the child's parts are
    // written: the answer after the equals sign, unless the family asks
    // another fraction of its task.
    virtual FractionParts answerParts() const;

    // The answer's fraction bar, for tests and screenshots.
    std::shared_ptr<Bitmap> answerSeparator() const { return mResFracSeparator; }
    // Height of one row of digits at the current rendering scale.
    double operandHeight() const { return mOperandHeight; }

protected:
    // Takes the application object and the game view from AppSettings::mApp.
    explicit FractionAnswerRenderer(FractionAnswerManager* taskManager);

    // Creates the answer's objects and adds them to the game view (after the
    // family's own).
    void createAnswerObjects();
    // Creates the four objects of a fraction and adds them to the game view
    // in the order whole part, numerator, bar, denominator.
    void createFractionObjects(std::shared_ptr<Operand>& whole, std::shared_ptr<Operand>& numerator,
                               std::shared_ptr<Bitmap>& bar, std::shared_ptr<Operand>& denominator);
    void hideAnswerObjects();
    // Sets TASK_POSITION_LEFT, TASK_POSITION_TOP and mOperandHeight.
    void beginLayout();
    // Places the asked fraction's input buttons and bar from x on, and
    // empties it. Returns the x after it and a gap.
    double layOutAnswer(double x);
    // The task is shown: the asked fraction empty, its bar and input buttons visible
    // (or left for the game view to show when it opens the answer input).
    void showEmptyAnswer();

    Main* mApp;                                // the application object
    GameView* mGameView;                       // the game view that holds the parts and the input buttons
    std::shared_ptr<Bitmap> mResFracSeparator; // the answer's fraction bar
    double mGap = 15;                          // space between the parts of the task; room of an empty whole part
    double mHalfGap = 7;                       // space between a button and the bar when the rows are low
    double mDefaultSeparatorWidth = 103;       // least width of the answer's bar
    double mFracInputButtonSize = 103;         // width and height of an input button and of an empty part
    double mOperandHeight = 131;               // height of one row of digits, after scaling
    double mOperandHeightDefault = 131;        // the same at scale 1

private:
    // One part of the answer: what the manager stores for it and where the
    // renderer shows it.
    struct Part {
        double& value;
        bool& entered;
        bool& recognitionError;
        Operand& operand;
    };
    // The part of the open board; empty when no board is open.
    std::optional<Part> openPart() const;
    // The stored parts make a right complete answer in a running level.
    bool answerIsRightNow() const;
    // Closes the board and has the answer judged once it is right; the
    // entered parts are made visible first when asked.
    void submitRightAnswer(bool showEnteredParts);
    // Entered parts shown red by a judgement, but for except, turn normal.
    void showJudgedPartsInNormalColor(const Operand* except);

    FractionAnswerManager* mAnswerManager; // the owning manager, which stores the parts
};
