/*
 * Explodes a carryable piece as a staged effect. Load builds one blast wave from the engine's
 * texture settings and an expanding flash billboard. SetState routes DETONATE to Detonate.
 * Detonate stores DETONATING, queues a self-message that returns the bomb to rest after
 * EXPLOSION_TIME, and resets the effects at the player. It then shakes the view and strikes
 * crocodiles. While detonating, Draw renders the effects and flash and advances m_timer, which
 * also ends the drawing.
 */
#include "game/Bomb.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/BlastWaveEffect.h"
#include "game/Croc.h"
#include "scene/BillBoard.h"
#include "scene/BoundingSphere.h"
#include "scene/Earthquake.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Player.h"

#include <GL/gl.h>

#include <cmath>

namespace Trevalder
{

const float Bomb::BLAST_RADIUS = 20.0f;
const float Bomb::EXPLOSION_TIME = 6.0f;

namespace
{
// The wave: units a second its half side grows, and seconds it spreads.
const float WAVE_SPEED = 40.0f;
const float WAVE_TIME = 3.0f;
// How fast the flash grows, whatever its file says.
const float FLASH_EXPANSION = 100.0f;
// The blast is this far above the player's feet.
const float BLAST_HEIGHT = 0.7f;
const float QUAKE_TIME = 3.0f;
const float QUAKE_SEVERITY = 1.0f;
} // namespace

Bomb::Bomb() : m_blastRadius(BLAST_RADIUS), m_timer(0), m_exploding(false)
{
}

Bomb::~Bomb()
{
}

BillBoard* Bomb::GetFlash() const
{
    return m_pFlash.GetPtr();
}

bool Bomb::Load(File* pFile)
{
    if (!Takeable::Load(pFile))
    {
        return false;
    }
    Engine* pEngine = Engine::Instance();
    // The wave texture comes from engine config, not from the record.
    Texture* pTexture = TextureServer::Instance()->Get(pEngine->GetConfigValue("player_bw_texture"),
                                                       pEngine->GetConfigValue("player_bw_alpha"));
    if (!pTexture)
    {
        pFile->ReportError("Failed to load blast wave texture.");
        return false;
    }
    pTexture->CreateBinding(Texture::NO_GENERATION, true);
    SharedPtr<BlastWaveEffect> pWave(new BlastWaveEffect);
    // The wave gets fixed speed, fixed time and zero tilts, so no blast-wave file is read for it.
    pWave->Init(pTexture, WAVE_SPEED, WAVE_TIME, 0, 0);
    // A second load replaces the wave rather than adding another.
    m_effects.assign(1, pWave);
    // Load also restores the radius and clears the explosion, so reloading a detonating bomb stops
    // its drawing.
    m_blastRadius = BLAST_RADIUS;

    SharedPtr<ExpandingBillboard> pFlash(new ExpandingBillboard);
    // The billboard file's opening, which reads the expanding billboard's form.
    if (!pFlash->BillBoard::Load(pEngine->GetConfigValue("bomb_exp_bb")))
    {
        pFile->ReportError("Failed to load bomb flash.");
        return false;
    }
    // This is set after loading, so it overrides any expansion the file gave.
    pFlash->SetExpansionVel(FLASH_EXPANSION);
    m_pFlash = pFlash;
    m_timer = 0;
    m_exploding = false;
    return true;
}

void Bomb::SetState(State s)
{
    if (s == DETONATE)
    {
        Detonate();
        return;
    }
    // Every state but TAKEN clears the explosion, including DETONATING itself and the rest state
    // set by "bomb reset".
    if (s != TAKEN)
    {
        m_timer = 0;
        m_exploding = false;
    }
    Takeable::SetState(s);
}

void Bomb::Detonate()
{
    if (GetState() == DETONATING)
    {
        return;
    }
    SetState(DETONATING);
    Engine* pEngine = Engine::Instance();
    // The message is from the bomb to itself, with code UNKNOWN, after EXPLOSION_TIME seconds; it
    // is what ends DETONATING.
    pEngine->SendGameMessage(new Message("bomb reset", EXPLOSION_TIME, GetId(), GetId(), UNKNOWN));
    // These are set after SetState(DETONATING), which, not being TAKEN, has just cleared them.
    m_timer = 0;
    m_exploding = true;

    // The blast is where the player stands, wherever the bomb is.
    Player* pPlayer = pEngine->GetPlayer();
    VertexBase blastPoint = pPlayer->GetPosition();
    blastPoint.y += BLAST_HEIGHT;
    for (const SharedPtr<Effect>& pEffect : m_effects)
    {
        pEffect->Reset(blastPoint);
    }
    if (m_pFlash)
    {
        m_pFlash->SetSize(0);
        // The flash takes the player's orientation at the moment of the blast and keeps it while
        // drawn.
        m_pFlash->SetOrientation(*pPlayer->GetOrientation());
    }
    pEngine->PlayWav(pEngine->GetConfigValue("wav_explosion"), 1.0f);
    pEngine->GetEarthquake()->SetActive(QUAKE_TIME, QUAKE_SEVERITY);
    HitCrocodiles(blastPoint);
}

void Bomb::HitCrocodiles(const VertexBase& blastPoint)
{
    Level* pLevel = GetLevel();
    if (!pLevel)
    {
        return;
    }
    // A copy, in id order: a crocodile's death queues messages and may
    // change what its room holds.
    const Engine::GameObjectMap objects = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const auto& entry : objects)
    {
        Croc* pCroc = dynamic_cast<Croc*>(entry.second.GetPtr());
        if (!pCroc)
        {
            continue;
        }
        const VertexBase& centre = pCroc->GetBoundingSphere()->GetCentre();
        const float dx = centre.x - blastPoint.x;
        const float dz = centre.z - blastPoint.z;
        // Distance is over the ground only: a crocodile at dx 12, dz 16 is exactly 20 away, not
        // nearer than 20, so it jumps.
        if (std::sqrt(dx * dx + dz * dz) < m_blastRadius)
        {
            pCroc->Dead();
        }
        else
        {
            pCroc->Jump();
        }
    }
}

void Bomb::Draw()
{
    const State state = GetState();
    if (state == TAKEN)
    {
        return;
    }
    if (state != DETONATING)
    {
        Takeable::Draw();
        return;
    }
    if (!m_exploding)
    {
        return;
    }
    // Once six seconds are drawn, the explosion stops, but the state stays DETONATING until the
    // reset message arrives.
    if (m_timer >= EXPLOSION_TIME)
    {
        m_exploding = false;
        return;
    }
    // With the depth test off, the wave and flash draw over the scenery.
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    for (const SharedPtr<Effect>& pEffect : m_effects)
    {
        pEffect->Draw();
    }
    if (m_pFlash)
    {
        glPushMatrix();
        m_pFlash->GetOrientation()->Draw();
        m_pFlash->Draw();
        glPopMatrix();
    }
    glPopAttrib();
    // The timer grows after drawing, so the frame that starts just under six seconds is still
    // shown.
    m_timer += Engine::Instance()->GetDeltaTime();
}

void Bomb::DrawShadow() const
{
    if (GetState() == UNKNOWN)
    {
        Takeable::DrawShadow();
    }
}

void Bomb::CullDraw(Frustum* pFrustum)
{
    const State state = GetState();
    if (state == DETONATING)
    {
        // It draws without a frustum test because the explosion sits at the player, not at the
        // bomb.
        Draw();
    }
    else if (state != TAKEN)
    {
        Takeable::CullDraw(pFrustum);
    }
}

} // namespace Trevalder
