/*
 * Builds the grade-3 fractions renderer on the three-fractions renderer, which does all its
 * drawing, given the manager.
 */
#include "tasks/grades/ThirdGradeFractionsRenderer.h"

#include "tasks/grades/ThirdGradeFractionsManager.h"

ThirdGradeFractionsRenderer::ThirdGradeFractionsRenderer(ThirdGradeFractionsManager* taskManager)
    : ThreeFractionsRenderer(taskManager)
{
}

ThirdGradeFractionsRenderer::~ThirdGradeFractionsRenderer() = default;
