// Our crowns and pick-ups drawn as the game draws them (a tree's sort scene,
// a bonus, a bean) from eyes wherever the follow camera passes through them.
// In play the camera passes through the scenery, and it rises with the
// player: six above the feet of a player standing still on the ground, on a
// ramp, on a crate or on a shed's block, and more to look over a drop.  No
// frame shows anything cut by the near plane; and where the eye is clear of
// them they are drawn as their plain solids are, the rest of the picture as
// it was.
#include "game/Bean.h"
#include "game/Bonus.h"
#include "scene/Frustum.h"
#include "support/BuiltData.h"
#include "support/GameView.h"
#include "support/GlContext.h"
#include "support/NearPlanePixels.h"
#include "world/SortScene.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A small window of the game's shape (the projection's aspect of 1.5).
const int VIEW_WIDTH = 120;
const int VIEW_HEIGHT = 80;

// The follow camera looks at the player from 6 to 12 away (9 once backed
// out), from 1.8 to 6 above the player's feet, at a point half a unit above
// them.
const float PLAYER_AWAY = 9;
const float BELOW[] = {1.8f, 6};
const float LOOK_HEIGHT = 0.5f;

struct Eye
{
    VertexBase position;
    VertexBase target;
};

// Eyes round the vertical line through (x, z): at each distance from it in
// eight directions (one on the line) and at each height, each looking at a
// player in four directions.
std::vector<Eye> EyesRound(float x, float z, const std::vector<float>& distances, const std::vector<float>& heights)
{
    const float degree = 3.14159265f / 180;
    std::vector<Eye> eyes;
    for (float d : distances)
    {
        for (int place = 0; place < (d > 0 ? 360 : 1); place += 45)
        {
            for (float y : heights)
            {
                VertexBase at(x + d * std::cos(place * degree), y, z + d * std::sin(place * degree));
                for (int look = 0; look < 360; look += 90)
                {
                    for (float below : BELOW)
                    {
                        VertexBase player(at.x + PLAYER_AWAY * std::cos(look * degree), y - below + LOOK_HEIGHT,
                                          at.z + PLAYER_AWAY * std::sin(look * degree));
                        eyes.push_back(Eye{at, player});
                    }
                }
            }
        }
    }
    return eyes;
}

std::vector<float> Steps(float from, float to, float step)
{
    std::vector<float> values;
    for (float v = from; v <= to + 0.001f; v += step)
    {
        values.push_back(v);
    }
    return values;
}

std::string Describe(const Eye& eye)
{
    std::ostringstream text;
    text << "eye (" << eye.position.x << ", " << eye.position.y << ", " << eye.position.z << ") looking at ("
         << eye.target.x << ", " << eye.target.y << ", " << eye.target.z << ")";
    return text.str();
}

class CameraThroughScenery : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        BuiltDataTest::SetUp();
        REQUIRE_GL();
        PrepareGameView(VIEW_WIDTH, VIEW_HEIGHT);
    }

    static SharedPtr<SolidComponent> Load(const std::string& name)
    {
        SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
        EXPECT_TRUE(pSolid) << name;
        return pSolid;
    }

    // The view from the eye, cleared, with the frame's frustum, then the
    // drawing.
    static void DrawFrom(const Eye& eye, const std::function<void()>& draw)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(eye.position.x, eye.position.y, eye.position.z, eye.target.x, eye.target.y, eye.target.z, 0, 1,
                  0);
        Frustum::Instance()->Create();
        glPushMatrix();
        draw();
        glPopMatrix();
    }

    static std::vector<unsigned char> Pixels()
    {
        std::vector<unsigned char> rgb(VIEW_WIDTH * VIEW_HEIGHT * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, VIEW_WIDTH, VIEW_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    // The eyes from which the drawing shows something cut by the near
    // plane, at most a few of them described, and their count.
    static std::string CutViews(const std::vector<Eye>& eyes, const std::function<void()>& draw, int* pCount)
    {
        std::ostringstream shown;
        *pCount = 0;
        for (const Eye& eye : eyes)
        {
            DrawFrom(eye, draw);
            if (CountNearPlanePixels(VIEW_WIDTH, VIEW_HEIGHT) > 0 && ++*pCount <= 4)
            {
                shown << "\n  " << Describe(eye);
            }
        }
        return shown.str();
    }

    // The eyes from which the two drawings differ, likewise.
    static std::string Differences(const std::vector<Eye>& eyes, const std::function<void()>& draw,
                                   const std::function<void()>& plain, int* pCount)
    {
        std::ostringstream shown;
        *pCount = 0;
        for (const Eye& eye : eyes)
        {
            DrawFrom(eye, draw);
            std::vector<unsigned char> drawn = Pixels();
            DrawFrom(eye, plain);
            if (drawn != Pixels() && ++*pCount <= 4)
            {
                shown << "\n  " << Describe(eye);
            }
        }
        return shown.str();
    }
};

} // namespace

// Crowns start 6.7 above the ground, above the camera over a player on the
// ground, and reach up to about 10: eyes from just below them to above
// them, from their axis to beyond their side.
TEST_F(CameraThroughScenery, NoCrownIsCut)
{
    const std::vector<Eye> eyes = EyesRound(0, 0, {0, 0.6f, 1.2f, 1.8f, 2.4f}, {6, 6.5f, 7, 7.5f, 8, 8.5f, 9, 9.5f,
                                                                               10, 10.5f});
    for (const char* crown : {"leaves1.comp", "leaves2.comp"})
    {
        SortScene trees;
        SharedPtr<SolidComponent> pSolid = Load(crown);
        ASSERT_TRUE(pSolid);
        trees.AddSolid(pSolid);
        int cut = 0;
        std::string shown = CutViews(eyes, [&] { trees.CullDraw(Frustum::Instance()); }, &cut);
        EXPECT_EQ(cut, 0) << crown << ": " << cut << " of " << eyes.size() << " views cut, e.g." << shown;
    }
}

// A tree seen from wherever the eye is clear of its crown and trunk, the
// camera at its highest over a player on the ground beneath the crown among
// them, is drawn as the plain trunk and crown are.
TEST_F(CameraThroughScenery, CrownsClearOfTheEyeAreDrawnAsBefore)
{
    std::vector<Eye> eyes = EyesRound(0, 0, {1.2f, 1.8f}, {6});
    for (const Eye& eye : EyesRound(0, 0, {4, 6}, {2, 6, 8, 10, 12}))
    {
        eyes.push_back(eye);
    }
    for (const char* crown : {"leaves1.comp", "leaves2.comp"})
    {
        SortScene trees;
        SharedPtr<SolidComponent> pSolid = Load(crown);
        SharedPtr<SolidComponent> pPlain = Load(crown);
        SharedPtr<SolidComponent> pTrunk = Load("trunk1.comp");
        ASSERT_TRUE(pSolid && pPlain && pTrunk);
        trees.AddSolid(pSolid);
        int differ = 0;
        std::string shown = Differences(
            eyes,
            [&] {
                DrawSolidAt(pTrunk.GetPtr(), 0);
                trees.CullDraw(Frustum::Instance());
            },
            [&] {
                DrawSolidAt(pTrunk.GetPtr(), 0);
                DrawSolidAt(pPlain.GetPtr(), 0);
            },
            &differ);
        EXPECT_EQ(differ, 0) << crown << ": " << differ << " of " << eyes.size() << " views differ, e.g." << shown;
    }
}

// The melons and beans float at 1, 3 and 5 above the ground, where the
// camera passes through them whoever stands where: eyes through one, along
// and round it.
TEST_F(CameraThroughScenery, NoPickUpIsCutAndOneClearOfTheEyeIsDrawnAsBefore)
{
    const float y = 3;
    const std::vector<Eye> through = EyesRound(0, 0, {0, 0.3f, 0.6f, 0.9f}, Steps(y - 1.2f, y + 1.2f, 0.3f));
    const std::vector<Eye> clear = EyesRound(0, 0, {1.5f, 3}, {y - 1, y, y + 1});
    for (const char* name : {"bonus.comp", "bean.comp"})
    {
        SharedPtr<Bonus> pPickUp(std::string(name) == "bean.comp" ? new Bean : new Bonus);
        SharedPtr<SolidComponent> pSolid = Load(name);
        SharedPtr<SolidComponent> pPlain = Load(name);
        ASSERT_TRUE(pSolid && pPlain);
        pPickUp->SetSolid(pSolid);
        pPickUp->SetOrientation(MakeOrientation(0, y, 0, 0, 0, 0));
        auto draw = [&] { pPickUp->CullDraw(Frustum::Instance()); };

        int cut = 0;
        std::string shown = CutViews(through, draw, &cut);
        EXPECT_EQ(cut, 0) << name << ": " << cut << " of " << through.size() << " views cut, e.g." << shown;
        int differ = 0;
        shown = Differences(clear, draw, [&] { DrawSolidAt(pPlain.GetPtr(), y); }, &differ);
        EXPECT_EQ(differ, 0) << name << ": " << differ << " of " << clear.size() << " views differ, e.g." << shown;
    }
}
