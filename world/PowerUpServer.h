// The special recipient at id -777, which shows a power-up timer gauge.
//
// Stand-in until the gauge is built: a message changes nothing, nothing is
// drawn, and loading says the gauge is not built yet and fails.
#ifndef TREVALDER_POWER_UP_SERVER_H
#define TREVALDER_POWER_UP_SERVER_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class PowerUpServer : public SpecialRecipient
{
public:
    using SpecialRecipient::Load;
    void ReceiveMessage(const Message&) override {}
    void DrawOverlays() override {}
    bool Load() override;
};

} // namespace Trevalder

#endif
