// The rival's strategies in use, and a test variant that nothing makes.
//
// Find and build asks the move finder of the height difference between the
// previous goal and the current one for a crate move, gives the rival the
// job and sends it to get down first; it is invalid once a search found
// nothing.  Run to sends the rival to its goal; it is invalid once a run
// failed, and its finished task is a goal reached.  Stand still is always
// valid.  Every strategy is made valid again by any crate move.
#ifndef TREVALDER_STRATEGIES_H
#define TREVALDER_STRATEGIES_H

#include "ai/Strategy.h"

namespace Trevalder
{

class Finder;

class StrategyFindBuild : public Strategy
{
public:
    explicit StrategyFindBuild(Strategizer* pStrategizer);

    bool IsValid() const override { return m_valid; }
    void OnActivate() override;
    void Reset() override { m_valid = true; }
    // Unless the rival is out of play, its state set again, so that its
    // behaviour starts afresh.
    void RecalculatePath() override;

    // The finder of the rival's goal height difference, truncated.
    void SelectFinder();
    Finder* GetFinder() const { return m_pFinder; }

protected:
    bool m_valid;
    Finder* m_pFinder;
};

class StrategyRunTo : public Strategy
{
public:
    explicit StrategyRunTo(Strategizer* pStrategizer);

    bool IsValid() const override { return m_valid; }
    void OnActivate() override;
    void Reset() override { m_valid = true; }
    void OnTaskFinished() override;
    void OnTaskFailed() override { m_valid = false; }
    // Only while running to the goal: the run starts afresh.
    void RecalculatePath() override;

private:
    bool m_valid;
};

class StrategyNull : public Strategy
{
public:
    explicit StrategyNull(Strategizer* pStrategizer);

    bool IsValid() const override { return true; }
    void OnActivate() override;
};

// Find and build that starts nothing and finishes at once when asked to
// search again.
class StrategyFindTest : public StrategyFindBuild
{
public:
    explicit StrategyFindTest(Strategizer* pStrategizer) : StrategyFindBuild(pStrategizer) {}

    void OnActivate() override {}
    void RecalculatePath() override;
};

} // namespace Trevalder

#endif
