/*
 * Builds the second listed building, one piece per job, at a random origin on a 10-unit grid.
 * OnActivate picks a new origin when no building is in progress, finds the nearest free crate for
 * the next piece and sends the rival to place it. OnTaskFinished and OnTaskFailed, called by the
 * strategizer, move on to the next piece or drop the unfinished building. Crates already used, in
 * the current building or in a finished one, are never chosen again until Reset forgets the
 * finished buildings. Any dead end calls Fail, which leaves the strategy invalid until Reset.
 */
#include "ai/StrategyBuild.h"

#include "ai/Ai.h"
#include "ai/NavigationHost.h"
#include "foundation/File.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Trevalder
{

namespace
{

// The index of the building every job works on.
const int BUILDING_INDEX = 1;

// A draw of the C library's generator in [0, 1], as a float.
float Draw()
{
    return static_cast<float>(std::rand()) / 2147483648.0f;
}

// Uses the crate's position when it has no bounding sphere. The distance is squared because it is
// only compared.
float SquareDistanceToCentre(TakeableCrate* pCrate, const VertexBase& point)
{
    const BoundingSphere* pSphere = pCrate->GetBoundingSphere();
    VertexBase centre = pSphere ? pSphere->GetCentre() : pCrate->GetPosition();
    float dx = centre.x - point.x, dy = centre.y - point.y, dz = centre.z - point.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

bool IsUsed(const TakeableCrate*)
{
    return false;
}

bool StrategyBuild::SortPred::operator()(TakeableCrate* a, TakeableCrate* b) const
{
    return SquareDistanceToCentre(a, m_point) < SquareDistanceToCentre(b, m_point);
}

// This origin is never used as it stands: m_inProgress starts at 0, so the first OnActivate calls
// DecideNewBuilding.
StrategyBuild::StrategyBuild(Strategizer* pStrategizer)
    : Strategy(pStrategizer), m_buildingIndex(0), m_pieceIndex(0), m_inProgress(0), m_valid(true)
{
    m_priority = 0;
    m_origin.x = 40;
    m_origin.z = -50;
}

// A count of 0 or less reads no buildings and returns true, which leaves the strategy invalid. A
// failure partway keeps the buildings loaded before it.
bool StrategyBuild::Load(File* pFile)
{
    int numBuildings = 0;
    if (!pFile->ExpectInteger(&numBuildings, "Expected number of buildings."))
    {
        return false;
    }
    for (int i = 0; i < numBuildings; ++i)
    {
        SharedPtr<Building> pBuilding(new Building);
        if (!pBuilding->Load(pFile))
        {
            pFile->ReportError("Failed to load building.");
            return false;
        }
        m_buildings.push_back(pBuilding);
    }
    return true;
}

bool StrategyBuild::IsValid() const
{
    // Needs at least two buildings, because every job indexes building 1.
    return m_valid && static_cast<int>(m_buildings.size()) > BUILDING_INDEX;
}

void StrategyBuild::Fail()
{
    m_valid = false;
    // Tells the rival that the step failed, after the strategy has already become invalid, so it
    // is not chosen again.
    m_pAi->Failed();
}

void StrategyBuild::DecideNewBuilding()
{
    float r1 = Draw();
    float r2 = Draw();
    m_origin = Orientation();
    // Each coordinate is 10 times trunc(5r). For example, r1 = 0.37 gives trunc(1.85) = 1, so x =
    // 10.
    m_origin.x = 10.0f * std::trunc(5.0f * r1);
    m_origin.z = 10.0f * std::trunc(5.0f * r2);
    m_pieceIndex = 0;
    m_buildingIndex = BUILDING_INDEX;
}

bool StrategyBuild::IsPieceUsed(int id) const
{
    if (m_usedPieces.count(id))
    {
        return true;
    }
    // Crates of finished buildings stay used until Reset clears m_finished.
    for (const FinishedBuilding& finished : m_finished)
    {
        if (finished.usedPieces.count(id))
        {
            return true;
        }
    }
    return false;
}

TakeableCrate* StrategyBuild::FindPiece(const std::string& type)
{
    std::vector<TakeableCrate*> candidates;
    for (TakeableCrate* pCrate : m_pAi->GetRoomCrates())
    {
        // Skips carried crates, crates of the wrong type, crates already used, and crates with
        // others resting on them, so the rival never pulls a crate out from under a stack.
        if (pCrate->GetState() != TAKEN && pCrate->GetType() == type && !IsPieceUsed(pCrate->GetId()) &&
            !NavigationHost::PieceSupportsOthers(pCrate, m_pAi->GetLevel()))
        {
            candidates.push_back(pCrate);
        }
    }
    // Nearest to the rival's current position first.
    std::sort(candidates.begin(), candidates.end(), SortPred(m_pAi->GetPosition()));
    for (TakeableCrate* pCrate : candidates)
    {
        // IsUsed is always false, so this returns the nearest candidate, or null when the list is
        // empty.
        if (!IsUsed(pCrate))
        {
            return pCrate;
        }
    }
    return 0;
}

void StrategyBuild::OnActivate()
{
    if (static_cast<int>(m_buildings.size()) <= BUILDING_INDEX)
    {
        Fail();
        return;
    }
    if (!m_inProgress)
    {
        DecideNewBuilding();
    }
    // m_buildingIndex is 1 here: the size check above guarantees the building exists.
    const Building& building = *m_buildings[m_buildingIndex];
    if (m_pieceIndex >= building.GetNumPieces())
    {
        Fail();
        return;
    }
    Building::Piece piece = building.GetPiece(m_pieceIndex);
    TakeableCrate* pCrate = FindPiece(piece.type);
    if (!pCrate)
    {
        Fail();
        return;
    }
    m_pAi->SetPieceId(pCrate->GetId());
    // The crate's target is the piece's orientation added to the building origin, raised by 1 in
    // y.
    Orientation target = m_origin;
    target += piece.orientation;
    target.y += 1.0f;
    m_pAi->SetPiecePos(target.GetVertex());
    m_pAi->SetPieceYRot(target.yRot);
    // Setting UNKNOWN first makes the next call a real change of state, even when the rival is
    // already in AI_JUMP_DOWN.
    m_pAi->SetState(UNKNOWN);
    m_pAi->SetState(AI_JUMP_DOWN);
}

void StrategyBuild::OnTaskFinished()
{
    // Marks the placed crate used, so FindPiece skips it for the later pieces.
    m_usedPieces.insert(m_pAi->GetPieceId());
    m_inProgress = 1;
    ++m_pieceIndex;
    // For a building of 3 pieces, the third finish brings m_pieceIndex to 3. The building is then
    // stored with its crates, and m_inProgress goes back to 0, so the next activation picks a new
    // origin.
    if (m_buildingIndex < static_cast<int>(m_buildings.size()) &&
        m_pieceIndex == m_buildings[m_buildingIndex]->GetNumPieces())
    {
        m_finished.push_back(FinishedBuilding(m_buildingIndex, m_origin, m_usedPieces));
        m_usedPieces.clear();
        m_inProgress = 0;
    }
}

void StrategyBuild::OnTaskFailed()
{
    // Frees the crates of the unfinished building. With m_inProgress at 0, the next activation
    // starts a new building from piece 0.
    m_usedPieces.clear();
    m_inProgress = 0;
}

// Forgetting finished buildings makes their crates choosable again.
void StrategyBuild::Reset()
{
    m_finished.clear();
    m_inProgress = 0;
    m_valid = true;
}

void StrategyBuild::RecalculatePath()
{
    RestartStep();
}

} // namespace Trevalder
