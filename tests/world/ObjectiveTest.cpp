/*
 * Checks objective records and their evaluation. Load writes a record file, with a first line of 1
 * followed by the given lines, and loads it into a shared Objective. The lines give an "and" or
 * "or", a pair count, then pairs of game object id and state number. IsSatisfied compares those
 * pairs with the states of the targets that Hold gives to the engine. TearDown clears the engine's
 * game objects, so targets held in one test do not satisfy objectives in the next.
 */
#include "world/Objective.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Report lines, or the lines of a file.
typedef std::vector<std::string> Lines;

class ObjectiveTest : public FileRootTest
{
protected:
    void TearDown() override
    {
        Engine::Instance()->ClearGameObjects();
        FileRootTest::TearDown();
    }

    bool Load(const std::string& lines)
    {
        m_dir.Write("objective.txt", "1\n" + lines);
        File file;
        EXPECT_TRUE(file.OpenRead("objective.txt"));
        return m_objective.Load(&file);
    }

    void Hold(int id, State state)
    {
        // The objective finds the target only through the engine, by its id.
        SharedPtr<Target> pTarget(new Target);
        pTarget->SetId(id);
        pTarget->SetState(state);
        Engine::Instance()->HoldGameObject(0, 0, pTarget);
    }

    Objective m_objective;
};

} // namespace

TEST_F(ObjectiveTest, HoldsWhenItsObjectsAreInTheirStates)
{
    Hold(5, STATIONARY);
    Hold(6, OUT_OF_PLAY);
    struct Case
    {
        const char* lines;
        bool satisfied;
    };
    // With no pairs, "and" holds and "or" does not. The numbered pairs hold only where the state
    // number matches the state Hold gave that id.
    const Case cases[] = {
        {"and\n0\n", true},
        {"or\n0\n", false},
        {"and\n2\n5\n7\n6\n2\n", true},
        {"and\n2\n5\n7\n6\n3\n", false},
        {"or\n2\n5\n1\n6\n3\n", false},
        {"or\n2\n5\n1\n6\n2\n", true},
        // An id that names no object: that object is in no state at all.
        {"and\n1\n99\n0\n", false},
        {"or\n2\n99\n0\n5\n7\n", true},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Load(c.lines)) << c.lines;
        EXPECT_EQ(m_objective.IsSatisfied(), c.satisfied) << c.lines;
    }
}

TEST_F(ObjectiveTest, BrokenRecordReportsWhereAndWhat)
{
    struct Case
    {
        const char* lines;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"", 1, "Expected operator, e.g. \"and\"."},
        {"nand\n", 2, "Expected operator, e.g. \"and\"."},
        {"and\n", 2, "Expected number of objective pairs."},
        {"or\n1\n", 3, "Expected game object ID in objective."},
        {"or\n1\n5\n", 4, "Expected state ID in objective."},
    };
    for (const Case& c : cases)
    {
        // Each failure must give exactly two report lines: the file and line first, then the
        // message.
        EXPECT_EQ(FailureReport([&] { return Load(c.lines); }, 2),
                  Lines({"objective.txt, Line " + std::to_string(c.line) + ": ", c.message}));
    }
}
