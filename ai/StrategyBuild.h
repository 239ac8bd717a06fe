// A strategy that builds predefined buildings, read from building files,
// at a random spot: nothing makes one.  Each job takes the nearest free
// crate of the next piece's type to the piece's place at the building's
// origin; a finished building is remembered with the crates it used.  It
// always builds the second building of its list, so it is valid only with
// at least two, and a job without a crate of the type fails the step and
// leaves it invalid until the next crate move.
#ifndef TREVALDER_STRATEGY_BUILD_H
#define TREVALDER_STRATEGY_BUILD_H

#include "ai/Building.h"
#include "ai/Strategy.h"
#include "foundation/Orientation.h"
#include "foundation/VertexBase.h"

#include <set>
#include <string>
#include <vector>

namespace Trevalder
{

class TakeableCrate;

class StrategyBuild : public Strategy
{
public:
    struct FinishedBuilding
    {
        FinishedBuilding() : buildingIndex(0) {}
        FinishedBuilding(int index, const Orientation& o, const std::set<int>& used)
            : buildingIndex(index), origin(o), usedPieces(used)
        {
        }

        int buildingIndex;
        Orientation origin;
        std::set<int> usedPieces;
    };

    // Nearer the point first, by the crates' sphere centres.
    struct SortPred
    {
        explicit SortPred(const VertexBase& point) : m_point(point) {}
        bool operator()(TakeableCrate* a, TakeableCrate* b) const;

        VertexBase m_point;
    };

    explicit StrategyBuild(Strategizer* pStrategizer);

    bool IsValid() const override;
    void OnActivate() override;
    void Reset() override;
    void OnTaskFinished() override;
    void OnTaskFailed() override;
    // The number of buildings, then each building file's name; false after
    // the first report.
    bool Load(File* pFile) override;
    void RecalculatePath() override;

    bool IsPieceUsed(int id) const;
    // The nearest crate of the type that is not carried, not used for a
    // building and has nothing on it; null when there is none.
    TakeableCrate* FindPiece(const std::string& type);
    // A random origin, x and z each one of 0, 10, ... 40, and the second
    // building from its first piece.
    void DecideNewBuilding();
    void DeleteOldBuildings() {}

    const Orientation& GetOrigin() const { return m_origin; }
    int GetBuildingIndex() const { return m_buildingIndex; }
    int GetPieceIndex() const { return m_pieceIndex; }
    bool IsInProgress() const { return m_inProgress != 0; }
    const std::vector<FinishedBuilding>& GetFinishedBuildings() const { return m_finished; }
    const std::vector<SharedPtr<Building> >& GetBuildings() const { return m_buildings; }

private:
    // Gives up the step: invalid until the next Reset.
    void Fail();

    std::vector<SharedPtr<Building> > m_buildings;
    Orientation m_origin;
    int m_buildingIndex;
    int m_pieceIndex;
    std::set<int> m_usedPieces;
    int m_inProgress;
    std::vector<FinishedBuilding> m_finished;
    bool m_valid;
};

// Whether the crate is taken for something else: never.
bool IsUsed(const TakeableCrate* pCrate);

} // namespace Trevalder

#endif
