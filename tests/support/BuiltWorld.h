// A fixture base for tests that play parts of the world with the built data
// set: the archive open (BuiltDataTest), the engine with its built-in
// configuration, a GL window, the meshes drawn as the game draws them with
// texture sorting off, and the engine's frame clock at 0.  A test without a
// display is skipped; a derived SetUp returns when IsSkipped().
#ifndef TREVALDER_TEST_BUILT_WORLD_H
#define TREVALDER_TEST_BUILT_WORLD_H

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "scene/DrawingStrategies.h"
#include "support/BuiltData.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "world/CharacterManager.h"

namespace Trevalder
{

class BuiltWorldTest : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        m_pEngine = Engine::Instance();
        ConfigHack();
        BuiltDataTest::SetUp();
        REQUIRE_GL();
        // Before any mesh loads, so each gets its display list.
        PrepareDrawing(LeafRendering::IMMEDIATE);
        ResetFrameClock();
    }
    void TearDown() override
    {
        m_pEngine->ClearMessageQueue();
        m_pEngine->ClearGameObjects();
        BuiltDataTest::TearDown();
    }

    Engine* m_pEngine = 0;
};

// The same with the character list read, as the engine's data load reads it
// before any level; the library is emptied afterwards.
class BuiltCharactersTest : public BuiltWorldTest
{
protected:
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters(m_pEngine->GetConfigValue("characters")));
    }
    void TearDown() override
    {
        CharacterManager::Instance()->Clear();
        BuiltWorldTest::TearDown();
    }
};

} // namespace Trevalder

#endif
