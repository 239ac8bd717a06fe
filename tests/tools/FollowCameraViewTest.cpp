// Our trees and sheds as the follow camera of play sees them: behind the
// player at 6, 9 and 12, from 1.8 to 6 above the player's feet, looking at
// a point half a unit above them, with the game's projection and back-face
// culling.  In play that camera passes through the scenery.  Wherever it
// goes round a player standing beside a tree, no crown fills most of the
// view (a crown within its reach would, seen from just above or beside it);
// wherever it stands inside a shed's roof or beneath it, the roof does not
// (a roof of two layers or with inward faces would).
#include "support/BuiltData.h"
#include "support/GameView.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A small window of the game's shape (the projection's aspect of 1.5): the
// share of the view a mesh covers is all that is measured.
const int VIEW_WIDTH = 120;
const int VIEW_HEIGHT = 80;

// The follow camera's reach (its defaults in engine/ConfigHack.cpp:
// "cam_behind_min", the mean it pulls back to, "cam_behind_max";
// "cam_height_min", halfway, "cam_height_max") and the point it looks at
// above the player's feet.
const float BEHIND[] = {6, 9, 12};
const float HEIGHT[] = {1.8f, 3.9f, 6};
const float LOOK_HEIGHT = 0.5f;
const int TURN_STEP = 10; // degrees

struct Part
{
    const char* solid;
    float y;
};

// Where the player stands, relative to the solid's origin.
struct Stand
{
    float x, y, z;
};

// A crown is drawn in greens, a roof's slopes in slate blues; the trunks,
// the shed's boards (its walls, gables and ceiling), the block and the mat
// are all reddish, and the window is cleared to black.
enum class Colour
{
    CANOPY,
    ROOF
};

bool Shows(Colour colour, const unsigned char* p)
{
    int r = p[0], g = p[1], b = p[2];
    if (colour == Colour::CANOPY)
    {
        return g > r && g > b;
    }
    return b > r && b > g;
}

// Whether a frame from this eye is judged; h is the height of the case's
// solid.
typedef bool (*Judged)(float x, float y, float z, float h);

bool Anywhere(float, float, float, float)
{
    return true;
}

// Inside the roof or under it, above the shed's floor: within the eaves
// (2.3 to each side of the ridge, 2.2 along it) and below the slopes that
// fall from the ridge at 4 to the eaves at 2.85.
bool BeneathTheRoof(float x, float y, float z, float h)
{
    const float ridge = 4, eaveX = 2.3f, eaveY = 2.85f, eaveZ = 2.2f;
    float slope = ridge - (ridge - eaveY) * std::fabs(x) / eaveX;
    return std::fabs(x) <= eaveX && std::fabs(z) <= eaveZ && y > h && y - h <= slope;
}

struct Case
{
    std::string name;
    std::vector<Part> parts;
    Colour colour;
    std::vector<Stand> stands;
    Judged judged;
    float h;
};

// Stands at the given distances from the origin in each of the directions
// (degrees round y), at one height.
std::vector<Stand> Around(std::initializer_list<float> distances, std::initializer_list<int> directions, float y)
{
    std::vector<Stand> stands;
    for (float d : distances)
    {
        for (int degrees : directions)
        {
            float a = static_cast<float>(degrees) * 3.14159265f / 180;
            stands.push_back(Stand{d * std::cos(a), y, d * std::sin(a)});
        }
    }
    return stands;
}

std::vector<Stand> Join(std::vector<Stand> a, const std::vector<Stand>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FollowCameraView : public BuiltDataTest
{
protected:
    // The judged frames, one line each, in which the colour covers more than
    // half of the view; the count of frames judged goes to *pFrames.
    std::vector<std::string> FullFrames(const Case& c, int* pFrames)
    {
        std::vector<std::pair<SharedPtr<SolidComponent>, float>> solids;
        for (const Part& part : c.parts)
        {
            ReportCapture capture;
            SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(part.solid);
            EXPECT_TRUE(pSolid) << part.solid;
            EXPECT_TRUE(capture.Lines().empty()) << part.solid;
            if (!pSolid)
            {
                return {"cannot load " + std::string(part.solid)};
            }
            solids.emplace_back(pSolid, part.y);
        }
        std::vector<std::string> full;
        std::vector<unsigned char> pixels(VIEW_WIDTH * VIEW_HEIGHT * 3);
        *pFrames = 0;
        for (const Stand& p : c.stands)
        {
            for (float behind : BEHIND)
            {
                for (float height : HEIGHT)
                {
                    for (int turn = 0; turn < 360; turn += TURN_STEP)
                    {
                        float a = static_cast<float>(turn) * 3.14159265f / 180;
                        float ex = p.x + behind * std::cos(a), ey = p.y + height, ez = p.z + behind * std::sin(a);
                        if (!c.judged(ex, ey, ez, c.h))
                        {
                            continue;
                        }
                        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                        glMatrixMode(GL_MODELVIEW);
                        glLoadIdentity();
                        gluLookAt(ex, ey, ez, p.x, p.y + LOOK_HEIGHT, p.z, 0, 1, 0);
                        for (const auto& solid : solids)
                        {
                            DrawSolidAt(solid.first.GetPtr(), solid.second);
                        }
                        glReadPixels(0, 0, VIEW_WIDTH, VIEW_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
                        ++*pFrames;
                        int covered = 0;
                        for (size_t i = 0; i < pixels.size(); i += 3)
                        {
                            covered += Shows(c.colour, &pixels[i]) ? 1 : 0;
                        }
                        if (covered * 2 > VIEW_WIDTH * VIEW_HEIGHT)
                        {
                            std::ostringstream line;
                            line << "player (" << p.x << ", " << p.y << ", " << p.z << ") camera (" << ex << ", "
                                 << ey << ", " << ez << "): " << covered * 100 / (VIEW_WIDTH * VIEW_HEIGHT) << "%";
                            full.push_back(line.str());
                        }
                    }
                }
            }
        }
        return full;
    }

    // The game's drawing of the level in the small window.
    static void PrepareView() { PrepareGameView(VIEW_WIDTH, VIEW_HEIGHT); }

    void ExpectNoFullFrame(const Case& c)
    {
        int frames = 0;
        std::vector<std::string> full = FullFrames(c, &frames);
        EXPECT_GT(frames, 0);
        std::ostringstream shown;
        for (size_t i = 0; i < full.size() && i < 8; ++i)
        {
            shown << "\n  " << full[i];
        }
        EXPECT_TRUE(full.empty()) << c.name << ": " << full.size() << " of " << frames
                                  << " frames mostly crown or roof, e.g." << shown.str();
    }
};

} // namespace

TEST_F(FollowCameraView, NoCrownFillsTheViewRoundATree)
{
    REQUIRE_GL();
    PrepareView();
    // The player on the ground at every distance at which the camera's
    // circles pass through the crown; trees are round, so one direction.
    const std::vector<Stand> stands = Around({3, 4.5f, 6, 7.5f, 9, 10.5f}, {0}, 0);
    for (const char* crown : {"leaves1.comp", "leaves2.comp"})
    {
        for (const char* trunk : {"trunk1.comp", "trunk2.comp"})
        {
            ExpectNoFullFrame(Case{std::string(crown) + " on " + trunk, {{trunk, 0}, {crown, 0}}, Colour::CANOPY,
                                   stands, &Anywhere, 0});
        }
    }
}

TEST_F(FollowCameraView, NoRoofFillsTheViewRoundAShed)
{
    REQUIRE_GL();
    PrepareView();
    // Round the shed from every side, the player on the ground, on a crate
    // beside it (its top 2 up) and on the shed's own floor; the frames from
    // inside the roof or beneath it are judged.
    auto around = [](float y) { return Around({3, 4.5f, 6, 7.5f, 9, 10.5f, 12}, {0, 90, 180, 270}, y); };
    // As the level generator stands them: the shed at h, its block at h - 10.
    for (float h : {0.0f, 2.0f, 4.0f})
    {
        std::vector<Part> parts = {{"shed.comp", h}};
        if (h > 0)
        {
            parts.push_back({"shedblock.comp", h - 10});
        }
        std::vector<Stand> stands = Join(around(0), {{0, h, 0}, {0, h, 1.5f}, {1.5f, h, -1.5f}});
        if (h < 2)
        {
            stands = Join(stands, around(2));
        }
        std::ostringstream name;
        name << "shed at " << h;
        ExpectNoFullFrame(Case{name.str(), parts, Colour::ROOF, stands, &BeneathTheRoof, h});
    }
}
