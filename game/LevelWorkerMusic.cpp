#include "game/LevelWorkerMusic.h"

#include "foundation/File.h"
#include "world/Level.h"

namespace Trevalder
{

LevelWorker* CreateLwMusic()
{
    return new LevelWorkerMusic;
}

bool LevelWorkerMusic::Load(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of songs."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (!pFile->ExpectDataLine(&name, "Expected song name."))
        {
            return false;
        }
        File song(false, true);
        if (!song.OpenRead(name, File::BINARY))
        {
            pFile->ReportError("Failed to open song file " + name);
            return false;
        }
        m_songs.push_back(name);
    }
    if (m_songs.empty())
    {
        pFile->ReportError("Expected at least one song.");
        return false;
    }
    return true;
}

bool LevelWorkerMusic::AddFeature(Level* pLevel, CubeMap*)
{
    pLevel->SetMusicFilename(m_songs[PickForLevel(pLevel->GetId(), static_cast<int>(m_songs.size()))]);
    return true;
}

} // namespace Trevalder
