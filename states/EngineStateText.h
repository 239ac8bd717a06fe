// Base of the screens between levels that show a picture, a fixed view and
// one solid (the level announcement, the title, the game-over text).  It is
// never registered itself.
//
// Draw shows the background over the whole view (depth writes off), the
// fixed camera at (0, 0, 8) turned to look down -z, the screen's light, and
// the text solid raised by the text height after the text orientation.
// Each Draw also counts the frame step; once the time shown is greater than
// the time limit (10 s unless the screen sets another), TimerExpired runs on
// that frame and on every later one until the screen changes, so a derived
// screen switches state there.  Activation starts the count again, turns
// the letterbox on and sets up the light; leaving turns the letterbox off.
//
// GetCharacter makes a character game object dressed as a character of the
// library, for the screens that show characters.
#ifndef TREVALDER_ENGINE_STATE_TEXT_H
#define TREVALDER_ENGINE_STATE_TEXT_H

#include "engine/Camera.h"
#include "engine/EngineState.h"
#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"
#include "scene/TexturedQuad.h"
#include "world/Function.h"
#include "world/Lighting.h"

#include <string>

namespace Trevalder
{

class CharacterGameObject;

class EngineStateText : public EngineState
{
public:
    EngineStateText();
    ~EngineStateText() override;

    void SetActive(bool active) override;
    void Draw() override;
    void DrawOverlays() override {}
    SharedPtr<Camera> GetCamera() override { return m_pCamera; }

    // Runs on every frame after the time shown passed the time limit.
    virtual void TimerExpired() {}

    // The background over the cells (-3, -3) to (19, 28), depth writes off.
    void DrawBg();

    float GetElapsedTime() const { return m_elapsedTime; }
    float GetTimeLimit() const { return m_timeLimit; }
    float GetTextHeight() const { return m_textHeight; }
    SharedPtr<SolidComponent> GetText() const { return m_pText; }
    const TexturedQuad& GetBackground() const { return m_background; }
    SharedPtr<Function> GetFunction() const { return m_pFunction; }

protected:
    // Adds the frame step to the time shown; true when the time limit has
    // then been passed.
    bool CountTime();

    SharedPtr<SolidComponent> m_pText;
    TexturedQuad m_background;
    SharedPtr<Camera> m_pCamera;
    // A screen may load one; this base never runs it.
    SharedPtr<Function> m_pFunction;
    Orientation m_textOrientation;
    float m_textHeight;
    Lighting m_lighting;
    float m_timeLimit;
    float m_elapsedTime;
};

// A new character game object wearing a clone of the library's character
// of that id, or wearing nothing when the library has none.
SharedPtr<CharacterGameObject> GetCharacter(const std::string& id);

} // namespace Trevalder

#endif
