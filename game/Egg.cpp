/*
 * Loads an egg from a level file, hatches it into chicks and draws it. Loading reads, in order,
 * the look, orientation, chick ids, regenerate flag, spark solid, number texture and spark count,
 * and fails at the first part that is missing or bad. Hatching, by a player's touch or a HATCH
 * request, places one new chick per stored id at the egg's place, switches the egg to showing
 * numbers, schedules its leaving play and restarts the burst. CullDraw draws the burst in every
 * state.
 */
#include "game/Egg.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "game/Chick.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Message.h"

#include <limits>

namespace Trevalder
{

namespace
{
// The sparks' speed and lifetime, given as the explosion files give them.
const float PARTICLE_SPEED = 10.0f;
const float PARTICLE_TIME = 10.0f;
// A new chick takes part this long after hatching.
const float TAKEABLE_DELAY = 1.5f;
// How long the numbers show when "egg_num_time" reads 0.
const float SHORTEST_NUMBERS_TIME = 3.0f;

// Returns the raw configuration string for the key.
std::string Config(const char* key)
{
    return Engine::Instance()->GetConfigValue(key);
}
} // namespace

bool Egg::Load(File* pFile)
{
    SharedPtr<SolidComponent> pModel = SolidComponent::LoadSolid(Config("solid_egg"));
    if (!pModel)
    {
        return false;
    }
    SetSolid(pModel);
    Orientation o;
    if (!o.Load(pFile))
    {
        pFile->ReportError("Failed to load egg orientation.");
        return false;
    }
    SetOrientation(o);
    if (!LoadChickIds(pFile))
    {
        return false;
    }
    // Stored as it is: an egg being read has no messages to drop yet.
    SolidGameObject::SetState(UNKNOWN);
    if (!pFile->ExpectFlag(&m_regenerate, "Expected regenerate flag.",
                           "Expected regenerate flag (1 or 2, 1 -> regenerate)"))
    {
        return false;
    }
    SharedPtr<SolidComponent> pSpark = SolidComponent::LoadSolid(Config("egg_particle"));
    if (!pSpark)
    {
        pFile->ReportError("Bad particle name for egg.");
        return false;
    }
    SharedPtr<AttribDecorator> pNumbers(new AttribDecorator);
    if (!pNumbers->Load(Config("egg_num_texture")))
    {
        pFile->ReportError("Failed to load number texture.");
        return false;
    }
    m_pNumberTexture = pNumbers;
    float count = Engine::Instance()->GetConfigFloat("egg_num_particles");
    // A count of 0 fails without an error report, while other bad counts are reported below.
    if (count == 0)
    {
        return false;
    }
    // A configuration value: anything may stand there, but the burst holds
    // one body per spark.
    if (!(count > 0 && count <= ExplosionEffect::MAX_PARTICLES))
    {
        ReportError("Bad egg_num_particles.");
        return false;
    }
    // The burst is rebuilt first, because Init appends particles, and a second Load would
    // otherwise add to those of the first.
    m_burst = ExplosionEffect();
    m_burst.Init(static_cast<int>(count), pSpark, PARTICLE_SPEED, PARTICLE_TIME);
    return true;
}

bool Egg::LoadChickIds(File* pFile)
{
    // Cleared first, so reloading replaces the ids rather than adding to them.
    m_chickIds.clear();
    int id = 0;
    // Files older than COUNTED_IDS_VERSION hold a single id. Newer ones hold a count from 0 to
    // INT_MAX followed by that many ids, so a count of 0 gives an egg that hatches no chicks.
    if (pFile->GetVersion() < COUNTED_IDS_VERSION)
    {
        if (!pFile->ExpectInteger(&id, "Expected chick ID for egg."))
        {
            return false;
        }
        m_chickIds.push_back(id);
        return true;
    }
    int count = 0;
    if (!pFile->ExpectIntegerIn(&count, 0, std::numeric_limits<int>::max(), "Expected number of chicks for egg.",
                                "Bad number of chicks for egg."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        if (!pFile->ExpectInteger(&id, "Expected chick ID."))
        {
            return false;
        }
        m_chickIds.push_back(id);
    }
    return true;
}

void Egg::Hatch()
{
    Engine* pEngine = Engine::Instance();
    const std::string name = Config("chick");
    // Without a level, the chicks are held under level id 0.
    const int levelId = GetLevel() ? GetLevel()->GetId() : 0;
    bool reported = false;
    for (int id : m_chickIds)
    {
        SharedPtr<Chick> pChick(new Chick);
        pChick->SetId(id);
        pChick->SetEgg(GetId());
        pChick->SetLevel(GetLevel());
        pChick->SetRoomId(GetRoomId());
        if (const Orientation* pPlace = GetOrientation())
        {
            // Without an orientation, the chick keeps its default one.
            pChick->SetOrientation(*pPlace);
        }
        // Each chick its own clone of the character; without one, chicks
        // without a look, and one report for the brood.
        if (SharedPtr<Character> pLook = CharacterManager::Instance()->GetCharacter(name))
        {
            pChick->AddMesh(pLook.GetPtr());
        }
        else if (!reported)
        {
            ReportError("No chick character: " + name);
            reported = true;
        }
        // The chick is held by the engine before its state is set. The message from the egg to the
        // chick's id asks it to take UNKNOWN after TAKEABLE_DELAY, 1.5 seconds.
        pEngine->HoldGameObject(levelId, GetRoomId(), pChick);
        pChick->SetState(JUST_HATCHED);
        pEngine->SendGameMessage(new Message("chick takeable", TAKEABLE_DELAY, GetId(), id, UNKNOWN));
    }
    // Stored as it is: this egg's SetState would take HATCH back here.
    MessageRecipient::SetState(EGG_SHOW_NUM);
    float numbersTime = pEngine->GetConfigFloat("egg_num_time");
    // A value of 0 means the numbers show for 3 seconds; after that, the egg is sent OUT_OF_PLAY.
    if (numbersTime == 0)
    {
        numbersTime = SHORTEST_NUMBERS_TIME;
    }
    pEngine->SendGameMessage(new Message("egg numbers", numbersTime, GetId(), GetId(), OUT_OF_PLAY));
    const BoundingSphere* pSphere = GetBoundingSphere();
    // The burst starts from the bounding sphere's centre when there is one, otherwise from the
    // egg's position.
    m_burst.Reset(pSphere ? pSphere->GetCentre() : GetPosition());
    pEngine->PlayWav(Config("egg_wav"), 1.0f);
}

void Egg::SetState(State s)
{
    // HATCH is never stored: it runs Hatch, which stores EGG_SHOW_NUM instead.
    if (s == HATCH)
    {
        Hatch();
        return;
    }
    if (s == UNKNOWN)
    {
        // The egg's messages are cleared by its id before UNKNOWN is stored.
        Engine::Instance()->ClearMessages(GetId());
    }
    SolidGameObject::SetState(s);
}

void Egg::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    // Only an unhatched egg in UNKNOWN hatches, so touching it while it shows numbers does
    // nothing.
    if (pPlayer && GetState() == UNKNOWN)
    {
        Hatch();
    }
}

void Egg::Update()
{
    if (m_pSolid)
    {
        m_pSolid->Update();
    }
}

void Egg::Draw()
{
    const State state = GetState();
    // The egg's solid is hidden while the numbers show and after the egg leaves play.
    if (state != EGG_SHOW_NUM && state != OUT_OF_PLAY)
    {
        SolidGameObject::Draw();
    }
}

void Egg::CullDraw(Frustum* pFrustum)
{
    SolidGameObject::CullDraw(pFrustum);
    m_burst.Draw();
}

void Egg::DrawShadow() const
{
    // The shadow is drawn only before hatching.
    if (GetState() == UNKNOWN)
    {
        SolidGameObject::DrawShadow();
    }
}

} // namespace Trevalder
