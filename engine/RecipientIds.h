// The ids that messages are addressed to outside the game objects: the
// player, and the special recipients the engine holds under negative ids.
// Every sender and the engine's own map use these names; no other place
// spells the numbers.
#ifndef TREVALDER_RECIPIENT_IDS_H
#define TREVALDER_RECIPIENT_IDS_H

namespace Trevalder
{

namespace RecipientId
{
const int PLAYER = 0;
const int SOUND = -999;
const int CUT_SCENE = -888;
const int POWER_TIMER = -777;
const int HEALTH = -776;
const int MAX_HEALTH = -775;
const int FLIGHT = -774;
const int SPEED = -773;
const int EARTHQUAKE = -772;
const int AMMUNITION = -771;
} // namespace RecipientId

} // namespace Trevalder

#endif
