#include "game/Score.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/TextFactory.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/LetterFiles.h"
#include "support/OverlayView.h"
#include "support/ScopedValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

using namespace Trevalder;

namespace
{

class ScoreTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        ConfigHack();
        m_pGameState = Engine::Instance()->GetGameState();
        m_pGameState->SetName("gs.cfg");
    }

    GameState* m_pGameState = 0;
};

} // namespace

// Only a score above the high score touches the game state, and only in
// memory: the file gets it with the game state's next save.
TEST_F(ScoreTest, OnlyAScoreAboveTheHighScoreBecomesTheHighScore)
{
    m_pGameState->Set("hiscore", std::string("40.7"));
    std::filesystem::remove(m_dir.Path() + "gs.cfg");
    Score score;
    score.Reset();
    EXPECT_EQ(0, score.Get());
    EXPECT_EQ(40, score.GetHighScore());

    for (int n : {40, 30})
    {
        score.Set(n);
        EXPECT_EQ(n, score.Get());
        EXPECT_EQ(40, score.GetHighScore());
        EXPECT_EQ("40.7", m_pGameState->Get("hiscore"));
    }
    score.Set(41);
    EXPECT_EQ(41, score.GetHighScore());
    EXPECT_EQ(41, m_pGameState->GetFloat("hiscore"));
    EXPECT_FALSE(m_dir.Exists("gs.cfg"));
    ASSERT_TRUE(m_pGameState->Save());
    EXPECT_NE(std::string::npos, m_dir.Read("gs.cfg").find("41"));

    score.Reset();
    EXPECT_EQ(0, score.Get());
    EXPECT_EQ(41, score.GetHighScore());
}

// The saved high score is a line of a text file: whatever it holds, Reset
// gives a high score an int can hold, and never a negative one.
TEST_F(ScoreTest, ResetTakesTheIntegerPartOfTheSavedHighScoreWithinRange)
{
    const struct
    {
        const char* saved;
        int highScore;
    } cases[] = {
        {"", 0},          {"1234.9", 1234},     {"-5", 0},           {"nonsense", 0},
        {"1e20", INT_MAX}, {"2147483648", INT_MAX}, {"-1e20", 0},     {"nan", 0},
        {"inf", INT_MAX},
    };
    for (const auto& c : cases)
    {
        Score score;
        m_pGameState->Set("hiscore", std::string(c.saved));
        score.Reset();
        EXPECT_EQ(c.highScore, score.GetHighScore()) << c.saved;
    }
}

// Drawn with square digits and letters one unit wide: the score in the top
// left corner at 0.3 units a digit, and beneath it "hi" and the high score
// at half that size.
TEST_F(ScoreTest, DrawsTheScoreWithHiAndTheHighScoreBeneathIt)
{
    REQUIRE_GL();
    SceneFiles files;
    LeafRenderOpenGL renderer; // before loading: it compiles the meshes
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    for (char c : std::string("0123456789hi"))
    {
        WriteSquareLetter(files, c, 1.0f);
    }
    ASSERT_TRUE(Number3d::Init());
    Singleton<SingleTextFactory>::Instance()->Init();
    m_pGameState->Set("hiscore", std::string("1234"));
    Score score;
    score.Init();
    score.Reset();
    score.Set(88);

    OverlayView();
    glDisable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    score.Draw();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    auto lit = [](float x, float y) {
        GlContext::Rgb p = OverlayPixel(x, y);
        return p.r + p.g + p.b > 100;
    };
    // "88": x from -2.5 to -1.9, y from 1.35 to 1.65.
    EXPECT_TRUE(lit(-2.45f, 1.6f));
    EXPECT_TRUE(lit(-1.95f, 1.4f));
    EXPECT_FALSE(lit(-1.85f, 1.5f));
    EXPECT_FALSE(lit(-2.55f, 1.5f));
    EXPECT_FALSE(lit(-2.3f, 1.7f));
    // "hi", centred on x = -2.5, y from 1.11 to 1.26.
    EXPECT_TRUE(lit(-2.6f, 1.2f));
    EXPECT_FALSE(lit(-2.7f, 1.2f));
    // "1234": x from -2.275 to -1.675, y from 1.08 to 1.23.
    EXPECT_TRUE(lit(-1.7f, 1.1f));
    EXPECT_FALSE(lit(-1.65f, 1.15f));
    EXPECT_FALSE(lit(-2.0f, 1.05f));
    EXPECT_FALSE(lit(-2.0f, 1.3f));
}
