/*
 * Loads an objective and a message list, then sends the messages on each update where the
 * objective holds.
 */
#include "world/GameObjectWatcher.h"

#include "foundation/ReportError.h"

namespace Trevalder
{

bool GameObjectWatcher::Load(File* pFile)
{
    if (!m_objective.Load(pFile))
    {
        ReportError("Failed to load objective.");
        return false;
    }
    // The watcher's own id is the sender of every message.
    return m_messages.Load(pFile, GetId());
}

void GameObjectWatcher::Update()
{
    if (GetState() != OUT_OF_PLAY && m_objective.IsSatisfied())
    {
        m_messages.SendMessages();
    }
}

} // namespace Trevalder
