/*
 * Replays a recorded frame step by step: each command list is called in order, each leaf is loaded
 * under its recorded matrix and sent to the immediate or the sorted renderer by the chosen mode,
 * and FLUSH steps empty the sorted renderer where the frame flushed.
 */
#include "support/FrameReplay.h"

namespace Trevalder
{

FrameReplay::FrameReplay(FrameRecorder& recorder, const std::function<void()>& frame)
    : m_steps(recorder.Record(frame)), m_leafDraws(0)
{
    for (const FrameRecorder::Step& step : m_steps)
    {
        m_leafDraws += step.kind == FrameRecorder::Step::LEAF ? 1 : 0;
    }
}

FrameReplay::~FrameReplay()
{
    for (const FrameRecorder::Step& step : m_steps)
    {
        if (step.kind == FrameRecorder::Step::COMMANDS)
        {
            glDeleteLists(step.list, 1);
        }
    }
}

void FrameReplay::Draw(Leaves leaves)
{
    for (const FrameRecorder::Step& step : m_steps)
    {
        switch (step.kind)
        {
        case FrameRecorder::Step::COMMANDS: glCallList(step.list); break;
        case FrameRecorder::Step::LEAF:
            step.modelView.LoadMatrix();
            if (leaves == AS_DRAWN || (leaves == SKY_AS_DRAWN && !step.depthTest))
            {
                m_immediate.Draw(step.pMesh);
            }
            else
            {
                m_sorted.Draw(step.pMesh);
            }
            break;
        case FrameRecorder::Step::FLUSH: m_sorted.DrawList(); break;
        }
    }
    // Leaves sorted after the frame's last flush are drawn here, so none stay queued for the next
    // replay.
    if (m_sorted.GetNumRecorded() > 0)
    {
        m_sorted.DrawList();
    }
}

} // namespace Trevalder
