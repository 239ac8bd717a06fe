#include "game/PowerUpRecipients.h"

#include "engine/Engine.h"
#include "engine/RecipientIds.h"
#include "world/Message.h"

#include <gtest/gtest.h>

using namespace Trevalder;

// Health, maximum health, flight and ammunition take their messages and do
// nothing with them: the code does not become their state, as it would for
// a plain recipient, and they load without a file.
TEST(PowerUpRecipients, AllButTheSpeedIgnoreTheirMessages)
{
    Engine* pEngine = Engine::Instance();
    for (int id : {RecipientId::HEALTH, RecipientId::MAX_HEALTH, RecipientId::FLIGHT, RecipientId::AMMUNITION})
    {
        SharedPtr<SpecialRecipient> pRecipient = pEngine->GetSpecialRecipients().at(id);
        pEngine->SendGameMessage(new Message("power up", 0, 1, id, 150));
        EXPECT_EQ(UNKNOWN, pRecipient->GetState()) << id;
        EXPECT_TRUE(pRecipient->Load()) << id;
    }
    EXPECT_TRUE(dynamic_cast<PowerUpSpeed*>(pEngine->GetSpecialRecipients().at(RecipientId::SPEED).GetPtr()));
}
