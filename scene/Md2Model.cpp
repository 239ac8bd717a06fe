/*
 * Turns an MD2 file into drawable keyframes. Load reads the whole file into memory and checks the
 * header's counts and offsets with SectionFits and CheckLayout. It then copies the GL command
 * words, decodes each frame's packed vertices into game-axis positions and normals, and records
 * animation ranges from runs of frame names. Last, it converts and checks the command words. Clear
 * empties the model before loading and after a failure met once frames are stored, so a failed
 * load draws nothing. ChooseFrames maps an animation and a 1-based frame number to two stored
 * frames, and DrawFrames walks the command lists with them.
 */
#include "scene/Md2Model.h"

#include "foundation/Endian.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"
#include "scene/Md2Normals.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstring>

namespace Trevalder
{

namespace
{

// One row of the built-in animation table: firstFrame is the row's first frame index, repeats
// marks the looping animations that Draw blends, and death marks the dying ones.
struct AnimationInfo
{
    const char* name;
    int firstFrame;
    bool repeats;
    bool death;
};

// Sizes are the distances between consecutive first frames; the last
// animation ends at MAX_FRAMES.
const AnimationInfo s_animations[Md2Model::NUM_ANIMATIONS] = {
    {"stand", 0, true, false},          {"run", 40, true, false},
    {"attack", 46, true, false},        {"paina", 54, false, false},
    {"painb", 58, false, false},        {"painc", 62, false, false},
    {"jump", 66, false, false},         {"flipoff", 72, false, false},
    {"salute", 84, false, false},       {"taunt", 95, false, false},
    {"wave", 112, false, false},        {"point", 123, false, false},
    {"crouch stand", 135, true, false}, {"walk", 154, true, false},
    {"crouch attack", 160, true, false}, {"crouch pain", 169, false, false},
    {"crouch death", 173, false, false}, {"deatha", 178, false, true},
    {"deathb", 184, false, true},       {"deathc", 190, false, true}};

// Maps any animation value to a table row; values outside 0 to NUM_ANIMATIONS - 1 become row 0,
// stand, so table lookups never index outside the array.
int TableIndex(Md2Model::Animation animation)
{
    int i = static_cast<int>(animation);
    return (i >= 0 && i < Md2Model::NUM_ANIMATIONS) ? i : 0;
}

// The built-in frame count of row i is the gap to the next row's first frame: run is 46 - 40 = 6,
// and deathc, the last row, is MAX_FRAMES 198 - 190 = 8.
int BuiltInSize(int i)
{
    int end = (i + 1 < Md2Model::NUM_ANIMATIONS) ? s_animations[i + 1].firstFrame : Md2Model::MAX_FRAMES;
    return end - s_animations[i].firstFrame;
}

// The file layout.
const int HEADER_SIZE = 68;
const int FRAME_HEADER_SIZE = 40; // scale, translate, 16-byte name
const int FRAME_NAME_SIZE = 16;
const int SKIN_NAME_SIZE = 64;
const int ST_SIZE = 4;       // two shorts
const int TRIANGLE_SIZE = 12; // three vertex and three texture-coordinate indices
const int VERTEX_SIZE = 4;   // x, y, z bytes and a normal index

// Indices of the 17 little-endian ints at the start of the file, in file order; 17 times 4 bytes
// is HEADER_SIZE, 68, so Load reads field i at byte 4 i.
enum HeaderField
{
    IDENT,
    VERSION,
    SKIN_WIDTH,
    SKIN_HEIGHT,
    FRAME_SIZE,
    NUM_SKINS,
    NUM_VERTICES,
    NUM_ST,
    NUM_TRIANGLES,
    NUM_GL_COMMANDS,
    NUM_FRAMES,
    OFS_SKINS,
    OFS_ST,
    OFS_TRIANGLES,
    OFS_FRAMES,
    OFS_GL_COMMANDS,
    OFS_END,
    NUM_HEADER_FIELDS
};

// Appends the file in 64 KiB chunks until GetBinary returns 0. The result is always true; Load
// finds empty or short files through the size checks that follow.
bool ReadWholeFile(File* pFile, std::vector<unsigned char>* pBytes)
{
    const unsigned CHUNK = 65536;
    unsigned char buffer[CHUNK];
    unsigned n;
    while ((n = pFile->GetBinary(CHUNK, buffer)) > 0)
    {
        pBytes->insert(pBytes->end(), buffer, buffer + n);
    }
    return true;
}

int LittleInt(const unsigned char* p)
{
    return static_cast<int>(LittleEndianUInt(p));
}

// Moves the bit pattern of the four little-endian bytes into a float through memcpy, so the file's
// raw float words keep their value.
float LittleFloat(const unsigned char* p)
{
    unsigned int bits = LittleEndianUInt(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// WordToFloat and FloatToWord carry a float's bits in and out of an unsigned word unchanged, which
// lets texture coordinates share m_glCommands with counts and indices.
float WordToFloat(unsigned int word)
{
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

unsigned int FloatToWord(float value)
{
    unsigned int word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

// True when count items of itemSize bytes from offset lie inside the file.
bool SectionFits(int offset, int count, int itemSize, std::size_t fileSize)
{
    if (offset < 0 || count < 0)
    {
        return false;
    }
    // Computed in 64 bits so that a large count times itemSize cannot wrap an int: offset 100 with
    // 3 items of 12 bytes ends at 136, which must not exceed fileSize.
    std::int64_t end = static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(count) * itemSize;
    return end <= static_cast<std::int64_t>(fileSize);
}

// The checks of the header and of the sections it points at.  Returns the
// problem, or an empty string for a sound file.
std::string CheckLayout(const int* h, int framesToRead, std::size_t fileSize, const unsigned char* bytes)
{
    // A negative count is refused before any count is used as a size or a loop bound.
    const int counts[] = {NUM_SKINS, NUM_VERTICES, NUM_ST, NUM_TRIANGLES, NUM_GL_COMMANDS, NUM_FRAMES};
    for (int field : counts)
    {
        if (h[field] < 0)
        {
            return "Negative count in the header.";
        }
    }
    if (h[NUM_VERTICES] == 0)
    {
        return "The mesh has no vertices.";
    }
    if (h[NUM_FRAMES] == 0)
    {
        return "The mesh has no frames.";
    }
    // Each frame must hold its 40-byte header plus 4 bytes per vertex, so the vertex loop in Load
    // stays inside the frame: 100 vertices need a frame size of at least 440.
    if (static_cast<std::int64_t>(h[FRAME_SIZE]) <
        FRAME_HEADER_SIZE + static_cast<std::int64_t>(h[NUM_VERTICES]) * VERTEX_SIZE)
    {
        return "Frame size too small for the vertex count.";
    }
    if (!SectionFits(h[OFS_SKINS], h[NUM_SKINS], SKIN_NAME_SIZE, fileSize))
    {
        return "Skin names lie outside the file.";
    }
    if (!SectionFits(h[OFS_ST], h[NUM_ST], ST_SIZE, fileSize))
    {
        return "Texture coordinates lie outside the file.";
    }
    if (!SectionFits(h[OFS_TRIANGLES], h[NUM_TRIANGLES], TRIANGLE_SIZE, fileSize))
    {
        return "Triangles lie outside the file.";
    }
    // Only framesToRead frames, at most MAX_FRAMES, are checked, because Load reads no more than
    // that.
    if (!SectionFits(h[OFS_FRAMES], framesToRead, h[FRAME_SIZE], fileSize))
    {
        return "Frames lie outside the file.";
    }
    if (h[OFS_END] < 0 || static_cast<std::size_t>(h[OFS_END]) > fileSize)
    {
        return "End offset lies outside the file.";
    }
    // The triangle section is checked to fit before these reads, so every index read lies inside
    // the buffer. Each triangle holds three vertex indices, then three texture-coordinate indices,
    // all unsigned 16-bit.
    for (int i = 0; i < h[NUM_TRIANGLES]; ++i)
    {
        const unsigned char* p = bytes + h[OFS_TRIANGLES] + i * TRIANGLE_SIZE;
        for (int k = 0; k < 3; ++k)
        {
            if (LittleEndianUShort(p + 2 * k) >= h[NUM_VERTICES])
            {
                return "Triangle vertex index out of range.";
            }
            if (LittleEndianUShort(p + 6 + 2 * k) >= h[NUM_ST])
            {
                return "Triangle texture coordinate index out of range.";
            }
        }
    }
    return std::string();
}

// The checks of the converted GL command lists: each list fits in the array,
// every vertex index names a vertex, and a 0 count ends the lists.
std::string CheckGlCommands(const std::vector<unsigned int>& words, int numVertices)
{
    // Each list is a count word followed by |count| entries of three words (s, t, vertex index),
    // with a negative count marking a fan. The words read here are the ones EndianizeGlCommands
    // has already converted.
    std::size_t pos = 0;
    while (pos < words.size())
    {
        // The word is read as a signed int and then widened, so negating the most negative count
        // cannot overflow.
        std::int64_t count = static_cast<int>(words[pos++]);
        if (count == 0)
        {
            return std::string();
        }
        std::int64_t entries = count < 0 ? -count : count;
        if (static_cast<std::int64_t>(pos) + entries * 3 > static_cast<std::int64_t>(words.size()))
        {
            return "GL command list runs past the end of the commands.";
        }
        for (std::int64_t i = 0; i < entries; ++i, pos += 3)
        {
            int index = static_cast<int>(words[pos + 2]);
            if (index < 0 || index >= numVertices)
            {
                return "GL command vertex index out of range.";
            }
        }
    }
    // Reached when the words run out before a 0 count, which includes a model with no command
    // words at all.
    return "GL commands have no closing 0 count.";
}

} // namespace

// Tests only the ASCII digits on a plain char, with no locale and no conversion to unsigned char.
bool myisdigit(char c)
{
    return c >= '0' && c <= '9';
}

// Frame names are used until Load meets a frame whose name stem is not an animation name.
Md2Model::Md2Model() : m_useFrameNames(true) {}

// Resets everything Load fills except m_name, and sets the frame-name flag back to true, so each
// load judges the names afresh.
void Md2Model::Clear()
{
    m_namedRanges.clear();
    m_useFrameNames = true;
    m_frames.clear();
    m_glCommands.clear();
}

bool Md2Model::Load(const std::string& fileName)
{
    Clear();
    File file(false, true);
    if (!file.OpenRead(fileName, File::BINARY))
    {
        ReportError(fileName + ": Can't open mesh file.");
        return false;
    }
    m_name = fileName;

    std::vector<unsigned char> bytes;
    ReadWholeFile(&file, &bytes);
    // The magic must come first; a file shorter than 4 bytes fails here, before the header size
    // check.
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "IDP2", 4) != 0)
    {
        ReportError(m_name + ": File is allegedly not an .md2 file.");
        return false;
    }
    if (bytes.size() < static_cast<std::size_t>(HEADER_SIZE))
    {
        ReportError(m_name + ": Mesh header is cut short.");
        return false;
    }
    int header[NUM_HEADER_FIELDS];
    for (int i = 0; i < NUM_HEADER_FIELDS; ++i)
    {
        header[i] = LittleInt(&bytes[4 * i]);
    }
    // The command section is checked on its own, at 4 bytes per word, because CheckLayout does not
    // cover it and the copy below reads from it.
    if (!SectionFits(header[OFS_GL_COMMANDS], header[NUM_GL_COMMANDS], 4, bytes.size()))
    {
        ReportError(m_name + ": Error while reading GL Commands.");
        return false;
    }
    // Frames past MAX_FRAMES are neither checked nor read: a 250-frame file loads 198.
    int framesToRead = header[NUM_FRAMES] > MAX_FRAMES ? MAX_FRAMES : header[NUM_FRAMES];
    std::string problem = CheckLayout(header, framesToRead, bytes.size(), bytes.data());
    if (!problem.empty())
    {
        ReportError(m_name + ": " + problem);
        return false;
    }

    // The command words stay in the file's order until EndianizeGlCommands.
    m_glCommands.resize(header[NUM_GL_COMMANDS]);
    if (!m_glCommands.empty())
    {
        std::memcpy(m_glCommands.data(), &bytes[header[OFS_GL_COMMANDS]], m_glCommands.size() * 4);
    }

    const int numVertices = header[NUM_VERTICES];
    std::string previous;
    int runStart = 0;
    for (int i = 0; i < framesToRead; ++i)
    {
        // The offset is computed in size_t, so i times the frame size does not overflow an int.
        const unsigned char* p = &bytes[header[OFS_FRAMES] + static_cast<std::size_t>(i) * header[FRAME_SIZE]];
        float scale[3], translate[3];
        for (int k = 0; k < 3; ++k)
        {
            scale[k] = LittleFloat(p + 4 * k);
            translate[k] = LittleFloat(p + 12 + 4 * k);
        }
        const char* rawName = reinterpret_cast<const char*>(p + 24);
        // The 16-byte name need not end with a 0, so strnlen stops at 16.
        std::string frameName(rawName, strnlen(rawName, FRAME_NAME_SIZE));

        // The stem is the name with every digit removed: stand01 gives stand, and crouch stand3
        // gives crouch stand.
        std::string stem;
        for (char c : frameName)
        {
            if (!myisdigit(c))
            {
                stem += c;
            }
        }
        // A single frame whose stem is empty or not an animation name switches the whole model to
        // the built-in ranges. Ranges stored from names are kept but are no longer consulted.
        if (stem.empty() || !IsValidName(stem))
        {
            IgnoreFrameNames(stem);
        }
        // A change of stem closes the previous run as [runStart, i): with stand01 to stand40
        // followed by run1, frame 40 stores stand as [0, 40). On frame 0 previous is empty, so
        // nothing is stored.
        if (stem != previous)
        {
            if (IsValidName(previous))
            {
                StoreNewFrame(previous, runStart, i);
            }
            runStart = i;
            previous = stem;
        }

        Frame frame(numVertices);
        const unsigned char* v = p + FRAME_HEADER_SIZE;
        for (int j = 0; j < numVertices; ++j, v += VERTEX_SIZE)
        {
            // Checked before the table lookup. Clear discards the frames already stored, so the
            // model is left empty.
            if (v[3] >= MD2_NUM_NORMALS)
            {
                Clear();
                ReportError(m_name + ": Normal index out of range in frame " + ToString(i) + ".");
                return false;
            }
            const float* n = md2VertexNormals[v[3]];
            Md2Vertex& out = frame[j];
            // Axes are swapped to y up: game x is minus the file's y, y is the file's z, and z is
            // the file's x, each scaled by 0.03, with y lifted by 0.7. A z byte of 100 with scale
            // 0.5 and translate -20 gives y = (50 - 20) * 0.03 + 0.7 = 1.6.
            out.x = -(v[1] * scale[1] + translate[1]) * 0.03f;
            out.y = (v[2] * scale[2] + translate[2]) * 0.03f + 0.7f;
            out.z = (v[0] * scale[0] + translate[0]) * 0.03f;
            // Normals get the same axis swap, without scaling.
            out.nx = -n[1];
            out.ny = n[2];
            out.nz = n[0];
        }
        m_frames.push_back(frame);
    }
    // Closes the last run, which no later change of stem would store.
    if (IsValidName(previous))
    {
        StoreNewFrame(previous, runStart, framesToRead);
    }

    // Converted before the check because CheckGlCommands reads the counts and indices as host
    // values.
    EndianizeGlCommands();
    problem = CheckGlCommands(m_glCommands, numVertices);
    if (!problem.empty())
    {
        Clear();
        ReportError(m_name + ": " + problem);
        return false;
    }
    return true;
}

void Md2Model::EndianizeGlCommands()
{
    std::size_t pos = 0;
    while (pos < m_glCommands.size())
    {
        // The count is converted in place first, so its sign and size decide how many entries
        // follow.
        int count = static_cast<int>(Endian(m_glCommands[pos]));
        m_glCommands[pos++] = static_cast<unsigned int>(count);
        if (count == 0)
        {
            return;
        }
        std::int64_t entries = count < 0 ? -static_cast<std::int64_t>(count) : count;
        // Each entry's s and t are converted as floats and t is negated; the vertex index is
        // converted as an integer. The bound on pos stops at the end of the array even when the
        // count claims more entries.
        for (std::int64_t i = 0; i < entries && pos + 3 <= m_glCommands.size(); ++i, pos += 3)
        {
            float s = WordToFloat(Endian(m_glCommands[pos]));
            float t = WordToFloat(Endian(m_glCommands[pos + 1]));
            m_glCommands[pos] = FloatToWord(s);
            m_glCommands[pos + 1] = FloatToWord(-t);
            m_glCommands[pos + 2] = Endian(m_glCommands[pos + 2]);
        }
        if (pos + 3 > m_glCommands.size())
        {
            return; // a list cut short; Load rejects such a file
        }
    }
}

// Uses the file's range only while frame names are in use and the file named this animation;
// otherwise it uses the table row. A file that names just stand and run still gets jump from the
// table, starting at 66.
int Md2Model::GetStartFrame(Animation animation) const
{
    if (m_useFrameNames)
    {
        auto it = m_namedRanges.find(static_cast<Animation>(TableIndex(animation)));
        if (it != m_namedRanges.end())
        {
            return it->second.first;
        }
    }
    return s_animations[TableIndex(animation)].firstFrame;
}

// A named range [first, end) gives end - first: stand stored as [0, 40) has size 40.
int Md2Model::GetAnimationSize(Animation animation) const
{
    if (m_useFrameNames)
    {
        auto it = m_namedRanges.find(static_cast<Animation>(TableIndex(animation)));
        if (it != m_namedRanges.end())
        {
            return it->second.second - it->second.first;
        }
    }
    return BuiltInSize(TableIndex(animation));
}

std::string Md2Model::GetAnimationName(Animation animation)
{
    return s_animations[TableIndex(animation)].name;
}

bool Md2Model::GetDoesActionRepeat(Animation animation)
{
    return s_animations[TableIndex(animation)].repeats;
}

bool Md2Model::GetIsDeathAnimation(Animation animation)
{
    return s_animations[TableIndex(animation)].death;
}

// The match ignores case, so Run and RUN both match run; names with a space, such as crouch stand,
// must keep the space.
bool Md2Model::IsValidName(const std::string& name)
{
    std::string lower = ToLower(name);
    for (const AnimationInfo& info : s_animations)
    {
        if (lower == info.name)
        {
            return true;
        }
    }
    return false;
}

// STAND is also the answer for a name that matches nothing, so callers that must tell the two
// apart check IsValidName first, as StoreNewFrame does.
Md2Model::Animation Md2Model::GetAnimationFromName(const std::string& name)
{
    std::string lower = ToLower(name);
    for (int i = 0; i < NUM_ANIMATIONS; ++i)
    {
        if (lower == s_animations[i].name)
        {
            return static_cast<Animation>(i);
        }
    }
    return STAND;
}

// Invalid names are dropped here as well, so a run whose stem names no animation stores nothing.
void Md2Model::StoreNewFrame(const std::string& name, int first, int end)
{
    if (IsValidName(name))
    {
        m_namedRanges[GetAnimationFromName(name)] = std::make_pair(first, end);
    }
}

void Md2Model::IgnoreFrameNames(const std::string&)
{
    m_useFrameNames = false;
}

// Only the position is blended. DrawFrames starts from a copy of the current vertex, so the normal
// stays the current frame's.
void Md2Model::Interpolate(const Md2Vertex& a, const Md2Vertex& b, float t, Md2Vertex* out)
{
    out->x = a.x + t * (b.x - a.x);
    out->y = a.y + t * (b.y - a.y);
    out->z = a.z + t * (b.z - a.z);
}

// Clamps the animation size to at least 1 and the frame number to 1..size, then picks that frame
// and its successor, wrapping to the first frame after the last. For run (first 40, size 6), frame
// 6 gives 45 and 40, and frame 0 is taken as 1, giving 40 and 41.
void Md2Model::ChooseFrames(Animation animation, int frame, int* pCurrent, int* pNext) const
{
    int first = GetStartFrame(animation);
    int size = GetAnimationSize(animation);
    if (size < 1)
    {
        size = 1;
    }
    if (frame < 1)
    {
        frame = 1;
    }
    if (frame > size)
    {
        frame = size;
    }
    int current = first + frame - 1;
    int next = frame < size ? first + frame : first;
    // A range beyond the frames read is held to the last frame.
    int last = GetNumFrames() - 1;
    *pCurrent = current < 0 ? 0 : (current > last ? last : current);
    *pNext = next < 0 ? 0 : (next > last ? last : next);
}

// Returns false with nothing drawn when no frames are loaded. Otherwise it blends only for the
// animations the table marks as repeating, and returns that flag.
bool Md2Model::Draw(Animation animation, int frame, float t)
{
    if (m_frames.empty())
    {
        return false;
    }
    int current, next;
    ChooseFrames(animation, frame, &current, &next);
    bool blend = GetDoesActionRepeat(animation);
    DrawFrames(m_frames[current], m_frames[next], t, blend);
    return blend;
}

void Md2Model::DrawNoInterpolation(Animation animation, int frame, float)
{
    if (m_frames.empty())
    {
        return;
    }
    int current, next;
    ChooseFrames(animation, frame, &current, &next);
    // With blend false, DrawFrames reads neither next nor t.
    DrawFrames(m_frames[current], m_frames[next], 0, false);
}

// Each list is drawn as one primitive, a fan for a negative count and a strip for a positive one.
// Each entry supplies s and t as float bits and a vertex index into the frames.
void Md2Model::DrawFrames(const Frame& current, const Frame& next, float t, bool blend) const
{
    const std::size_t n = m_glCommands.size();
    std::size_t pos = 0;
    while (pos < n)
    {
        int count = static_cast<int>(m_glCommands[pos++]);
        if (count == 0)
        {
            break;
        }
        std::int64_t entries = count < 0 ? -static_cast<std::int64_t>(count) : count;
        glBegin(count < 0 ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP);
        for (std::int64_t i = 0; i < entries && pos + 3 <= n; ++i, pos += 3)
        {
            unsigned int index = m_glCommands[pos + 2];
            if (index >= current.size())
            {
                continue; // Load refuses such files; never read past a frame
            }
            glTexCoord2f(WordToFloat(m_glCommands[pos]), WordToFloat(m_glCommands[pos + 1]));
            if (blend)
            {
                Md2Vertex v = current[index];
                Interpolate(current[index], next[index], t, &v);
                glVertex3f(v.x, v.y, v.z);
            }
            else
            {
                // Passes x, y and z as the three consecutive floats at the start of Md2Vertex.
                glVertex3fv(&current[index].x);
            }
        }
        glEnd();
    }
}

} // namespace Trevalder
