/*
 * Owns the rival's strategies and forwards task outcomes and path recalculations to the current
 * one. ChooseStrategy must follow Load, because the list is empty until Load succeeds.
 */
#include "ai/Strategizer.h"

#include "ai/Strategies.h"

namespace Trevalder
{

bool Strategizer::Load(File* pFile)
{
    // Only find and build reads from the file. If its load fails, the list stays unchanged.
    SharedPtr<Strategy> pFindBuild(new StrategyFindBuild(this));
    if (!pFindBuild->Load(pFile))
    {
        return false;
    }
    // The comparison in ChooseStrategy is strict, so when two strategies share a priority the one
    // earlier in this order wins.
    m_strategies.push_back(pFindBuild);
    m_strategies.push_back(new StrategyRunTo(this));
    m_strategies.push_back(new StrategyNull(this));
    return true;
}

void Strategizer::SetAi(Ai* pAi)
{
    for (const SharedPtr<Strategy>& pStrategy : m_strategies)
    {
        pStrategy->SetAi(pAi);
    }
}

void Strategizer::ChooseStrategy()
{
    SharedPtr<Strategy> pBest;
    // This starting bound is below every priority used here, the lowest being -100.
    int bestPriority = -1000;
    for (const SharedPtr<Strategy>& pStrategy : m_strategies)
    {
        if (pStrategy->GetPriority() > bestPriority && pStrategy->IsValid())
        {
            pBest = pStrategy;
            bestPriority = pStrategy->GetPriority();
        }
    }
    // The current strategy is replaced even when nothing is valid, and the forwarding methods then
    // do nothing.
    m_pCurrent = pBest;
    if (pBest)
    {
        pBest->OnActivate();
    }
}

void Strategizer::RefreshStrategies()
{
    for (const SharedPtr<Strategy>& pStrategy : m_strategies)
    {
        // Every strategy is reset, not only the current one; no new strategy is chosen here.
        pStrategy->Reset();
    }
}

void Strategizer::OnTaskFinished()
{
    if (m_pCurrent)
    {
        m_pCurrent->OnTaskFinished();
    }
}

void Strategizer::OnTaskFailed()
{
    if (m_pCurrent)
    {
        m_pCurrent->OnTaskFailed();
    }
}

void Strategizer::RecalculatePath()
{
    if (m_pCurrent)
    {
        m_pCurrent->RecalculatePath();
    }
}

} // namespace Trevalder
