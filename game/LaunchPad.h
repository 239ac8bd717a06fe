// A launch pad of a level file: an invisible sphere that sets a character
// falling with the pad's up velocity as its downward velocity, then rests
// out of play until "reset launchpad" brings it back after its restore time.
// So a pad is used once per restore time, and other objects pass over it.
//
// The up velocity is given to the character exactly as read: a positive
// value drives it down, a negative one throws it up until gravity turns it.
//
// Record (level files): the target record (a bounding sphere), then the up
// velocity and the restore time in seconds.
#ifndef TREVALDER_LAUNCH_PAD_H
#define TREVALDER_LAUNCH_PAD_H

#include "world/Target.h"

namespace Trevalder
{

class LaunchPad : public Target
{
public:
    LaunchPad() : m_upVel(10.0f), m_restoreTime(5.0f) {}

    // False after one report.
    bool Load(File* pFile) override;
    const char* GetTypeName() const override { return "launchpad"; }
    // Launches the player while the pad is ready.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // Launches a character while the pad is ready; other objects are ignored.
    void HandleObjectCollision(GameObject* pObject) override;

    float GetUpVel() const { return m_upVel; }
    float GetRestoreTime() const { return m_restoreTime; }

private:
    float m_upVel;
    float m_restoreTime;
};

} // namespace Trevalder

#endif
