// The player of our data set drawn on the meadow, as the running state
// draws it.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/EngineRunningBase.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/BuiltData.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/SavedPicture.h"
#include "support/ScopedValue.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Room.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Trevalder;

namespace
{

// The running state's drawing from a camera in front of the player.
class FacingThePlayer : public EngineRunningBase
{
public:
    // Stores the level in the base state's member, so Draw renders this level's current room; the
    // level must outlive the state.
    explicit FacingThePlayer(Level* pLevel) { m_pLevel = pLevel; }
    // A fixed camera: 45 degree view at the window's aspect, from (0, 1.4, 4) looking at (0, 1,
    // 0). The player stands at the origin facing it. GlContext::Project uses these matrices, so
    // they must be in place before the points below are projected.
    void DoCameraWork() override
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, double(GlContext::WIDTH) / GlContext::HEIGHT, 0.5, 200);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 1.4, 4, 0, 1.0, 0, 0, 1, 0);
    }
};

class CharacterDrawTest : public BuiltDataTest
{
protected:
    void TearDown() override
    {
        // Clears the shared library so the characters loaded here never reach later tests.
        CharacterManager::Instance()->Clear();
        BuiltDataTest::TearDown();
    }
};

bool Near(const GlContext::Rgb& a, const GlContext::Rgb& b)
{
    // Sum of absolute channel differences of at most 6: (10, 200, 10) and (12, 198, 12) differ by
    // 6 and are near, while (14, 200, 13) differs by 7 and is not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
}

TEST_F(CharacterDrawTest, ThePlayerStandsOnTheMeadowAndFlashesRedInPain)
{
    REQUIRE_GL();
    ConfigHack();
    ResetFrameClock();
    LeafRenderOglSorted renderer;
    // Draws leaves with the sorted renderer for this test only; the old renderer pointer comes
    // back when the scope ends.
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    Engine::Instance()->InitGl();
    glEnable(GL_TEXTURE_2D);
    // The character list must be loaded before the player's record, which names its characters; an
    // unknown name makes Load fail.
    ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));
    Player* pPlayer = Engine::Instance()->GetPlayer();
    ASSERT_TRUE(pPlayer->Load("player.txt"));
    Level level;
    SharedPtr<Room> pRoom(new Room(1, 0));
    ASSERT_TRUE(pRoom->Load("meadow.room"));
    level.AddRoom(pRoom);
    level.SetRoomId(1);
    // Initialise must come before the first draw.
    FacingThePlayer state(&level);
    state.Initialise();

    auto draw = [&]() {
        // Clearing colour and depth before each draw keeps one picture from showing through the
        // next.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        state.Draw();
    };
    draw();
    SaveWindowPicture("player-on-meadow");
    // The shirt, the grass beside the player and the grass above its head.
    const GlContext::Point chest = GlContext::Project(0, 1.2f, 0);
    const GlContext::Point beside = GlContext::Project(1.2f, 0.05f, 0);
    const GlContext::Point above = GlContext::Project(0, 2.2f, 0);
    const GlContext::Rgb shirt = GlContext::ReadPixel(chest.x, chest.y);
    const GlContext::Rgb grass = GlContext::ReadPixel(beside.x, beside.y);
    // The shirt must be clearly green; on failure its channels are printed.
    EXPECT_GT(shirt.g, shirt.r + 30) << shirt.r << " " << shirt.g << " " << shirt.b;
    EXPECT_GT(grass.g, grass.r);
    EXPECT_FALSE(Near(shirt, grass));
    EXPECT_FALSE(Near(GlContext::ReadPixel(above.x, above.y), shirt));

    // The pain tint is pure red, so the chest keeps only a red component while the grass around it
    // is unchanged.
    pPlayer->SetActionPain();
    draw();
    SaveWindowPicture("player-in-pain");
    const GlContext::Rgb pain = GlContext::ReadPixel(chest.x, chest.y);
    EXPECT_GT(pain.r, 20);
    EXPECT_LT(pain.g, 8);
    EXPECT_LT(pain.b, 8);
    EXPECT_TRUE(Near(GlContext::ReadPixel(beside.x, beside.y), grass)); // only the player turns red

    // After "character_pain_time" the player is drawn as before, standing
    // again when its pain animation has ended.
    for (int i = 0; i < 25; ++i)
    {
        StepFrame(0.04f);
        pPlayer->Recalculate();
    }
    StepFrame(0);
    draw();
    EXPECT_TRUE(Near(GlContext::ReadPixel(chest.x, chest.y), shirt));
}

} // namespace
