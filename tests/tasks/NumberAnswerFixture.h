#pragma once

#include "InstalledFamilyFixture.h"
#include "tasks/Operand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A family whose answer is one written number, installed in the game view.
template <class Manager>
class NumberAnswerFixture : public InstalledFamilyFixture<Manager> {
protected:
    // Each writing of right is judged right and drawn green, each of wrong
    // judged wrong and drawn red.
    void expectJudging(const std::vector<std::string>& right, const std::vector<std::string>& wrong)
    {
        for (const std::string& text : right) {
            EXPECT_TRUE(this->manager->step4ProcessAnswer(writtenText(text))) << text;
            EXPECT_EQ(this->renderer->result()->mCurrentColor, Operand::COLOR_GREEN) << text;
        }
        for (const std::string& text : wrong) {
            EXPECT_FALSE(this->manager->step4ProcessAnswer(writtenText(text))) << text;
            EXPECT_EQ(this->renderer->result()->mCurrentColor, Operand::COLOR_RED) << text;
        }
    }
};
