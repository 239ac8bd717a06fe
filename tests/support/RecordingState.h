// An engine state for tests: it records every call the engine makes on it,
// as short lines in one log shared by all recording states, so a test can
// check the calls and their order across several states.
#ifndef TREVALDER_TEST_RECORDING_STATE_H
#define TREVALDER_TEST_RECORDING_STATE_H

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "world/Message.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Trevalder
{

class RecordingState : public EngineState
{
public:
    // Registers a new recording state under the name; the engine owns it.
    static RecordingState* Register(const std::string& name, std::vector<std::string>* pLog)
    {
        RecordingState* pState = new RecordingState(name, pLog);
        Engine::Instance()->RegisterEngineState(name, pState);
        return pState;
    }

    // An empty log that outlives every state: for tests whose states the
    // engine holds until the process state is reset, after the test's own
    // objects are gone.  Each call empties it.
    static std::vector<std::string>& FreshLog()
    {
        static std::vector<std::string> s_log;
        s_log.clear();
        return s_log;
    }

    RecordingState(const std::string& name, std::vector<std::string>* pLog)
        : m_name(name), m_pLog(pLog), m_loadResult(true)
    {
    }

    bool Initialise() override { return Log("Initialise"), true; }
    void SetActive(bool active) override
    {
        Log(active ? "SetActive(1)" : "SetActive(0)");
        if (active && m_onActivate)
        {
            m_onActivate();
        }
    }
    bool Load() override { return Log("Load"), m_loadResult; }
    void Clear() override { Log("Clear"); }
    void Draw() override { Log("Draw"); }
    void Update() override { Log("Update"); }
    void DrawOverlays() override { Log("DrawOverlays"); }
    void GameOver() override { Log("GameOver"); }
    void FinishCutScene() override { Log("FinishCutScene"); }
    void ReceiveMessage(const Message& m) override
    {
        Log("Message(" + m.GetName() + ")");
        EngineState::ReceiveMessage(m);
    }
    // The pad: "Red(1)", "JoyX(0.5)" and so on.
#define TREVALDER_RECORD_BUTTON(Button, FUNCTION, number) \
    void Button(bool p) override { Log(Arg(#Button, p)); }
#define TREVALDER_RECORD_AXIS(Axis) \
    void Axis(float value) override { Log(Arg(#Axis, value)); }
    TREVALDER_PAD_BUTTONS(TREVALDER_RECORD_BUTTON)
    TREVALDER_PAD_AXES(TREVALDER_RECORD_AXIS)
#undef TREVALDER_RECORD_BUTTON
#undef TREVALDER_RECORD_AXIS
    void MousePos(int x, int y) override { Log("MousePos(" + std::to_string(x) + "," + std::to_string(y) + ")"); }
    void MouseButton(bool d, bool c, bool s) override
    {
        Log("MouseButton(" + std::to_string(d) + std::to_string(c) + std::to_string(s) + ")");
    }
    bool OnKey(char key, bool down) override
    {
        Log(std::string("OnKey(") + key + (down ? ",1)" : ",0)"));
        return EngineState::OnKey(key, down);
    }

    void SetShowControls(bool show) { m_showControls = show; }
    void SetLoadResult(bool result) { m_loadResult = result; }
    // Runs when the state becomes active, after it has logged the call.
    void OnActivate(std::function<void()> f) { m_onActivate = f; }

private:
    template <class T> static std::string Arg(const char* name, T value)
    {
        std::ostringstream os;
        os << name << "(" << value << ")";
        return os.str();
    }
    void Log(const std::string& call) { m_pLog->push_back(m_name + "." + call); }

    std::string m_name;
    std::vector<std::string>* m_pLog;
    bool m_loadResult;
    std::function<void()> m_onActivate;
};

} // namespace Trevalder

#endif
