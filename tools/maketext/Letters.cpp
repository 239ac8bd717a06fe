/*
 * Turns each character of LETTER_CHARACTERS into a solid 3D letter for the scene files. LoadGlyph
 * takes the outline from FreeType in font units and flattens its curves into polyline contours.
 * GlyphMesh fills the face at height LETTER_DEPTH through GLU's tessellator and stands a wall on
 * every outline edge down to height 0. WriteLetter writes that mesh, an invisible width strip and
 * a composite joining the two. WriteLetters writes the shared picture the texture coordinates
 * point into, then stops at the first letter that fails.
 */
#include "Letters.h"

#include "Palette.h"
#include "common/BmpWriter.h"
#include "common/SceneWriter.h"
#include "foundation/File.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

namespace Trevalder
{

// Letters are written in this order. '.' gets the leaf stem "letters/stop".
const char* const LETTER_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789.";

namespace
{

// Scene units per em: capitals and digits stand a little under one unit.
const double EM = 1.3;
// Height of the top face; the walls span 0 up to this.
const float LETTER_DEPTH = 0.25f;
// Added to every letter's advance: solid letters look crowded at the
// font's own spacing.
const float TRACKING = 0.05f;
// Every digit gets this width and is centred in it, so columns of numbers line up.
const float DIGIT_WIDTH = 1.0f;
// Curve steps per quadratic and cubic segment of an outline.
const int CONIC_STEPS = 4;
const int CUBIC_STEPS = 7;

const char* const PICTURE = "letters/letter.bmp";
const int PICTURE_SIZE = 32;
// Where the picture's bands lie, as texture t (0 at the bottom row): the
// face shades over FACE_T_LOW..FACE_T_HIGH from the baseline to the cap
// height, and the walls take WALL_T.  Every coordinate keeps s fixed, so
// the mipmap is chosen by the face's gradient alone and never blends the
// bands.
const float FACE_T_LOW = 0.42f;
const float FACE_T_HIGH = 0.95f;
const float WALL_T = 0.12f;
const float FIXED_S = 0.5f;

struct P2
{
    double x, y;
};

typedef std::vector<P2> Contour;

// Outline decomposition into polylines, in font units.
struct OutlineSink
{
    std::vector<Contour> contours;
    // End of the previous segment, which each curve starts from.
    P2 last;
};

P2 ToP2(const FT_Vector* v)
{
    return P2{static_cast<double>(v->x), static_cast<double>(v->y)};
}

// Opens a new contour. LineTo and the curve steps append to the last one, so a MoveTo must come
// first.
int MoveTo(const FT_Vector* to, void* user)
{
    OutlineSink* pSink = static_cast<OutlineSink*>(user);
    pSink->contours.push_back(Contour());
    pSink->last = ToP2(to);
    pSink->contours.back().push_back(pSink->last);
    return 0;
}

int LineTo(const FT_Vector* to, void* user)
{
    OutlineSink* pSink = static_cast<OutlineSink*>(user);
    pSink->last = ToP2(to);
    pSink->contours.back().push_back(pSink->last);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    OutlineSink* pSink = static_cast<OutlineSink*>(user);
    P2 a = pSink->last, c = ToP2(control), b = ToP2(to);
    for (int i = 1; i <= CONIC_STEPS; ++i)
    {
        double t = static_cast<double>(i) / CONIC_STEPS, u = 1 - t;
        pSink->contours.back().push_back(
            P2{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    pSink->last = b;
    return 0;
}

// Cubic Bernstein weights sampled at seven steps, leaving out t = 0.
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    OutlineSink* pSink = static_cast<OutlineSink*>(user);
    P2 a = pSink->last, p = ToP2(c1), q = ToP2(c2), b = ToP2(to);
    for (int i = 1; i <= CUBIC_STEPS; ++i)
    {
        double t = static_cast<double>(i) / CUBIC_STEPS, u = 1 - t;
        double wa = u * u * u, wp = 3 * u * u * t, wq = 3 * u * t * t, wb = t * t * t;
        pSink->contours.back().push_back(
            P2{wa * a.x + wp * p.x + wq * q.x + wb * b.x, wa * a.y + wp * p.y + wq * q.y + wb * b.y});
    }
    pSink->last = b;
    return 0;
}

// Drops repeated points and the closing point that repeats the first.
void Tidy(std::vector<Contour>* pContours)
{
    std::vector<Contour> tidy;
    for (const Contour& c : *pContours)
    {
        Contour out;
        for (const P2& p : c)
        {
            // A point within 1e-6 of the one before it is dropped.
            if (out.empty() || std::fabs(p.x - out.back().x) > 1e-6 || std::fabs(p.y - out.back().y) > 1e-6)
            {
                out.push_back(p);
            }
        }
        // Points at the end that equal the first are removed, since edges already wrap from the
        // last point to the first.
        while (out.size() > 1 && std::fabs(out.front().x - out.back().x) < 1e-6 &&
               std::fabs(out.front().y - out.back().y) < 1e-6)
        {
            out.pop_back();
        }
        // Fewer than three points enclose no area, so the contour is dropped.
        if (out.size() >= 3)
        {
            tidy.push_back(out);
        }
    }
    pContours->swap(tidy);
}

// Non-zero winding number of the outline around p (TrueType's fill rule).
bool Inside(const std::vector<Contour>& contours, P2 p)
{
    // Counts crossings of a ray running to +x. An upward edge with p on its left adds one, and a
    // downward edge with p on its right subtracts one.
    int winding = 0;
    for (const Contour& c : contours)
    {
        for (size_t i = 0; i < c.size(); ++i)
        {
            P2 a = c[i], b = c[(i + 1) % c.size()];
            double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            if (a.y <= p.y && b.y > p.y && side > 0)
            {
                ++winding;
            }
            else if (a.y > p.y && b.y <= p.y && side < 0)
            {
                --winding;
            }
        }
    }
    return winding != 0;
}

// The filled area of the outline as triangles, through GLU's tessellator.
struct TessSink
{
    // A deque keeps earlier points at fixed addresses while more are pushed, and the tessellator
    // holds pointers to them.
    std::deque<P2> made; // points the tessellator adds where outlines cross
    std::vector<P2> corners;
};

void TessVertex(void* data, void* user)
{
    // The data is the P2 pointer given for the vertex: either a contour point or one from made.
    static_cast<TessSink*>(user)->corners.push_back(*static_cast<P2*>(data));
}

void TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* user)
{
    TessSink* pSink = static_cast<TessSink*>(user);
    // Only the position matters, so the neighbour weights are ignored.
    pSink->made.push_back(P2{coords[0], coords[1]});
    *out = &pSink->made.back();
}

void TessEdgeFlag(GLboolean, void*)
{
    // Registered only so that the tessellator hands out plain triangles.
}

void TessBegin(GLenum, void*) {}
void TessEnd(void*) {}

bool Triangulate(std::vector<Contour>* pContours, std::vector<P2>* pCorners)
{
    typedef void (*Callback)();
    GLUtesselator* pTess = gluNewTess();
    if (!pTess)
    {
        // A failed tessellator counts as no triangles.
        return false;
    }
    TessSink sink;
    gluTessCallback(pTess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&TessBegin));
    gluTessCallback(pTess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&TessVertex));
    gluTessCallback(pTess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(&TessEnd));
    gluTessCallback(pTess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&TessCombine));
    gluTessCallback(pTess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&TessEdgeFlag));
    gluTessProperty(pTess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(pTess, 0, 0, 1);
    // All coordinates are built before the first vertex call, so no inner buffer moves while GLU
    // still holds its pointer.
    std::vector<std::vector<GLdouble>> coords;
    for (const Contour& c : *pContours)
    {
        for (const P2& p : c)
        {
            coords.push_back({p.x, p.y, 0});
        }
    }
    gluTessBeginPolygon(pTess, &sink);
    size_t k = 0;
    for (Contour& c : *pContours)
    {
        gluTessBeginContour(pTess);
        for (P2& p : c)
        {
            // The contour point itself is the vertex data that comes back in TessVertex, which is
            // why the contours are taken non-const.
            gluTessVertex(pTess, coords[k++].data(), &p);
        }
        gluTessEndContour(pTess);
    }
    gluTessEndPolygon(pTess);
    gluDeleteTess(pTess);
    pCorners->swap(sink.corners);
    // Succeeds only with at least one whole triangle.
    return pCorners->size() % 3 == 0 && !pCorners->empty();
}

struct Glyph
{
    std::vector<Contour> contours; // font units
    double advance;                // font units
};

bool LoadGlyph(FT_Face face, char c, Glyph* pGlyph)
{
    // Goes through unsigned char so high characters do not sign-extend.
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(c)));
    // FT_LOAD_NO_SCALE keeps coordinates in font units, which Placing's scale then converts.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    {
        return false;
    }
    // A shift and delta of 0 leave the coordinates unchanged.
    FT_Outline_Funcs funcs = {&MoveTo, &LineTo, &ConicTo, &CubicTo, 0, 0};
    OutlineSink sink;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink) != 0)
    {
        return false;
    }
    Tidy(&sink.contours);
    pGlyph->contours.swap(sink.contours);
    pGlyph->advance = static_cast<double>(face->glyph->metrics.horiAdvance);
    // A glyph whose contours all vanish in Tidy counts as missing.
    return !pGlyph->contours.empty();
}

// Places a font-unit point in the letter's plane: x = fx * scale + shift,
// z = -fy * scale.
struct Placing
{
    double scale;
    double shift;
    double capHeight; // font units
};

Point Place(const Placing& pl, P2 p, float y)
{
    // Font y, which points up, becomes -z; the plane sits at height y.
    return Point{static_cast<float>(p.x * pl.scale + pl.shift), y, static_cast<float>(-p.y * pl.scale + 0.0)};
}

float FaceT(const Placing& pl, P2 p)
{
    // The baseline gives 0.42, the cap height 0.95 and halfway 0.685. Descenders clamp to 0.42.
    double f = p.y / pl.capHeight;
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<float>(FACE_T_LOW + (FACE_T_HIGH - FACE_T_LOW) * f);
}

// The triangle a, b, c, or c, b, a when that is the winding whose normal
// points along `towards`.
void AddFacing(Mesh* pMesh, Corner a, Corner b, Corner c, Point towards)
{
    double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    // Cross product of the two edges from a.
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (nx * towards.x + ny * towards.y + nz * towards.z >= 0)
    {
        pMesh->push_back(Triangle{{a, b, c}});
    }
    else
    {
        pMesh->push_back(Triangle{{c, b, a}});
    }
}

Mesh GlyphMesh(Glyph* pGlyph, const Placing& pl)
{
    Mesh mesh;
    std::vector<P2> corners;
    if (Triangulate(&pGlyph->contours, &corners))
    {
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
        {
            Corner c[3];
            for (int k = 0; k < 3; ++k)
            {
                Point p = Place(pl, corners[i + k], LETTER_DEPTH);
                c[k] = Corner{p.x, p.y, p.z, FIXED_S, FaceT(pl, corners[i + k])};
            }
            // Turns each face triangle to point up (+y).
            AddFacing(&mesh, c[0], c[1], c[2], Point{0, 1, 0});
        }
    }
    // A wall along every outline edge, facing away from the filled side.
    double probe = 2.0;
    for (const Contour& c : pGlyph->contours)
    {
        for (size_t i = 0; i < c.size(); ++i)
        {
            P2 a = c[i], b = c[(i + 1) % c.size()];
            double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            if (len < 1e-9)
            {
                continue;
            }
            P2 left = {-dy / len, dx / len};
            P2 mid = {(a.x + b.x) / 2, (a.y + b.y) / 2};
            bool fillOnLeft = Inside(pGlyph->contours, P2{mid.x + left.x * probe, mid.y + left.y * probe});
            P2 out = fillOnLeft ? P2{-left.x, -left.y} : left;
            // Font y maps to -z, so the outward direction's y changes sign.
            Point outward = {static_cast<float>(out.x), 0, static_cast<float>(-out.y)};
            Point a0 = Place(pl, a, 0), b0 = Place(pl, b, 0);
            Point a1 = Place(pl, a, LETTER_DEPTH), b1 = Place(pl, b, LETTER_DEPTH);
            Corner ca0 = {a0.x, a0.y, a0.z, FIXED_S, WALL_T};
            Corner cb0 = {b0.x, b0.y, b0.z, FIXED_S, WALL_T};
            Corner ca1 = {a1.x, a1.y, a1.z, FIXED_S, WALL_T};
            Corner cb1 = {b1.x, b1.y, b1.z, FIXED_S, WALL_T};
            // Two triangles make the quad between the edge at height 0 and at LETTER_DEPTH.
            AddFacing(&mesh, ca0, cb0, cb1, outward);
            AddFacing(&mesh, ca0, cb1, ca1, outward);
        }
    }
    return mesh;
}

// The strip that gives the letter its width: never drawn, but solid, so the
// letter's measured box runs from 0 to the advance.
Mesh WidthMesh(float width)
{
    Mesh mesh;
    // A thin triangle spanning x 0..width.
    Corner a = {0, 0, 0, 0, 0}, b = {width, 0, 0, 0, 0}, c = {0, 0, -0.05f, 0, 0};
    AddFacing(&mesh, a, b, c, Point{0, 1, 0});
    return mesh;
}

std::string LeafStem(char c)
{
    return c == '.' ? std::string("letters/stop") : std::string("letters/") + c;
}

std::string CompositeName(char c)
{
    // 'a' gives "_a_.comp".
    return std::string("_") + c + "_.comp";
}

RgbImage LetterPicture()
{
    RgbImage image(PICTURE_SIZE, PICTURE_SIZE);
    for (int y = 0; y < PICTURE_SIZE; ++y)
    {
        // Row 0 is the top of the picture, texture t = 1.
        float t = 1.0f - (y + 0.5f) / PICTURE_SIZE;
        Rgb8 colour;
        // The cut lies midway between the bands, at (0.12 + 0.42) / 2 = 0.27. Rows above it shade
        // from MIST to WHITE across the face range, and rows below are SLATE.
        if (t >= (WALL_T + FACE_T_LOW) / 2)
        {
            float f = (t - FACE_T_LOW) / (FACE_T_HIGH - FACE_T_LOW);
            f = f < 0 ? 0 : (f > 1 ? 1 : f);
            colour = Mix(Palette::MIST, Palette::WHITE, f);
        }
        else
        {
            colour = Palette::SLATE;
        }
        for (int x = 0; x < PICTURE_SIZE; ++x)
        {
            image.Set(x, y, colour.r, colour.g, colour.b);
        }
    }
    return image;
}

bool WriteLetter(FT_Face face, char c)
{
    Glyph glyph;
    if (!LoadGlyph(face, c, &glyph))
    {
        std::fprintf(stderr, "maketext: the font has no outline for '%c'\n", c);
        return false;
    }
    Placing pl;
    // With 2048 units per em, each font unit is 1.3 / 2048 scene units.
    pl.scale = EM / face->units_per_EM;
    // The cap height is taken as 0.73 em rather than read from the font.
    pl.capHeight = 0.73 * face->units_per_EM;
    float width;
    if (c >= '0' && c <= '9')
    {
        width = DIGIT_WIDTH;
        // Centres the digit: an advance of 0.7 scene units gives a shift of 0.15.
        pl.shift = (DIGIT_WIDTH - glyph.advance * pl.scale) / 2;
    }
    else
    {
        width = static_cast<float>(glyph.advance * pl.scale) + TRACKING;
        // Half the tracking goes before the outline, so the gap is shared between both sides.
        pl.shift = TRACKING / 2;
    }
    std::string stem = LeafStem(c);
    LeafOptions glyphOptions;
    glyphOptions.picture = PICTURE;
    LeafOptions widthOptions;
    widthOptions.visible = false;
    Mesh mesh = GlyphMesh(&glyph, pl);
    if (mesh.empty())
    {
        std::fprintf(stderr, "maketext: '%c' made no triangles\n", c);
        return false;
    }
    // The leaf, the width leaf and the composite, in that order; the first failed write stops the
    // rest.
    return WriteLeaf(stem + ".leaf", mesh, glyphOptions) &&
           WriteLeaf(stem + "_width.leaf", WidthMesh(width), widthOptions) &&
           WriteComposite(CompositeName(c), {{stem + ".leaf", 0, 0, 0, 0, 0, 0},
                                             {stem + "_width.leaf", 0, 0, 0, 0, 0, 0}});
}

} // namespace

bool WriteLetters(FT_Face face)
{
    // If the picture cannot be written, no letters are written.
    bool ok = WriteBmp24(File::s_root + PICTURE, LetterPicture());
    for (const char* p = LETTER_CHARACTERS; ok && *p; ++p)
    {
        ok = WriteLetter(face, *p);
    }
    return ok;
}

} // namespace Trevalder
