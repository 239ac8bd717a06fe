/*
 * The default maker function is one static shared by every server. Load replaces this server's
 * maker with a fresh one from it, and GetLevel asks the maker for a level only when the number
 * differs from the one kept.
 */
#include "world/LevelServeOnFly.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"
#include "world/LevelMaker.h"

namespace Trevalder
{

namespace
{
// Empty after a reset, whatever it held as this file's statics were
// initialised (game/ may have installed its maker before); the installing
// set-up then runs again.
LevelServeOnFly::MakeLevelMaker s_makeDefault = 0;
const bool s_resetRegistered = RegisterEmptyStart(&s_makeDefault);
} // namespace

LevelServeOnFly::LevelServeOnFly() {}

LevelServeOnFly::~LevelServeOnFly() {}

LevelServeOnFly::MakeLevelMaker LevelServeOnFly::SetDefaultMaker(MakeLevelMaker make)
{
    MakeLevelMaker before = s_makeDefault;
    s_makeDefault = make;
    return before;
}

void LevelServeOnFly::Clear()
{
    m_pLevel = SharedPtr<Level>();
}

void LevelServeOnFly::SetLevelFactory(SharedPtr<LevelMaker> pFactory)
{
    m_pFactory = pFactory;
}

bool LevelServeOnFly::Load(const std::string& name)
{
    // Set even on failure, so a failed Load leaves no maker and drops one given by
    // SetLevelFactory.
    m_pFactory = s_makeDefault ? s_makeDefault() : 0;
    if (!m_pFactory)
    {
        ReportError("No level maker to read the level creator file.");
        return false;
    }
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open level creator file.");
        return false;
    }
    return m_pFactory->Load(&file);
}

Level* LevelServeOnFly::GetLevel(int levelId)
{
    if (m_pFactory && (!m_pLevel || m_pLevel->GetId() != levelId))
    {
        // Objects were given the old level as their level, so they leave the engine before it is
        // released and the next one is made.
        Engine::Instance()->ClearGameObjects();
        m_pLevel = SharedPtr<Level>();
        m_pLevel = m_pFactory->Create(levelId);
    }
    return m_pLevel.GetPtr();
}

} // namespace Trevalder
