// A fixture for tests that drive the engine: three recording states
// registered under names of their own, one log of the calls they receive,
// a data root in a fresh folder, and a helper that runs whole frames.
#ifndef TREVALDER_TEST_ENGINE_FIXTURE_H
#define TREVALDER_TEST_ENGINE_FIXTURE_H

#include "engine/Engine.h"
#include "support/FileRoot.h"
#include "support/RecordingState.h"

#include <string>
#include <vector>

namespace Trevalder
{

class EngineFixture : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_pEngine = Engine::Instance();
        Log().clear();
        m_pA = RecordingState::Register("test_a", &Log());
        m_pB = RecordingState::Register("test_b", &Log());
        m_pC = RecordingState::Register("test_c", &Log());
    }

    // Outlives every state, so a state replaced by a later test never writes
    // into a log that is gone.
    static std::vector<std::string>& Log()
    {
        static std::vector<std::string> log;
        return log;
    }

    // One frame as the shell runs it, at engine time t.
    void Frame(double t)
    {
        m_pEngine->SetElapsedTime(t);
        m_pEngine->Draw();
        m_pEngine->Update();
    }

    // Switches to a state at once and forgets the calls that made.
    void Enter(const std::string& name)
    {
        m_pEngine->ChangeState(name, Engine::IMMEDIATE);
        Log().clear();
    }

    Engine* m_pEngine = 0;
    RecordingState* m_pA = 0;
    RecordingState* m_pB = 0;
    RecordingState* m_pC = 0;
};

} // namespace Trevalder

#endif
