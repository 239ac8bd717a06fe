// The five power-up recipients the engine holds at fixed negative ids, so
// that a level's data could grant the player a power-up.  Only the speed
// power-up acts on a message; the others accept and ignore it.
#ifndef TREVALDER_POWER_UP_RECIPIENTS_H
#define TREVALDER_POWER_UP_RECIPIENTS_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class PowerUpHealth : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

class PowerUpMaxHealth : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

class PowerUpFlight : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

class PowerUpAmmo : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

// A code other than 0 multiplies the running player's speed by code / 100;
// code 0 restores the configured speed.
class PowerUpSpeed : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message& m) override;
};

} // namespace Trevalder

#endif
