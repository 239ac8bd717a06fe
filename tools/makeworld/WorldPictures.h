// The pictures of the scenery: 64 x 64 pixels each (a power of two, as the
// texture uploads want), painted from one small palette of earthy colours
// so that the ground, walls, crates, sheds, trees and pick-ups look of one
// piece.  Every picture tiles seamlessly where the meshes repeat it.
#ifndef TREVALDER_TOOLS_WORLD_PICTURES_H
#define TREVALDER_TOOLS_WORLD_PICTURES_H

#include "common/BmpWriter.h"

namespace Trevalder
{

namespace WorldPictures
{
const int SIZE = 64;

RgbImage Grass();      // blades of two greens, speckled
RgbImage Stone();      // the boundary wall: grey stones in staggered courses
RgbImage Crate();      // planks in a dark frame with a diagonal brace
RgbImage ShedBoards(); // red barn boards
RgbImage Roof();       // overlapping slate rows
RgbImage HomeMat();    // a straw mat with a red ring: where a stupid is home
RgbImage Bricks();     // the block a raised shed stands on
RgbImage Bark();       // brown bark in upright grooves
RgbImage Birch();      // white bark with dark bands
RgbImage Foliage();    // clusters of leaves
RgbImage Pine();       // needles in rows of chevrons
RgbImage Melon();      // green stripes, pole to pole
RgbImage Bean();       // a purple bean with pale speckles
RgbImage Water();      // blue water with pale wavelets
RgbImage WaterAlpha(); // the water's opacity: about two thirds, even
RgbImage Diag();       // the drop marker of a carried crate: yellow and dark diagonal stripes
} // namespace WorldPictures

} // namespace Trevalder

#endif
