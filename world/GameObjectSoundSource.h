// A sound that repeats while the player is near: every period its timer
// restarts, and when the player is then inside its range the sound plays,
// loudest at the centre and silent at the edge (volume 1 - d / r).  The
// timer runs whether the player is near or not; nothing runs while the
// source is out of play.  It has no place, sphere or look of its own.
//
// Record: a bounding-sphere record (the range), the sound file name, the
// period in seconds.
#ifndef TREVALDER_GAME_OBJECT_SOUND_SOURCE_H
#define TREVALDER_GAME_OBJECT_SOUND_SOURCE_H

#include "scene/BoundingSphere.h"
#include "world/GameObject.h"

#include <string>

namespace Trevalder
{

class GameObjectSoundSource : public GameObject
{
public:
    GameObjectSoundSource() : m_period(0), m_elapsed(0) {}

    bool Load(File* pFile) override;
    bool HasLocation() const override { return false; }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "sound"; }
    void Update() override;

private:
    BoundingSphere m_range;
    std::string m_soundName;
    float m_period;
    float m_elapsed;
};

} // namespace Trevalder

#endif
