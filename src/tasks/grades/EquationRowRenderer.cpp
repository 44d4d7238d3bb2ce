/*
 * Runs the shared steps of the row-based renderers by forwarding each one to the EquationRow,
 * asking the derived class's openPart() every time, so each step uses the asked place of the
 * manager's current task.
 */
#include "tasks/grades/EquationRowRenderer.h"

#include "shell/AppSettings.h"
#include "shell/Main.h"
#include "tasks/Operand.h"
#include "views/GameView.h"

#include <memory>

namespace {

// Each part gets its own Operand, all made with the same application object.
std::vector<std::shared_ptr<Operand>> makeParts(Main* app, std::size_t count)
{
    std::vector<std::shared_ptr<Operand>> parts;
    for (std::size_t i = 0; i < count; ++i) {
        parts.push_back(std::make_shared<Operand>(app));
    }
    return parts;
}

} // namespace

// mGameView and mRow read mApp; this works because mApp is declared before them and members are
// initialised in declaration order.
EquationRowRenderer::EquationRowRenderer(std::size_t partCount, std::size_t equalsIndex)
    : mApp(AppSettings::mApp), mGameView(std::to_address(mApp->mGameView)), mRow(makeParts(mApp, partCount)),
      mEqualsIndex(equalsIndex)
{
}

EquationRowRenderer::~EquationRowRenderer() = default;

void EquationRowRenderer::step1Initialize()
{
    part(mEqualsIndex)->setValue(Operand::EQUALS);
    mRow.addTo(*mGameView);
}

void EquationRowRenderer::step2HideTask()
{
    mRow.setVisible(false);
}

void EquationRowRenderer::step5ShowTask()
{
    mRow.setVisible(true);
}

void EquationRowRenderer::step6OnBoardPaint(double x)
{
    mRow.followPen(x, openPart());
}

void EquationRowRenderer::step7PositionShiftableObjects()
{
    mRow.positionShiftableParts(openPart());
}

void EquationRowRenderer::step8SetAnswerValue(const RecognitionReply& result, bool showInRed, bool showInGreen)
{
    mRow.drawAnswer(openPart(), result, showInRed, showInGreen);
}

void EquationRowRenderer::step9SetFinalPositionAndShowAnswer()
{
    mRow.placeAnswer(openPart());
}

void EquationRowRenderer::step10HideIncorrectAnswer()
{
    mRow.hideAnswer(openPart());
}

void EquationRowRenderer::layOut(double top, double openSpace)
{
    part(mEqualsIndex)->setValue(Operand::EQUALS);
    // The left edge and top are stored in the public fields before the row is laid out from them.
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = top;
    mRow.layOut(TASK_POSITION_LEFT, TASK_POSITION_TOP, openPart(), openSpace);
}
