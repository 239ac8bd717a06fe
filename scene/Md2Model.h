// A keyframe character mesh read from an MD2 file.
//
// Load decodes every frame (at most MAX_FRAMES) into ready-to-draw positions
// in the game's axes (y up, scaled by 0.03, lifted by 0.7) and keeps the
// file's GL command lists (triangle strips and fans with their texture
// coordinates).  Every count, offset, frame size and index in the file is
// checked against the file first: a malformed file reports one clear error
// and loads nothing.
//
// The 20 standard animations have built-in frame ranges; a file whose frame
// names all are animation names followed by digits ("stand01", "run3")
// brings its own ranges instead.  Draw shows one frame of an animation
// (frames count from 1) and, for the looping animations, blends towards the
// next frame.  A range that reaches past the last frame of the file is held
// to the last frame when drawn.
//
// The model binds no texture: the character binds its skin before drawing.
// Models are shared between characters through SharedPtr<Md2Model>.
#ifndef TREVALDER_MD2_MODEL_H
#define TREVALDER_MD2_MODEL_H

#include "foundation/SharedPtr.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

class Md2Model : public Shareable
{
public:
    // The standard animations, numbered as in the format's player models.
    enum Animation
    {
        STAND = 0,
        RUN,
        ATTACK,
        PAIN_A,
        PAIN_B,
        PAIN_C,
        JUMP,
        FLIP_OFF,
        SALUTE,
        TAUNT,
        WAVE,
        POINT,
        CROUCH_STAND,
        WALK,
        CROUCH_ATTACK,
        CROUCH_PAIN,
        CROUCH_DEATH,
        DEATH_A,
        DEATH_B,
        DEATH_C,
        NUM_ANIMATIONS
    };

    // Frames beyond this many are not read; the built-in ranges end here.
    static constexpr int MAX_FRAMES = 198;

    struct Md2Vertex
    {
        float x, y, z;    // position
        float nx, ny, nz; // normal
    };
    typedef std::vector<Md2Vertex> Frame;

    Md2Model();
    virtual ~Md2Model() {}

    // Reads the MD2 file (binary, from the archive when it is open).  False,
    // after one report, when it cannot be opened or is malformed; the model
    // is then left empty and draws nothing.
    bool Load(const std::string& fileName);

    // Draws frame number frame (1 to the animation's size) of the
    // animation; a looping animation blends towards the next frame (the
    // first after the last) by t.  True when it blended.
    bool Draw(Animation animation, int frame, float t);
    // The same frame, never blended; t is not used.
    void DrawNoInterpolation(Animation animation, int frame, float t);

    // The animation's first frame and number of frames: from the file's
    // frame names when the model uses them and names this animation, else
    // the built-in table.
    int GetStartFrame(Animation animation) const;
    int GetAnimationSize(Animation animation) const;

    // The table's name and flags.  A number outside the table counts as
    // "stand".
    static std::string GetAnimationName(Animation animation);
    static bool GetDoesActionRepeat(Animation animation);
    static bool GetIsDeathAnimation(Animation animation);

    // True when the name, lower-cased, is one of the 20 animation names.
    static bool IsValidName(const std::string& name);
    // The animation of that (lower-cased) name; STAND when none has it.
    static Animation GetAnimationFromName(const std::string& name);

    // Sets the frame range [first, end) of the named animation; a later
    // range of the same name replaces an earlier one.
    void StoreNewFrame(const std::string& name, int first, int end);
    // From now on the built-in ranges are used (the argument is not used).
    void IgnoreFrameNames(const std::string& name);
    bool UsesFrameNames() const { return m_useFrameNames; }

    // Converts the GL command words from the file's little-endian order to
    // the host's and negates every texture coordinate t.
    void EndianizeGlCommands();

    // out's position = a + t (b - a); out's normal is left as it is.
    static void Interpolate(const Md2Vertex& a, const Md2Vertex& b, float t, Md2Vertex* out);

    const std::string& GetName() const { return m_name; }
    int GetNumFrames() const { return static_cast<int>(m_frames.size()); }
    const Frame& GetFrame(int i) const { return m_frames[i]; }
    const std::vector<unsigned int>& GetGlCommands() const { return m_glCommands; }

    // The frame drawn for frame number frame of the animation, and the one
    // after it, both held within the frames read.
    void ChooseFrames(Animation animation, int frame, int* pCurrent, int* pNext) const;

private:
    Md2Model(const Md2Model&);
    Md2Model& operator=(const Md2Model&);

    void DrawFrames(const Frame& current, const Frame& next, float t, bool blend) const;
    void Clear();

    std::map<Animation, std::pair<int, int> > m_namedRanges;
    bool m_useFrameNames;
    std::vector<Frame> m_frames;
    std::vector<unsigned int> m_glCommands;
    std::string m_name;
};

// True for the digits "0" to "9".
bool myisdigit(char c);

} // namespace Trevalder

#endif
