/*
 * Carries out the level's room bookkeeping and reads its file. Load reads top to bottom: the id,
 * then LoadRooms builds and stores every room, then the start data, then LoadGameObject makes each
 * object and hands it to AddGameObject, which registers it with the engine. Every room-dependent
 * query goes to m_pCurrentRoom and gives zero, null or false while it is unset, which it is after
 * loading until SetRoomId picks a room.
 */
#include "world/Level.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "foundation/StringUtils.h"
#include "world/GameObject.h"
#include "world/GameObjectFactory.h"

namespace Trevalder
{

namespace
{
// Level files from this version on begin with the level's id.
const int FIRST_VERSION_WITH_ID = 10;
const int DEFAULT_PLAY_AREA_SIZE = 20;
} // namespace

Level::Level() : m_id(0), m_startRoomId(0), m_playerGoalId(0), m_playAreaSize(DEFAULT_PLAY_AREA_SIZE) {}

Level::~Level()
{
    m_pCurrentRoom = SharedPtr<Room>();
    m_rooms.clear();
}

void Level::AddRoom(SharedPtr<Room> pRoom)
{
    // The room must not be null. A room replacing another under the same id does not displace a
    // current one held in m_pCurrentRoom.
    m_rooms[pRoom->GetId()] = pRoom;
}

void Level::SetRoomId(int id)
{
    RoomMap::iterator it = m_rooms.find(id);
    // Compares room objects, not ids, so a room added under the current id by AddRoom counts as
    // different and gets entered.
    if (it == m_rooms.end() || it->second == m_pCurrentRoom)
    {
        return;
    }
    m_pCurrentRoom = it->second;
    m_pCurrentRoom->OnEntry();
}

int Level::GetRoomId() const
{
    if (!m_pCurrentRoom)
    {
        Engine::Instance()->ReportError("No room set for level.");
        return -1;
    }
    return m_pCurrentRoom->GetId();
}

void Level::AddGameObject(SharedPtr<GameObject> pObject)
{
    Matrix identity;
    identity.identity();
    // The engine files the object under its room id, so that must be set before this call, as
    // LoadGameObject does.
    pObject->CreateBoundingSphere(identity);
    pObject->SetLevel(this);
    Engine::Instance()->HoldGameObject(m_id, pObject->GetRoomId(), pObject);
}

int Level::Draw()
{
    return m_pCurrentRoom ? m_pCurrentRoom->Draw() : 0;
}

void Level::DrawLight()
{
    if (m_pCurrentRoom)
    {
        m_pCurrentRoom->DrawLight();
    }
}

int Level::GetNumberOfPolygons() const
{
    return m_pCurrentRoom ? m_pCurrentRoom->GetNumberOfPolygons() : 0;
}

SharedPtr<SolidComponent> Level::GetScene() const
{
    return m_pCurrentRoom ? m_pCurrentRoom->GetScene() : SharedPtr<SolidComponent>();
}

void Level::GetHeightServer(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    if (m_pCurrentRoom)
    {
        m_pCurrentRoom->GetHeightServer(pHeightServer, sphere);
    }
}

bool Level::IsCurrentRoomUnderwater(SharedPtr<Camera> pCamera) const
{
    // Strictly below: with water at 2.0, a camera at y 1.5 is underwater and one at 2.0 is not.
    return m_pCurrentRoom && pCamera && m_pCurrentRoom->HasWater() &&
           pCamera->GetOrientation()->y < m_pCurrentRoom->GetWaterHeight();
}

void Level::SetCurrentRoomWaterHeight(float height)
{
    if (m_pCurrentRoom)
    {
        m_pCurrentRoom->SetHasWater(true);
        m_pCurrentRoom->SetWaterHeight(height);
    }
}

bool Level::IsCurrentRoomIndoors() const
{
    return m_pCurrentRoom && m_pCurrentRoom->IsIndoors() != 0;
}

bool Level::Load(const std::string& name)
{
    return Load(name, GameObjectFactory::Instance());
}

bool Level::Load(const std::string& name, GameObjectFactory* pFactory)
{
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open level file.");
        return false;
    }
    // Older files carry no id, so m_id keeps what SetId gave before Load (0 otherwise). It is read
    // before the rooms because each Room is built with it.
    if (file.GetVersion() >= FIRST_VERSION_WITH_ID && !file.ExpectInteger(&m_id, "Expected level ID."))
    {
        return false;
    }
    if (!LoadRooms(&file))
    {
        return false;
    }
    if (!file.ExpectInteger(&m_startRoomId, "Expected start room ID.") || !m_startOrientation.Load(&file) ||
        !file.ExpectDataLine(&m_playerName, "Expected character name.") ||
        !file.ExpectDataLine(&m_songName, "Expected song filename for level."))
    {
        return false;
    }
    if (!file.ExpectInteger(&m_playerGoalId, "Expected player goal ID."))
    {
        // This failure reports twice: the expect's own message, then this one.
        file.ReportError("Failed to load level objective.");
        return false;
    }
    int count = 0;
    if (!file.ExpectInteger(&count, "Expected number of game objects."))
    {
        return false;
    }
    // A count of zero or less reads no objects; a failure stops the read, and earlier objects stay
    // registered.
    for (int i = 0; i < count; ++i)
    {
        if (!LoadGameObject(&file, pFactory))
        {
            return false;
        }
    }
    return true;
}

bool Level::LoadRooms(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of rooms."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        int roomId = 0;
        std::string roomFile;
        if (!pFile->ExpectInteger(&roomId, "Expected Room ID.") ||
            !pFile->ExpectDataLine(&roomFile, "Expected room file name."))
        {
            return false;
        }
        SharedPtr<Room> pRoom(new Room(roomId, m_id));
        pRoom->SetLevel(this);
        // The room reports its own failure.
        if (!pRoom->Load(roomFile))
        {
            return false;
        }
        AddRoom(pRoom);
    }
    // No room is current after loading; the caller picks one, such as the start room id, with
    // SetRoomId.
    m_pCurrentRoom = SharedPtr<Room>();
    return true;
}

bool Level::LoadGameObject(File* pFile, GameObjectFactory* pFactory)
{
    int id = 0;
    if (!pFile->ExpectInteger(&id, "Expected Game Object ID."))
    {
        return false;
    }
    // Uniqueness is checked against every object the engine holds, not only this level's.
    if (Engine::Instance()->GetGameObject(id))
    {
        pFile->ReportError("Non-unique ID!");
        return false;
    }
    std::string typeName;
    if (!pFile->ExpectDataLine(&typeName, "Expected game object type name."))
    {
        return false;
    }
    pFile->ReportError("Info: loading object " + ToString(id) + ": " + typeName);
    SharedPtr<GameObject> pObject = pFactory->Create(typeName);
    if (!pObject)
    {
        pFile->ReportError("Bad type name.");
        return false;
    }
    // Id, level and room id are given before the object reads its record, so that reading can use
    // them; a locator, for one, names itself as its messages' sender.
    pObject->SetId(id);
    pObject->SetLevel(this);
    int roomId = 0;
    if (!pFile->ExpectInteger(&roomId, "Expected room ID for Game Object."))
    {
        return false;
    }
    pObject->SetRoomId(roomId);
    // The object reports its own failure.
    if (!pObject->Load(pFile))
    {
        return false;
    }
    const std::string noEnd = "Expected \"end\".";
    std::string end;
    if (!pFile->ExpectDataLine(&end, noEnd))
    {
        return false;
    }
    // The closing line must be exactly end; End fails with the same message as a missing line.
    if (end != "end")
    {
        pFile->ReportError(noEnd);
        return false;
    }
    AddGameObject(pObject);
    return true;
}

} // namespace Trevalder
