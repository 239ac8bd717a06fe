// A fixture base for tests of the game's screens: the built data set with a
// GL window (BuiltWorldTest), the character library read from it, plain
// files (the saved game states, the key map) in a fresh folder, the
// engine's game state named "gs.cfg" there, and a sound player that logs
// the sounds asked for.
#ifndef TREVALDER_TEST_SCREEN_FIXTURE_H
#define TREVALDER_TEST_SCREEN_FIXTURE_H

#include "engine/GameState.h"
#include "foundation/File.h"
#include "support/BuiltWorld.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

#include <string>

namespace Trevalder
{

class ScreenFixture : public BuiltWorldTest
{
protected:
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        ASSERT_TRUE(m_pEngine->LoadCharacters("charlist.txt"));
        // The archive stays open; plain files go here.
        File::SetRoot(m_saves.Path(), "/");
        m_pGameState = m_pEngine->GetGameState();
        m_pGameState->SetName("gs.cfg");
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
    }
    void TearDown() override
    {
        m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
        BuiltWorldTest::TearDown();
    }

    // One frame as the shell runs it, dt after the last.
    void Frame(float dt)
    {
        StepFrame(dt);
        m_pEngine->Draw();
        m_pEngine->Update();
    }

    // The registered state of that name, as its own class.
    template <class State> State* Registered(const std::string& name)
    {
        return dynamic_cast<State*>(m_pEngine->GetEngineState(name).GetPtr());
    }

    TempDir m_saves;
    GameState* m_pGameState = 0;
    SoundLog* m_pSounds = 0;
};

} // namespace Trevalder

#endif
