// The level in play, as game content reaches it: a stupid at home adds
// points and time, a bonus adds time, the speed power-up changes and
// restores the player's run speed, and a portal hands the camera and the
// player over to its destination's room.  Whether play counts at all is the
// session's too: a level that is only shown (the demo) scores nothing.
//
// game/ owns the interface; the running state implements it, and the game
// flow installs how to find it at start-up (states/EngineRunning.cpp).
// Without an installed finder, or with no level in play, Find returns null
// and content leaves the score, the timer, the speed and the camera alone.
#ifndef TREVALDER_LEVEL_SESSION_H
#define TREVALDER_LEVEL_SESSION_H

namespace Trevalder
{

class Orientation;

class LevelSession
{
public:
    virtual ~LevelSession() {}

    virtual void IncreaseScore(int points) = 0;
    // Never beyond the level's full time.
    virtual void IncreaseLevelTime(float seconds) = 0;
    virtual void MultPlayerSpeed(float factor) = 0;
    virtual void RestorePlayerSpeed() = 0;
    // The player came through a portal: the camera takes the arrival
    // orientation and the destination's room becomes the player's.
    virtual void ArriveThroughPortal(const Orientation& arrival, int roomId) = 0;
    // False while the level is only shown, for a show with no score and no
    // completion.
    virtual bool IsPlayCounted() const = 0;

    typedef LevelSession* (*Finder)();
    // How the session of the level in play is found; none as the program
    // starts.
    static void SetFinder(Finder find);
    // The session of the level in play, or null.
    static LevelSession* Find();
};

} // namespace Trevalder

#endif
