/*
 * Turns a message naming a cut-scene file into a running cut scene: the name is checked, the file
 * is loaded into a fresh ClipSequence, and the sequence is handed to the engine's cut-scene state
 * before the engine switches to it.
 */
#include "world/CutSceneServer.h"

#include "engine/Engine.h"
#include "engine/EngineCutSceneState.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "world/Message.h"

namespace Trevalder
{

// Example: "intro.txt" passes, while "a/b", "..", "c:\x" and "" fail.
bool CutSceneServer::IsBareFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

SharedPtr<ClipSequence> CutSceneServer::GetScene(const std::string& name)
{
    // A file that cannot be opened is not reported by itself: the first read
    // then fails with the sequence's own message.
    File file;
    file.OpenRead(name);
    // A new sequence on each call, so a failed load gives the caller null and no partly filled
    // sequence.
    SharedPtr<ClipSequence> pSequence(new ClipSequence);
    if (!pSequence->Load(&file))
    {
        return SharedPtr<ClipSequence>();
    }
    return pSequence;
}

void CutSceneServer::ReceiveMessage(const Message& message)
{
    if (!IsBareFileName(message.GetName()))
    {
        ReportError("Cut scene file name is not a bare file name.");
        return;
    }
    SharedPtr<ClipSequence> pSequence = GetScene(message.GetName());
    // An empty sequence loads but cannot be started, so it is dropped here.
    if (!pSequence || pSequence->IsEmpty())
    {
        return;
    }
    Engine* pEngine = Engine::Instance();
    SharedPtr<EngineState> pState = pEngine->GetEngineState(EngineCutSceneState::Name);
    EngineCutSceneState* pCutScene = dynamic_cast<EngineCutSceneState*>(pState.GetPtr());
    if (!pCutScene)
    {
        return;
    }
    // The letterbox is turned on, the sequence is handed over and started, and only then does the
    // state change.
    pEngine->SetLetterbox(true);
    pCutScene->SetSequence(pSequence);
    pSequence->Start();
    pEngine->ChangeState(EngineCutSceneState::Name, Engine::IMMEDIATE_INITIALISE);
}

} // namespace Trevalder
