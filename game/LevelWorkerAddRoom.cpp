/*
 * Reads the room files and the boundary wall once, then builds each level's room and walls. Load
 * tests each room in a temporary Room and records the first one whose scene is not a
 * SolidComposite. AddFeature picks the room with PickForLevel, so level n wraps round the list.
 * When the level's scene is a composite, it stretches the wall along x and adds four copies around
 * the play area.
 */
#include "game/LevelWorkerAddRoom.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/MovingSolid.h"
#include "scene/SolidComposite.h"
#include "world/Level.h"
#include "world/Room.h"

namespace Trevalder
{

namespace
{

// Where the four walls stand around a play area of the size: outside it by
// two units, each turned to face the middle.
struct WallPlace
{
    float x;
    float z;
    float yRot;
};

} // namespace

LevelWorker* CreateLwAddRoom()
{
    return new LevelWorkerAddRoom;
}

bool LevelWorkerAddRoom::Load(File* pFile)
{
    // The lambda captures this so that it can record m_roomWithoutComposite; the empty check keeps
    // only the first such room.
    auto loads = [this, pFile](const std::string& name) {
        Room room(0, 0);
        if (!room.Load(name))
        {
            pFile->ReportError("Failed to load room: " + name);
            return false;
        }
        if (m_roomWithoutComposite.empty() && !dynamic_cast<SolidComposite*>(room.GetScene().GetPtr()))
        {
            m_roomWithoutComposite = name;
        }
        return true;
    };
    if (!ReadNames(pFile, "Expected number of rooms.", "Expected room file name.", loads, &m_roomNames))
    {
        return false;
    }
    if (m_roomNames.empty())
    {
        pFile->ReportError("Expected at least one room.");
        return false;
    }
    if (!pFile->ExpectDataLine(&m_boundaryName, "Expected boundary name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pWall = SolidComponent::LoadSolid(m_boundaryName);
    if (!pWall)
    {
        pFile->ReportError("Bad boundary name: " + m_boundaryName);
        return false;
    }
    BoundingBox box;
    box.SetFromSolid(pWall.GetPtr());
    // The negated test also refuses a NaN length; a zero length would leave AddFeature's first
    // scale with nothing to divide by.
    if (!(box.xmax - box.xmin > 0))
    {
        pFile->ReportError("Boundary has no length along x: " + m_boundaryName);
        return false;
    }
    return true;
}

bool LevelWorkerAddRoom::AddFeature(Level* pLevel, CubeMap*)
{
    const int levelId = pLevel->GetId();
    SharedPtr<Room> pRoom(new Room(0, levelId));
    // A room that fails here loaded once already; the level keeps what it read.
    pRoom->Load(m_roomNames[PickForLevel(levelId, static_cast<int>(m_roomNames.size()))]);
    pLevel->AddRoom(pRoom);
    pLevel->SetRoomId(0);

    // pScene is null when the scene is not a composite; then no wall is loaded and the room gets
    // no walls.
    SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
    SharedPtr<SolidComponent> pWall = pScene ? SolidComponent::LoadSolid(m_boundaryName) : SharedPtr<SolidComponent>();
    if (!pWall)
    {
        return true;
    }
    const float size = static_cast<float>(pLevel->GetPlayAreaSize());
    BoundingBox box;
    box.SetFromSolid(pWall.GetPtr());
    // The wall is first scaled to unit length along x, then to 2 * size + 6; for a play area of 20
    // that is 46, longer than the 44 between opposite walls.
    ScaleRecursive(pWall.GetPtr(), 1.0f / (box.xmax - box.xmin), 1, 1);
    ScaleRecursive(pWall.GetPtr(), 2 * size + 6, 1, 1);

    Matrix identity;
    identity.identity();
    const WallPlace places[] = {
        {size + 2, 0, 270}, {-(size + 2), 0, 90}, {0, size + 2, 180}, {0, -(size + 2), 0}};
    for (const WallPlace& place : places)
    {
        SharedPtr<SolidComponent> pCopy = pWall->Clone();
        Orientation o;
        o.x = place.x;
        o.z = place.z;
        o.SetYRot(place.yRot);
        pCopy->SetOrientation(o);
        pCopy->RecalculateAbsoluteCoords(identity);
        pScene->AddComponent(pCopy);
    }
    // The bounding sphere is rebuilt once, after all four walls are in, so it covers them.
    pScene->CreateBoundingSphere(identity);
    return true;
}

} // namespace Trevalder
