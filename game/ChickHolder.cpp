/*
 * Holds shared references to captured chicks. Capture marks a chick CAPTURED and appends it;
 * freeing sends each one off as just hatched and queues a message from it to itself; ClearChick
 * and Reset only drop references.
 */
#include "game/ChickHolder.h"

#include "engine/Engine.h"
#include "game/Chick.h"
#include "world/Message.h"

#include <algorithm>
#include <cstdlib>

namespace Trevalder
{

namespace
{
// A freed chick takes part again this long after.
const float CAPTURABLE_DELAY = 2.0f;
} // namespace

ChickHolder::ChickHolder() : m_baseHeight(1.5f)
{
}

ChickHolder::~ChickHolder()
{
}

void ChickHolder::CaptureChick(Chick* pChick)
{
    // A null chick or one already CAPTURED is ignored, so a chick already captured is not appended
    // again by this call.
    if (!pChick || pChick->GetState() == CAPTURED)
    {
        return;
    }
    pChick->SetState(CAPTURED);
    m_chicks.push_back(pChick);
}

void ChickHolder::ClearChick(Chick* pChick)
{
    // Erase-remove drops every entry equal to the chick and does nothing if it is absent; the
    // chick's state is left as it is.
    m_chicks.erase(std::remove(m_chicks.begin(), m_chicks.end(), pChick), m_chicks.end());
}

void ChickHolder::FreeChicks()
{
    Engine* pEngine = Engine::Instance();
    const float speed = pEngine->GetConfigFloat("chick_hatch_fwd_vel");
    for (const SharedPtr<Chick>& pChick : m_chicks)
    {
        pChick->SetState(JUST_HATCHED);
        const int id = pChick->GetId();
        // The message goes from the chick to itself after CAPTURABLE_DELAY, 2 seconds.
        pEngine->SendGameMessage(new Message("chick capturable", CAPTURABLE_DELAY, id, id, UNKNOWN));
        Orientation* pO = pChick->GetOrientation();
        // rand() % 360 gives a whole-degree heading from 0 to 359; the forward vector is
        // recomputed from it before the speed is set.
        pO->SetYRot(static_cast<float>(std::rand() % 360));
        pChick->RecalcForwardVector();
        pChick->SetForwardVel(speed);
    }
    m_chicks.clear();
}

void ChickHolder::Reset()
{
    m_chicks.clear();
}

} // namespace Trevalder
