#include "game/InventoryBox.h"

#include "engine/EngineConfig.h"

namespace Trevalder
{

namespace
{
// Each cell's top, left, bottom and right on the text-cell grid.
const float CELLS[4][4] = {{0, 1, 4, 4}, {4, 1, 8, 4}, {8, 1, 12, 4}, {8, 4, 12, 8}};
} // namespace

bool InventoryBox::Init()
{
    return m_quad.Load(ConfigValue("box"), ConfigValue("box_alpha"));
}

void InventoryBox::Draw()
{
    for (const auto& cell : CELLS)
    {
        m_quad.Draw(cell[0], cell[1], cell[2], cell[3]);
    }
}

} // namespace Trevalder
