// The introduction: plays a cut scene of its own, read from the file that
// configuration key "intro" names, shows an overlay once a delay of drawn
// time has passed, and starts a new game when Red is used (pressed or
// released).  Blue and the other pad input go to the sequence, so Blue
// dismisses a caption; the end-of-cut-scene notice that Blue on a plain
// clip sends is ignored, so nothing but Red ends the introduction.
//
// The intro file (versioned text): a cut scene's lines (song, clips), then
// the overlay's scene file name and the delay in seconds.
//
// The state is named "intro" but not registered with the engine.
#ifndef TREVALDER_ENGINE_STATE_INTRO_H
#define TREVALDER_ENGINE_STATE_INTRO_H

#include "engine/EngineCutSceneState.h"
#include "scene/SolidComponent.h"
#include "world/ClipSequence.h"

#include <string>

namespace Trevalder
{

class EngineStateIntro : public EngineCutSceneState
{
public:
    static std::string Name;

    // What the drawing does once the sequence has finished: nothing (0),
    // fade to the title (1), or fade to the game-over text (2, which then
    // goes back to 0).  Nothing sets it yet.
    enum FinishMode
    {
        FINISH_STAY = 0,
        FINISH_TITLE = 1,
        FINISH_GAME_OVER = 2
    };

    EngineStateIntro();
    ~EngineStateIntro() override;

    // Makes the own sequence the one played, then the cut-scene state's.
    bool Initialise() override;
    // Leaving stops the sequence first.
    void SetActive(bool active) override;
    // Reads the intro file; false after one report.
    bool Load() override;
    // Lets go of the overlay and the sequence's clips.
    void Clear() override;
    void Draw() override;
    // The overlay, once the delay has passed; captions do not show.
    void DrawOverlays() override;
    void FinishCutScene() override {}
    void Red(bool pressed) override;

    float GetElapsedTime() const { return m_elapsedTime; }
    float GetOverlayDelay() const { return m_overlayDelay; }
    SharedPtr<ClipSequence> GetOwnSequence() const { return m_pOwnSequence; }
    SharedPtr<SolidComponent> GetOverlay() const { return m_pOverlay; }
    // Whether the overlay shows on this frame's overlay pass.
    bool IsOverlayShown() const;

private:
    SharedPtr<ClipSequence> m_pOwnSequence;
    SharedPtr<SolidComponent> m_pOverlay;
    float m_overlayDelay;
    float m_elapsedTime;
    int m_finishMode;
};

} // namespace Trevalder

#endif
