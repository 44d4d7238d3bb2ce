#pragma once

#include "tasks/ThreeFractionsRenderer.h"

class ThirdGradeFractionsManager;

// Draws a task of the grade-3 fractions family: left fraction, operator,
// right fraction, equals sign and the answer with its input buttons, as the
// three-fractions renderer draws a task whose result is asked.
class ThirdGradeFractionsRenderer final : public ThreeFractionsRenderer {
public:
    explicit ThirdGradeFractionsRenderer(ThirdGradeFractionsManager* taskManager);
    ~ThirdGradeFractionsRenderer() override;
};
