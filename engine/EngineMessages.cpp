// The engine's messages, special recipients and game-object registry.
#include "engine/Engine.h"

#include "engine/ClientReceiveThread.h"
#include "engine/EngineState.h"
#include "engine/RecipientIds.h"
#include "foundation/ClientSocket.h"
#include "foundation/Mutex.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"
#include "foundation/ThreadManager.h"
#include "world/GameObject.h"
#include "world/Level.h"
#include "world/MessageQueue.h"
#include "world/MessageSerializer.h"
#include "world/Player.h"
#include "world/SpecialRecipient.h"
#include "world/State.h"

#include <cmath>

namespace Trevalder
{

const int Engine::MAX_NETWORK_MESSAGES;
const int Engine::MAX_NETWORK_MESSAGES_QUEUED;
constexpr float Engine::MAX_NETWORK_DELAY;

void Engine::SendGameMessage(SharedPtr<Message> pMessage)
{
    if (pMessage->NoDelay())
    {
        ProcessMessage(pMessage);
        return;
    }
    if (pMessage->IsQueued())
    {
        // Stamping the waiting message again would move its due time while it
        // sits in the heap; a second send queues a copy of the same kind
        // instead, so a player message keeps its argument.
        pMessage = pMessage->Copy();
    }
    pMessage->SetRealTime((float)m_time);
    m_pMessageQueue->Push(pMessage);
}

void Engine::UpdateMessageQueue()
{
    std::vector<SharedPtr<Message>> fromNetwork;
    m_pNetworkLock->Lock();
    fromNetwork.swap(m_networkMessages);
    m_pNetworkLock->Unlock();
    for (SharedPtr<Message>& pMessage : fromNetwork)
    {
        if (!IsAcceptedFromNetwork(*pMessage))
        {
            ++m_networkMessagesDropped;
            continue;
        }
        if (!pMessage->NoDelay() && m_pMessageQueue->CountFromNetwork() >= MAX_NETWORK_MESSAGES_QUEUED)
        {
            ++m_networkMessagesDropped;
            continue;
        }
        SendGameMessage(pMessage);
    }
    if (m_frozen)
    {
        return;
    }
    while (!m_pMessageQueue->Empty() && m_pMessageQueue->Top()->GetRealTime() < (float)m_time)
    {
        ProcessMessage(m_pMessageQueue->TopAndPop());
    }
}

void Engine::ProcessMessage(SharedPtr<Message> pMessage)
{
    int id = pMessage->GetRecipientId();
    SpecialRecipientMap::iterator it = m_specialRecipients.find(id);
    if (it != m_specialRecipients.end())
    {
        SharedPtr<SpecialRecipient> pRecipient = it->second;
        pRecipient->ReceiveMessage(*pMessage);
    }
    else if (id == RecipientId::PLAYER)
    {
        m_pPlayer->ReceiveMessage(*pMessage);
    }
    else if (m_pCurrentState)
    {
        SharedPtr<EngineState> pState = m_pCurrentState;
        pState->ReceiveMessage(*pMessage);
    }
}

void Engine::ClearMessages(int id)
{
    m_pMessageQueue->Clear(id);
}

void Engine::ClearMessageQueue()
{
    m_pMessageQueue->Clear();
}

void Engine::ForEachSpecialRecipient(void (SpecialRecipient::*pOperation)())
{
    for (SpecialRecipientMap::iterator it = m_specialRecipients.begin();
         it != m_specialRecipients.end(); ++it)
    {
        (it->second.GetPtr()->*pOperation)();
    }
}

Player* Engine::GetPlayer()
{
    return m_pPlayer.GetPtr();
}

Engine::GameObjectMap& Engine::GetGameObjects(int levelId, int roomId)
{
    return m_roomObjects[std::make_pair(levelId, roomId)];
}

SharedPtr<GameObject> Engine::GetGameObject(int id)
{
    GameObjectMap::iterator it = m_gameObjects.find(id);
    if (it == m_gameObjects.end())
    {
        return SharedPtr<GameObject>();
    }
    return it->second;
}

void Engine::HoldGameObject(int levelId, int roomId, SharedPtr<GameObject> pObject)
{
    int id = pObject->GetId();
    ++m_gameObjectsChangeCount;
    m_gameObjects[id] = pObject;
    GetGameObjects(levelId, roomId)[id] = pObject;
}

void Engine::GameObjectChangeRoom(int id, int roomId)
{
    SharedPtr<GameObject> pObject = GetGameObject(id);
    if (!pObject || !pObject->GetLevel())
    {
        // Only held objects with a level can move between rooms.
        return;
    }
    int levelId = pObject->GetLevel()->GetId();
    int oldRoomId = pObject->GetRoomId();
    ++m_gameObjectsChangeCount;
    pObject->SetRoomId(roomId);
    GetGameObjects(levelId, oldRoomId).erase(id);
    GetGameObjects(levelId, roomId)[id] = pObject;
}

void Engine::RemoveGameObject(int id)
{
    GameObjectMap::iterator it = m_gameObjects.find(id);
    if (it == m_gameObjects.end())
    {
        return;
    }
    // The object came in through HoldGameObject, which put it in one room's
    // map under its id: that is the entry holding this very object.
    const GameObject* pObject = it->second.GetPtr();
    ++m_gameObjectsChangeCount;
    m_gameObjects.erase(it);
    for (std::map<std::pair<int, int>, GameObjectMap>::iterator room = m_roomObjects.begin();
         room != m_roomObjects.end(); ++room)
    {
        GameObjectMap::iterator entry = room->second.find(id);
        if (entry != room->second.end() && entry->second.GetPtr() == pObject)
        {
            room->second.erase(entry);
        }
    }
}

void Engine::ResetGameObjects()
{
    for (GameObjectMap::iterator it = m_gameObjects.begin(); it != m_gameObjects.end(); ++it)
    {
        it->second->SetState(UNKNOWN);
    }
}

void Engine::ClearGameObjects()
{
    // The room maps stay, emptied: callers may hold references to them.
    ++m_gameObjectsChangeCount;
    m_gameObjects.clear();
    for (std::map<std::pair<int, int>, GameObjectMap>::iterator it = m_roomObjects.begin();
         it != m_roomObjects.end(); ++it)
    {
        it->second.clear();
    }
}

bool Engine::IsAcceptedFromNetwork(const Message& message)
{
    int id = message.GetRecipientId();
    bool toPlayerOrObject =
        id == RecipientId::PLAYER ||
        (m_specialRecipients.find(id) == m_specialRecipients.end() && GetGameObject(id));
    return toPlayerOrObject && message.GetCode() >= 0 && message.GetCode() < NUM_STATES &&
           std::isfinite(message.GetDelay()) && message.GetDelay() <= MAX_NETWORK_DELAY;
}

bool Engine::NetworkInit()
{
    if (IsNetworkReceiving())
    {
        // The running thread reads through the socket and the thread object
        // held here; dropping those handles now would change their counts
        // beside it.
        return false;
    }
    m_pClientSocket = new ClientSocket;
    m_pMessageSerializer = new MessageSerializer(m_pClientSocket.GetPtr());
    bool connected = m_pClientSocket->Connect(GetConfigValue("servername"),
                                              StringToInt(GetConfigValue("serverport")));
    if (connected)
    {
        m_pReceiveThread = new ClientReceiveThread;
        m_pReceiveThread->SetSocket(m_pClientSocket.GetPtr());
        m_pReceiveThread->Start();
    }
    return connected;
}

void Engine::NetworkReceiveMessage(SharedPtr<Message> pMessage)
{
    // Called on the receive thread: the queue and the objects belong to the
    // main thread, so the message only waits here.  What waits is a copy made
    // under the lock, whose one handle is the list's: the sender's handles,
    // whose counts this thread keeps changing, never reach the main thread.
    m_pNetworkLock->Lock();
    if (m_networkMessages.size() < static_cast<size_t>(MAX_NETWORK_MESSAGES))
    {
        SharedPtr<Message> pCopy = pMessage->Clone();
        pCopy->SetFromNetwork(true);
        m_networkMessages.push_back(pCopy);
    }
    else
    {
        ++m_networkMessagesDropped;
    }
    m_pNetworkLock->Unlock();
}

bool Engine::IsNetworkReceiving()
{
    return m_pReceiveThread && ThreadManager::Instance()->HasThread(m_pReceiveThread->GetThreadId());
}

int Engine::NetworkMessagesQueued() const
{
    return m_pMessageQueue->CountFromNetwork();
}

int Engine::NetworkMessagesWaiting()
{
    m_pNetworkLock->Lock();
    int count = static_cast<int>(m_networkMessages.size());
    m_pNetworkLock->Unlock();
    return count;
}

} // namespace Trevalder
