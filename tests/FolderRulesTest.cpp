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

// One crossing against the order, with its reason: an include runs under it
// when its file matches one of the "from" globs and its target one of the
// "to" globs.
struct Exception
{
    std::vector<const char*> from; // globs of including files, such as "engine/*Camera*"
    std::vector<const char*> to;   // globs of included files, such as "world/*"
    const char* reason;
};

// The crossings the layout itself makes: a class that belongs in a lower
// folder owns, draws or derives from classes of a higher one.  Everything else crosses through a seam the lower folder owns (a
// forward declaration, an interface, a hook installed at start-up).  Add one
// line per crossing, with the reason the lower files cannot do without the
// higher ones; the third test below fails on a glob that no include needs
// any more.
const Exception EXCEPTIONS[] = {
    {{"engine/EngineComposition.cpp"}, {"*"}, "the engine's composition: builds and loads the player, the special recipients and the scene parts the engine owns, and names the states it switches to"},
    {{"engine/Engine.cpp", "engine/EngineMessages.cpp", "engine/EngineServices.cpp"}, {"scene/Earthquake.h", "scene/TextWriter.h", "world/*"}, "the engine runs the parts it owns: each frame is shaken by its earthquake, reports and the frame rate scroll through its text writer, the special recipients draw and update, and messages go to the player, the special recipients and the game objects it keeps by level and room"},
    {{"engine/EngineState.cpp"}, {"world/GameObject.h", "world/Message.h"}, "a state receives the world's messages and hands one on to the game object it names"},
    {{"engine/EngineRunningBase.*", "engine/EngineCutSceneState.*"}, {"scene/*", "world/*"}, "the in-level states draw and step a room (its scene, objects, shadows and sky, and the player), the cut scene playing its clip sequence in the clip's level"},
    {{"engine/EngineCutSceneState.*"}, {"states/EngineRunning.h", "states/EngineRunningVisGraph.h"}, "the cut-scene state derives from the running state's in-level base and returns to the running state"},
    {{"engine/EngineMenuState.*"}, {"scene/*", "world/Lighting.h"}, "a menu screen draws its menu over a background quad, lit as a room is lit"},
    {{"engine/KeymapPrinter.*"}, {"scene/*"}, "the key help draws its captions and key caps as scene nodes"},
    {{"engine/*Camera*"}, {"world/*", "scene/BoundingSphere.h"}, "cameras follow the player's character through its room, keeping their own sphere clear of walls, or move along a motion function"},
    {{"engine/ClientReceiveThread.h"}, {"world/ReceiveThread.h"}, "the network client's thread is a receiver of world messages"},
    {{"scene/*"}, {"world/Height*.h", "world/Plane.h"}, "a scene leaf owns its collision geometry, and shadows lie on it"},
    {{"scene/BlockShadow.cpp"}, {"world/SolidGameObject.h"}, "a block shadow is cast by a solid game object"},
    {{"scene/CharacterMenu.cpp"}, {"world/CharacterGameObject.h"}, "the character menu shows characters on their ground"},
    {{"scene/*"}, {"world/Function*.h"}, "moving solids and particles move along motion functions"},
    {{"scene/DayNightSky.h"}, {"world/Lighting.h"}, "the sky sets the light of the rooms"},
    {{"scene/Earthquake.*"}, {"world/*"}, "the earthquake's server is a special recipient"},
    {{"game/*Behaviour.h"}, {"ai/SeekBehaviourBase.h"}, "a crocodile chases chicks and runs home along paths found over the navigation graph"},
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

bool MatchesAny(const std::vector<const char*>& patterns, const std::string& path)
{
    for (const char* pattern : patterns)
    {
        if (Matches(pattern, path))
        {
            return true;
        }
    }
    return false;
}

const Exception* FindException(const Include& include)
{
    for (const Exception& exception : EXCEPTIONS)
    {
        if (MatchesAny(exception.from, include.file) && MatchesAny(exception.to, include.target))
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
    std::vector<Include> against;
    for (const Include& include : ReadIncludes())
    {
        if (!OrderAllows(include))
        {
            against.push_back(include);
        }
    }
    // Each glob of a line must match an include that runs against the order
    // under that line: a "from" glob its file, a "to" glob its target.
    std::vector<std::string> unused;
    for (const Exception& exception : EXCEPTIONS)
    {
        auto findUnused = [&](const std::vector<const char*>& patterns, const char* side,
                              std::string Include::*pPath) {
            for (const char* pattern : patterns)
            {
                bool used = false;
                for (const Include& include : against)
                {
                    used = used || (FindException(include) == &exception && Matches(pattern, include.*pPath));
                }
                if (!used)
                {
                    unused.push_back(std::string(side) + " " + pattern + " (" + exception.reason + ")");
                }
            }
        };
        findUnused(exception.from, "from", &Include::file);
        findUnused(exception.to, "to", &Include::target);
    }
    EXPECT_TRUE(unused.empty()) << "exception globs that no include needs any more:\n"
                                << testing::PrintToString(unused);
}

} // namespace
