// Base of every screen and mode of the game.
//
// The engine draws, updates and feeds input to the current state.  Every
// operation has a harmless default except Draw: pad input is ignored, raw
// keys go to the engine's key map, and a message for a game object goes to
// the object with that id (or nowhere).  Each concrete state has a
// class-wide Name and registers one instance of itself with the engine from
// a static initialiser of its source file.
#ifndef TREVALDER_ENGINE_STATE_H
#define TREVALDER_ENGINE_STATE_H

#include "engine/Pad.h"
#include "foundation/SharedPtr.h"

#include <string>

namespace Trevalder
{

class Camera;
class Engine;
class Message;

class EngineState : public Shareable
{
public:
    EngineState() : m_showControls(0) {}
    ~EngineState() override {}

    virtual bool Initialise() { return true; }
    virtual void SetActive(bool) {}
    virtual bool Load() { return true; }
    virtual void Clear() {}
    virtual void Draw() = 0;
    virtual void Update() {}
    virtual void DrawOverlays() {}
    virtual void ShowStats() {}
    virtual void ClearScrollText();
    virtual SharedPtr<Camera> GetCamera();
    virtual void ReceiveMessage(const Message& m);
    virtual void CallbackSongFinished(const std::string&) {}
    virtual void FinishCutScene() {}
    virtual void GameOver() {}
    // The game ends now: save what the state's own course would have saved.
    // It may come more than once.
    virtual void Quit() {}

    // The pad (engine/Pad.h), ignored.
    TREVALDER_PAD_IGNORED
    virtual void MousePos(int, int) {}
    virtual void MouseButton(bool, bool, bool) {}
    virtual bool OnKey(char key, bool down);

    Engine* GetEngine();
    bool ShowControls() const { return m_showControls != 0; }

protected:
    int m_showControls;
};

} // namespace Trevalder

#endif
