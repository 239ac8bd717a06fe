// A cut scene: clips played one after the other.  Start plays it from the
// first clip; each time the current clip stops being active the next one
// starts, and after the last one the sequence is finished and stays on
// its last clip.  Drawing, the level, the overlays and the pad are the
// current clip's.
//
// A sequence without clips loads, but is never started or finished: it has
// no current clip or level, and drawing and the pad do nothing.
//
// The cut-scene file (versioned text): the name of a song (read and not
// used), the number of clips, then each clip's type name and record.
#ifndef TREVALDER_CLIP_SEQUENCE_H
#define TREVALDER_CLIP_SEQUENCE_H

#include "foundation/SharedPtr.h"
#include "world/Clip.h"

#include <vector>

namespace Trevalder
{

class File;
class Level;

class ClipSequence : public Shareable
{
public:
    ClipSequence();
    ~ClipSequence() override;

    // Replaces the clips with those of the file; false after one report.
    virtual bool Load(File* pFile);
    // From the first clip; false (and nothing started) without clips.
    virtual bool Start();
    // Ends the whole cut scene.
    virtual void Stop();
    virtual void Blue(bool pressed);
    virtual void Green(bool pressed);
    virtual void Red(bool pressed);
    virtual void JoyX(float x);
    virtual void JoyY(float y);
    // Advances the current clip's time, moves on when it has ended, and
    // draws the clip that was current on entry unless the sequence has
    // finished.
    virtual void Draw();
    virtual void DrawOverlays();

    // Lets go of every clip.
    void Clear();
    // Null without clips.
    SharedPtr<Clip> GetCurrentClip();
    // The current clip's level; null without clips.
    Level* GetLevel();
    // Moves on to the next clip when the current one has ended; true once
    // the last one has.  False without clips.
    bool IsFinished();
    bool IsEmpty() const { return m_clips.empty(); }
    int GetNumClips() const { return static_cast<int>(m_clips.size()); }
    int GetCurrentIndex() const { return m_current; }

private:
    // The current clip; null without clips.
    Clip* Current() const;
    // The pad operation on the current clip, when there is one.
    template <class Arg>
    void Forward(void (Clip::*pOperation)(Arg), Arg value);

    std::vector<SharedPtr<Clip> > m_clips;
    int m_current;
    bool m_finished;
};

} // namespace Trevalder

#endif
