// The "cutscene" state: plays a clip sequence in letterbox, drawing each
// clip's level through the clip's camera path, and switches to the running
// state when the sequence has finished, or at once when it holds no clip.
// Entered only through the cut-scene recipient, which hands it the
// sequence first.
#ifndef TREVALDER_ENGINE_CUT_SCENE_STATE_H
#define TREVALDER_ENGINE_CUT_SCENE_STATE_H

#include "states/EngineRunningVisGraph.h"

#include <string>

namespace Trevalder
{

class ClipSequence;

class EngineCutSceneState : public EngineRunningVisGraph
{
public:
    static std::string Name;

    ~EngineCutSceneState() override;

    bool Initialise() override;
    void SetActive(bool active) override;
    bool Load() override { return true; }
    void Clear() override {}
    void Draw() override;
    void DrawOverlays() override;
    SharedPtr<Camera> GetCamera() override;
    void FinishCutScene() override;
    void Red(bool pressed) override;
    void Blue(bool pressed) override;
    void Green(bool pressed) override;
    void YellowUp(bool) override {}
    void PlusUp(bool pressed) override;
    void PlusDown(bool pressed) override;
    void PlusLeft(bool pressed) override;
    void PlusRight(bool pressed) override;
    void JoyX(float x) override;
    void JoyY(float y) override;
    void DoCameraWork() override;

    // Holds the sequence and starts it; set before the state becomes current.
    void SetSequence(SharedPtr<ClipSequence> pSequence);
    SharedPtr<ClipSequence> GetSequence() const;

private:
    SharedPtr<ClipSequence> m_pSequence;
};

} // namespace Trevalder

#endif
