// A leaf renderer put in front of the one in place while it lives, which
// writes down everything a frame draws, in the order drawn: each leaf draw,
// each flush of the leaf renderer, and between them every other GL command
// of the frame (the characters, the shadows, the overlays, the state set
// for each), compiled into a display list as it executes
// (GL_COMPILE_AND_EXECUTE), so that the frame draws just what it would have
// drawn.  The leaf draws, flushes and mesh preparations of the renderer in
// place stay out of the lists: a replay hands the leaves to a renderer of
// its own, and a mesh prepared in the frame compiles a display list of its
// own, which cannot nest in another (a list the frame compiled other than
// through the leaf renderer would fail with GL_INVALID_OPERATION; a frame of
// play compiles none).
//
// GL commands that are not compiled into a list (reads of the state, the
// client's vertex-array state, names of objects made or deleted) take
// effect as the frame runs and are not replayed; an array drawn is compiled
// with its data.
#ifndef TREVALDER_TEST_FRAME_RECORDER_H
#define TREVALDER_TEST_FRAME_RECORDER_H

#include "foundation/Matrix.h"
#include "scene/LeafRenderer.h"

#include <GL/gl.h>

#include <functional>
#include <vector>

namespace Trevalder
{

class FrameRecorder final : public LeafRenderer
{
public:
    struct Step
    {
        enum Kind
        {
            COMMANDS, // the display list of the commands between two leaf draws or flushes
            LEAF,     // a leaf draw
            FLUSH     // the leaf renderer's DrawList
        };
        Kind kind;
        // COMMANDS: the list.
        GLuint list;
        // LEAF: the mesh, the model-view matrix it was drawn under, and
        // whether depth testing was on (off for the sky's faces).
        LeafData* pMesh;
        Matrix modelView;
        bool depthTest;
    };

    // Goes in front of LeafData::s_pLeafRenderer.
    FrameRecorder();
    // Puts that renderer back.
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // Runs the frame with everything it draws written down.  The display
    // lists of the steps are the caller's to delete.
    std::vector<Step> Record(const std::function<void()>& frame);

    void Init(LeafData* pMesh) override;
    void Draw(LeafData* pMesh) override;
    void Clear(LeafData* pMesh) override;
    void DrawList() override;

private:
    // A new display list compiling the commands that follow, and its end.
    void BeginCommands();
    void EndCommands();
    // The renderer in place at work, outside the lists while recording.
    void InPlace(const std::function<void()>& work);

    LeafRenderer* m_pInPlace;
    bool m_recording;
    std::vector<Step> m_steps;
};

} // namespace Trevalder

#endif
