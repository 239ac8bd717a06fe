/*
 * Runs the title screen state. Load reads the letters, background, caption, bursts and characters
 * from config names, and SetActive starts the song. Each Draw renders the scene, steps the burst
 * timer that restarts the bursts one after another around the fixed array, and checks the state's
 * own timer, which hands over to the demo. Load must run before Draw, which dereferences the
 * letters and every stored character.
 */
#include "states/EngineStateTitle.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"
#include "scene/TextFactory.h"
#include "scene/TextWriter.h"
#include "states/EngineStateDemo.h"
#include "world/CharacterGameObject.h"

#include <GL/gl.h>

namespace Trevalder
{

std::string EngineStateTitle::Name = "title";
const float EngineStateTitle::BURST_INTERVAL = 0.2f;

namespace
{
// Registration happens at static initialisation; the flag only exists so that the call runs.
bool registered = RegisterStartUpState<EngineStateTitle>();

// The bursts' particles: speed and lifetime as the explosion files give
// them, though the burst fixes both itself.
const float PARTICLE_SPEED = 10.0f;
const float PARTICLE_TIME = 10.0f;
// So that the first frame already starts a burst.
const float FIRST_BURST_TIMER = 3.0f;
} // namespace

EngineStateTitle::EngineStateTitle() : m_burstTimer(FIRST_BURST_TIMER), m_burstIndex(0)
{
}

EngineStateTitle::~EngineStateTitle()
{
}

bool EngineStateTitle::Load()
{
    Engine* pEngine = GetEngine();
    // The letters start level with the origin; Draw lifts them by this height.
    m_textHeight = 0;
    m_pText = SolidComponent::LoadSolid(pEngine->GetConfigValue("title_comp"));
    if (!m_pText)
    {
        pEngine->ReportError("Failed to load title letters.");
        return false;
    }
    if (!m_background.Load(pEngine->GetConfigValue("title_bg"), ""))
    {
        return false;
    }
    if (!m_caption.Load("hitspace.text"))
    {
        return false;
    }
    m_pHitSpace = Singleton<SingleTextFactory>::Instance()->Create("hit space to start", 0, true);
    // Its result is ignored: without the particle solid or a usable count the bursts never get
    // Init, and Load still succeeds.
    LoadExplosion();
    // Cleared first so that a second Load does not add a second row of characters.
    m_characters.clear();
    LoadCharacter("cat");
    LoadCharacter("fox");
    LoadCharacter("bird");
    return true;
}

bool EngineStateTitle::LoadExplosion()
{
    Engine* pEngine = GetEngine();
    SharedPtr<SolidComponent> pParticle = SolidComponent::LoadSolid(pEngine->GetConfigValue("title_particle"));
    if (!pParticle)
    {
        return false;
    }
    float count = pEngine->GetConfigFloat("egg_num_particles");
    // A burst holds one body per particle.
    if (!(count > 0 && count <= ExplosionEffect::MAX_PARTICLES))
    {
        // This branch is also taken for a NaN count, for which both comparisons are false.
        return false;
    }
    for (ExplosionEffect& burst : m_bursts)
    {
        // A fractional count is truncated, so 2.7 gives 2 particles per burst; all bursts share
        // the one particle solid.
        burst.Init(static_cast<int>(count), pParticle, PARTICLE_SPEED, PARTICLE_TIME);
    }
    return true;
}

bool EngineStateTitle::LoadCharacter(const std::string& id)
{
    m_characters.push_back(GetCharacter(id));
    return true;
}

void EngineStateTitle::SetActive(bool active)
{
    EngineStateText::SetActive(active);
    if (active)
    {
        GetEngine()->PlaySong(GetEngine()->GetConfigValue("title_song"));
    }
}

VertexBase EngineStateTitle::GetCharacterPlace(int i) const
{
    const Engine* pEngine = Engine::Instance();
    // Characters stand in a row along x: with i = 2 the place is title_character_x plus twice
    // title_character_dist, at a fixed y and z.
    return VertexBase(pEngine->GetConfigFloat("title_character_x") + i * pEngine->GetConfigFloat("title_character_dist"),
                      pEngine->GetConfigFloat("title_character_y"), pEngine->GetConfigFloat("title_character_z"));
}

void EngineStateTitle::Draw()
{
    Engine* pEngine = GetEngine();
    glPushMatrix();
    DrawBg();
    m_pCamera->Update();
    m_pCamera->Draw();
    m_lighting.DrawLight();
    m_textOrientation.Draw();
    for (ExplosionEffect& burst : m_bursts)
    {
        burst.Draw();
    }
    // The letters are turned 90 degrees about x; the characters are drawn inside this same matrix,
    // so each first turns back by -90 and then moves to its place, keeping the m_textHeight lift.
    glPushMatrix();
    glTranslatef(0, m_textHeight, 0);
    glRotatef(90, 1, 0, 0);
    glPushMatrix();
    m_pText->Update();
    m_pText->Draw();
    glPopMatrix();
    for (int i = 0; i < static_cast<int>(m_characters.size()); i++)
    {
        VertexBase place = GetCharacterPlace(i);
        glPushMatrix();
        glRotatef(-90, 1, 0, 0);
        glTranslatef(place.x, place.y, place.z);
        m_characters[i]->Recalculate();
        m_characters[i]->Draw();
        glPopMatrix();
    }
    glPopMatrix();
    glPopMatrix();

    // The time checks run after the scene is drawn, so the frame on which the timer expires is
    // still drawn.
    if (CountTime())
    {
        TimerExpired();
    }
    TimeBursts();
    // The address is shown as it stands, never read as a format.
    pEngine->GetTextWriter()->Print(pEngine->GetConfigFloat("website_x"), pEngine->GetConfigFloat("website_y"),
                                    pEngine->GetConfigValue("website").c_str());
    m_caption.Draw();
}

void EngineStateTitle::TimeBursts()
{
    m_burstTimer += GetEngine()->GetDeltaTime();
    if (m_burstTimer > BURST_INTERVAL)
    {
        // The index advances before the reset, so from the initial 0 the first burst is number 1
        // and the order runs 1, 2, 3, 4, 0.
        m_burstIndex = (m_burstIndex + 1) % NUM_BURSTS;
        m_bursts[m_burstIndex].Reset(VertexBase(0, 0, 0));
        // Set to zero rather than reduced by the interval, so the surplus of a long frame is
        // dropped.
        m_burstTimer = 0;
    }
}

void EngineStateTitle::Red(bool)
{
    GetEngine()->PlayWav(GetEngine()->GetConfigValue("start_wav"), 1.0f);
    GetEngine()->StartGame("");
}

void EngineStateTitle::TimerExpired()
{
    GetEngine()->ChangeState(EngineStateDemo::Name, Engine::IMMEDIATE_INITIALISE);
}

} // namespace Trevalder
