// A level of one room for tests and benchmarks of what works on crates: the
// room's scene (a scene file, prepared as a room prepares it) and crates
// resting in it, registered with the engine as the level generator
// registers them (ids from 101 on, a thousand more for each level id).  Entering the room touches no GL.  The
// engine's game objects are cleared when the yard goes.
#ifndef TREVALDER_TEST_CRATE_YARD_H
#define TREVALDER_TEST_CRATE_YARD_H

#include "engine/Engine.h"
#include "game/TakeableCrate.h"
#include "support/LeafFiles.h"
#include "support/TestValues.h"
#include "world/Level.h"
#include "world/Room.h"

#include <string>

namespace Trevalder
{

// The usual files of a yard: "ground.leaf", flat ground 60 x 60 at height
// 0, and "box.comp", a 2 x 2 x 2 crate standing on its origin ("box.leaf")
// with its marker a unit above the middle of its top.
inline void WriteYardFiles(const SceneFiles& files)
{
    files.Write("ground.leaf", LeafFile(8, "4", 2, UpFacingSquare(-30, 30, 0, -30, 30), false));
    files.Write("box.leaf", LeafFile(8, "4", 2, BoxFaces(-1, 1, 0, 2, -1, 1), false));
    files.Write("box.comp", CompositeFile({{"box.leaf", 0, 0, 0, 0}, {"m.visb", 0, 3, 0, 0}}));
}

class CrateYard
{
public:
    CrateYard(int levelId, const std::string& sceneName) : m_nextId(levelId * 1000 + 101)
    {
        Enter(levelId, LoadPreparedSolid(sceneName));
    }
    // Over a scene that is prepared already.
    CrateYard(int levelId, SharedPtr<SolidComponent> pScene) : m_nextId(levelId * 1000 + 101)
    {
        Enter(levelId, pScene);
    }
    ~CrateYard() { Engine::Instance()->ClearGameObjects(); }

    Level* GetLevel() { return &m_level; }
    SharedPtr<SolidComponent> GetScene() const { return m_level.GetScene(); }

    // A crate of the solid file standing at the place, turned about Y.
    TakeableCrate* AddCrate(const std::string& solidName, float x, float y, float z, float yRot = 0)
    {
        SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
        pCrate->SetId(m_nextId++);
        pCrate->SetLevel(&m_level);
        pCrate->SetSolid(SolidComponent::LoadSolid(solidName));
        pCrate->SetOrientation(MakeOrientation(x, y, z, 0, yRot, 0));
        pCrate->SetStartOrientation(MakeOrientation(x, y, z, 0, yRot, 0));
        m_level.AddGameObject(pCrate);
        return pCrate.GetPtr();
    }

    // Any object, registered in the room under the next id.
    template <class T>
    T* Add(SharedPtr<T> pObject)
    {
        pObject->SetId(m_nextId++);
        m_level.AddGameObject(pObject);
        return pObject.GetPtr();
    }

private:
    void Enter(int levelId, SharedPtr<SolidComponent> pScene)
    {
        SharedPtr<Room> pRoom(new QuietRoom(levelId));
        pRoom->SetScene(pScene);
        m_level.SetId(levelId);
        m_level.AddRoom(pRoom);
        m_level.SetRoomId(0);
    }

    class QuietRoom : public Room
    {
    public:
        explicit QuietRoom(int levelId) : Room(0, levelId) {}
        void OnEntry() override {}
    };

    Level m_level;
    int m_nextId;
};

} // namespace Trevalder

#endif
