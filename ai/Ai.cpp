#include "ai/Ai.h"

#include "ai/SingleNotifier.h"

namespace Trevalder
{

Ai::Ai()
{
    SetPMCharacter(this);
    Singleton<SingleNotifier>::Instance()->Register(this);
}

} // namespace Trevalder
