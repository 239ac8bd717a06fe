#include "TitleLetters.h"

#include "common/SceneWriter.h"

#include <map>
#include <set>
#include <vector>

namespace Trevalder
{

namespace
{
const int COLUMNS = 5;
const int ROWS = 7;
const float CELL = 0.2f;      // side of one box
const float THICKNESS = 0.3f; // depth of the letters

// Rows from the top; '#' is a box.
const std::map<char, std::vector<std::string>> LETTERS = {
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
};

class Grid
{
public:
    explicit Grid(const std::string& word) : m_width(static_cast<int>(word.size()) * (COLUMNS + 1) - 1)
    {
        for (std::size_t i = 0; i < word.size(); ++i)
        {
            auto it = LETTERS.find(word[i]);
            if (it == LETTERS.end())
            {
                continue;
            }
            for (int r = 0; r < ROWS; ++r)
            {
                for (int c = 0; c < COLUMNS; ++c)
                {
                    if (it->second[r][c] == '#')
                    {
                        m_cells.insert(Key(static_cast<int>(i) * (COLUMNS + 1) + c, r));
                    }
                }
            }
        }
    }

    bool Has(int column, int row) const { return m_cells.count(Key(column, row)) != 0; }
    int Width() const { return m_width; }

    template <class F>
    void ForEach(F f) const
    {
        for (const auto& cell : m_cells)
        {
            f(cell.first, cell.second);
        }
    }

private:
    typedef std::pair<int, int> Key;
    std::set<Key> m_cells;
    int m_width;
};
} // namespace

bool WriteTitleLeaf(const std::string& name, const std::string& word, const std::string& picture)
{
    Grid grid(word);
    const float halfWidth = grid.Width() * CELL / 2;
    const float halfHeight = ROWS * CELL / 2;

    // Each face as two triangles, corners counter-clockwise seen from outside;
    // the texture method projects the picture, so no coordinates are given.
    Mesh mesh;
    auto quad = [&mesh](Point a, Point b, Point c, Point d) { AddQuad(&mesh, a, b, c, d, 0, 0); };
    grid.ForEach([&](int column, int row) {
        float x0 = column * CELL - halfWidth;
        float x1 = x0 + CELL;
        // Row 0 is the top: the most negative z.
        float z0 = row * CELL - halfHeight;
        float z1 = z0 + CELL;
        float y0 = -THICKNESS / 2;
        float y1 = THICKNESS / 2;
        quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}); // front, +y
        quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}); // back, -y
        if (!grid.Has(column - 1, row))
        {
            quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0});
        }
        if (!grid.Has(column + 1, row))
        {
            quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1});
        }
        if (!grid.Has(column, row - 1))
        {
            quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});
        }
        if (!grid.Has(column, row + 1))
        {
            quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1});
        }
    });

    LeafOptions options;
    options.picture = picture;
    // s from 0 at the left end of the word to 1 at the right; t along the height.
    options.planes = {1.0f / (2 * halfWidth), 0, 0, 0.5f, 0, 0, -1.0f / (2 * halfHeight), 0.5f};
    return WriteLeaf(name, mesh, options);
}

} // namespace Trevalder
