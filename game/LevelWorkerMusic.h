// The music worker: level L plays song L modulo the number of songs.
//
// Workers file lines: the number of songs and their file names, each
// tested by opening it.
#ifndef TREVALDER_LEVEL_WORKER_MUSIC_H
#define TREVALDER_LEVEL_WORKER_MUSIC_H

#include "game/LevelWorker.h"

#include <string>
#include <vector>

namespace Trevalder
{

class LevelWorkerMusic : public LevelWorker
{
public:
    // "Expected number of songs.", "Expected song name.", "Failed to open
    // song file " and the name, and "Expected at least one song." for an
    // empty list.
    bool Load(File* pFile) override;
    bool AddFeature(Level* pLevel, CubeMap* pMap) override;

private:
    std::vector<std::string> m_songs;
};

LevelWorker* CreateLwMusic();

} // namespace Trevalder

#endif
