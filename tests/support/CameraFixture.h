// A fixture for camera tests: the built-in configuration defaults, the
// frame clock at 0, and a player character standing at the origin facing
// +z on a wide floor at height 0 (so nothing lies below it ahead), held as
// the game holds it, through a counted pointer.
#ifndef TREVALDER_TEST_CAMERA_FIXTURE_H
#define TREVALDER_TEST_CAMERA_FIXTURE_H

#include "engine/Camera.h"
#include "engine/ConfigHack.h"
#include "support/CollisionShapes.h"
#include "support/FrameStep.h"
#include "support/TestValues.h"
#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

namespace Trevalder
{

// A third-person camera whose own collision geometry a test fills directly
// (the level would fill it through RefreshHeightServer).
template <class C>
class CameraWithGeometry : public C
{
public:
    HeightServer& Geometry() { return this->m_heightServer; }
};

class CameraFixture : public ::testing::Test
{
protected:
    // One frame step, as the engine clamps it (at most 0.04 s).
    static constexpr float DT = 0.025f;

    void SetUp() override
    {
        ConfigHack();
        ResetFrameClock();
        m_pPlayer = new CharacterGameObject;
        PlacePlayer(0, 0, 0, 0);
        HeightServer floor;
        AddFloor(&floor, 0, -100, 100, -100, 100);
        m_pPlayer->AddToHeightServer(floor);
        m_pPlayer->RefreshHeightServer();
    }

    void PlacePlayer(float x, float y, float z, float yRot)
    {
        m_pPlayer->SetOrientation(MakeOrientation(x, y, z, 0, yRot, 0));
    }

    // Moves the player's position, keeping its heading.
    void MovePlayerTo(float x, float y, float z)
    {
        Orientation* pO = m_pPlayer->GetOrientation();
        pO->x = x;
        pO->y = y;
        pO->z = z;
    }

    // What an owner does to install a camera that serves the player.
    void Install(Camera* pCamera)
    {
        pCamera->SetPlayer(m_pPlayer.GetPtr());
        pCamera->GetConfigValues();
        pCamera->Reset();
    }

    static Orientation At(float x, float y, float z) { return MakeOrientation(x, y, z, 0, 0, 0); }

    SharedPtr<CharacterGameObject> m_pPlayer;
};

} // namespace Trevalder

#endif
