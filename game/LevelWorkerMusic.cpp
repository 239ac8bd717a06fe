/*
 * Picks one song file per level from a list that Load reads and checks; AddFeature relies on that
 * list, so Load must succeed first.
 */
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
    // Each name is tested by opening it as a binary file, and a name that will not open is
    // reported with the name itself.
    auto opens = [pFile](const std::string& name) {
        File song(false, true);
        if (!song.OpenRead(name, File::BINARY))
        {
            pFile->ReportError("Failed to open song file " + name);
            return false;
        }
        return true;
    };
    if (!ReadNames(pFile, "Expected number of songs.", "Expected song name.", opens, &m_songs))
    {
        return false;
    }
    // AddFeature indexes this list, so an empty one is rejected here to keep the count passed to
    // PickForLevel at least 1.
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
