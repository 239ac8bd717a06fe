/*
 * Implements the rival's loading, its state-to-behaviour switch and its reactions to step outcomes
 * and crate moves. Load reads the character record, then the goal ids, then builds a strategizer
 * and reads the finders from their own file, stopping at the first false. SetState runs the named
 * behaviour that belongs to the requested state and then stores a state, which for a turn after a
 * dump is rewritten. Failed and Succeeded report to the strategizer and call ChooseStrategy, which
 * starts the next step. CurrentGoalReached advances the goal index and, past the last goal, takes
 * this rival out of play.
 */
#include "ai/Ai.h"

#include "ai/AiCollectBehaviour.h"
#include "ai/AiJumpDownBehaviour.h"
#include "ai/AiPlaceBehaviour.h"
#include "ai/AiRotateBehaviour.h"
#include "ai/AiRunToBehaviour.h"
#include "ai/CooperationGroup.h"
#include "ai/Finder.h"
#include "ai/NavigationHost.h"
#include "ai/SingleCooperationGroupManager.h"
#include "ai/SingleNotifier.h"
#include "ai/Strategizer.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "foundation/File.h"
#include "foundation/StringUtils.h"
#include "game/StopBehaviour.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"
#include "scene/Earthquake.h"
#include "world/GameObjectFactory.h"
#include "world/Level.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace Trevalder
{

// Hand-made level files name the rival "ai" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<Ai>("ai");

const VertexBase Ai::INITIAL_PIECE_POS(-50, 1, 50);
const char* const Ai::FINDERS_FILE = "findbuild.txt";
const char* const Ai::GROUP_NAME = "name";

namespace
{

const float HOME_QUAKE_TIME = 2.0f;
// A visit moves on past a spot whenever its draw is at or below this value.
const float DUMP_CHANCE = 0.9f;

// The state's display name; a state outside the named ones by its number.
std::string StateName(State s)
{
    // A value outside the table, such as a negative one, prints as its number instead of indexing
    // StateStrings.
    return s >= 0 && s < NUM_STATES ? StateStrings[s] : std::to_string(static_cast<int>(s));
}

// Dump spots and the fallback of standing where the rival is are both lifted by one unit before
// use.
VertexBase RaisedByOne(VertexBase v)
{
    v.y += 1.0f;
    return v;
}

SharedPtr<VisibilityGraphWithObjects> LiveGraph()
{
    // Null when there is no live graph or it is not a VisibilityGraphWithObjects, which makes
    // GetDumpLocation fall back to standing.
    return dynamic_cast<VisibilityGraphWithObjects*>(NavigationHost::GetLiveGraph().GetPtr());
}

} // namespace

// Each behaviour is given this rival as its character and is kept in the map by name, which holds
// it through a SharedPtr; the notifier registration is what makes the three Notify methods run.
Ai::Ai() : m_pieceId(INITIAL_PIECE_ID), m_piecePos(INITIAL_PIECE_POS), m_pieceYRot(0), m_currentGoal(0)
{
    SetPMCharacter(this);
    const std::pair<const char*, Behaviour*> behaviours[] = {
        {"collect", new AiCollectBehaviour}, {"place", new AiPlaceBehaviour}, {"rotate", new AiRotateBehaviour},
        {"jump", new AiJumpDownBehaviour},   {"stop", new StopBehaviour},     {"runto", new AiRunToBehaviour}};
    for (const std::pair<const char*, Behaviour*>& named : behaviours)
    {
        named.second->SetCharacter(this);
        m_behaviours[named.first] = named.second;
    }
    Singleton<SingleNotifier>::Instance()->Register(this);
    LoadExplosion();
}

Ai::~Ai()
{
}

bool Ai::Load(File* pFile)
{
    return Npc::Load(pFile) && LoadGoalList(pFile) && LoadPlanner();
}

bool Ai::LoadPlanner()
{
    // A new strategizer replaces any earlier one; ChooseStrategy and RefreshStrategies do nothing
    // until this point is reached.
    m_pStrategizer.reset(new Strategizer);
    if (!m_pStrategizer->Load(0))
    {
        return false;
    }
    m_pStrategizer->SetAi(this);
    // Whether it opens shows in the first read.
    File finders(true, true);
    finders.OpenRead(FINDERS_FILE);
    return LoadFinders(&finders);
}

bool Ai::LoadGoalList(File* pFile)
{
    int numGoals = 0;
    if (!pFile->ExpectInteger(&numGoals, "Expected number of goals."))
    {
        return false;
    }
    // A rival with no goal has nowhere to go.
    if (numGoals < 1)
    {
        pFile->ReportError("Expected number of goals.");
        return false;
    }
    // The list is cleared only after the count is accepted, so a bad id further on leaves a
    // partial list and Load fails.
    m_goals.clear();
    for (int i = 0; i < numGoals; ++i)
    {
        int id = 0;
        if (!pFile->ExpectInteger(&id, "Expected goal ID."))
        {
            return false;
        }
        SharedPtr<GameObject> pGoal = Engine::Instance()->GetGameObject(id);
        if (!pGoal)
        {
            pFile->ReportError("Bad goal ID.");
            return false;
        }
        m_goals.push_back(pGoal);
    }
    m_currentGoal = 0;
    return true;
}

bool Ai::LoadFinders(File* pFile)
{
    int numFinders = 0;
    if (!pFile->ExpectInteger(&numFinders, "Expected number of finders."))
    {
        return false;
    }
    // Every search asks a finder for some height.
    if (numFinders < 1)
    {
        pFile->ReportError("Expected number of finders.");
        return false;
    }
    for (int i = 0; i < numFinders; ++i)
    {
        int height = 0;
        if (!pFile->ExpectInteger(&height, "Expected height for finder."))
        {
            return false;
        }
        std::unique_ptr<Finder> pFinder(new Finder);
        if (!pFinder->Load(pFile))
        {
            return false;
        }
        pFinder->SetHeight(height);
        pFinder->SetAi(this);
        // A repeated height replaces the finder read earlier, and the unique_ptr frees the old
        // one.
        m_finders[height] = std::move(pFinder);
    }
    return true;
}

SharedPtr<GameObject> Ai::GetCurrentGoal() const
{
    if (m_currentGoal < 0 || m_currentGoal >= static_cast<int>(m_goals.size()))
    {
        return SharedPtr<GameObject>();
    }
    return m_goals[m_currentGoal];
}

SharedPtr<GameObject> Ai::GetPrevGoal() const
{
    // Index 0 yields null, while an index equal to the goal count yields the last goal: with 3
    // goals, index 3 gives goal 2, which is the case while CurrentGoalReached finishes the last
    // goal.
    if (m_currentGoal < 1 || m_currentGoal > static_cast<int>(m_goals.size()))
    {
        return SharedPtr<GameObject>();
    }
    return m_goals[m_currentGoal - 1];
}

VertexBase Ai::GetGoalCentre() const
{
    SharedPtr<GameObject> pGoal = GetCurrentGoal();
    const BoundingSphere* pSphere = pGoal ? pGoal->GetBoundingSphere() : 0;
    return pSphere ? pSphere->GetCentre() : VertexBase();
}

Finder* Ai::GetFinder(int height) const
{
    if (m_finders.empty())
    {
        return 0;
    }
    std::map<int, std::unique_ptr<Finder> >::const_iterator it = m_finders.find(height);
    // A height with no finder of its own gets the finder of the greatest height, not the nearest:
    // with finders at 0, 2 and 4, a request for 3 gets finder 4.
    return it != m_finders.end() ? it->second.get() : m_finders.rbegin()->second.get();
}

Behaviour* Ai::GetNamedBehaviour(const std::string& name) const
{
    std::map<std::string, SharedPtr<Behaviour> >::const_iterator it = m_behaviours.find(name);
    return it == m_behaviours.end() ? 0 : it->second.GetPtr();
}

void Ai::RunBehaviour(const std::string& name)
{
    if (Behaviour* pBehaviour = GetNamedBehaviour(name))
    {
        SetBehaviour(pBehaviour);
    }
}

void Ai::SetState(State s)
{
    std::cout << "Getting state change message: " << StateName(s) << std::endl;
    const State current = GetState();
    State stored = s;
    switch (s)
    {
    case AI_TAKE:
        RunBehaviour("place");
        break;
    case AI_COLLECT:
        RunBehaviour("collect");
        break;
    // From any state other than AI_TAKE or AI_DUMP, no behaviour runs, yet AI_ROTATE is still
    // stored.
    case AI_ROTATE:
        // After carrying the job's crate, the turn and drop; after a dump,
        // the same, remembered as the end of a failure.
        if (current == AI_TAKE || current == AI_DUMP)
        {
            RunBehaviour("rotate");
            stored = current == AI_DUMP ? AI_ROTATE_FAIL : AI_ROTATE;
        }
        break;
    case AI_JUMP_DOWN:
        RunBehaviour("jump");
        break;
    case UNKNOWN:
        RunBehaviour("stop");
        break;
    case AI_DUMP:
        RunBehaviour("place");
        break;
    case AI_RUN_TO:
        // The runto behaviour's target becomes the current goal, in place of the crate that
        // SetTarget gave every behaviour.
        if (Behaviour* pRunTo = GetNamedBehaviour("runto"))
        {
            pRunTo->SetTarget(GetCurrentGoal());
        }
        RunBehaviour("runto");
        break;
    case DECIDE:
        // Returns before storing anything, so the state stays UNKNOWN while the strategizer picks
        // the next step.
        if (current == UNKNOWN)
        {
            ChooseStrategy();
            return;
        }
        break;
    default:
        break;
    }
    CharacterGameObject::SetState(stored);
}

void Ai::Update()
{
    Npc::Update();
    UpdatePieceFootprint();
    State s = GetState();
    // The blocked mark is cleared before Failed, since Failed can start a dump, which is itself
    // one of these three states.
    if (GetBlocked() > MAX_BLOCKED && (s == AI_COLLECT || s == AI_TAKE || s == AI_DUMP))
    {
        SetBlocked(false);
        Failed();
    }
}

void Ai::Draw()
{
    Npc::Draw();
    DrawTakenPiece();
    DrawPieceFootprint();
}

void Ai::OnRoomEntry()
{
    Npc::OnRoomEntry();
    Singleton<SingleCooperationGroupManager>::Instance()->JoinOrCreateGroup(this, GROUP_NAME);
    m_currentGoal = 0;
    // The stop behaviour runs before a strategy is chosen, so no earlier step keeps moving the
    // rival.
    SetState(UNKNOWN);
    ChooseStrategy();
}

void Ai::SetTarget(GameObject* pTarget)
{
    for (std::map<std::string, SharedPtr<Behaviour> >::value_type& entry : m_behaviours)
    {
        entry.second->SetTarget(pTarget);
    }
}

void Ai::SetPieceId(int id)
{
    m_pieceId = id;
    SetTarget(Engine::Instance()->GetGameObject(id).GetPtr());
}

void Ai::ChooseStrategy()
{
    if (GetState() == OUT_OF_PLAY || !m_pStrategizer)
    {
        return;
    }
    m_pStrategizer->SetGoal(GetCurrentGoal());
    m_pStrategizer->ChooseStrategy();
}

void Ai::RefreshStrategies()
{
    if (m_pStrategizer)
    {
        m_pStrategizer->RefreshStrategies();
    }
}

void Ai::Failed()
{
    std::cout << "AI FAILED :-( Current State: " << StateName(GetState()) << std::endl;
    // The crate's place becomes the dump spot and the dump runs the place behaviour towards it;
    // the strategizer is told nothing yet, and the turn that ends the dump is stored as
    // AI_ROTATE_FAIL.
    if (IsCarryingPiece())
    {
        // The crate goes out of the way first; the strategizer hears of the
        // failure once the dump has ended.
        m_piecePos = GetDumpLocation();
        SetState(AI_DUMP);
        if (CooperationGroup* pGroup = CooperationGroup::Of(this))
        {
            pGroup->SetPieceUsed(m_pieceId, true);
        }
        return;
    }
    if (m_pStrategizer)
    {
        m_pStrategizer->OnTaskFailed();
    }
    ChooseStrategy();
}

void Ai::Succeeded()
{
    // The end of a dump's turn is routed back into Failed, which now takes the branch that reports
    // to the strategizer.
    if (GetState() == AI_ROTATE_FAIL)
    {
        Failed();
        return;
    }
    if (CooperationGroup* pGroup = CooperationGroup::Of(this))
    {
        pGroup->SetPieceUsed(m_pieceId, true);
    }
    if (m_pStrategizer)
    {
        m_pStrategizer->OnTaskFinished();
    }
    ChooseStrategy();
}

void Ai::CurrentGoalReached()
{
    // With 3 goals, reaching goal 2 raises the index to 3, which is past the end, so the home
    // branch runs.
    ++m_currentGoal;
    if (m_currentGoal < static_cast<int>(m_goals.size()))
    {
        SetTarget(m_goals[m_currentGoal].GetPtr());
        return;
    }
    ReachedHomeEffect();
    // This rival leaves play before PlayerLoseTest, so the test only waits on the other rivals of
    // the room.
    SetState(OUT_OF_PLAY);
    PlayerLoseTest();
    // The index returns to the first goal; OnRoomEntry also resets it.
    m_currentGoal = 0;
}

void Ai::ReachedHomeEffect()
{
    Engine* pEngine = Engine::Instance();
    // atof gives 0 for a missing or non-numeric config value.
    float severity = static_cast<float>(std::atof(pEngine->GetConfigValue("ai_home_quake_severity").c_str()));
    pEngine->GetEarthquake()->SetActive(HOME_QUAKE_TIME, severity);
    StartBurstsAt(GetPosition());
}

void Ai::PlayerLoseTest()
{
    for (const Engine::GameObjectMap::value_type& entry : GetRoomObjects())
    {
        Ai* pAi = dynamic_cast<Ai*>(entry.second.GetPtr());
        if (pAi && pAi->GetState() != OUT_OF_PLAY)
        {
            return;
        }
    }
    Engine::Instance()->GameOver();
}

VertexBase Ai::GetDumpLocation()
{
    const VertexBase standing = RaisedByOne(GetPosition());
    Finder* pFinder = GetFinder(0);
    TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(Engine::Instance()->GetGameObject(m_pieceId).GetPtr());
    SharedPtr<VisibilityGraphWithObjects> pGraph = LiveGraph();
    if (!pFinder || !pCrate || !pGraph)
    {
        return standing;
    }
    Finder::MoveList spots = pFinder->GetPossibleSeedPositions(pCrate, pGraph.GetPtr());
    // Each spot's reachability is searched once; the walk ends when every
    // spot is known to be out of reach.
    enum Reach
    {
        NOT_KNOWN,
        REACHABLE,
        UNREACHABLE
    };
    // Reachability is cached per spot, so each spot costs at most one search however often the
    // walk passes it.
    std::vector<Reach> reach(spots.size(), NOT_KNOWN);
    size_t unreachable = 0;
    // With no spots, the condition 0 < 0 fails at once and standing is returned, so the modulo
    // never runs with a zero size; otherwise the walk ends only by returning a reachable spot or
    // once every spot has been found unreachable.
    for (size_t i = 0; unreachable < spots.size(); i = (i + 1) % spots.size())
    {
        float r = static_cast<float>(std::rand()) / 2147483648.0f;
        if (r <= DUMP_CHANCE)
        {
            continue;
        }
        if (reach[i] == NOT_KNOWN)
        {
            reach[i] = pFinder->IsReachable(spots[i]) ? REACHABLE : UNREACHABLE;
            unreachable += reach[i] == UNREACHABLE;
        }
        if (reach[i] == REACHABLE)
        {
            return RaisedByOne(spots[i].GetOrientation().GetVertex());
        }
    }
    return standing;
}

int Ai::GetIdealNumPiecesAtHeight(float h)
{
    // h = 3 gives trunc(3.5) + 1 = 4; h = 0 gives 2 + 1 = 3.
    return TruncateToInt(h * 0.5f + 2.0f) + 1;
}

const Engine::GameObjectMap& Ai::GetRoomObjects()
{
    // A shared empty map, cleared on each use, so every caller gets a reference back even when
    // there is no level.
    static Engine::GameObjectMap none;
    Level* pLevel = GetLevel();
    if (!pLevel)
    {
        none.clear();
        return none;
    }
    return Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
}

std::vector<TakeableCrate*> Ai::GetRoomCrates()
{
    std::vector<TakeableCrate*> crates;
    for (const Engine::GameObjectMap::value_type& entry : GetRoomObjects())
    {
        if (TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(entry.second.GetPtr()))
        {
            crates.push_back(pCrate);
        }
    }
    return crates;
}

void Ai::NotifyPieceTaken(Takeable* pPiece, bool own)
{
    // Counts only when the crate is the one of the current job and the rival is still walking to
    // it.
    const bool jobCrate = pPiece && pPiece->GetId() == m_pieceId && GetState() == AI_COLLECT;
    if (own)
    {
        RefreshStrategies();
        // The crate of the job is in hand: on to carrying it.
        if (jobCrate)
        {
            SetState(AI_TAKE);
        }
        return;
    }
    // Someone else took the crate the rival was walking to, so the step cannot finish.
    if (jobCrate)
    {
        RefreshStrategies();
        Failed();
        return;
    }
    // Someone else moved some other crate, which may change the ground, so the current step
    // searches its path anew.
    if (m_pStrategizer)
    {
        m_pStrategizer->RecalculatePath();
    }
    RefreshStrategies();
}

void Ai::NotifyPieceDropped(Takeable*, bool own)
{
    if (!own && m_pStrategizer)
    {
        m_pStrategizer->RecalculatePath();
    }
    RefreshStrategies();
}

void Ai::NotifyPieceRotated(Takeable*, bool own)
{
    if (!own && m_pStrategizer)
    {
        m_pStrategizer->RecalculatePath();
    }
    RefreshStrategies();
}

} // namespace Trevalder
