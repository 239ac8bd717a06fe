#include "states/ControlStyle.h"

#include "ai/CooperationGroup.h"
#include "ai/SingleNotifier.h"
#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "foundation/SharedPtr.h"
#include "states/EngineRunning.h"
#include "world/Player.h"
#include "world/Takeable.h"

namespace Trevalder
{

namespace
{
// The running state, found at the first use and kept; a reset of the process
// state forgets it with the state it names.
EngineRunning* s_pRunning = 0;
const bool s_startRegistered = RegisterStartValue(&s_pRunning);
} // namespace

EngineRunning* ControlStyle::ER()
{
    if (!s_pRunning)
    {
        s_pRunning = Trevalder::ER();
    }
    return s_pRunning;
}

Player* ControlStyle::GetPlayer()
{
    return Engine::Instance()->GetPlayer();
}

void ControlStyle::DoAction(bool pressed)
{
    if (!pressed)
    {
        return;
    }
    Player* pPlayer = GetPlayer();
    SingleNotifier* pNotifier = Singleton<SingleNotifier>::Instance();
    switch (pPlayer->GetCurrentAction())
    {
    case PieceMover::ACTION_ROTATE:
    {
        Takeable* pPiece = pPlayer->GetCurrentPiece();
        if (!pPiece)
        {
            return;
        }
        const Orientation before = *pPiece->GetOrientation();
        if (!pPlayer->ActionRotatePiece())
        {
            return;
        }
        const Orientation after = *pPiece->GetOrientation();
        // The navigation graph sees a rotation as a take at the old
        // orientation and a drop at the new one.
        pPiece->SetOrientation(before);
        pNotifier->NotifyPieceTaken(pPiece, pPlayer);
        pPiece->SetOrientation(after);
        pNotifier->NotifyPieceDropped(pPiece, pPlayer);
        break;
    }
    case PieceMover::ACTION_DROP:
        if (pPlayer->ActionDropPiece())
        {
            Takeable* pPiece = pPlayer->GetCurrentPiece();
            pNotifier->NotifyPieceDropped(pPiece, pPlayer);
            CooperationGroup* pGroup = CooperationGroup::Of(pPlayer);
            if (pPiece && pGroup)
            {
                pGroup->SetPieceUsed(pPiece->GetId(), true);
            }
        }
        break;
    case PieceMover::ACTION_TAKE:
        if (pPlayer->ActionTakePiece())
        {
            pNotifier->NotifyPieceTaken(pPlayer->GetCurrentPiece(), pPlayer);
        }
        break;
    case PieceMover::ACTION_NONE:
        break;
    }
}

} // namespace Trevalder
