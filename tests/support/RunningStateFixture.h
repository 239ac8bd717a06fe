// A fixture base for tests of the running state: the built data set and a
// GL window (BuiltWorldTest), the running state loaded from the archive,
// and saved game states written to a fresh folder ("gs.cfg" there).  Levels
// come from the level factory a derived fixture installs.
#ifndef TREVALDER_TEST_RUNNING_STATE_FIXTURE_H
#define TREVALDER_TEST_RUNNING_STATE_FIXTURE_H

#include "engine/GameState.h"
#include "foundation/File.h"
#include "states/EngineRunning.h"
#include "support/BuiltWorld.h"
#include "support/TempDir.h"
#include "world/Player.h"

namespace Trevalder
{

class RunningStateFixture : public BuiltWorldTest
{
protected:
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        // The archive stays open; plain files (the game state) go here.
        File::SetRoot(m_saves.Path(), "/");
        m_pGameState = m_pEngine->GetGameState();
        m_pGameState->SetName("gs.cfg");
        m_pPlayer = m_pEngine->GetPlayer();
        m_pRunning = ER();
        ASSERT_TRUE(m_pRunning->Load());
    }

    void SaveLevel(const std::string& realLevel) { m_pGameState->Set("real_level", realLevel); }

    TempDir m_saves;
    GameState* m_pGameState = 0;
    Player* m_pPlayer = 0;
    EngineRunning* m_pRunning = 0;
};

} // namespace Trevalder

#endif
