// The first state of the game, registered as "filecheck".  It spreads the
// start-up over the first frames so that the window shows text before the
// long data load: the version banner on the second frame, the whole data
// load on the third, and on the fourth the title screen, or, when the load
// failed, two lines saying the game cannot go on, left on screen for good.
// It draws nothing itself; what it shows is the engine's scrolling text.
#ifndef TREVALDER_FILE_CHECK_STATE_H
#define TREVALDER_FILE_CHECK_STATE_H

#include "engine/EngineState.h"

#include <string>

namespace Trevalder
{

class FileCheckState : public EngineState
{
public:
    static std::string Name;

    FileCheckState() : m_frameCount(0), m_loadResult(false) {}

    void Draw() override;
    // Keeps the banner and the error lines on screen while this state is
    // current.
    void ClearScrollText() override {}

    void DeathBlow();

protected:
    // The whole data load of the third frame: Engine::Load.
    virtual bool LoadData();

private:
    int m_frameCount;
    bool m_loadResult;
};

} // namespace Trevalder

#endif
