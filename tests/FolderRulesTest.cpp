// The folder rules of the README's Layout, read off the sources: every
// include names its folder, and a folder includes only itself and the
// folders below it (foundation < engine < scene < world < game < ai <
// states), with platform, the program's entry, free to include any of them
// and included by none.  What must run against that order is listed below,
// one exception a line with its reason.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

// The game's folders from the bottom up; platform stands beside them.
const char* const ORDER[] = {"foundation", "engine", "scene", "world", "game", "ai", "states"};
const char* const PLATFORM = "platform";

struct Exception
{
    const char* from; // the including file, a glob such as "engine/*Camera*"
    const char* to;   // the included file, a glob such as "world/*"
    const char* reason;
};

// Includes allowed to run against the order.  Add one line per exception,
// with the reason the lower file cannot do without the higher one; the
// second test below fails on a line that no include needs any more.
const Exception EXCEPTIONS[] = {
    {"engine/EngineComposition.cpp", "*", "the engine's composition: builds and loads the player, the special recipients and the scene parts the engine owns, and names the states it switches to"},
    {"engine/Engine.cpp", "scene/Earthquake.h", "every frame is shaken by the earthquake"},
    {"engine/Engine.cpp", "scene/TextWriter.h", "the report lines and the frame rate scroll through the engine's text writer"},
    {"engine/EngineServices.cpp", "scene/TextWriter.h", "the engine's font and report lines are its text writer's"},
    {"engine/Engine.cpp", "world/SpecialRecipient.h", "every frame draws and updates the special recipients"},
    {"engine/EngineMessages.cpp", "world/*", "messages go to the player, the special recipients and the game objects the engine keeps by level and room"},
    {"engine/EngineState.cpp", "world/*", "a state hands a message on to the game object it names"},
    {"engine/EngineRunningBase.*", "scene/*", "the in-level base draws the room, its objects, their shadows and the sky"},
    {"engine/EngineRunningBase.*", "world/*", "the in-level base steps the room's objects and the player"},
    {"engine/EngineCutSceneState.*", "states/*", "the cut-scene state derives from the running state's in-level base and returns to the running state"},
    {"engine/EngineCutSceneState.*", "world/*", "the cut-scene state plays a clip sequence with the player in the clip's level"},
    {"engine/EngineMenuState.*", "scene/*", "a menu screen draws its menu over a background quad"},
    {"engine/EngineMenuState.*", "world/Lighting.h", "a menu screen lights its menu as a room is lit"},
    {"engine/KeymapPrinter.*", "scene/*", "the key help draws its captions and key caps as scene nodes"},
    {"engine/*Camera*", "world/*", "cameras follow the player's character through its room, or move along a motion function"},
    {"engine/ThirdPersonCameraBase.h", "scene/BoundingSphere.h", "a third-person camera keeps its own sphere clear of walls"},
    {"engine/ClientReceiveThread.h", "world/ReceiveThread.h", "the network client's thread is a receiver of world messages"},
    {"scene/*", "world/Height*.h", "a scene leaf owns its collision geometry, and shadows lie on it"},
    {"scene/*", "world/Plane.h", "a scene leaf owns its collision geometry, and shadows lie on it"},
    {"scene/BlockShadow.cpp", "world/SolidGameObject.h", "a block shadow is cast by a solid game object"},
    {"scene/CharacterMenu.cpp", "world/CharacterGameObject.h", "the character menu shows characters on their ground"},
    {"scene/*", "world/Function*.h", "moving solids and particles move along motion functions"},
    {"scene/DayNightSky.h", "world/Lighting.h", "the sky sets the light of the rooms"},
    {"scene/Earthquake.*", "world/*", "the earthquake's server is a special recipient"},
    {"game/*Behaviour.h", "ai/SeekBehaviourBase.h", "a crocodile chases chicks and runs home along paths found over the navigation graph"},
};

struct Include
{
    std::string file; // "world/Level.cpp"
    int line;
    std::string target; // "engine/Engine.h"
};

std::string Where(const Include& include)
{
    return include.file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\"";
}

std::vector<Include> ReadIncludes()
{
    namespace fs = std::filesystem;
    const std::regex includeLine("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    std::vector<std::string> folders(std::begin(ORDER), std::end(ORDER));
    folders.push_back(PLATFORM);
    std::vector<Include> includes;
    for (const std::string& folder : folders)
    {
        std::set<fs::path> sources;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / folder))
        {
            std::string extension = entry.path().extension().string();
            if (extension == ".h" || extension == ".cpp")
            {
                sources.insert(entry.path());
            }
        }
        for (const fs::path& source : sources)
        {
            std::ifstream in(source);
            std::string text;
            int line = 0;
            while (std::getline(in, text))
            {
                ++line;
                std::smatch match;
                if (std::regex_search(text, match, includeLine))
                {
                    includes.push_back({folder + "/" + source.filename().string(), line, match[1]});
                }
            }
        }
    }
    return includes;
}

std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Matches(const char* pattern, const std::string& path)
{
    return fnmatch(pattern, path.c_str(), 0) == 0;
}

const Exception* FindException(const Include& include)
{
    for (const Exception& exception : EXCEPTIONS)
    {
        if (Matches(exception.from, include.file) && Matches(exception.to, include.target))
        {
            return &exception;
        }
    }
    return nullptr;
}

// Whether the order lets the file's folder include the target's, before any
// exception; true for targets outside the game's folders.
bool OrderAllows(const Include& include)
{
    std::map<std::string, int> rank;
    for (int i = 0; i < (int)(sizeof(ORDER) / sizeof(ORDER[0])); ++i)
    {
        rank[ORDER[i]] = i;
    }
    std::string from = FolderOf(include.file);
    std::string to = FolderOf(include.target);
    if (to == PLATFORM)
    {
        return from == PLATFORM;
    }
    if (from == PLATFORM || !rank.count(to))
    {
        return true;
    }
    return rank[to] <= rank[from];
}

TEST(FolderRules, EveryIncludeNamesItsFolder)
{
    std::vector<std::string> bare;
    for (const Include& include : ReadIncludes())
    {
        if (FolderOf(include.target).empty())
        {
            bare.push_back(Where(include));
        }
    }
    EXPECT_TRUE(bare.empty()) << "includes without their folder:\n" << testing::PrintToString(bare);
}

TEST(FolderRules, NoFolderIncludesAHigherOneOutsideTheExceptions)
{
    std::vector<std::string> against;
    for (const Include& include : ReadIncludes())
    {
        if (!OrderAllows(include) && !FindException(include))
        {
            against.push_back(Where(include));
        }
    }
    EXPECT_TRUE(against.empty())
        << "includes against the order foundation < engine < scene < world < game < ai < states;\n"
           "remove them (a forward declaration, or a seam the lower folder owns) or list them\n"
           "with their reason in this test's exceptions:\n"
        << testing::PrintToString(against);
}

TEST(FolderRules, EveryExceptionIsStillNeeded)
{
    std::vector<Include> includes = ReadIncludes();
    std::vector<std::string> unused;
    for (const Exception& exception : EXCEPTIONS)
    {
        bool used = false;
        for (const Include& include : includes)
        {
            used = used || (!OrderAllows(include) && FindException(include) == &exception);
        }
        if (!used)
        {
            unused.push_back(std::string(exception.from) + " -> " + exception.to);
        }
    }
    EXPECT_TRUE(unused.empty()) << "exceptions that no include needs any more:\n"
                                << testing::PrintToString(unused);
}

} // namespace
