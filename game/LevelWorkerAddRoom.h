// The room worker: gives the level its room, one of the workers file's room
// files by level number, and, when the room's scene is a composite, closes
// the play area with four copies of the boundary wall, stretched to the
// level's play area.
//
// Workers file lines: the number of rooms, the room file names, the
// boundary solid's name.  The boundary's mesh is shared by every copy and
// every later load of it, so each level measures it and stretches it again.
#ifndef TREVALDER_LEVEL_WORKER_ADD_ROOM_H
#define TREVALDER_LEVEL_WORKER_ADD_ROOM_H

#include "game/LevelWorker.h"

#include <string>
#include <vector>

namespace Trevalder
{

class LevelWorkerAddRoom : public LevelWorker
{
public:
    LevelWorkerAddRoom() {}

    // Loads each room once, and the boundary.  Besides the messages of the
    // list: "Expected at least one room." for an empty list, and "Boundary
    // has no length along x: " and the name for a wall that cannot be
    // stretched.
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

    // The first room whose scene is not a composite (nothing can be added
    // to it: no walls, trunks or blocks), or empty when every scene is one.
    const std::string& GetRoomWithoutComposite() const { return m_roomWithoutComposite; }

private:
    std::vector<std::string> m_roomNames;
    std::string m_boundaryName;
    std::string m_roomWithoutComposite;
};

LevelWorker* CreateLwAddRoom();

} // namespace Trevalder

#endif
