/*
 * Gives every state its shared defaults. GetCamera returns an empty pointer. A message goes to the
 * game object named by its recipient id, or is dropped when there is none. Keys go to the engine's
 * key map.
 */
#include "engine/EngineState.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Keymap.h"
#include "world/GameObject.h"
#include "world/Message.h"

namespace Trevalder
{

void EngineState::ClearScrollText()
{
    GetEngine()->ClearText();
}

SharedPtr<Camera> EngineState::GetCamera()
{
    return SharedPtr<Camera>();
}

void EngineState::ReceiveMessage(const Message& m)
{
    SharedPtr<GameObject> pObject = GetEngine()->GetGameObject(m.GetRecipientId());
    if (pObject)
    {
        pObject->ReceiveMessage(m);
    }
}

bool EngineState::OnKey(char key, bool down)
{
    return GetEngine()->GetKeymap()->OnKey(key, down);
}

Engine* EngineState::GetEngine()
{
    return Engine::Instance();
}

} // namespace Trevalder
