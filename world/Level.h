// The level a state shows, with its rooms.
//
// Stand-in until levels are built: a level without rooms, which draws
// nothing and holds no geometry.
#ifndef TREVALDER_LEVEL_H
#define TREVALDER_LEVEL_H

#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

class BoundingSphere;
class Camera;
class GameObject;
class HeightServer;

class Level : public Shareable
{
public:
    Level() : m_id(0) {}
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    // The current room's id; -1 while the level has no room.
    int GetRoomId() const { return -1; }
    bool IsCurrentRoomIndoors() const { return false; }
    void DrawLight() {}
    int Draw() { return 0; }
    // The current room's scene; null while the level has no room.
    SharedPtr<SolidComponent> GetScene() const { return SharedPtr<SolidComponent>(); }
    bool IsCurrentRoomUnderwater(SharedPtr<Camera>) const { return false; }
    void GetHeightServer(HeightServer*, const BoundingSphere&) {}

private:
    int m_id;
};

} // namespace Trevalder

#endif
