// A fixture base for tests that steer the engine's player: the built-in
// configuration, gravity and movement settings (CharacterWorldTest), and
// the player standing at the origin facing +z on a wide floor at height 0.
// Frame runs one frame of the player's movement as the running state runs
// it, then the given style's update.
#ifndef TREVALDER_TEST_PLAYER_ON_FLOOR_H
#define TREVALDER_TEST_PLAYER_ON_FLOOR_H

#include "states/ControlStyle.h"
#include "support/CharacterWorld.h"
#include "world/Player.h"

namespace Trevalder
{

class PlayerOnFloorTest : public CharacterWorldTest
{
protected:
    // A frame step that adds up without rounding.
    static constexpr float DT = 0.03125f;

    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        m_pPlayer = Engine::Instance()->GetPlayer();
        Place(m_pPlayer, 0, 0, 0);
        HeightServer floor;
        AddFloor(&floor, 0, -1000, 1000, -1000, 1000);
        GiveGeometry(m_pPlayer, floor);
    }

    void Frame(ControlStyle* pStyle, float dt = DT)
    {
        CharacterWorldTest::Frame(m_pPlayer, dt);
        pStyle->Update();
    }

    float Velocity() const { return m_pPlayer->GetForwardVel(); }
    float Yaw() const { return m_pPlayer->GetOrientation()->yRot; }

    Player* m_pPlayer = 0;
};

} // namespace Trevalder

#endif
