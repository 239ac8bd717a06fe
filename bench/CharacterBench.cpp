// One character's frame in a room like a generated level: the meadow with
// its boundary walls around the play area of 20, 40 crates and 4 sheds on
// the 5-unit spots, 10 stupids between them and the player (a character
// gathers only the crates within a unit of it, the rest whole).  The frame is
// what the running state does for a character: the refresh of its combined
// height server, then its move.  The measured stupid walks a circle in the
// middle of the room.  Run vorn_bench for real numbers; it needs a display,
// since the scenery and the characters bind their textures as they load.
#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "game/TakeableCrate.h"
#include "support/TestValues.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Npc.h"
#include "world/Player.h"
#include "world/SolidGameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Trevalder;

namespace
{

class Scenery : public SolidGameObject
{
public:
    const char* GetTypeName() const override { return "scenery"; }
};

class GeneratedLevel
{
public:
    GeneratedLevel() : m_ready(false), m_nextId(101)
    {
        if (!OpenBuiltData())
        {
            return;
        }
        ConfigHack();
        Body::s_g = Engine::Instance()->GetConfigFloat("gravity");
        CharacterControl::Init();
        if (!CharacterManager::Instance()->LoadCharacters("charlist.txt") ||
            !Engine::Instance()->GetPlayer()->Load("player.txt") || !MakeRoom())
        {
            return;
        }
        m_level.SetId(1);
        // Sheds at the four corners, crates on 40 of the other spots (the
        // middle one left free for the walker).
        int crates = 0;
        for (int i = -3; i <= 3; ++i)
        {
            for (int j = -3; j <= 3; ++j)
            {
                const bool corner = (i == -3 || i == 3) && (j == -3 || j == 3);
                if (corner)
                {
                    AddSolid(new Scenery, "shed.comp", i * 5.0f, j * 5.0f);
                }
                else if (!(i == 0 && j == 0) && crates < 40)
                {
                    AddSolid(new TakeableCrate, "crate.comp", i * 5.0f, j * 5.0f);
                    ++crates;
                }
            }
        }
        // Stupids on the lanes between the spots.
        for (int k = 0; k < 10; ++k)
        {
            m_stupids.push_back(AddStupid(-12.5f + 5 * (k % 5), k < 5 ? -7.5f : 7.5f));
        }
        Player* pPlayer = Engine::Instance()->GetPlayer();
        pPlayer->SetLevel(&m_level);
        pPlayer->SetOrientation(MakeOrientation(7.5f, 0, 2.5f, 0, 0, 0));
        pPlayer->RefreshHeightServer();
        for (SharedPtr<Npc>& pStupid : m_stupids)
        {
            pStupid->RefreshHeightServer();
        }
        Engine::Instance()->SetElapsedTime(0);
        Engine::Instance()->SetElapsedTime(1.0 / 30);
        m_ready = m_stupids.size() == 10;
    }

    bool IsReady() const { return m_ready; }
    Npc* Walker() { return m_stupids.front().GetPtr(); }

private:
    bool MakeRoom()
    {
        SharedPtr<Room> pRoom = GeneratedRoom(1, 1);
        if (!pRoom)
        {
            return false;
        }
        m_level.AddRoom(pRoom);
        m_level.SetRoomId(1);
        return true;
    }

    void AddSolid(SolidGameObject* pSolid, const char* name, float x, float z)
    {
        SharedPtr<SolidGameObject> pObject(pSolid);
        pObject->SetId(m_nextId++);
        pObject->SetRoomId(1);
        pObject->SetSolid(SolidComponent::LoadSolid(name));
        pObject->SetOrientation(MakeOrientation(x, 0, z, 0, 0, 0));
        m_level.AddGameObject(pObject);
    }

    SharedPtr<Npc> AddStupid(float x, float z)
    {
        SharedPtr<Npc> pStupid(new Npc);
        pStupid->SetId(m_nextId++);
        pStupid->SetRoomId(1);
        pStupid->AddMesh(CharacterManager::Instance()->GetCharacter("stupid").GetPtr());
        pStupid->SetOrientation(MakeOrientation(x, 0, z, 0, 0, 0));
        m_level.AddGameObject(pStupid);
        return pStupid;
    }

    Level m_level;
    std::vector<SharedPtr<Npc>> m_stupids;
    bool m_ready;
    int m_nextId;
};

} // namespace

static void BM_CharacterFrame(benchmark::State& state)
{
    GeneratedLevel level;
    if (!level.IsReady())
    {
        state.SkipWithError("no display or no data.glue");
        return;
    }
    Npc* pWalker = level.Walker();
    pWalker->SetOrientation(MakeOrientation(2.5f, 0, 0, 0, 0, 0));
    // A circle of radius about 2.5 round the free middle spot.
    pWalker->SetForwardVel(4);
    pWalker->SetYRotateVel(90);
    for (auto _ : state)
    {
        pWalker->RefreshHeightServer();
        CharacterControl::UpdateCharacter(pWalker, CharacterControl::s_stepHeight);
    }
    const HeightServer& gathered = pWalker->GetHeightServer();
    state.counters["triangles"] = gathered.GetNumHeightPolys() + gathered.GetNumWallPolys();
}
CLEAN_BENCHMARK(BM_CharacterFrame);
