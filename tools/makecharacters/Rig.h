// Low-poly figures built from boxes hung on a tree of joints, posed frame by
// frame and turned into an MD2 mesh with a painted skin.
//
// Figures are modelled in the game's own axes: y up, feet on y = 0, facing
// +z, the figure's left on +x, in game units.  Turning them into the mesh
// format's axes (and undoing the game loader's 0.03 scale and 0.7 lift) is
// done here, so the meshes load back exactly where they were modelled.
#ifndef TREVALDER_TOOLS_RIG_H
#define TREVALDER_TOOLS_RIG_H

#include "common/BmpWriter.h"
#include "common/Md2Writer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Trevalder
{

struct Vec3
{
    float x, y, z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

// Rotation matrix, row-major.
struct Mat3
{
    float m[3][3];
    Vec3 operator*(Vec3 v) const;
    Mat3 operator*(const Mat3& o) const;
    static Mat3 Identity();
    // Rotations in degrees: Z first, then X, then Y (roll, pitch, yaw).
    static Mat3 Euler(Vec3 degrees);
};

struct Rgb
{
    int r, g, b;
};

// How a material's faces are filled before any detail is painted.
enum Pattern
{
    PLAIN,
    SPECKLED, // a little noise, for cloth, fur and feathers
    STRIPED   // bands of the second colour across the face
};

struct Material
{
    Rgb colour;
    Pattern pattern;
    Rgb second;
};

// The six faces of a box, by the direction they look.
enum FaceDir
{
    FACE_POS_X,   // +x, the figure's left
    FACE_NEG_X,   // -x, its right
    FACE_TOP,     // +y
    FACE_BOTTOM,  // -y
    FACE_FRONT,   // +z
    FACE_BACK,    // -z
    NUM_FACES
};

// Paints details into a face's cell of the skin: the rectangle x, y, w, h
// of the image, seen from outside the face with its top up.  blink is true
// for the skin with closed eyes.
typedef std::function<void(RgbImage* pImage, int x, int y, int w, int h, bool blink)> FacePainter;

struct Box
{
    Vec3 min, max;      // in the part's frame, around its joint
    int material = 0;
    int taperAxis = -1; // the box narrows towards the max end of this axis
    float taper = 1;    // size of that end against the other
    FacePainter painters[NUM_FACES];
};

struct Part
{
    std::string joint; // posed by this name
    int parent;        // index of the parent part; -1 for the figure's root
    Vec3 pivot;        // the joint, in the parent's frame
    Vec3 rest;         // angles at rest, added to the pose's
    std::vector<Box> boxes;
};

// Joint angles in degrees by joint name, and a shift of the whole figure.
struct Pose
{
    Vec3 offset = {0, 0, 0};
    std::map<std::string, Vec3> angles;
    void Set(const std::string& joint, float x, float y, float z) { angles[joint] = {x, y, z}; }
    void Add(const std::string& joint, float x, float y, float z);
};

// Pose of frame i (0-based) of n of the animation (the mesh's animation
// numbers, 0 "stand" to 19 "deathc").
typedef std::function<Pose(int animation, int i, int n)> Animator;

struct Figure
{
    std::string name; // the files are name.md2, name.bmp and name_blink.bmp
    std::vector<Material> materials;
    std::vector<Part> parts;
    Animator animate;
};

// The mesh with every animation of the standard table as named frames
// ("stand01" ...), and its skin with open or closed eyes.
Md2Data BuildMesh(const Figure& figure);
RgbImage PaintSkin(const Figure& figure, bool blink);

// The positions of every box corner for a pose, in game axes; for tests of
// the figures' poses and for checking their sizes.
std::vector<Vec3> PosedCorners(const Figure& figure, const Pose& pose);

// Painting helpers for face painters.
void FillRect(RgbImage* pImage, int x, int y, int w, int h, Rgb colour);
void FillEllipse(RgbImage* pImage, float cx, float cy, float rx, float ry, Rgb colour);

} // namespace Trevalder

#endif
