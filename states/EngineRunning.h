// The running state, registered as "running": the level being played.
//
// Each frame it runs the world step of its base, then the control style's
// and the camera's updates, brings a player who fell below -80 back to the
// level's start (same room, standing, still), and ends the game when the
// level timer's gauge reads 0.  Its draw is the control style's, then the
// base's (the camera is updated a second time there); its overlays are the
// score, the level timer (which counts itself down as it draws) and the
// frame rate.
//
// Pad input goes to the control style and then to the camera; the start
// button (Red) instead pauses the game on its press, with the stick seen
// centred first.  YellowDown, YellowLeft and YellowRight do nothing.
//
// It owns the camera style and the control style, both chosen from the
// saved game state ("camera_style", "control_style") and saved again when
// the player picks one; its load installs "rkeys" and "follow" unsaved, so
// neither is ever missing.  It also holds the score and the level timer,
// which game content reaches to add points and time, and the player's run
// speed, which the speed power-up changes.
//
// Configuration: "player_fwd_vel_run", "player_fwd_vel_walk",
// "player_walk_accel", "player_rot_vel", "level_time", "max_time_mult", and
// "powertimer", the timer gauge file.  Its load also gives the crate
// footprint its picture, "diag.bmp".
#ifndef TREVALDER_ENGINE_RUNNING_H
#define TREVALDER_ENGINE_RUNNING_H

#include "foundation/SharedPtr.h"
#include "game/LevelSession.h"
#include "game/PowerGuage.h"
#include "game/Score.h"
#include "scene/TexturedQuad.h"
#include "states/ControlStyle.h"
#include "states/EngineRunningVisGraph.h"
#include "states/StyleChoice.h"

#include <string>

namespace Trevalder
{

class Camera;

class EngineRunning : public EngineRunningVisGraph, public LevelSession
{
public:
    static std::string Name;
    // A player below this height has fallen out of the world.
    static const float FALL_LIMIT;

    EngineRunning();
    ~EngineRunning() override;

    // The speeds, the score's placement, the footprint's picture and the
    // level timer; false after "Bad timer file." or "Failed to load timer.".
    bool Load() override;
    // The score reads its placement.
    bool Initialise() override;
    // The level is fetched again whether the state comes or goes; coming,
    // the level's song plays and the player's state becomes 0.
    void SetActive(bool active) override;
    void Clear() override {}
    void Draw() override;
    void Update() override;
    void DrawOverlays() override;
    // Three scrolling lines: polygons, the active platform, falling.
    void ShowStats() override;
    SharedPtr<Camera> GetCamera() override;
    // Plays the level's song again.
    void CallbackSongFinished(const std::string& name) override;
    // The player stops and idles; the state switches to "dead".
    void GameOver() override;

    // The pad: to the control style, then to the camera.  Red pauses.
    void Red(bool pressed) override;
    void Blue(bool pressed) override;
    void Green(bool pressed) override;
    void YellowUp(bool pressed) override;
    void Z(bool pressed) override;
    void PlusUp(bool pressed) override;
    void PlusDown(bool pressed) override;
    void PlusLeft(bool pressed) override;
    void PlusRight(bool pressed) override;
    void JoyX(float x) override;
    void JoyY(float y) override;
    void MousePos(int x, int y) override;
    void MouseButton(bool down, bool ctrl, bool shift) override;

    // The camera's update, then the sky from the camera's rotation, then the
    // camera's view.
    void DoCameraWork() override;
    // The player unless the view is first person; the crate footprint
    // always.
    void DrawPlayer() override;

    // A new game: the styles from the game state, the level of the saved
    // "real_level", every crate back in place, the score 0, the player's
    // state 0.
    void OnNewGame();
    // The level of the saved "real_level" starts: its start room, a fresh
    // navigation graph, the player idle at the start with the camera on it,
    // the carrier idle in a group of its own, no recorded drops, and the
    // timer full.  A crate still carried is set down where it was taken.
    void OnNewLevel();

    // The player stops; the style is saved and installed (the key help shows
    // the keyboard or the joystick to match; the mouse leaves it).  A value
    // outside the list changes nothing more.
    void SetControlStyle(ControlStyleEnum style);
    // Holds the style and resets it.
    void SetControlStyle(ControlStyle* pStyle);
    // The style the game state names; "joystick" without a joystick is
    // "rkeys".  An unknown name keeps the style in place.
    void SetControlStyleFromConfig();
    void SetCameraStyle(CameraEnum camera);
    // Holds the camera and gives it the player, its settings and a reset.
    void SetCameraStyle(Camera* pCamera);
    // "follow", "vorn_cam" or "fixed"; any other name, "birds_eye" among
    // them, keeps the camera in place.
    void SetCameraStyleFromConfig();
    bool IsFirstPerson() const { return m_firstPerson; }
    ControlStyle* GetControlStyle() { return m_pControlStyle.GetPtr(); }

    // The level session (game/LevelSession.h), which game content finds
    // through this state while it is registered.
    // Adds points to the score (raising the high score with it).
    void IncreaseScore(int points) override;
    // Adds time to the level timer, never beyond the level's full time.
    void IncreaseLevelTime(float seconds) override;
    // The run speed times the factor; a running player runs at it at once.
    void MultPlayerSpeed(float factor) override;
    // Back to the configured run speed, at once for a running player.
    void RestorePlayerSpeed() override;
    // The camera, when there is one, takes the arrival orientation; then the
    // room becomes the player's (SetPlayerRoom).
    void ArriveThroughPortal(const Orientation& arrival, int roomId) override;
    // False while the demo is the current state: its stupids walk for show.
    bool IsPlayCounted() const override;
    float GetCurrentRunSpeed() const { return m_currentRunSpeed; }

    // Makes the room current, enters every object of it that is in play,
    // and resets the camera.
    void SetPlayerRoom(int roomId);
    // Puts a player below FALL_LIMIT back at the level's start.
    void PlayerFellOffWorldTest();
    // Frees a player stuck in a wall.  Nothing calls it.
    void ExtractPlayerFromWall();
    // The heart quad in the n-th heart's cell, five to a row, rows going up.
    // Nothing calls it.
    void DrawHeart(int n);

    // The saved level number, which a new game and a new level start from.
    static int GetSavedLevel();

    Score& GetScore() { return m_score; }
    PowerGuage* GetLevelTimer() { return m_pLevelTimer.GetPtr(); }

private:
    // A pad operation to the control style, then the same to the camera.
    template <class... Parameters, class... Arguments>
    void Route(void (ControlStyle::*pStyleOperation)(Parameters...), void (Camera::*pCameraOperation)(Parameters...),
               Arguments... arguments);
    // The player stands still: no speed, acceleration or turning.
    void StopPlayer();
    // Fetches the level of the saved level number from the level server.
    Level* FetchLevel();

    SharedPtr<Camera> m_pCamera;
    bool m_firstPerson;
    float m_runSpeed;
    float m_walkSpeed;
    float m_walkAccel;
    float m_currentRunSpeed;
    float m_turnVel;
    TexturedQuad m_heartQuad;
    Score m_score;
    SharedPtr<PowerGuage> m_pLevelTimer;
    SharedPtr<ControlStyle> m_pControlStyle;
};

// The running state registered under EngineRunning::Name, or null while none
// is.  The states reach the running state's own operations here; game
// content reaches it as the level session.
EngineRunning* ER();

} // namespace Trevalder

#endif
