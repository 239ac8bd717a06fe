/*
 * Tests the animation of a blinking MD2 character: how its clock turns into frames, what plays
 * when an animation ends, and which skin it binds. SetUp loads a config that allows frame steps of
 * up to one second, so Advance can hand Recalculate steps longer than an animation frame. Figure
 * reloads the figure library each time and returns a new clone, so every case starts on stand at
 * frame 1. A test needs a GL context, because the skins are textures.
 */
#include "world/CharacterMd2Chicken.h"

#include "engine/Engine.h"
#include "scene/Texture.h"
#include "support/CharacterFiles.h"
#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "world/CharacterManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class CharacterMd2Test : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // Frame steps up to a second, so a step can be longer than a frame.
        m_dir.Write("game.cfg", "1\nmax_delta_t 1\n");
        Engine::Instance()->LoadConfigFile("game.cfg");
        ResetFrameClock();
    }
    void TearDown() override
    {
        CharacterManager::Instance()->Clear();
        FileRootTest::TearDown();
    }

    // A fresh blinking figure; null without a GL context for its skins.
    SharedPtr<CharacterMd2Chicken> Figure()
    {
        // Returns an empty pointer if there is no GL context or the library fails to load, which
        // the tests turn into a failed ASSERT.
        if (!GlContext::Ensure() || !LoadFigureLibrary(m_dir))
        {
            return SharedPtr<CharacterMd2Chicken>();
        }
        SharedPtr<Character> clone = CharacterManager::Instance()->GetCharacter("fig");
        return SharedPtr<CharacterMd2Chicken>(dynamic_cast<CharacterMd2Chicken*>(clone.GetPtr()));
    }

    // The default step of 0.25 s is longer than the tenth of a second a frame needs.
    static void Advance(Character* pCharacter, int calls, float step = 0.25f)
    {
        for (int i = 0; i < calls; ++i)
        {
            StepFrame(step);
            pCharacter->Recalculate();
        }
    }
};

TEST_F(CharacterMd2Test, TheClockAdvancesOneFrameOnceATenthHasGathered)
{
    REQUIRE_GL();
    SharedPtr<CharacterMd2Chicken> fig = Figure();
    ASSERT_TRUE(fig);
    // Two steps of 0.05 gather exactly 0.1, which is not more than a tenth, so the frame stays 1.
    // The third reaches 0.15 and moves to frame 2.
    Advance(fig.GetPtr(), 2, 0.05f);
    EXPECT_EQ(fig->GetFrame(), 1); // 0.1 s is not more than a tenth
    Advance(fig.GetPtr(), 1, 0.05f);
    EXPECT_EQ(fig->GetFrame(), 2);
    // Long steps drop their surplus: one frame a call.
    Advance(fig.GetPtr(), 3);
    EXPECT_EQ(fig->GetFrame(), 5);

    // While frozen, four steps of 0.25 s leave the frame at 5.
    fig->SetFrozen(true);
    Advance(fig.GetPtr(), 4);
    EXPECT_EQ(fig->GetFrame(), 5);
    fig->SetFrozen(false);
    // Walking restarts the animation at frame 1; walking again changes nothing.
    fig->SetActionWalk();
    Advance(fig.GetPtr(), 1);
    fig->SetActionWalk();
    EXPECT_EQ(fig->GetFrame(), 2);
    EXPECT_EQ(fig->GetActionName(), "walk");
}

TEST_F(CharacterMd2Test, WhatPlaysWhenAnAnimationEnds)
{
    REQUIRE_GL();
    struct Case
    {
        const char* what;
        std::function<void(Character*)> start;
        bool falling;
        int calls; // past the animation's last frame
        int action;
        int frame;
    };
    // Pain returns to stand, or to action 6 while falling. Running loops on the ground but also
    // changes to 6 when falling. Death stays on its last frame, and a queued action (13) replaces
    // pain when it ends.
    const std::vector<Case> cases = {
        {"pain, standing", [](Character* c) { c->SetActionPain(); }, false, FIG_SHORT_FRAMES, 0, 1},
        {"pain, falling", [](Character* c) { c->SetActionPain(); }, true, FIG_SHORT_FRAMES, 6, 1},
        {"jump, falling", [](Character* c) { c->SetActionJump(); }, true, 2 * FIG_SHORT_FRAMES, 6, 1},
        {"run, standing", [](Character* c) { c->SetActionRun(); }, false, 2, 1, 1},
        {"run, falling", [](Character* c) { c->SetActionRun(); }, true, 2, 6, 1},
        {"death, held", [](Character* c) { c->SetActionDead(); }, false, 4 * FIG_SHORT_FRAMES, 17,
         FIG_SHORT_FRAMES},
        {"queued walk after pain", [](Character* c) { c->SetActionPain(), c->QueueAction(13); }, false,
         FIG_SHORT_FRAMES, 13, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SharedPtr<CharacterMd2Chicken> fig = Figure();
        ASSERT_TRUE(fig);
        c.start(fig.GetPtr());
        fig->SetFalling(c.falling);
        Advance(fig.GetPtr(), c.calls);
        EXPECT_EQ(fig->GetCurrentAction(), c.action);
        EXPECT_EQ(fig->GetFrame(), c.frame);
    }
}

TEST_F(CharacterMd2Test, ABlinkingCharacterShutsItsEyesOnStandFramesEightAndFifteen)
{
    REQUIRE_GL();
    SharedPtr<CharacterMd2Chicken> fig = Figure();
    ASSERT_TRUE(fig);
    auto bound = []() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<unsigned>(name);
    };
    const unsigned shut = fig->GetSkin(0)->GetGlName();
    const unsigned open = fig->GetSkin(1)->GetGlName();
    ASSERT_NE(shut, open);
    // Frames 8 and 15 of the stand bind skin 0, the shut eyes; every other frame binds skin 1.
    for (int frame = 1; frame <= FIG_STAND_FRAMES; ++frame)
    {
        fig->BindSkin();
        EXPECT_EQ(bound(), frame == 8 || frame == 15 ? shut : open) << frame;
        Advance(fig.GetPtr(), 1);
    }
    // Blinking follows the stand frames only, so after seven run steps the open skin is still
    // bound.
    fig->SetActionRun();
    Advance(fig.GetPtr(), 7);
    fig->BindSkin();
    EXPECT_EQ(bound(), open);
}

} // namespace
