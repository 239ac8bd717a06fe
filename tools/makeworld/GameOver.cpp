/*
 * Lays out the words "game over" as letter composites placed side by side along x, then writes
 * them as one composite. Each letter's advance comes from the bounding box of its width strip,
 * loaded with a PolyLoader that temporarily replaces the global Polygon::s_polyLoader. After the
 * loop, every placement shifts left by half the total advance, so the row is centred on the
 * origin.
 */
#include "GameOver.h"

#include "common/SceneWriter.h"
#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/PolyLoader.h"
#include "scene/Polygon.h"
#include "scene/SolidComponent.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Trevalder
{

namespace
{

const char* const WORDS = "game over";
// A blank advances as far as the text factory's blank does.
const float BLANK = 0.5f;

} // namespace

bool WriteGameOver()
{
    PolyLoader loader;
    PolyLoader* pOldLoader = Polygon::s_polyLoader;
    Polygon::s_polyLoader = &loader;
    std::vector<Placement> letters;
    float x = 0;
    bool ok = true;
    for (const char* p = WORDS; *p && ok; ++p)
    {
        if (*p == ' ')
        {
            x += BLANK;
            continue;
        }
        std::string strip = std::string("letters/") + *p + "_width.leaf";
        SharedPtr<SolidComponent> width = SolidComponent::LoadSolid(strip);
        BoundingBox box;
        if (width)
        {
            box.SetFromSolid(width.GetPtr());
        }
        // One unreadable or empty strip stops the loop, and because `ok` is false, the composite
        // is never written.
        if (!width || box.IsEmpty())
        {
            std::fprintf(stderr, "makeworld: cannot measure the letter %c (%s)\n", *p, strip.c_str());
            ok = false;
            break;
        }
        letters.push_back(Placement{std::string("_") + *p + "_.comp", x, 0, 0, 0, 0, 0});
        x += box.xmax - box.xmin;
    }
    Polygon::s_polyLoader = pOldLoader;
    for (Placement& letter : letters)
    {
        // The total advance includes the blank, so if it were 8, each letter would move by -4 and
        // the row would span -4 to 4.
        letter.x -= x / 2;
    }
    return ok && WriteComposite("gameover.comp", letters);
}

} // namespace Trevalder
