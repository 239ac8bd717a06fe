// The inventory box: a flat overlay of four cells drawn with one picture,
// three in a column at the left of the screen and one to the right of the
// lowest.  The picture is the image "box" with the alpha image
// "box_alpha".
#ifndef TREVALDER_INVENTORY_BOX_H
#define TREVALDER_INVENTORY_BOX_H

#include "scene/TexturedQuad.h"

namespace Trevalder
{

class InventoryBox
{
public:
    // Loads the picture; false when it cannot be loaded.
    bool Init();
    // The four cells; nothing before a picture is loaded.
    void Draw();

private:
    TexturedQuad m_quad;
};

} // namespace Trevalder

#endif
