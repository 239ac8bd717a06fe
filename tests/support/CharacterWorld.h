// Characters moving over test geometry: a fixture base with the built-in
// configuration, gravity and the movement settings read, the frame clock at
// 0 and a data root for scene files; helpers that give a character its
// ground and walls, write a box solid, and run a character's frames as the
// running state does.
#ifndef TREVALDER_TEST_CHARACTER_WORLD_H
#define TREVALDER_TEST_CHARACTER_WORLD_H

#include "engine/ConfigHack.h"
#include "foundation/File.h"
#include "support/CollisionShapes.h"
#include "support/FrameStep.h"
#include "support/LeafFiles.h"
#include "world/Body.h"
#include "world/CharacterControl.h"
#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace Trevalder
{

// Puts the character at (x, y, z) facing yRot degrees.
inline void Place(CharacterGameObject* pC, float x, float y, float z, float yRot = 0)
{
    Orientation o;
    o.x = x;
    o.y = y;
    o.z = z;
    o.yRot = yRot;
    pC->SetOrientation(o);
}

// The geometry becomes the character's own height server and, through a
// refresh, what it collides with.
inline void GiveGeometry(CharacterGameObject* pC, const HeightServer& geometry)
{
    pC->AddToHeightServer(geometry);
    pC->RefreshHeightServer();
}

// A flat square of ground facing down at height y (a ceiling seen from
// below).
inline void AddCeiling(HeightServer* pServer, float y, float x0, float x1, float z0, float z1)
{
    pServer->InsertPoly(TestPlane(VertexBase(x0, y, z0), VertexBase(x1, y, z1), VertexBase(x0, y, z1)));
    pServer->InsertPoly(TestPlane(VertexBase(x0, y, z0), VertexBase(x1, y, z0), VertexBase(x1, y, z1)));
}

// Writes a box solid (a leaf and a composite naming it): w wide and deep,
// h high, standing on its origin, every face seen from outside.
inline void WriteBoxSolid(const SceneFiles& files, const std::string& name, float w, float h)
{
    const float x = w / 2;
    auto quad = [](std::vector<TestFace>* pFaces, TestCorner a, TestCorner b, TestCorner c, TestCorner d) {
        pFaces->push_back({a, b, c});
        pFaces->push_back({a, c, d});
    };
    std::vector<TestFace> faces;
    quad(&faces, {-x, 0, x, 0, 0}, {x, 0, x, 0, 0}, {x, h, x, 0, 0}, {-x, h, x, 0, 0});
    quad(&faces, {x, 0, -x, 0, 0}, {-x, 0, -x, 0, 0}, {-x, h, -x, 0, 0}, {x, h, -x, 0, 0});
    quad(&faces, {x, 0, x, 0, 0}, {x, 0, -x, 0, 0}, {x, h, -x, 0, 0}, {x, h, x, 0, 0});
    quad(&faces, {-x, 0, -x, 0, 0}, {-x, 0, x, 0, 0}, {-x, h, x, 0, 0}, {-x, h, -x, 0, 0});
    quad(&faces, {-x, h, x, 0, 0}, {x, h, x, 0, 0}, {x, h, -x, 0, 0}, {-x, h, -x, 0, 0});
    quad(&faces, {-x, 0, -x, 0, 0}, {x, 0, -x, 0, 0}, {x, 0, x, 0, 0}, {-x, 0, x, 0, 0});
    files.Write(name + ".leaf", LeafFile(11, "4", 2, faces, false));
    files.Write(name, CompositeFile({{name + ".leaf", 0, 0, 0, 0}}));
}

class CharacterWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        // As the engine's data load sets them.
        Body::s_g = Engine::Instance()->GetConfigFloat("gravity");
        CharacterControl::Init();
        ResetFrameClock();
    }

    // One frame of dt seconds for the character: its refresh, then its move.
    static void Frame(CharacterGameObject* pC, float dt = 0.04f)
    {
        StepFrame(dt);
        pC->RefreshHeightServer();
        CharacterControl::UpdateCharacter(pC, CharacterControl::s_stepHeight);
    }

    // Frames until the character stands again (at most the given number).
    static void FramesUntilLanded(CharacterGameObject* pC, int most = 500)
    {
        for (int i = 0; i < most && pC->IsFalling(); ++i)
        {
            Frame(pC);
        }
    }

    // The data root: scene files and other fixtures go here.
    SceneFiles m_files;
};

} // namespace Trevalder

#endif
