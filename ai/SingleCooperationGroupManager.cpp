/*
 * Keeps cooperation groups by name, creating a group on first join.
 */
#include "ai/SingleCooperationGroupManager.h"

namespace Trevalder
{

void SingleCooperationGroupManager::JoinOrCreateGroup(PieceMover* pMover, const std::string& name)
{
    // operator[] inserts a null entry for a new name, and the next lines fill it.
    SharedPtr<CooperationGroup>& pGroup = m_groups[name];
    if (!pGroup)
    {
        pGroup = new CooperationGroup;
    }
    pGroup->Join(pMover);
}

void SingleCooperationGroupManager::ClearAllGroups()
{
    for (auto& entry : m_groups)
    {
        entry.second->Clear();
    }
    m_groups.clear();
}

} // namespace Trevalder
