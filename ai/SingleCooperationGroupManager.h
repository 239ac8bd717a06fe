// The named cooperation groups.  The running state empties them at every
// new level and puts the player alone into the group "name"; the demo
// empties them too.  There is one manager, reached through
// Singleton<SingleCooperationGroupManager>::Instance().
//
// Emptying releases the groups; a carrier keeps the emptied group it holds
// until it joins another.
#ifndef TREVALDER_SINGLE_COOPERATION_GROUP_MANAGER_H
#define TREVALDER_SINGLE_COOPERATION_GROUP_MANAGER_H

#include "ai/CooperationGroup.h"

#include <map>
#include <string>

namespace Trevalder
{

class PieceMover;

class SingleCooperationGroupManager
{
public:
    // Makes an empty group of the name when there is none, then the carrier
    // joins it.
    void JoinOrCreateGroup(PieceMover* pMover, const std::string& name);
    // Empties every group, then forgets every name.
    void ClearAllGroups();

private:
    std::map<std::string, SharedPtr<CooperationGroup>> m_groups;
};

} // namespace Trevalder

#endif
