// The special recipient at RecipientId::CUT_SCENE, which would play the cut
// scene named by a message; no code sends it one.
//
// Stand-in until cut scenes are built: a message changes nothing.
#ifndef TREVALDER_CUT_SCENE_SERVER_H
#define TREVALDER_CUT_SCENE_SERVER_H

#include "world/SpecialRecipient.h"

namespace Trevalder
{

class CutSceneServer : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message&) override {}
};

} // namespace Trevalder

#endif
