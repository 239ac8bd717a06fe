#include "game/StupidBehaviour.h"

#include "game/Stupid.h"

namespace Trevalder
{

const float StupidBehaviour::WALK_SPEED = 5.0f;
const float StupidBehaviour::MAX_DROP = 0.7f;

namespace
{
// More blocked frames in a row than this make a stupid turn.
const int PATIENCE = 5;
} // namespace

// Only a stupid runs this behaviour: its constructor installs it.
Stupid* StupidBehaviour::GetStupid() const
{
    return static_cast<Stupid*>(m_pCharacter);
}

void StupidBehaviour::Update()
{
    if (!m_pCharacter)
    {
        return;
    }
    m_pCharacter->SetForwardVel(WALK_SPEED);
    if (IsBlocked())
    {
        ReactToObstacle();
    }
}

bool StupidBehaviour::IsBlocked()
{
    if (m_pCharacter->GetBlocked() > PATIENCE)
    {
        m_pCharacter->SetBlocked(false);
        return true;
    }
    return IsDropAhead();
}

bool StupidBehaviour::IsDropAhead() const
{
    return m_pCharacter->DropAhead() > MAX_DROP;
}

void StupidBehaviour::ReactToObstacle()
{
    m_pCharacter->RotateY(GetStupid()->GetTurnDirection());
    if (IsBlocked())
    {
        m_pCharacter->RotateY(180);
    }
}

} // namespace Trevalder
