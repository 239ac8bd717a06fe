// A cut scene: clips played one after the other, each with its own level
// and camera path.
//
// Stand-in until cut scenes are built: a sequence without clips, which is
// never finished and shows nothing.
#ifndef TREVALDER_CLIP_SEQUENCE_H
#define TREVALDER_CLIP_SEQUENCE_H

#include "engine/CameraPath.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class Level;

class Clip : public Shareable
{
public:
    SharedPtr<CameraPath> GetCameraPath() { return m_pCameraPath; }

private:
    SharedPtr<CameraPath> m_pCameraPath = new CameraPath;
};

class ClipSequence : public Shareable
{
public:
    void Start() {}
    // True once the last clip has ended; false when there is no clip.
    bool IsFinished() { return false; }
    SharedPtr<Clip> GetCurrentClip() { return m_pClip; }
    Level* GetLevel() { return 0; }
    void Draw() {}
    void DrawOverlays() {}
    void Red(bool) {}
    void Green(bool) {}
    void Blue(bool) {}
    void JoyX(float) {}
    void JoyY(float) {}

private:
    SharedPtr<Clip> m_pClip = new Clip;
};

} // namespace Trevalder

#endif
