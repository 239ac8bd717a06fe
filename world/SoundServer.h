// The special recipient at RecipientId::SOUND: plays the sound effect named
// by each message it receives, at full volume.  Its state never changes.
#ifndef TREVALDER_SOUND_SERVER_H
#define TREVALDER_SOUND_SERVER_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class SoundServer : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message& m) override;
};

} // namespace Trevalder

#endif
