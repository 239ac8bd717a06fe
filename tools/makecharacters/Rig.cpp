/*
 * Builds a figure's MD2 mesh and skin from its parts of boxes. MakeLayout assigns each box face a
 * skin cell; BuildMesh and PaintSkin both call it, so texture coordinates and painting match for
 * the same figure. BuildMesh gives every box eight vertices, in part-then-box order, and each face
 * two triangles and a strip. It then asks the figure's animate function for every frame of each
 * standard animation, lifts each pose onto the ground and passes it to MakeFrame, which poses the
 * parts through PoseParts and packs the corners into bytes. The Mat3 and Pose members and the fill
 * helpers are the small pieces these rely on.
 */
#include "Rig.h"

#include "common/PixelHash.h"
#include "scene/Md2Model.h"
#include "scene/Md2Normals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Trevalder
{

namespace
{

const float PI = 3.14159265359f;
// The upper 128 rows hold 4 rows of 8 detail cells, and the lower half 8 rows of 16 plain cells.
const int SKIN_SIZE = 256;
const int DETAIL_CELL = 32; // faces with painted details, in the upper half
const int PLAIN_CELL = 16;  // faces of one material and direction, lower half
// A 16-pixel cell is sampled between pixels 2 and 14, so filtering does not pick up colour from
// neighbouring cells.
const int INSET = 2;        // texture coordinates keep off a cell's edges

// Corners are numbered by bits: 1 = max x, 2 = max y, 4 = max z.  Each face
// lists bottom-left, bottom-right, top-left, top-right as seen from outside,
// which is a counter-clockwise triangle strip.
const int FACE_CORNERS[NUM_FACES][4] = {
    {5, 1, 7, 3}, // +x: seen from +x, right is -z
    {0, 4, 2, 6}, // -x: right is +z
    {3, 2, 7, 6}, // top: seen from above with +z up the picture, right is -x
    {0, 1, 4, 5}, // bottom: right is +x, +z up the picture
    {4, 5, 6, 7}, // front: right is +x
    {1, 0, 3, 2}, // back: right is -x
};

// Light baked into the skin, by the direction a face looks at rest.
const float FACE_SHADE[NUM_FACES] = {0.8f, 0.8f, 1.0f, 0.55f, 0.92f, 0.7f};

// A rotation followed by a translation; Apply maps a point from a part's own frame into the world.
struct Transform
{
    Mat3 r;
    Vec3 t;
    Vec3 Apply(Vec3 p) const { return r * p + t; }
};

struct Cell
{
    // The cell's top-left pixel in the skin, and its edge length.
    int x, y, size;
};

// Where each face of each box lies in the skin.  Plain faces of one material
// looking one way share a cell; faces with details get a cell of their own.
struct SkinLayout
{
    std::map<std::pair<int, int>, Cell> plain; // (material, face) -> cell
    std::vector<std::vector<std::vector<Cell> > > faces; // [part][box][face]
};

// Cells are handed out in the order parts, boxes and faces are visited, so the same figure always
// gets the same layout. A face with a painter takes the next 32-pixel cell in the upper half; any
// other face reuses the cell for its (material, face) pair, which is made the first time the pair
// is seen. Example: the third detailed face (nextDetail 2) lands at (64, 0), and the seventeenth
// plain pair (nextPlain 16) wraps to (0, 144).
SkinLayout MakeLayout(const Figure& figure)
{
    SkinLayout layout;
    int nextDetail = 0;
    int nextPlain = 0;
    const int detailPerRow = SKIN_SIZE / DETAIL_CELL;
    const int plainPerRow = SKIN_SIZE / PLAIN_CELL;
    for (const Part& part : figure.parts)
    {
        layout.faces.emplace_back();
        for (const Box& box : part.boxes)
        {
            std::vector<Cell> cells(NUM_FACES);
            for (int f = 0; f < NUM_FACES; ++f)
            {
                if (box.painters[f])
                {
                    cells[f] = {(nextDetail % detailPerRow) * DETAIL_CELL, (nextDetail / detailPerRow) * DETAIL_CELL,
                                DETAIL_CELL};
                    ++nextDetail;
                    continue;
                }
                auto key = std::make_pair(box.material, f);
                auto it = layout.plain.find(key);
                if (it == layout.plain.end())
                {
                    Cell cell = {(nextPlain % plainPerRow) * PLAIN_CELL,
                                 SKIN_SIZE / 2 + (nextPlain / plainPerRow) * PLAIN_CELL, PLAIN_CELL};
                    ++nextPlain;
                    it = layout.plain.insert(std::make_pair(key, cell)).first;
                }
                cells[f] = it->second;
            }
            layout.faces.back().push_back(cells);
        }
    }
    return layout;
}

Vec3 Corner(const Box& box, int index)
{
    Vec3 c = {(index & 1) ? box.max.x : box.min.x, (index & 2) ? box.max.y : box.min.y,
              (index & 4) ? box.max.z : box.min.z};
    // Tapering pulls the corners on the max side of taperAxis toward the box's centre on the other
    // two axes, by the factor taper. Example: a box from x -0.1 to 0.1 with taperAxis 1 (y) and
    // taper 0.5 has its top corners at x -0.05 and 0.05.
    if (box.taperAxis >= 0 && (index & (1 << box.taperAxis)))
    {
        Vec3 centre = (box.min + box.max) * 0.5f;
        float* pc = &c.x;
        const float* pm = &centre.x;
        for (int axis = 0; axis < 3; ++axis)
        {
            if (axis != box.taperAxis)
            {
                pc[axis] = pm[axis] + (pc[axis] - pm[axis]) * box.taper;
            }
        }
    }
    return c;
}

std::vector<Transform> PoseParts(const Figure& figure, const Pose& pose)
{
    // Parents are read from world while it is still being filled, so each part's parent must come
    // earlier in figure.parts. The pose's angles are added to the part's rest angles, and a joint
    // the pose does not name stays at rest. Only a root part takes pose.offset; the children
    // follow it through their parents' transforms.
    std::vector<Transform> world(figure.parts.size());
    for (std::size_t i = 0; i < figure.parts.size(); ++i)
    {
        const Part& part = figure.parts[i];
        auto it = pose.angles.find(part.joint);
        Mat3 local = Mat3::Euler(it == pose.angles.end() ? part.rest : part.rest + it->second);
        if (part.parent < 0)
        {
            world[i].r = local;
            world[i].t = part.pivot + pose.offset;
        }
        else
        {
            const Transform& up = world[part.parent];
            world[i].r = up.r * local;
            world[i].t = up.Apply(part.pivot);
        }
    }
    return world;
}

// Game axes to the mesh format's (the inverse of the game loader's decoding).
Vec3 ToMd2(Vec3 game)
{
    // Game z becomes MD2 x, game x becomes MD2 -y, and game y becomes MD2 z after 0.7 is taken
    // off; every coordinate is then divided by 0.03. Game (0, 1, 0) maps to (0, 0, 10).
    return {game.z / 0.03f, -game.x / 0.03f, (game.y - 0.7f) / 0.03f};
}

int NearestNormal(Vec3 gameNormal)
{
    // Uses the same axis swap as ToMd2 but no offset or scale, since this is a direction. The
    // table entry with the largest dot product is the closest direction, and -2 is below any dot
    // product of unit vectors.
    Vec3 n = {gameNormal.z, -gameNormal.x, gameNormal.y};
    int best = 0;
    float bestDot = -2;
    for (int i = 0; i < MD2_NUM_NORMALS; ++i)
    {
        const float* t = md2VertexNormals[i];
        float dot = n.x * t[0] + n.y * t[1] + n.z * t[2];
        if (dot > bestDot)
        {
            bestDot = dot;
            best = i;
        }
    }
    return best;
}

Md2FrameData MakeFrame(const Figure& figure, const Pose& pose, const std::string& name)
{
    std::vector<Transform> world = PoseParts(figure, pose);
    std::vector<Vec3> positions;
    std::vector<int> normals;
    for (std::size_t p = 0; p < figure.parts.size(); ++p)
    {
        for (const Box& box : figure.parts[p].boxes)
        {
            Vec3 centre = (box.min + box.max) * 0.5f;
            for (int c = 0; c < 8; ++c)
            {
                Vec3 corner = Corner(box, c);
                positions.push_back(ToMd2(world[p].Apply(corner)));
                // Each corner's normal points from its box's centre through the corner, rotated
                // with the part, so box edges shade as if rounded. A zero-length vector falls back
                // to straight up.
                Vec3 out = world[p].r * (corner - centre);
                float length = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
                normals.push_back(NearestNormal(length > 0 ? out * (1 / length) : Vec3{0, 1, 0}));
            }
        }
    }
    // positions[0] needs the figure to have at least one box.
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions)
    {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Md2FrameData frame;
    frame.name = name;
    const float* plo = &lo.x;
    const float* phi = &hi.x;
    for (int k = 0; k < 3; ++k)
    {
        frame.translate[k] = plo[k];
        // translate and scale map the frame's bounding box onto 0 to 255 on each axis. An axis
        // with no extent keeps a scale of 1 instead of dividing by zero. Example: x from -20 to 31
        // gives a scale of 0.2, so a vertex at x = 0 is stored as round(20 / 0.2) = 100.
        frame.scale[k] = phi[k] > plo[k] ? (phi[k] - plo[k]) / 255.0f : 1.0f;
    }
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        const float* pp = &positions[i].x;
        for (int k = 0; k < 3; ++k)
        {
            float b = std::round((pp[k] - frame.translate[k]) / frame.scale[k]);
            // The clamp keeps rounding from stepping past the byte range.
            frame.vertices.push_back(static_cast<unsigned char>(std::min(255.0f, std::max(0.0f, b))));
        }
        // The fourth byte of each vertex is its index into the normal table.
        frame.vertices.push_back(static_cast<unsigned char>(normals[i]));
    }
    return frame;
}

std::string FrameName(const std::string& animation, int i)
{
    char digits[16];
    // Frame numbers count from 01 and have at least two digits: frame i = 0 of "run" is named
    // "run01".
    std::snprintf(digits, sizeof digits, "%02d", i + 1);
    return animation + digits;
}

int Clamp255(float v)
{
    // Clamps to 0 to 255 and truncates toward zero.
    return static_cast<int>(std::min(255.0f, std::max(0.0f, v)));
}

void PaintPlain(RgbImage* pImage, const Cell& cell, const Material& material, int face, int seed)
{
    const float shade = FACE_SHADE[face];
    for (int y = 0; y < cell.size; ++y)
    {
        for (int x = 0; x < cell.size; ++x)
        {
            Rgb c = material.colour;
            if (material.pattern == STRIPED)
            {
                // Bands across the figure's length (its z axis).
                int along = -1;
                // On the side faces the cell's x runs along z, and on the top and bottom its y
                // does (see FACE_CORNERS); front and back faces cross the length and stay one
                // colour.
                if (face == FACE_POS_X || face == FACE_NEG_X)
                {
                    along = x;
                }
                else if (face == FACE_TOP || face == FACE_BOTTOM)
                {
                    along = y;
                }
                // Bands are three pixels wide: pixels 3 to 5, 9 to 11 and so on take the second
                // colour.
                if (along >= 0 && (along / 3) % 2 == 1)
                {
                    c = material.second;
                }
            }
            float f = shade;
            if (material.pattern != PLAIN)
            {
                // Patterned materials get a per-pixel brightness factor between 0.92 and 1.0784
                // from PixelHash, keyed on the skin position and the seed, which callers pass as
                // the material index.
                f *= 0.92f + 0.16f * (PixelHash(cell.x + x, cell.y + y, seed) % 100) / 100.0f;
            }
            pImage->Set(cell.x + x, cell.y + y, Clamp255(c.r * f), Clamp255(c.g * f), Clamp255(c.b * f));
        }
    }
}

} // namespace

// A row-major matrix times a column vector.
Vec3 Mat3::operator*(Vec3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat3 Mat3::operator*(const Mat3& o) const
{
    Mat3 r;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        }
    }
    return r;
}

Mat3 Mat3::Identity()
{
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

Mat3 Mat3::Euler(Vec3 degrees)
{
    const float x = degrees.x * PI / 180, y = degrees.y * PI / 180, z = degrees.z * PI / 180;
    Mat3 rx = {{{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}}};
    Mat3 ry = {{{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}}};
    Mat3 rz = {{{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}}};
    // Applied to a vector, the z rotation acts first, then x, then y.
    return ry * rx * rz;
}

void Pose::Add(const std::string& joint, float x, float y, float z)
{
    // operator[] creates a zero entry for a joint not yet set, so Add on a new joint acts like
    // Set.
    Vec3& a = angles[joint];
    a = a + Vec3{x, y, z};
}

// Poses and orders the corners as MakeFrame does, but in game units; BuildMesh uses the result to
// find a frame's lowest point.
std::vector<Vec3> PosedCorners(const Figure& figure, const Pose& pose)
{
    std::vector<Transform> world = PoseParts(figure, pose);
    std::vector<Vec3> corners;
    for (std::size_t p = 0; p < figure.parts.size(); ++p)
    {
        for (const Box& box : figure.parts[p].boxes)
        {
            for (int c = 0; c < 8; ++c)
            {
                corners.push_back(world[p].Apply(Corner(box, c)));
            }
        }
    }
    return corners;
}

Md2Data BuildMesh(const Figure& figure)
{
    Md2Data data;
    data.skinWidth = SKIN_SIZE;
    data.skinHeight = SKIN_SIZE;
    data.skins.push_back(figure.name + ".bmp");
    SkinLayout layout = MakeLayout(figure);

    // Vertices are numbered in the same part and box order as MakeFrame's corners, eight per box,
    // so base plus a corner index names the right vertex in every frame.
    int base = 0; // first vertex of the current box
    for (std::size_t p = 0; p < figure.parts.size(); ++p)
    {
        for (std::size_t b = 0; b < figure.parts[p].boxes.size(); ++b, base += 8)
        {
            for (int f = 0; f < NUM_FACES; ++f)
            {
                const Cell& cell = layout.faces[p][b][f];
                const float u0 = static_cast<float>(cell.x + INSET), u1 = static_cast<float>(cell.x + cell.size - INSET);
                const float v0 = static_cast<float>(cell.y + INSET), v1 = static_cast<float>(cell.y + cell.size - INSET);
                // Bottom-left, bottom-right, top-left, top-right; v counts
                // from the top of the skin.
                const float us[4] = {u0, u1, u0, u1};
                const float vs[4] = {v1, v1, v0, v0};
                // Every face gets its own four texture coordinates, since faces that share a
                // corner vertex sit in different cells.
                const unsigned short st = static_cast<unsigned short>(data.texCoords.size());
                Md2GlList strip;
                for (int k = 0; k < 4; ++k)
                {
                    data.texCoords.push_back({{static_cast<short>(us[k]), static_cast<short>(vs[k])}});
                    // The strip carries coordinates divided by the skin size; texCoords keeps them
                    // in pixels.
                    strip.vertices.push_back({us[k] / SKIN_SIZE, vs[k] / SKIN_SIZE, base + FACE_CORNERS[f][k]});
                }
                const unsigned short v[4] = {
                    static_cast<unsigned short>(base + FACE_CORNERS[f][0]), static_cast<unsigned short>(base + FACE_CORNERS[f][1]),
                    static_cast<unsigned short>(base + FACE_CORNERS[f][2]), static_cast<unsigned short>(base + FACE_CORNERS[f][3])};
                // The two triangles split the quad along the bottom-right to top-left diagonal,
                // keeping the winding of the strip order.
                data.triangles.push_back({{v[0], v[1], v[2], st, static_cast<unsigned short>(st + 1),
                                           static_cast<unsigned short>(st + 2)}});
                data.triangles.push_back({{v[1], v[3], v[2], static_cast<unsigned short>(st + 1),
                                           static_cast<unsigned short>(st + 3), static_cast<unsigned short>(st + 2)}});
                data.glLists.push_back(strip);
            }
        }
    }
    // Eight vertices for each box of the figure.
    data.numVertices = base;

    Md2Model table;
    for (int a = 0; a < Md2Model::NUM_ANIMATIONS; ++a)
    {
        Md2Model::Animation animation = static_cast<Md2Model::Animation>(a);
        const int n = table.GetAnimationSize(animation);
        for (int i = 0; i < n; ++i)
        {
            // Nothing sinks into the ground: a pose that reaches below it is
            // lifted until its lowest corner rests on it.
            Pose pose = figure.animate(a, i, n);
            // lowest starts at 0, so a pose already above the ground, such as one mid-jump, is
            // never pulled down. Only a corner below y = 0 lifts the pose: a lowest corner at
            // -0.04 raises offset.y by 0.04.
            float lowest = 0;
            for (const Vec3& corner : PosedCorners(figure, pose))
            {
                lowest = std::min(lowest, corner.y);
            }
            pose.offset.y -= lowest;
            data.frames.push_back(MakeFrame(figure, pose, FrameName(Md2Model::GetAnimationName(animation), i)));
        }
    }
    return data;
}

RgbImage PaintSkin(const Figure& figure, bool blink)
{
    RgbImage image(SKIN_SIZE, SKIN_SIZE);
    image.Fill(96, 96, 96); // unused space; grey, so blurred mipmaps stay calm
    SkinLayout layout = MakeLayout(figure);
    // Each shared plain cell is painted once, with the material index as the noise seed.
    for (const auto& entry : layout.plain)
    {
        PaintPlain(&image, entry.second, figure.materials[entry.first.first], entry.first.second, entry.first.first);
    }
    for (std::size_t p = 0; p < figure.parts.size(); ++p)
    {
        for (std::size_t b = 0; b < figure.parts[p].boxes.size(); ++b)
        {
            const Box& box = figure.parts[p].boxes[b];
            for (int f = 0; f < NUM_FACES; ++f)
            {
                if (box.painters[f])
                {
                    const Cell& cell = layout.faces[p][b][f];
                    // A detailed face first gets its material's plain look, then its painter draws
                    // on top, told whether to draw the eyes shut.
                    PaintPlain(&image, cell, figure.materials[box.material], f, box.material);
                    box.painters[f](&image, cell.x, cell.y, cell.size, cell.size, blink);
                }
            }
        }
    }
    return image;
}

void FillRect(RgbImage* pImage, int x, int y, int w, int h, Rgb colour)
{
    // Clipped to the image, so a rectangle partly off the skin is drawn only where it overlaps; a
    // zero or negative size draws nothing.
    for (int j = std::max(0, y); j < std::min(pImage->height, y + h); ++j)
    {
        for (int i = std::max(0, x); i < std::min(pImage->width, x + w); ++i)
        {
            pImage->Set(i, j, colour.r, colour.g, colour.b);
        }
    }
}

void FillEllipse(RgbImage* pImage, float cx, float cy, float rx, float ry, Rgb colour)
{
    // Scans the ellipse's bounding box plus one pixel and fills the pixels whose centres fall
    // inside, clipped to the image.
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry) + 1; ++j)
    {
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx) + 1; ++i)
        {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1 && i >= 0 && j >= 0 && i < pImage->width && j < pImage->height)
            {
                pImage->Set(i, j, colour.r, colour.g, colour.b);
            }
        }
    }
}

} // namespace Trevalder
