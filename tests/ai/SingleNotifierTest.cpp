/*
 * Tests the notifier that passes piece taken, dropped and rotated events on to registered piece
 * movers. Each listener and each graph upkeep hook appends a line to a shared log, so the log's
 * order shows the order in which the notifier calls them. The graph hook comes first, but only for
 * taken and dropped notices that carry a piece. The registered movers follow in registration
 * order, skipping the actor, and the actor comes last with self true. Further tests cover a mover
 * registered twice and leaving through the end notice that fires when a mover is destroyed.
 */
#include "ai/SingleNotifier.h"

#include "world/PieceMover.h"
#include "world/Takeable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Shared record of what the hooks and listeners heard, in order. SetUp clears it, so each test
// compares only its own notices.
std::vector<std::string> g_log;

class ListeningMover : public PieceMover
{
public:
    explicit ListeningMover(const std::string& name) : m_name(name) {}
    // Each notice logs the listener's name, the kind, whether a piece was given and the self flag,
    // for example "b taken piece true".
    void NotifyPieceTaken(Takeable* pPiece, bool self) override { Hear("taken", pPiece, self); }
    void NotifyPieceDropped(Takeable* pPiece, bool self) override { Hear("dropped", pPiece, self); }
    void NotifyPieceRotated(Takeable* pPiece, bool self) override { Hear("rotated", pPiece, self); }

private:
    void Hear(const char* what, Takeable* pPiece, bool self)
    {
        g_log.push_back(m_name + " " + what + (pPiece ? " piece " : " none ") + (self ? "true" : "false"));
    }
    std::string m_name;
};

class Piece : public Takeable
{
public:
    const char* GetTypeName() const override { return "piece"; }
    void Use() override {}
};

// The graph upkeep hook for a taken piece. It only logs, so its position in g_log shows when the
// notifier calls it relative to the movers.
void GraphTaken(Takeable*)
{
    g_log.push_back("graph taken");
}

void GraphDropped(Takeable*)
{
    g_log.push_back("graph dropped");
}

// Movers whose end notice reached HearEnd, filled only while HearEnd is installed as PieceMover's
// end notice.
std::vector<PieceMover*> g_ended;

void HearEnd(PieceMover* pMover)
{
    g_ended.push_back(pMover);
}

class SingleNotifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        g_ended.clear();
        // TearDown removes these hooks again, so notices sent elsewhere reach no graph hook.
        SingleNotifier::SetGraphUpkeep(&GraphTaken, &GraphDropped);
    }
    void TearDown() override { SingleNotifier::SetGraphUpkeep(0, 0); }

    // Returns the same singleton every time. Movers registered in one test stay listed until they
    // are unregistered or leave through the end notice.
    SingleNotifier* Notifier() { return Singleton<SingleNotifier>::Instance(); }
};

} // namespace

TEST_F(SingleNotifierTest, GraphFirstThenTheOthersInOrderThenTheActor)
{
    ListeningMover a("a"), b("b"), c("c");
    Notifier()->Register(&a);
    Notifier()->Register(&b);
    Notifier()->Register(&c);
    Piece piece;

    // b is the actor: a and c hear first, in registration order, with false, and b hears last with
    // true.
    Notifier()->NotifyPieceTaken(&piece, &b);
    Notifier()->NotifyPieceDropped(&piece, &b);
    // A rotation updates no graph.
    Notifier()->NotifyPieceRotated(&piece, &b);
    EXPECT_EQ(g_log, std::vector<std::string>({"graph taken", "a taken piece false", "c taken piece false",
                                               "b taken piece true", "graph dropped", "a dropped piece false",
                                               "c dropped piece false", "b dropped piece true",
                                               "a rotated piece false", "c rotated piece false",
                                               "b rotated piece true"}));

    // No piece leaves the graph alone; an actor that never registered still
    // hears last, and no actor leaves everyone hearing false.
    g_log.clear();
    ListeningMover outsider("x");
    // A null piece skips the graph hook, yet every mover still hears, logged as "none". An actor
    // that never registered is still told last.
    Notifier()->NotifyPieceTaken(0, &outsider);
    // With a null actor every registered mover hears false, and no one is told last.
    Notifier()->NotifyPieceDropped(&piece, 0);
    EXPECT_EQ(g_log, std::vector<std::string>({"a taken none false", "b taken none false", "c taken none false",
                                               "x taken none true", "graph dropped", "a dropped piece false",
                                               "b dropped piece false", "c dropped piece false"}));
}

TEST_F(SingleNotifierTest, ACarrierRegisteredTwiceHearsTwiceAndLeavesWhenDestroyed)
{
    ListeningMover a("a");
    Piece piece;
    {
        // Registered twice, so GetAllPms lists it twice beside a. Its destruction at the end of
        // the block removes both entries.
        auto pGone = std::make_unique<ListeningMover>("gone");
        Notifier()->Register(pGone.get());
        Notifier()->Register(&a);
        Notifier()->Register(pGone.get());
        EXPECT_EQ(Notifier()->GetAllPms().size(), 3u);
    }
    // Only a remains: nothing reaches the destroyed carrier.
    EXPECT_EQ(Notifier()->GetAllPms(), std::vector<PieceMover*>({&a}));
    Notifier()->Register(&a);
    // With a registered twice and no actor, a hears the one rotation twice, both times with false.
    Notifier()->NotifyPieceRotated(&piece, 0);
    EXPECT_EQ(g_log, std::vector<std::string>({"a rotated piece false", "a rotated piece false"}));
}

// Leaving is the carriers' end notice, which the notifier installs: another
// notice hears each carrier's end instead, and with none the notifier is not
// told and keeps listing the carrier.
TEST_F(SingleNotifierTest, ACarrierEndsThroughTheEndNoticeInstalled)
{
    PieceMover* pHeard = 0;
    PieceMover* pUntold = 0;
    // With HearEnd installed, heard's destruction is reported to HearEnd instead of the notifier,
    // so the notifier keeps listing it.
    PieceMover::SetEndNotice(&HearEnd);
    {
        ListeningMover heard("heard");
        pHeard = &heard;
        Notifier()->Register(&heard);
    }
    // With no end notice, untold's destruction tells no one, and it stays listed too.
    PieceMover::SetEndNotice(0);
    {
        ListeningMover untold("untold");
        pUntold = &untold;
        Notifier()->Register(&untold);
    }
    // Puts back the notifier's own end notice, which the other tests rely on to drop destroyed
    // movers from the list.
    PieceMover::SetEndNotice(&SingleNotifier::CarrierEnded);
    EXPECT_EQ(g_ended, std::vector<PieceMover*>({pHeard}));
    EXPECT_EQ(Notifier()->GetAllPms(), std::vector<PieceMover*>({pHeard, pUntold}));
    // Both entries point to destroyed movers. Unregistering them keeps them out of the notices in
    // later tests.
    Notifier()->Unregister(pHeard);
    Notifier()->Unregister(pUntold);
}
