// A frame of play recorded once (FrameRecorder) and replayed as often as
// asked: the level frame benchmarks' baseline, everything the frame drew
// and none of the game's own work.  The commands between the leaf draws are
// replayed from their display lists, in order, and the leaves in one of
// three ways:
//
//   SORTED        each goes to the sorted renderer at its place and is drawn
//                 at the frame's next flush (the frame's meshes under its
//                 matrices, grouped by texture), the last ones at the end;
//   SKY_AS_DRAWN  those the frame drew with depth testing off (the sky
//                 boxes, the score's digits) are drawn at once through the
//                 game's immediate renderer, in the state the commands
//                 before them set, and the rest sorted;
//   AS_DRAWN      each is drawn at once, so that the replay gives the GL
//                 just what the frame gave it, in the same order, and draws
//                 the same picture.
//
// The display-list compiler may join consecutive triangle strips (the
// characters') into one strip with triangles of no area between them, so a
// replay can generate more primitives than the frame (GL_PRIMITIVES_GENERATED)
// while drawing the same pixels.
//
// It holds the display lists of the recording and deletes them.
#ifndef TREVALDER_TEST_FRAME_REPLAY_H
#define TREVALDER_TEST_FRAME_REPLAY_H

#include "scene/LeafRenderer.h"
#include "support/FrameRecorder.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Trevalder
{

class FrameReplay
{
public:
    enum Leaves
    {
        SORTED,
        SKY_AS_DRAWN,
        AS_DRAWN
    };

    // Records the frame, run through the recorder.
    FrameReplay(FrameRecorder& recorder, const std::function<void()>& frame);
    ~FrameReplay();
    FrameReplay(const FrameReplay&) = delete;
    FrameReplay& operator=(const FrameReplay&) = delete;

    void Draw(Leaves leaves);
    std::size_t LeafDraws() const { return m_leafDraws; }

private:
    std::vector<FrameRecorder::Step> m_steps;
    std::size_t m_leafDraws;
    LeafRenderOglSorted m_sorted;
    LeafRenderOpenGL m_immediate;
};

} // namespace Trevalder

#endif
