// One numbered level: its rooms by id and the current one, where and as
// which character the player starts, its song, its play-area size (the
// half-width of the square that characters cannot leave), and the game
// objects it hands to the engine.
//
// The current room changes only through SetRoomId, which runs the new
// room's OnEntry.  Drawing, heights and the scene are the current room's;
// without a current room they are nothing, and the water and indoors
// questions answer false.
//
// Load reads a hand-made level file: its id (from version 10 on), its rooms
// and their room files, the player's start, song and goal, and its game
// objects, each made by type name and reading its own record.
#ifndef TREVALDER_LEVEL_H
#define TREVALDER_LEVEL_H

#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"
#include "world/Room.h"

#include <map>
#include <string>

namespace Trevalder
{

class BoundingSphere;
class Camera;
class GameObject;
class GameObjectFactory;
class HeightServer;

class Level : public Shareable
{
public:
    typedef std::map<int, SharedPtr<Room> > RoomMap;

    Level();
    // Lets go of the current room, then of every room.
    ~Level() override;

    void SetId(int id) { m_id = id; }
    int GetId() const { return m_id; }

    // Stores the room under its id, replacing a room of the same id.
    void AddRoom(SharedPtr<Room> pRoom);
    // Makes the room of the id current and enters it; an unknown id, or the
    // current room's, changes nothing.
    void SetRoomId(int id);
    // The current room's id; -1, after "No room set for level.", without.
    int GetRoomId() const;
    SharedPtr<Room> GetRoom() const { return m_pCurrentRoom; }
    RoomMap::iterator Begin() { return m_rooms.begin(); }
    RoomMap::iterator End() { return m_rooms.end(); }

    // Builds the object's sphere from the identity matrix, makes this its
    // level and registers it with the engine under (this id, its room id).
    void AddGameObject(SharedPtr<GameObject> pObject);

    // The current room's polygons drawn.
    int Draw();
    void DrawLight();
    int GetNumberOfPolygons() const;
    SharedPtr<SolidComponent> GetScene() const;
    // Adds the current room's geometry that meets the sphere.
    void GetHeightServer(HeightServer* pHeightServer, const BoundingSphere& sphere);

    // Whether the current room has water and the camera is below it.
    bool IsCurrentRoomUnderwater(SharedPtr<Camera> pCamera) const;
    // Gives the current room water at that height.
    void SetCurrentRoomWaterHeight(float height);
    bool IsCurrentRoomIndoors() const;

    void SetMusicFilename(const std::string& name) { m_songName = name; }
    const std::string& GetMusicFilename() const { return m_songName; }
    void SetStartOrientation(const Orientation& o) { m_startOrientation = o; }
    const Orientation& GetStartOrientation() const { return m_startOrientation; }
    int GetStartRoomId() const { return m_startRoomId; }
    const std::string& GetPlayerName() const { return m_playerName; }
    int GetPlayerGoalId() const { return m_playerGoalId; }
    void SetPlayAreaSize(int size) { m_playAreaSize = size; }
    int GetPlayAreaSize() const { return m_playAreaSize; }

    // Levels have no objective of their own.
    bool TestObjective() { return false; }

    // Reads the level file, making its objects with the game-object factory
    // (or the one given); false after one report.  Objects registered before
    // a failure stay registered.
    bool Load(const std::string& name);
    bool Load(const std::string& name, GameObjectFactory* pFactory);

private:
    bool LoadRooms(File* pFile);
    bool LoadGameObject(File* pFile, GameObjectFactory* pFactory);

    std::string m_songName;
    int m_id;
    Orientation m_startOrientation;
    int m_startRoomId;
    std::string m_playerName;
    RoomMap m_rooms;
    SharedPtr<Room> m_pCurrentRoom;
    int m_playerGoalId;
    int m_playAreaSize;
};

} // namespace Trevalder

#endif
