// The factory of 3D text: letters of a text built from the letter solids.
//
// Stand-in until 3D text is built: it has no letters.
#ifndef TREVALDER_TEXT_FACTORY_H
#define TREVALDER_TEXT_FACTORY_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class TextFactory
{
public:
    // Loads the letter solids; nothing to load yet.
    bool Init() { return false; }
};

typedef Singleton<TextFactory> SingleTextFactory;

} // namespace Trevalder

#endif
