// A fixture base for tests of the game's screens: the running state loaded
// over the built data set, with the saved game states in a fresh folder
// (RunningStateFixture), the character library read, and a sound player
// that logs the sounds asked for.
#ifndef TREVALDER_TEST_SCREEN_FIXTURE_H
#define TREVALDER_TEST_SCREEN_FIXTURE_H

#include "support/RunningStateFixture.h"
#include "support/SoundLog.h"

#include <string>

namespace Trevalder
{

class ScreenFixture : public RunningStateFixture
{
protected:
    void SetUp() override
    {
        RunningStateFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        ASSERT_TRUE(m_pEngine->LoadCharacters("charlist.txt"));
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
    }
    void TearDown() override
    {
        m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
        RunningStateFixture::TearDown();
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

    SoundLog* m_pSounds = 0;
};

} // namespace Trevalder

#endif
