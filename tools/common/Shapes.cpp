#include "common/Shapes.h"

#include <cmath>

namespace Trevalder
{

namespace
{

const float PI = 3.14159265359f;

// Twice the area of the triangle; a sliver below this has no usable normal.
const float MIN_AREA = 1e-6f;

float Area2(const Corner& a, const Corner& b, const Corner& c)
{
    float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return std::sqrt(nx * nx + ny * ny + nz * nz);
}

// Bottom-left, bottom-right, top-right, top-left seen from the side that
// shows; a corner pair that meets (a pole) leaves one triangle.
void AddCorners(Mesh* pMesh, Corner a, Corner b, Corner c, Corner d)
{
    AddTriangle(pMesh, a, b, c);
    AddTriangle(pMesh, a, c, d);
}

struct Ring
{
    float x, z, radius;
    // The point of the ring at angle degrees (0 along +x, 90 along +z).
    Corner At(float degrees, float y, float s, float t) const
    {
        float a = degrees * PI / 180.0f;
        return Corner{x + radius * std::cos(a), y, z + radius * std::sin(a), s, t};
    }
    // The same point mapped flat onto the picture, for caps.
    Corner Flat(float degrees, float y) const
    {
        float a = degrees * PI / 180.0f;
        return Corner{x + radius * std::cos(a), y, z + radius * std::sin(a), 0.5f + 0.5f * std::cos(a),
                      0.5f - 0.5f * std::sin(a)};
    }
};

} // namespace

void AddTriangle(Mesh* pMesh, Corner a, Corner b, Corner c)
{
    if (Area2(a, b, c) > MIN_AREA)
    {
        pMesh->push_back(Triangle{{a, b, c}});
    }
}

void AddBox(Mesh* pMesh, const Box& b, int faces, float sPerUnit, float tPerUnit)
{
    auto span = [](float length, float perUnit) { return perUnit > 0 ? length * perUnit : 1.0f; };
    float w = b.x1 - b.x0, h = b.y1 - b.y0, d = b.z1 - b.z0;
    // Each face's corners from its bottom left, anticlockwise seen from
    // outside, and the lengths its picture runs across and up.
    struct Face
    {
        int flag;
        Point a, b, c, d;
        float across, up;
    } table[] = {
        {FACE_FRONT, {b.x0, b.y0, b.z1}, {b.x1, b.y0, b.z1}, {b.x1, b.y1, b.z1}, {b.x0, b.y1, b.z1}, w, h},
        {FACE_BACK, {b.x1, b.y0, b.z0}, {b.x0, b.y0, b.z0}, {b.x0, b.y1, b.z0}, {b.x1, b.y1, b.z0}, w, h},
        {FACE_RIGHT, {b.x1, b.y0, b.z1}, {b.x1, b.y0, b.z0}, {b.x1, b.y1, b.z0}, {b.x1, b.y1, b.z1}, d, h},
        {FACE_LEFT, {b.x0, b.y0, b.z0}, {b.x0, b.y0, b.z1}, {b.x0, b.y1, b.z1}, {b.x0, b.y1, b.z0}, d, h},
        {FACE_TOP, {b.x0, b.y1, b.z1}, {b.x1, b.y1, b.z1}, {b.x1, b.y1, b.z0}, {b.x0, b.y1, b.z0}, w, d},
        {FACE_BOTTOM, {b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0}, {b.x1, b.y0, b.z1}, {b.x0, b.y0, b.z1}, w, d},
    };
    for (const Face& f : table)
    {
        if (faces & f.flag)
        {
            AddQuad(pMesh, f.a, f.b, f.c, f.d, span(f.across, sPerUnit), span(f.up, tPerUnit));
        }
    }
}

// Seen from outside, the side face between two angles has its left edge at
// the larger angle; s runs left to right.
void AddPrism(Mesh* pMesh, float x, float z, float radius, float y0, float y1, int sides, float sRepeat,
              bool top)
{
    Ring ring{x, z, radius};
    float step = 360.0f / sides;
    for (int i = 0; i < sides; ++i)
    {
        float a0 = i * step, a1 = (i + 1) * step;
        float s0 = (1.0f - float(i) / sides) * sRepeat, s1 = (1.0f - float(i + 1) / sides) * sRepeat;
        AddCorners(pMesh, ring.At(a1, y0, s1, 0), ring.At(a0, y0, s0, 0), ring.At(a0, y1, s0, 1),
                   ring.At(a1, y1, s1, 1));
        if (top)
        {
            AddTriangle(pMesh, Corner{x, y1, z, 0.5f, 0.5f}, ring.Flat(a1, y1), ring.Flat(a0, y1));
        }
    }
}

void AddCone(Mesh* pMesh, float x, float z, float radius, float y0, float y1, int sides)
{
    Ring ring{x, z, radius};
    float step = 360.0f / sides;
    for (int i = 0; i < sides; ++i)
    {
        float a0 = i * step, a1 = (i + 1) * step;
        float s0 = 1.0f - float(i) / sides, s1 = 1.0f - float(i + 1) / sides;
        AddTriangle(pMesh, ring.At(a1, y0, s1, 0), ring.At(a0, y0, s0, 0), Corner{x, y1, z, (s0 + s1) / 2, 1});
        AddTriangle(pMesh, Corner{x, y0, z, 0.5f, 0.5f}, ring.Flat(a0, y0), ring.Flat(a1, y0));
    }
}

void AddSphere(Mesh* pMesh, Point centre, float rx, float ry, float rz, int rings, int segments, float bend)
{
    auto at = [&](int ring, int segment) {
        float phi = (-90.0f + 180.0f * ring / rings) * PI / 180.0f;
        float a = 360.0f * segment / segments * PI / 180.0f;
        float px = rx * std::cos(phi) * std::cos(a);
        float py = ry * std::sin(phi);
        float pz = rz * std::cos(phi) * std::sin(a);
        py += bend * (px / rx) * (px / rx);
        return Corner{centre.x + px, centre.y + py, centre.z + pz, 1.0f - float(segment) / segments,
                      float(ring) / rings};
    };
    for (int r = 0; r < rings; ++r)
    {
        for (int s = 0; s < segments; ++s)
        {
            AddCorners(pMesh, at(r, s + 1), at(r, s), at(r + 1, s), at(r + 1, s + 1));
        }
    }
}

void AddWedge(Mesh* pMesh, float h)
{
    AddWedge(pMesh, h, h, 2 * h);
}

void AddWedge(Mesh* pMesh, float halfWidth, float halfLength, float top)
{
    const float w = halfWidth, l = halfLength;
    // The high back, the slope and the floor.
    AddQuad(pMesh, {w, 0, -l}, {-w, 0, -l}, {-w, top, -l}, {w, top, -l}, 1, 1);
    AddQuad(pMesh, {-w, 0, l}, {w, 0, l}, {w, top, -l}, {-w, top, -l}, 1, 1);
    AddQuad(pMesh, {-w, 0, -l}, {w, 0, -l}, {w, 0, l}, {-w, 0, l}, 1, 1);
    // The triangular ends, each the lower half of the picture's square.
    AddTriangle(pMesh, Corner{w, 0, l, 0, 0}, Corner{w, 0, -l, 1, 0}, Corner{w, top, -l, 1, 1});
    AddTriangle(pMesh, Corner{-w, 0, -l, 0, 0}, Corner{-w, 0, l, 1, 0}, Corner{-w, top, -l, 0, 1});
}

} // namespace Trevalder
