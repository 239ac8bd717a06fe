// One shot of a cut scene: a span of time and a camera path.  A clip is
// active while its elapsed time lies in [start time, end time); the
// sequence that plays it advances the elapsed time by the frame step and
// moves on once the clip is no longer active.
//
// The pad operations do nothing here; a clip that reacts to the pad
// overrides them.  Stop ends the whole cut scene (the engine tells its
// current state).
#ifndef TREVALDER_CLIP_H
#define TREVALDER_CLIP_H

#include "engine/CameraPath.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class File;
class Level;

class Clip : public Shareable
{
public:
    Clip();
    ~Clip() override;

    virtual bool IsActive();
    virtual void Draw() = 0;
    virtual void DrawOverlays() {}
    // Reads the clip's record from the cut-scene file; false after one report.
    virtual bool Load(File* pFile) = 0;
    // The level the clip shows; null when it has none.
    virtual Level* GetLevel() = 0;
    virtual SharedPtr<CameraPath> GetCameraPath() { return m_pCameraPath; }
    // Rewinds the clip to its start.
    virtual void Start();
    // Ends the whole cut scene.
    virtual void Stop();
    virtual void Red(bool) {}
    virtual void Green(bool) {}
    virtual void Blue(bool) {}
    virtual void JoyX(float) {}
    virtual void JoyY(float) {}

    // Elapsed time += the engine's frame step.
    void Update();
    void SetStartTime(float t) { m_startTime = t; }
    void SetEndTime(float t) { m_endTime = t; }
    void SetElapsedTime(float t) { m_elapsedTime = t; }
    float GetElapsedTime() const { return m_elapsedTime; }
    float GetEndTime() const { return m_endTime; }

protected:
    float m_startTime;
    float m_endTime;
    float m_elapsedTime;
    SharedPtr<CameraPath> m_pCameraPath;
};

} // namespace Trevalder

#endif
