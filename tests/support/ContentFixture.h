// A fixture base for tests of the game's content objects as the running
// game drives them: the engine fixture with the built-in configuration, a
// recording state current (so a message reaches the game object it names),
// the frame clock at 0, a sound log in place of the sound player, and scene
// files in a data root of their own.  The objects the engine holds and the
// queued messages are dropped afterwards.  A fixture made with a GL window
// makes it current (with the usual state), or skips the test without a
// display; a derived SetUp returns when IsSkipped().
#ifndef TREVALDER_TEST_CONTENT_FIXTURE_H
#define TREVALDER_TEST_CONTENT_FIXTURE_H

#include "engine/ConfigHack.h"
#include "support/EngineFixture.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/SoundLog.h"

#include <memory>
#include <string>

namespace Trevalder
{

class ContentFixture : public EngineFixture
{
protected:
    explicit ContentFixture(bool withGl = false) : m_withGl(withGl) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        if (m_withGl)
        {
            if (!GlContext::Ensure())
            {
                GTEST_SKIP() << "no display for GL";
            }
            GlContext::ResetState();
        }
        ConfigHack();
        Enter("test_a");
        ResetFrameClock();
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
        // After the engine fixture's data root, which this one replaces.
        m_files.reset(new SceneFiles);
    }
    void TearDown() override
    {
        m_pEngine->ClearGameObjects();
        m_pEngine->ClearMessageQueue();
        m_pEngine->SetSoundPlayer(new SoundPlayer);
        EngineFixture::TearDown();
    }

    // Delivers the messages due at engine time t.
    void At(double t)
    {
        m_pEngine->SetElapsedTime(t);
        m_pEngine->UpdateMessageQueue();
    }

    // The path a sound file name is played under.
    std::string SoundPath(const std::string& name) const { return m_pEngine->GetConfigValue("data_dir") + name; }

    SoundLog* m_pSounds = 0;
    std::unique_ptr<SceneFiles> m_files;

private:
    bool m_withGl;
};

} // namespace Trevalder

#endif
