// A clip that shows one room of a level through its camera path, from time
// 0 to its duration.  Blue pressed ends the whole cut scene.
//
// Its record: the level id (the level server builds that level), the room
// id, the duration in seconds, then the camera path's record.
//
// The clip holds its level by a counted reference: the level server keeps
// only one level, so a cut scene whose clips show two levels would
// otherwise draw a level that the server has already let go.
#ifndef TREVALDER_CLIP_LEVEL_H
#define TREVALDER_CLIP_LEVEL_H

#include "world/Clip.h"
#include "world/Level.h"

namespace Trevalder
{

class ClipLevel : public Clip
{
public:
    ClipLevel();
    ~ClipLevel() override;

    // Makes the clip's room the level's current room; the state playing the
    // cut scene then draws the level.
    void Draw() override;
    bool Load(File* pFile) override;
    Level* GetLevel() override { return m_pLevel.GetPtr(); }
    // Rewinds the clip and its camera path.
    void Start() override;
    void Blue(bool pressed) override;

    // Lets go of the camera path and the level.
    void Clear();
    void SetLevel(Level* pLevel) { m_pLevel = pLevel; }
    void SetRoomId(int id) { m_roomId = id; }
    int GetRoomId() const { return m_roomId; }

private:
    SharedPtr<Level> m_pLevel;
    int m_roomId;
};

} // namespace Trevalder

#endif
