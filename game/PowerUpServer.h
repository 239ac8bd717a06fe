// The special recipient at RecipientId::POWER_TIMER, which shows a power-up
// timer gauge.  A message's code becomes the gauge's time in seconds (code
// 0 hides it); the gauge draws among the overlays while it has time left and
// counts down as it draws.  It keeps its time across states and levels.
//
// Load() reads the gauge from the file named by configuration key
// "powertimer", the same file as the level timer's.
#ifndef TREVALDER_POWER_UP_SERVER_H
#define TREVALDER_POWER_UP_SERVER_H

#include "game/PowerGuage.h"
#include "world/SpecialRecipient.h"

namespace Trevalder
{

class PowerUpServer : public SpecialRecipient
{
public:
    using SpecialRecipient::Load;
    void ReceiveMessage(const Message& m) override;
    void DrawOverlays() override;
    bool Load() override;

    const PowerGuage& GetGuage() const { return m_guage; }

private:
    PowerGuage m_guage;
};

} // namespace Trevalder

#endif
