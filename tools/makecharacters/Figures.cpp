/*
 * Builds the game's characters as jointed box figures. Each Make function gives a Figure its name,
 * a material list indexed by a local enum, a tree of parts and an animate function from Motions.
 * AddPart returns the new part's index, and later parts pass that index as their parent, so a
 * parent is always added before its children; -1 marks the root. Boxes are placed in their joint's
 * frame, with the pivot at the origin. Face painters draw details inside the rectangle x, y, w, h
 * they are given, and the blink flag switches eyes to closed lines. MakeAllFigures returns the
 * five figures in a fixed order.
 */
#include "Figures.h"

#include "Motions.h"

namespace Trevalder
{

namespace
{

// Colours shared by the painters: eye whites, and the dark ink of pupils, closed eyes and noses.
const Rgb WHITE = {250, 250, 245};
const Rgb INK = {25, 20, 20};

// Sets only the corners and the material; every other Box field keeps its default.
Box MakeBox(Vec3 min, Vec3 max, int material)
{
    Box box;
    box.min = min;
    box.max = max;
    box.material = material;
    return box;
}

// A box hanging from its joint: w wide (x), d deep (z), len long downwards.
Box Hanging(float w, float d, float len, int material)
{
    // For example, Hanging(0.16, 0.17, 0.38, m) spans x -0.08..0.08, y -0.38..0 and z
    // -0.085..0.085, so the top face sits on the joint.
    return MakeBox({-w / 2, -len, -d / 2}, {w / 2, 0, d / 2}, material);
}

// The box is taken by value, so the caller's box is untouched and the altered copy is returned.
// Axis 1 is used for upward tapers (ears, tuft, belly) and axis 2 for tapers along z (snouts,
// beak, tails).
Box Tapered(Box box, int axis, float taper)
{
    box.taperAxis = axis;
    box.taper = taper;
    return box;
}

// The index is size - 1 after the push, so the first part of a figure gets 0. rest defaults to
// zero; the animal tails pass a nonzero first value.
int AddPart(Figure* pFigure, const std::string& joint, int parent, Vec3 pivot, std::vector<Box> boxes,
            Vec3 rest = {0, 0, 0})
{
    Part part;
    part.joint = joint;
    part.parent = parent;
    part.pivot = pivot;
    part.rest = rest;
    part.boxes = boxes;
    pFigure->parts.push_back(part);
    return static_cast<int>(pFigure->parts.size()) - 1;
}

// A pair of eyes centred at cx +- dx, cy; closed, they are a line of the
// lid colour.
void PaintEyes(RgbImage* pImage, float cx, float dx, float cy, float rx, float ry, Rgb iris, float pupil, bool blink,
               Rgb lid)
{
    // The first pass draws the eye at cx - dx and the second the eye at cx + dx.
    for (float x : {cx - dx, cx + dx})
    {
        if (blink)
        {
            // The closed eye is a one-pixel row 2 * rx + 1 wide, starting at x - rx after
            // truncation; with rx = 3 it is 7 pixels wide.
            FillRect(pImage, static_cast<int>(x - rx), static_cast<int>(cy), static_cast<int>(2 * rx) + 1, 1, lid);
            continue;
        }
        // The order matters, because each ellipse paints over the last: white, then a smaller iris
        // shifted down by 0.15 ry, then a round pupil of radius pupil.
        FillEllipse(pImage, x, cy, rx, ry, WHITE);
        FillEllipse(pImage, x, cy + ry * 0.15f, rx * 0.6f, ry * 0.75f, iris);
        FillEllipse(pImage, x, cy + ry * 0.15f, pupil, pupil, INK);
    }
}

} // namespace

// -------------------------------------------------------------- the player

Figure MakePlayer()
{
    // The enum values index f.materials, so both lists must stay in the same order.
    enum { SKIN, SHIRT, TROUSERS, BOOTS, HAIR, CAP };
    Figure f;
    f.name = "player";
    // Each material is a base colour, a pattern and a second colour; only the STRIPED entries fill
    // the second colour in.
    f.materials = {{{232, 182, 140}, PLAIN, {}},     {{50, 150, 70}, SPECKLED, {}}, {{50, 70, 150}, SPECKLED, {}},
                   {{105, 62, 30}, SPECKLED, {}},    {{95, 58, 28}, SPECKLED, {}},  {{205, 40, 35}, SPECKLED, {}}};
    const float thigh = 0.38f, shin = 0.34f, foot = 0.08f;
    // hipHeight is 0.08 + 0.38 + 0.34 + 0.08 = 0.88. The thigh joint is 0.08 below the hips, and
    // the boot reaches -shin - foot below the knee, so the sole lands at -0.08 - 0.38 - 0.42 =
    // -0.88, which is ground level.
    const float hipHeight = 0.08f + thigh + shin + foot;

    Box pelvis = MakeBox({-0.17f, -0.1f, -0.1f}, {0.17f, 0.08f, 0.1f}, TROUSERS);
    pelvis.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        // Pixel offsets are relative to the face rectangle; the 6-pixel buckle is centred by
        // starting it at w / 2 - 3.
        FillRect(img, x, y + 2, w, 5, {60, 40, 25});                  // belt
        FillRect(img, x + w / 2 - 3, y + 2, 6, 5, {220, 190, 60});    // buckle
    };
    const int hips = AddPart(&f, "hips", -1, {0, hipHeight, 0}, {pelvis});

    Box chest = MakeBox({-0.2f, 0, -0.11f}, {0.2f, 0.45f, 0.11f}, SHIRT);
    chest.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        // Seven skin-coloured rows shrinking by two pixels each (14, 12, ... 2) form a V-shaped
        // open collar.
        for (int r = 0; r < 7; ++r) // open collar
        {
            FillRect(img, x + w / 2 - 7 + r, y + 2 + r, 14 - 2 * r, 1, {232, 182, 140});
        }
        FillRect(img, x + w / 2 - 1, y + 10, 2, h - 12, {35, 115, 50}); // placket
        FillRect(img, x + 5, y + 12, 7, 6, {35, 115, 50});                // pocket
    };
    const int torso = AddPart(&f, "torso", hips, {0, 0.08f, 0}, {chest});

    Box face = MakeBox({-0.13f, 0.05f, -0.13f}, {0.13f, 0.33f, 0.14f}, SKIN);
    face.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
        FillRect(img, x + 7, y + 10, 6, 1, {80, 50, 25}); // brows
        FillRect(img, x + 19, y + 10, 6, 1, {80, 50, 25});
        // The eyes come out at x + 10 and x + 22, both on row y + 14.
        PaintEyes(img, x + 16, 6, y + 14, 3, 2.5f, {70, 110, 180}, 1.2f, blink, {150, 100, 70});
        FillRect(img, x + 15, y + 16, 2, 5, {205, 150, 110}); // nose
        FillRect(img, x + 12, y + 24, 8, 2, {160, 70, 60});   // mouth
    };
    // The same painter goes on both side faces: a 14-pixel band of hair colour, with an ear below
    // it.
    for (FaceDir side : {FACE_POS_X, FACE_NEG_X})
    {
        face.painters[side] = [](RgbImage* img, int x, int y, int w, int h, bool) {
            FillRect(img, x, y, w, 14, {95, 58, 28});                // hair above the ear
            FillEllipse(img, x + w / 2.0f, y + 18, 3, 4, {215, 160, 120}); // ear
        };
    }
    // The cap overlaps the face's top (0.26..0.37 against 0.33), the brim reaches forward to z
    // 0.28, and the hair covers only the back of the head.
    Box cap = MakeBox({-0.14f, 0.26f, -0.14f}, {0.14f, 0.37f, 0.15f}, CAP);
    Box brim = MakeBox({-0.13f, 0.26f, 0.12f}, {0.13f, 0.29f, 0.28f}, CAP);
    Box hair = MakeBox({-0.135f, 0.12f, -0.145f}, {0.135f, 0.28f, -0.06f}, HAIR);
    Box neck = MakeBox({-0.06f, 0, -0.05f}, {0.06f, 0.06f, 0.05f}, SKIN);
    AddPart(&f, "head", torso, {0, 0.45f, 0}, {neck, face, cap, brim, hair});

    // side 1 builds the left limbs at positive x and side -1 the right ones at mirrored pivots.
    for (int side : {1, -1})
    {
        const bool left = side > 0;
        const int arm = AddPart(&f, left ? "armL" : "armR", torso, {0.255f * side, 0.42f, 0},
                                {MakeBox({-0.055f, -0.3f, -0.055f}, {0.055f, 0.03f, 0.055f}, SHIRT)});
        // The forearm pivots at -0.3, the upper arm's lower end. Its second box, from -0.34 to
        // -0.25, is the hand.
        AddPart(&f, left ? "forearmL" : "forearmR", arm, {0, -0.3f, 0},
                {Hanging(0.095f, 0.095f, 0.26f, SKIN),
                 MakeBox({-0.055f, -0.34f, -0.05f}, {0.055f, -0.25f, 0.06f}, SKIN)});
        const int leg = AddPart(&f, left ? "thighL" : "thighR", hips, {0.09f * side, -0.08f, 0},
                                {Hanging(0.16f, 0.17f, thigh, TROUSERS)});
        // The trouser leg is shortened by 0.06 so that the boot box, whose top is at -shin + 0.06,
        // covers the joint between them.
        AddPart(&f, left ? "shinL" : "shinR", leg, {0, -thigh, 0},
                {Hanging(0.14f, 0.15f, shin - 0.06f, TROUSERS),
                 MakeBox({-0.08f, -shin - foot, -0.09f}, {0.08f, -shin + 0.06f, 0.16f}, BOOTS)});
    }
    // The first three values are the leg measures above; the stupid passes 0.16 and 1.3 for the
    // last two.
    f.animate = BipedMotion({hipHeight, thigh, shin, 0.14f, 1.0f});
    return f;
}

// --------------------------------------------------------------- a stupid

Figure MakeStupid()
{
    enum { SKIN, ROBE, HAIR, SHOES, NOSE };
    Figure f;
    f.name = "stupid";
    f.materials = {{{245, 200, 160}, PLAIN, {}}, {{40, 90, 205}, SPECKLED, {}}, {{60, 205, 60}, SPECKLED, {}},
                   {{60, 60, 75}, PLAIN, {}},    {{240, 160, 140}, PLAIN, {}}};
    const float thigh = 0.16f, shin = 0.12f, foot = 0.07f;
    // hipHeight is 0.06 + 0.16 + 0.12 + 0.07 = 0.41, and the shoe bottom reaches -0.06 - 0.16 -
    // 0.19 = -0.41, so the feet touch the ground.
    const float hipHeight = 0.06f + thigh + shin + foot;

    const int hips = AddPart(&f, "hips", -1, {0, hipHeight, 0},
                             {MakeBox({-0.16f, -0.08f, -0.12f}, {0.16f, 0.06f, 0.12f}, ROBE)});
    // The belly is tapered upward to 0.75, which narrows it towards the shoulders.
    Box belly = Tapered(MakeBox({-0.19f, 0, -0.14f}, {0.19f, 0.3f, 0.14f}, ROBE), 1, 0.75f);
    belly.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x, y + h - 9, w, 4, {250, 220, 60}); // a yellow sash
    };
    const int torso = AddPart(&f, "torso", hips, {0, 0.06f, 0}, {belly});

    Box head = MakeBox({-0.22f, 0.02f, -0.2f}, {0.22f, 0.44f, 0.22f}, SKIN);
    head.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
        // Big round eyes looking slightly apart, and a wide grin.
        PaintEyes(img, x + 16, 7, y + 12, 5.5f, 6, {120, 80, 40}, 1.6f, blink, {190, 140, 110});
        // The grin is a 16-pixel line with 2 by 2 corners two rows higher at each end.
        FillRect(img, x + 8, y + 24, 16, 2, {150, 50, 50});
        FillRect(img, x + 7, y + 22, 2, 2, {150, 50, 50});
        FillRect(img, x + 23, y + 22, 2, 2, {150, 50, 50});
    };
    // Tapered to 0.35 upward, the tuft narrows to a crest above the head.
    Box tuft = Tapered(MakeBox({-0.17f, 0.42f, -0.15f}, {0.17f, 0.58f, 0.16f}, HAIR), 1, 0.35f);
    Box backHair = MakeBox({-0.225f, 0.2f, -0.215f}, {0.225f, 0.44f, -0.14f}, HAIR);
    Box nose = MakeBox({-0.045f, 0.12f, 0.2f}, {0.045f, 0.21f, 0.3f}, NOSE);
    AddPart(&f, "head", torso, {0, 0.3f, 0}, {head, tuft, backHair, nose});

    for (int side : {1, -1})
    {
        const bool left = side > 0;
        const int arm = AddPart(&f, left ? "armL" : "armR", torso, {0.2f * side, 0.26f, 0},
                                {MakeBox({-0.05f, -0.16f, -0.05f}, {0.05f, 0.03f, 0.05f}, ROBE)});
        AddPart(&f, left ? "forearmL" : "forearmR", arm, {0, -0.16f, 0},
                {Hanging(0.085f, 0.085f, 0.14f, SKIN), MakeBox({-0.055f, -0.2f, -0.05f}, {0.055f, -0.13f, 0.055f}, SKIN)});
        const int leg = AddPart(&f, left ? "thighL" : "thighR", hips, {0.085f * side, -0.06f, 0},
                                {Hanging(0.12f, 0.12f, thigh, SKIN)});
        AddPart(&f, left ? "shinL" : "shinR", leg, {0, -thigh, 0},
                {Hanging(0.11f, 0.11f, shin, SKIN),
                 MakeBox({-0.075f, -shin - foot, -0.08f}, {0.075f, -shin + 0.01f, 0.14f}, SHOES)});
    }
    f.animate = BipedMotion({hipHeight, thigh, shin, 0.16f, 1.3f});
    return f;
}

// ----------------------------------------------------- four-legged animals

// Legs of an animal: joints at the body's corners, a paw of another
// material at the bottom.
static void AddLegs(Figure* pFigure, int body, float x, float y, float zFront, float zBack, float length, float width,
             int upper, int lower, float split)
{
    // The legs are made in the order FL, FR, BL, BR. x alternates in sign, and the first two get
    // the front z.
    const char* names[4] = {"legFL", "legFR", "legBL", "legBR"};
    const float xs[4] = {x, -x, x, -x};
    const float zs[4] = {zFront, zFront, zBack, zBack};
    for (int i = 0; i < 4; ++i)
    {
        // The upper box is length * split long. The paw fills the rest, is 0.005 wider on each
        // side so it hides the seam, and reaches 0.03 forward on the front legs but 0.015 on the
        // back ones. For the cat (length 0.24, split 0.82) that gives 0.197 of fur and a
        // 0.043-tall paw.
        AddPart(pFigure, names[i], body, {xs[i], y, zs[i]},
                {Hanging(width, width, length * split, upper),
                 MakeBox({-width / 2 - 0.005f, -length, -width / 2 - 0.005f},
                         {width / 2 + 0.005f, -length * split, width / 2 + (i < 2 ? 0.03f : 0.015f)}, lower)});
    }
}

Figure MakeCat()
{
    enum { FUR, CREAM, PINK, HEAD };
    Figure f;
    f.name = "cat";
    f.materials = {{{225, 140, 60}, STRIPED, {165, 85, 30}}, {{242, 225, 195}, SPECKLED, {}},
                   {{240, 150, 165}, PLAIN, {}},            {{225, 140, 60}, SPECKLED, {}}};
    // The leg joints sit 0.06 below the body joint and the legs are height - 0.06 long, so the
    // paws end at 0.3 - 0.06 - 0.24 = 0.
    const float height = 0.3f;
    const int body = AddPart(&f, "body", -1, {0, height, 0},
                             {MakeBox({-0.12f, -0.1f, -0.24f}, {0.12f, 0.1f, 0.22f}, FUR),
                              MakeBox({-0.09f, -0.105f, 0.08f}, {0.09f, 0.04f, 0.225f}, CREAM)});

    Box head = MakeBox({-0.13f, -0.06f, -0.03f}, {0.13f, 0.17f, 0.17f}, HEAD);
    head.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
        FillRect(img, x + 6, y + 2, 3, 6, {165, 85, 30}); // forehead stripes
        FillRect(img, x + 14, y + 2, 4, 7, {165, 85, 30});
        FillRect(img, x + 23, y + 2, 3, 6, {165, 85, 30});
        // Closed eyes become two ink lines; open ones get green ellipses with one-pixel vertical
        // slit pupils.
        if (blink)
        {
            FillRect(img, x + 7, y + 15, 7, 1, INK);
            FillRect(img, x + 18, y + 15, 7, 1, INK);
        }
        else
        {
            FillEllipse(img, x + 10.5f, y + 14, 3.5f, 3, {120, 200, 60});
            FillEllipse(img, x + 21.5f, y + 14, 3.5f, 3, {120, 200, 60});
            FillRect(img, x + 10, y + 11, 1, 6, INK); // slit pupils
            FillRect(img, x + 21, y + 11, 1, 6, INK);
        }
    };
    Box muzzle = MakeBox({-0.07f, -0.055f, 0.15f}, {0.07f, 0.035f, 0.22f}, CREAM);
    muzzle.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x + 13, y + 4, 6, 4, {225, 110, 130}); // nose
        FillRect(img, x + 15, y + 8, 2, 6, {90, 60, 50});
        FillRect(img, x + 10, y + 14, 12, 1, {90, 60, 50});
        for (int i = 0; i < 3; ++i) // whiskers
        {
            FillRect(img, x + 2, y + 10 + 4 * i, 8, 1, {120, 110, 100});
            FillRect(img, x + w - 10, y + 10 + 4 * i, 8, 1, {120, 110, 100});
        }
    };
    std::vector<Box> headBoxes = {head, muzzle};
    for (int side : {1, -1})
    {
        // side chooses the ear's x range, 0.03..0.12 or -0.12..-0.03. The 0.15 taper narrows each
        // ear upward to a point.
        Box ear = Tapered(MakeBox({side > 0 ? 0.03f : -0.12f, 0.16f, 0.01f}, {side > 0 ? 0.12f : -0.03f, 0.28f, 0.07f}, FUR),
                          1, 0.15f);
        ear.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
            FillRect(img, x + 8, y + 6, w - 16, h - 8, {240, 150, 165});
        };
        headBoxes.push_back(ear);
    }
    AddPart(&f, "head", body, {0, 0.07f, 0.22f}, headBoxes);

    // tail2 hangs from the tail's far end at z -0.2, so the two pieces form a chain, each with its
    // own rest value.
    const int tail = AddPart(&f, "tail", body, {0, 0.06f, -0.24f},
                             {MakeBox({-0.028f, -0.028f, -0.2f}, {0.028f, 0.028f, 0}, FUR)}, {45, 0, 0});
    AddPart(&f, "tail2", tail, {0, 0, -0.2f}, {MakeBox({-0.025f, -0.025f, -0.2f}, {0.025f, 0.025f, 0}, FUR)},
            {35, 0, 0});
    AddLegs(&f, body, 0.075f, -0.06f, 0.15f, -0.17f, height - 0.06f, 0.075f, FUR, CREAM, 0.82f);
    f.animate = QuadrupedMotion({height, height - 0.06f, 0.12f});
    return f;
}

Figure MakeFox()
{
    enum { ORANGE, WHITE_FUR, BLACK, HEAD };
    Figure f;
    f.name = "fox";
    f.materials = {{{215, 100, 35}, SPECKLED, {}}, {{245, 240, 232}, SPECKLED, {}}, {{45, 35, 35}, SPECKLED, {}},
                   {{215, 100, 35}, PLAIN, {}}};
    const float height = 0.4f;
    const int body = AddPart(&f, "body", -1, {0, height, 0},
                             {MakeBox({-0.11f, -0.1f, -0.3f}, {0.11f, 0.1f, 0.28f}, ORANGE),
                              MakeBox({-0.085f, -0.105f, 0.16f}, {0.085f, 0.05f, 0.3f}, WHITE_FUR)});

    Box head = MakeBox({-0.1f, -0.06f, -0.02f}, {0.1f, 0.12f, 0.14f}, HEAD);
    head.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
        FillRect(img, x, y + 20, w, 12, {245, 240, 232}); // white cheeks
        PaintEyes(img, x + 16, 7, y + 12, 3.5f, 2.5f, {230, 160, 30}, 1.3f, blink, INK);
    };
    // The snout tapers along z to 0.35. Its front face is filled with ink so the tip reads as a
    // nose, and its bottom is painted pale.
    Box snout = Tapered(MakeBox({-0.065f, -0.06f, 0.12f}, {0.065f, 0.04f, 0.32f}, ORANGE), 2, 0.35f);
    snout.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x, y, w, h, INK); // the nose at the tip
    };
    snout.painters[FACE_BOTTOM] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x, y, w, h, {235, 230, 222});
    };
    std::vector<Box> headBoxes = {head, snout};
    for (int side : {1, -1})
    {
        Box ear = Tapered(MakeBox({side > 0 ? 0.025f : -0.1f, 0.11f, 0.01f}, {side > 0 ? 0.1f : -0.025f, 0.28f, 0.07f}, ORANGE),
                          1, 0.1f);
        // The tip painter is shared by the back and both sides, inking the top third. The front
        // adds a cream inner ear below that band.
        FacePainter tip = [](RgbImage* img, int x, int y, int w, int h, bool) {
            FillRect(img, x, y, w, h / 3, INK);
        };
        ear.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
            FillRect(img, x, y, w, h / 3, INK);
            FillRect(img, x + 9, y + h / 3, w - 18, h / 2, {245, 240, 232});
        };
        ear.painters[FACE_BACK] = tip;
        ear.painters[FACE_POS_X] = tip;
        ear.painters[FACE_NEG_X] = tip;
        headBoxes.push_back(ear);
    }
    AddPart(&f, "head", body, {0, 0.08f, 0.27f}, headBoxes);

    // The tapered orange tail ends in a white tail2, whose rest value of -10 bends it back against
    // the tail's 25.
    const int tail = AddPart(&f, "tail", body, {0, 0.05f, -0.3f},
                             {Tapered(MakeBox({-0.075f, -0.075f, -0.3f}, {0.075f, 0.075f, 0}, ORANGE), 2, 0.45f)},
                             {25, 0, 0});
    AddPart(&f, "tail2", tail, {0, 0, -0.3f},
            {MakeBox({-0.065f, -0.065f, -0.16f}, {0.065f, 0.065f, 0}, WHITE_FUR)}, {-10, 0, 0});
    // With split 0.45, the black lower legs take more than half of the 0.34 length: 0.187 against
    // 0.153 of orange.
    AddLegs(&f, body, 0.07f, -0.06f, 0.2f, -0.22f, height - 0.06f, 0.07f, ORANGE, BLACK, 0.45f);
    f.animate = QuadrupedMotion({height, height - 0.06f, 0.11f});
    return f;
}

// ------------------------------------------------------------------- bird

Figure MakeBird()
{
    enum { BROWN, BREAST, BEAK, LEGS, WING, CREAM };
    Figure f;
    f.name = "bird";
    f.materials = {{{125, 88, 55}, SPECKLED, {}},  {{232, 95, 40}, SPECKLED, {}}, {{245, 195, 40}, PLAIN, {}},
                   {{190, 120, 60}, PLAIN, {}},    {{95, 62, 40}, STRIPED, {150, 110, 75}},
                   {{240, 228, 205}, SPECKLED, {}}};
    const float height = 0.3f;
    Box body = MakeBox({-0.13f, -0.13f, -0.15f}, {0.13f, 0.14f, 0.16f}, BROWN);
    // The front face is red except for the bottom 8 rows, which are cream, like the bottom face.
    body.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x, y, w, h - 8, {232, 95, 40}); // red breast, cream below
        FillRect(img, x, y + h - 8, w, 8, {240, 228, 205});
    };
    body.painters[FACE_BOTTOM] = [](RgbImage* img, int x, int y, int w, int h, bool) {
        FillRect(img, x, y, w, h, {240, 228, 205});
    };
    const int root = AddPart(&f, "body", -1, {0, height, 0}, {body});

    Box head = MakeBox({-0.1f, -0.02f, -0.08f}, {0.1f, 0.16f, 0.1f}, BROWN);
    head.painters[FACE_FRONT] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
        FillRect(img, x, y + 14, w, h - 14, {232, 95, 40});
        PaintEyes(img, x + 16, 8, y + 11, 3, 3, INK, 1.5f, blink, INK);
    };
    for (FaceDir side : {FACE_POS_X, FACE_NEG_X})
    {
        // On each side the lower head is red. An open eye is an ink disc with a one-pixel white
        // highlight; a closed one is a 7-pixel line.
        head.painters[side] = [](RgbImage* img, int x, int y, int w, int h, bool blink) {
            FillRect(img, x, y + 18, w, h - 18, {232, 95, 40});
            if (!blink)
            {
                FillEllipse(img, x + w / 2.0f, y + 11, 3.5f, 3.5f, INK);
                FillRect(img, x + w / 2 + 1, y + 9, 1, 1, WHITE);
            }
            else
            {
                FillRect(img, x + w / 2 - 3, y + 11, 7, 1, INK);
            }
        };
    }
    Box beak = Tapered(MakeBox({-0.035f, 0.02f, 0.09f}, {0.035f, 0.08f, 0.2f}, BEAK), 2, 0.1f);
    AddPart(&f, "head", root, {0, 0.12f, 0.1f}, {head, beak});

    // Each wing's box extends outward from its pivot (0..0.035 on the left, -0.035..0 on the
    // right), so the pair mirror each other.
    AddPart(&f, "wingL", root, {0.13f, 0.1f, 0.02f}, {MakeBox({0, -0.2f, -0.18f}, {0.035f, 0, 0.12f}, WING)});
    AddPart(&f, "wingR", root, {-0.13f, 0.1f, 0.02f}, {MakeBox({-0.035f, -0.2f, -0.18f}, {0, 0, 0.12f}, WING)});
    AddPart(&f, "tail", root, {0, 0.05f, -0.15f},
            {Tapered(MakeBox({-0.08f, -0.015f, -0.2f}, {0.08f, 0.015f, 0}, WING), 2, 0.45f)}, {25, 0, 0});
    for (int side : {1, -1})
    {
        // Each leg is a thin box 0.16 long, with a foot box that sticks out forward to z 0.08.
        AddPart(&f, side > 0 ? "legL" : "legR", root, {0.055f * side, -0.12f, 0.02f},
                {Hanging(0.03f, 0.03f, 0.16f, LEGS),
                 MakeBox({-0.03f, -0.18f, -0.035f}, {0.03f, -0.16f, 0.08f}, LEGS)});
    }
    f.animate = BirdMotion({height, 0.13f});
    return f;
}

std::vector<Figure> MakeAllFigures()
{
    // The figures always come in this order: player, stupid, cat, fox, bird.
    return {MakePlayer(), MakeStupid(), MakeCat(), MakeFox(), MakeBird()};
}

} // namespace Trevalder
