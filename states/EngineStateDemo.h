// The state registered as "demo": the attract mode between title screens.
//
// Each time it comes it builds the next level of its own series (100, 101,
// and so on: levels play never reaches), puts every crate back, rebuilds
// the navigation graph, takes the player out of play and follows one of the
// start room's non-player characters, chosen at random, with the follow
// camera, in letterbox.  The stupids walk on their own; one that gets home
// counts for nothing here (see Stupid).  After "demo_time_limit" seconds
// (read on the run's first demo frame and kept) it fades to the title; a
// start room without a character to follow goes back at once.  The start
// button, pressed or released, starts a new game.
#ifndef TREVALDER_ENGINE_STATE_DEMO_H
#define TREVALDER_ENGINE_STATE_DEMO_H

#include "engine/Camera.h"
#include "states/EngineRunningVisGraph.h"

#include <string>

namespace Trevalder
{

class EngineStateDemo : public EngineRunningVisGraph
{
public:
    static std::string Name;
    // The first demo level of the run.
    static const int FIRST_DEMO_LEVEL = 100;

    EngineStateDemo();
    ~EngineStateDemo() override;

    void SetActive(bool active) override;
    void Draw() override;
    // The frame rate.
    void DrawOverlays() override;
    SharedPtr<Camera> GetCamera() override { return m_pCamera; }
    // Back to the title.
    void GameOver() override;
    void Red(bool pressed) override;
    // The follow camera, kept clear of the level's walls, then the sky.
    void DoCameraWork() override;
    // The player takes no part.
    void DrawPlayer() override {}

    // Follows a random character of the current room; the title, at once,
    // when there is none.
    void SetCameraTarget();

    float GetElapsedTime() const { return m_elapsedTime; }
    // The level number the next demo shows.
    static int GetNextDemoLevel() { return s_demoLevel; }

protected:
    SharedPtr<Camera> m_pCamera;
    float m_elapsedTime;

private:
    static int s_demoLevel;
    // Registers the start of the class-wide values (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
