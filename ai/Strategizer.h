// The rival's chooser of what to do next: a fixed list of strategies, find
// and build (priority 0), run to the goal (1) and stand still (-100).  It
// activates the valid strategy of highest priority (the earlier one of
// equal priorities), so the rival runs to its goal whenever it may, builds
// when running has failed, and waits when no move can be found.  Standing
// still is always valid, so a strategy is always chosen.
#ifndef TREVALDER_STRATEGIZER_H
#define TREVALDER_STRATEGIZER_H

#include "ai/Strategy.h"
#include "world/GameObject.h"

#include <vector>

namespace Trevalder
{

class Strategizer
{
public:
    Strategizer() {}

    // Makes the three strategies; false when find and build fails to load
    // from the file (the rival gives none, and nothing is read).
    bool Load(File* pFile);
    void SetAi(Ai* pAi);
    // Kept for the strategies; none reads it.
    void SetGoal(SharedPtr<GameObject> pGoal) { m_pGoal = pGoal; }
    SharedPtr<GameObject> GetGoal() const { return m_pGoal; }

    void ChooseStrategy();
    // Every strategy's Reset, in list order.
    void RefreshStrategies();
    // These go to the current strategy, when there is one.
    void OnTaskFinished();
    void OnTaskFailed();
    void RecalculatePath();

    const std::vector<SharedPtr<Strategy> >& GetStrategies() const { return m_strategies; }
    // For the tests of strategies nothing makes.
    void AddStrategy(SharedPtr<Strategy> pStrategy) { m_strategies.push_back(pStrategy); }
    Strategy* GetCurrent() const { return m_pCurrent.GetPtr(); }

private:
    std::vector<SharedPtr<Strategy> > m_strategies;
    SharedPtr<Strategy> m_pCurrent;
    SharedPtr<GameObject> m_pGoal;
};

} // namespace Trevalder

#endif
