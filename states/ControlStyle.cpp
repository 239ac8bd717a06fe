#include "states/ControlStyle.h"

#include "ai/CooperationGroup.h"
#include "ai/SingleNotifier.h"
#include "engine/Engine.h"
#include "foundation/SharedPtr.h"
#include "states/EngineRunning.h"
#include "world/Player.h"
#include "world/Takeable.h"

namespace Trevalder
{

EngineRunning* ControlStyle::ER()
{
    static EngineRunning* pRunning = 0;
    if (!pRunning)
    {
        pRunning = Trevalder::ER();
    }
    return pRunning;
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
            if (pPiece && pPlayer->GetCooperationGroup())
            {
                pPlayer->GetCooperationGroup()->SetPieceUsed(pPiece->GetId(), true);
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
