// A room for tests of what lives in a level: the named scene file loaded and
// prepared as a room file would prepare it, with the room's default light
// and no fog.
#ifndef TREVALDER_TEST_TEST_ROOM_H
#define TREVALDER_TEST_TEST_ROOM_H

#include "support/LeafFiles.h"
#include "world/Room.h"

#include <string>

namespace Trevalder
{

// Null scene when the file cannot be loaded, as after a failed room file.
inline SharedPtr<Room> RoomOfScene(int id, int levelId, const std::string& sceneName)
{
    SharedPtr<Room> pRoom(new Room(id, levelId));
    pRoom->SetScene(LoadPreparedSolid(sceneName));
    return pRoom;
}

} // namespace Trevalder

#endif
