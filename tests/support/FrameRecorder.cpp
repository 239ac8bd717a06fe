/*
 * Records a frame by cutting it into display lists around each call to the leaf renderer: GL
 * commands between those calls compile into COMMANDS steps as they execute, and each leaf draw or
 * flush becomes a step of its own and is then passed to the renderer that was in place.
 */
#include "support/FrameRecorder.h"

#include "scene/LeafData.h"

namespace Trevalder
{

FrameRecorder::FrameRecorder() : m_pInPlace(LeafData::s_pLeafRenderer), m_recording(false)
{
    LeafData::s_pLeafRenderer = this;
}

FrameRecorder::~FrameRecorder()
{
    LeafData::s_pLeafRenderer = m_pInPlace;
}

std::vector<FrameRecorder::Step> FrameRecorder::Record(const std::function<void()>& frame)
{
    m_steps.clear();
    // The flag lets InPlace reopen lists only during Record; the first list opens before the
    // frame, and the last is closed after it.
    m_recording = true;
    BeginCommands();
    frame();
    EndCommands();
    m_recording = false;
    std::vector<Step> steps;
    steps.swap(m_steps);
    return steps;
}

void FrameRecorder::BeginCommands()
{
    Step step = {Step::COMMANDS, glGenLists(1), 0, Matrix(), false};
    glNewList(step.list, GL_COMPILE_AND_EXECUTE);
    m_steps.push_back(step);
}

void FrameRecorder::EndCommands()
{
    glEndList();
}

void FrameRecorder::InPlace(const std::function<void()>& work)
{
    // The open list is closed around the renderer in place, since a mesh it prepares compiles a
    // list of its own and lists cannot nest; a fresh list takes the commands that follow.
    if (m_recording)
    {
        EndCommands();
    }
    work();
    if (m_recording)
    {
        BeginCommands();
    }
}

void FrameRecorder::Init(LeafData* pMesh)
{
    InPlace([&] { m_pInPlace->Init(pMesh); });
}

void FrameRecorder::Draw(LeafData* pMesh)
{
    if (m_recording)
    {
        Step step = {Step::LEAF, 0, pMesh, Matrix(), glIsEnabled(GL_DEPTH_TEST) == GL_TRUE};
        // Takes the current model-view so that a replay draws the leaf under the same matrix.
        step.modelView.ModelView();
        m_steps.push_back(step);
    }
    InPlace([&] { m_pInPlace->Draw(pMesh); });
}

void FrameRecorder::Clear(LeafData* pMesh)
{
    m_pInPlace->Clear(pMesh);
}

void FrameRecorder::DrawList()
{
    if (m_recording)
    {
        m_steps.push_back({Step::FLUSH, 0, 0, Matrix(), false});
    }
    InPlace([&] { m_pInPlace->DrawList(); });
}

} // namespace Trevalder
