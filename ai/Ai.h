// The computer-controlled rival: a non-player character that is also a
// crate carrier, playing the player's own game.  It walks through a list of
// goal objects; where it cannot walk to the next goal it collects crates and
// builds ramps and steps towards it.
//
// It decides no moves itself: its strategizer picks a strategy, a strategy
// picks a crate and a place with one of the rival's move finders (one per
// height difference between goals, from "findbuild.txt"), and the rival runs
// one of its six named behaviours for each step of the job, chosen by its
// state: 32 gets down from a height, 27 walks to the crate and takes it, 29
// carries it to the piece position, 30 turns to the piece heading and drops
// it, 33 carries the crate of a failed step to a dump spot, 36 walks to the
// current goal.  Each step ends in Succeeded or Failed, which tell the
// strategizer and choose again.  When every rival of the room has reached
// its last goal the game is over.
//
// It hears of every crate move through the piece notifier: any move makes
// every strategy valid again, and a move by someone else has the current
// step search its path anew (or fails the step when someone took the crate
// it was walking to).  Its own take of the job's crate while collecting
// moves it on to carrying (state 29).  Every state change and every failed step is written
// to standard output.
//
// Its record in a level file is the character record, then the number of
// goals and the id of each goal object, which must already exist.
// No level of play makes one.
#ifndef TREVALDER_AI_H
#define TREVALDER_AI_H

#include "engine/Engine.h"
#include "foundation/VertexBase.h"
#include "world/Npc.h"
#include "world/PieceMover.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Trevalder
{

class Finder;
class Strategizer;
class TakeableCrate;

class Ai : public Npc, public PieceMover
{
public:
    // The job's crate and place before any strategy has set them.
    static constexpr int INITIAL_PIECE_ID = 10001;
    static const VertexBase INITIAL_PIECE_POS;
    // Consecutive blocked frames that a collecting, carrying or dumping
    // rival bears before the step fails.
    static constexpr int MAX_BLOCKED = 10;
    // The file of the move finders, read by every rival.
    static const char* const FINDERS_FILE;
    // The cooperation group every rival joins.
    static const char* const GROUP_NAME;

    Ai();
    ~Ai() override;

    // The character record, the goals, then the strategizer and the
    // finders; false after the first report.
    bool Load(File* pFile) override;
    // Writes the state's name, then runs the behaviour of the state.
    void SetState(State s) override;
    void Draw() override;
    const char* GetTypeName() const override { return "ai"; }
    void Update() override;
    // Back to the first goal, standing, in the group "name", with a
    // strategy chosen.
    void OnRoomEntry() override;
    // The target of every behaviour.
    void SetTarget(GameObject* pTarget) override;

    void NotifyPieceTaken(Takeable* pPiece, bool own) override;
    void NotifyPieceDropped(Takeable* pPiece, bool own) override;
    void NotifyPieceRotated(Takeable* pPiece, bool own) override;

    // At least one goal, each naming an object; at least one finder.
    bool LoadGoalList(File* pFile);
    bool LoadFinders(File* pFile);
    // What Load reads after the goals: a new strategizer, then the finders
    // of "findbuild.txt".
    bool LoadPlanner();

    SharedPtr<GameObject> GetCurrentGoal() const;
    // Null while the current goal is the first.
    SharedPtr<GameObject> GetPrevGoal() const;
    int GetCurrentGoalIndex() const { return m_currentGoal; }
    int GetNumGoals() const { return static_cast<int>(m_goals.size()); }
    // The centre of the current goal's bounding sphere; the origin without
    // one.
    VertexBase GetGoalCentre() const;
    // The finder of the height difference, or else the one of the greatest.
    Finder* GetFinder(int height) const;
    Strategizer* GetStrategizer() const { return m_pStrategizer.get(); }
    // The behaviour made under the name, or null.
    Behaviour* GetNamedBehaviour(const std::string& name) const;

    // The job: the crate (made the target of every behaviour), where it
    // goes and the heading it is to take.
    void SetPieceId(int id);
    int GetPieceId() const { return m_pieceId; }
    void SetPiecePos(const VertexBase& pos) { m_piecePos = pos; }
    const VertexBase& GetPiecePos() const { return m_piecePos; }
    void SetPieceYRot(float yRot) { m_pieceYRot = yRot; }
    float GetPieceYRot() const { return m_pieceYRot; }

    // Nothing while out of play; otherwise the strategizer chooses and
    // starts a strategy for the current goal.
    void ChooseStrategy();
    // Every strategy valid again.
    void RefreshStrategies();
    // A step failed: a carried crate is first dumped, then the strategizer
    // hears of it.
    void Failed();
    // A step succeeded (the end of a dump counts as a failure).
    void Succeeded();
    // On to the next goal; after the last one the rival is home and out of
    // play, and the game may be over.
    void CurrentGoalReached();
    // A shake of the view ("ai_home_quake_severity") and the corner bursts.
    void ReachedHomeEffect();
    // The game is over once every rival of the room is out of play.
    void PlayerLoseTest();
    // Where a crate goes when its step failed: a reachable seed spot around
    // the goal, a unit up, each spot taken with chance 0.1 as the walk over
    // them passes it; where the rival stands when none is reachable.
    VertexBase GetDumpLocation();

    // How many crates a building level at height difference h should hold:
    // trunc(h / 2 + 2) + 1.
    static int GetIdealNumPiecesAtHeight(float h);

    // The objects of the rival's level's current room, by id.
    const Engine::GameObjectMap& GetRoomObjects();
    // The crates among them, by id.
    std::vector<TakeableCrate*> GetRoomCrates();

private:
    void RunBehaviour(const std::string& name);

    std::map<std::string, SharedPtr<Behaviour> > m_behaviours;
    int m_pieceId;
    VertexBase m_piecePos;
    float m_pieceYRot;
    std::unique_ptr<Strategizer> m_pStrategizer;
    std::vector<SharedPtr<GameObject> > m_goals;
    int m_currentGoal;
    std::map<int, std::unique_ptr<Finder> > m_finders;
};

} // namespace Trevalder

#endif
