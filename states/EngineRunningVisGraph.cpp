#include "states/EngineRunningVisGraph.h"

#include "ai/Ai.h"
#include "ai/SingleNotifier.h"
#include "ai/VisibilityGraphRc2.h"
#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "scene/BoundingBox.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Room.h"
#include "world/Takeable.h"

namespace Trevalder
{

namespace
{

// The player asks whether it rests on a piece, and every crate carrier
// tests a piece's box, through these tests; every announced take and drop
// brings the graph up to date through the notifier; the rival plans over
// the graph and asks whether a crate supports others.
void InstallTests()
{
    Player::SetPieceSupportTest(&EngineRunningVisGraph::PieceSupportsObject);
    PieceMover::SetBoxTests({&EngineRunningVisGraph::PieceIntersects, &EngineRunningVisGraph::PieceSupportsOthers,
                             &EngineRunningVisGraph::AllPieceCornersSupported});
    SingleNotifier::SetGraphUpkeep(&EngineRunningVisGraph::RecalcVisGraphPieceTaken,
                                   &EngineRunningVisGraph::RecalcVisGraphPieceDropped);
    NavigationHost::Install({&EngineRunningVisGraph::GetVisibilityGraph, &EngineRunningVisGraph::PieceSupportsOthers});
}
const bool registered = ProcessState::RunAtStartUp(&InstallTests);

// The box of an object's collision volume; false when it has none.
bool CollisionBox(const VisibleGameObject* pObject, BoundingBox* pBox)
{
    const HeightServer* pVolume = pObject ? pObject->GetCollisionVol() : 0;
    if (!pVolume)
    {
        return false;
    }
    *pBox = pVolume->GetBoundingBox();
    return true;
}

// The piece's own box lifted to stand on the piece.
bool BoxAbove(const Takeable* pPiece, BoundingBox* pBox)
{
    if (!CollisionBox(pPiece, pBox))
    {
        return false;
    }
    float height = pBox->ymax - pBox->ymin;
    pBox->ymin = pBox->ymax;
    pBox->ymax += height;
    return true;
}

// Whether a takeable of the level's current room other than the piece has
// a box that meets the box.
bool OtherPieceMeets(const Takeable* pPiece, Level* pLevel, const BoundingBox& box)
{
    if (!pLevel)
    {
        return false;
    }
    const Engine::GameObjectMap& room = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const Engine::GameObjectMap::value_type& entry : room)
    {
        const Takeable* pOther = dynamic_cast<const Takeable*>(entry.second.GetPtr());
        BoundingBox otherBox;
        if (pOther && pOther != pPiece && CollisionBox(pOther, &otherBox) && otherBox.Intersects(box))
        {
            return true;
        }
    }
    return false;
}

} // namespace

EngineRunningVisGraph::EngineRunningVisGraph()
{
    SharedGraph() = new VisibilityGraphRc2;
    VisibilityGraph::SetMaxLinkLength(MAX_LINK_LENGTH);
}

EngineRunningVisGraph::~EngineRunningVisGraph()
{
}

SharedPtr<VisibilityGraph>& EngineRunningVisGraph::SharedGraph()
{
    static SharedPtr<VisibilityGraph> s_pGraph;
    // No graph, as the program starts; the running state made at start-up
    // makes it again (engine/StateRegistration.h).
    static const bool s_startRegistered = RegisterStartValue(&s_pGraph);
    (void)s_startRegistered;
    return s_pGraph;
}

void EngineRunningVisGraph::RecalcVisGraph(Level* pLevel)
{
    VisibilityGraph* pGraph = SharedGraph().GetPtr();
    pGraph->Clear();
    pGraph->SetScene(pLevel ? pLevel->GetScene() : SharedPtr<SolidComponent>());
    pGraph->SetLevel(pLevel);
    pGraph->CreateGraph(LINE_OF_SIGHT_RADIUS);
}

void EngineRunningVisGraph::RecalcVisGraphPieceTaken(Takeable* pPiece)
{
    pPiece->SetState(UNKNOWN);
    SharedGraph()->UpdatePieceTaken(pPiece, LINE_OF_SIGHT_RADIUS);
    pPiece->SetState(TAKEN);
}

void EngineRunningVisGraph::RecalcVisGraphPieceDropped(Takeable* pPiece)
{
    pPiece->SetState(UNKNOWN);
    SharedGraph()->UpdatePieceDropped(pPiece, LINE_OF_SIGHT_RADIUS);
}

SharedPtr<VisibilityGraph> EngineRunningVisGraph::GetVisibilityGraph()
{
    return SharedGraph();
}

void EngineRunningVisGraph::ClearVisGraph()
{
    SharedGraph()->Clear();
}

void EngineRunningVisGraph::ResetTakeables()
{
    for (const Engine::GameObjectMap::value_type& entry : Engine::Instance()->GetGameObjects())
    {
        if (Takeable* pPiece = dynamic_cast<Takeable*>(entry.second.GetPtr()))
        {
            pPiece->Reset();
        }
    }
}

void EngineRunningVisGraph::ResetAis()
{
    for (const Engine::GameObjectMap::value_type& entry : Engine::Instance()->GetGameObjects())
    {
        if (Ai* pAi = dynamic_cast<Ai*>(entry.second.GetPtr()))
        {
            // A crate the rival carried rests where it was taken from again.
            // The graph, rebuilt for the level while it was carried, learns
            // of it as of a drop there.
            Takeable* pCarried = pAi->IsCarryingPiece() ? pAi->GetCurrentPiece() : 0;
            pAi->ResetPieceMover();
            Level* pLevel = SharedGraph()->GetLevel();
            if (pCarried && pCarried->GetState() == UNKNOWN && pLevel && pCarried->GetLevel() == pLevel &&
                pLevel->GetRoom() && pCarried->GetRoomId() == pLevel->GetRoom()->GetId())
            {
                RecalcVisGraphPieceDropped(pCarried);
            }
            pAi->SetState(OUT_OF_PLAY);
            pAi->SetState(UNKNOWN);
            pAi->OnRoomEntry();
        }
    }
}

bool EngineRunningVisGraph::PieceIntersects(Takeable* pPiece, Level* pLevel)
{
    BoundingBox box;
    if (!CollisionBox(pPiece, &box))
    {
        return false;
    }
    SharedPtr<SolidComponent> pScene = pLevel ? pLevel->GetScene() : SharedPtr<SolidComponent>();
    if (pScene && pScene->BoxIntersects(box))
    {
        return true;
    }
    return OtherPieceMeets(pPiece, pLevel, box);
}

bool EngineRunningVisGraph::PieceSupportsObject(Takeable* pPiece, Level*, VisibleGameObject* pObject)
{
    BoundingBox above, objectBox;
    return BoxAbove(pPiece, &above) && CollisionBox(pObject, &objectBox) && objectBox.Intersects(above);
}

bool EngineRunningVisGraph::PieceSupportsOthers(Takeable* pPiece, Level* pLevel)
{
    BoundingBox above;
    return BoxAbove(pPiece, &above) && OtherPieceMeets(pPiece, pLevel, above);
}

bool EngineRunningVisGraph::AllPieceCornersSupported(Takeable*, Level*)
{
    return true;
}

} // namespace Trevalder
