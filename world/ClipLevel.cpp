/*
 * Loads a level clip's record, asking the level server for the level by ID, and sets that level's
 * current room on each draw. Start rewinds the camera path together with the clip.
 */
#include "world/ClipLevel.h"

#include "foundation/File.h"
#include "world/LevelServeOnFly.h"

namespace Trevalder
{

ClipLevel::ClipLevel() : m_roomId(0)
{
}

ClipLevel::~ClipLevel()
{
}

void ClipLevel::Draw()
{
    if (m_pLevel)
    {
        // The room is set on every draw, so clips that show different rooms of one level each see
        // their own room.
        m_pLevel->SetRoomId(m_roomId);
    }
}

bool ClipLevel::Load(File* pFile)
{
    int levelId = 0;
    if (!pFile->ExpectInteger(&levelId, "Expected level ID."))
    {
        return false;
    }
    m_pLevel = Singleton<LevelServeOnFly>::Instance()->GetLevel(levelId);
    if (!m_pLevel)
    {
        pFile->ReportError("Failed to load clip level.");
        return false;
    }
    float duration = 0;
    if (!pFile->ExpectInteger(&m_roomId, "Expected room ID.") ||
        !pFile->ExpectFloat(&duration, "Expected clip duration."))
    {
        return false;
    }
    // The window runs from 0 to the duration, so a duration of 0 or less makes the clip inactive
    // from the start.
    SetStartTime(0);
    SetEndTime(duration);
    // A new path for each load; its own Load reads the rest of the record and decides the result.
    m_pCameraPath = new CameraPath;
    return m_pCameraPath->Load(pFile);
}

void ClipLevel::Start()
{
    Clip::Start();
    if (m_pCameraPath)
    {
        m_pCameraPath->Reset();
    }
}

void ClipLevel::Blue(bool pressed)
{
    // Only the press ends the cut scene; the release does nothing.
    if (pressed)
    {
        Stop();
    }
}

void ClipLevel::Clear()
{
    m_pCameraPath = SharedPtr<CameraPath>();
    m_pLevel = SharedPtr<Level>();
}

} // namespace Trevalder
