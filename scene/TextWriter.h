// Flat text in a bitmap font, and the scrolling message lines.
//
// The font is one texture holding 256 glyphs in a 16 x 16 grid (code c in
// column c % 16 and row c / 16, row 0 at the top of the picture); each glyph
// is a 0.25-unit quad, and each character advances by its width from the
// widths file.  The quads of a string, and of the whole screen of scroll
// lines, go to the driver as one vertex array in one draw call: drawing glyph
// by glyph costs the software rasteriser far more than the pixels do.  The
// array is kept from frame to frame, so drawing text allocates nothing once
// the longest text has been drawn.
//
// Text is placed on the text-cell grid that every flat overlay shares: text
// cell (x, y) is the point (x * CHAR_SIZE - X_OFFSET, Y_OFFSET - y * CHAR_SIZE,
// Z_OFFSET) of the current model-view frame, rows counting downwards, and a
// glyph stands on that point, 0.25 wide and high.
//
// Widths file: no version line; the first data line is skipped, then up to 256
// lines "code=width", the width in pixels of the font image.  A character
// without a line advances 0.
//
// The scroll lines (error reports, statistics) keep the newest GetMaxLines()
// lines; line i, oldest first, is printed at text cell (0, i).
#ifndef TREVALDER_TEXT_WRITER_H
#define TREVALDER_TEXT_WRITER_H

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Trevalder
{

class Texture;

class TextWriter
{
public:
    static constexpr float CHAR_SIZE = 0.25f;
    static constexpr float X_OFFSET = 3.1f;
    static constexpr float Y_OFFSET = 1.8f;
    static constexpr float Z_OFFSET = -5.0f;

    // No GL calls: the engine makes its writer before the window exists.
    TextWriter();
    virtual ~TextWriter();

    // Gets the font picture from the texture cache, binds it and builds the
    // glyphs; false when the picture cannot be read.
    bool Load(const std::string& imageFile, const std::string& alphaFile);
    // Reads the widths file; call after Load.  False when the file cannot be
    // opened (or no font picture is loaded).
    bool LoadCharacterWidths(const std::string& fileName);
    void BuildFont();

    // Advance of a character in scene units; 0 for a character without width.
    float GetCharacterWidth(char c) const;

    // Draws text at text cell (x, y) in the current colour; blending is left
    // as it is.  Lighting, depth test and coordinate generation are as they
    // were afterwards.  Null text draws nothing.
    void PrintNoBlend(float x, float y, const char* text);
    // Draws text with a black drop shadow, alpha blended.
    void Print(float x, float y, const char* text);

    // The texts printed from BeginBatch to EndBatch are kept and drawn by
    // EndBatch in one call, in the order printed, each in the colour it was
    // printed in and where the model-view matrix then current put it: for
    // texts printed one after another with nothing else drawn between them.
    // The batch is blended as Print blends when a Print is among them, else
    // blending is as it is.
    void BeginBatch();
    void EndBatch();

    void ScrollPrint(const std::string& line);
    void DrawScrollingItems();
    void ClearScrollingItems();
    const std::deque<std::string>& GetScrollingItems() const { return m_lines; }

    void SetMaxLines(int maxLines) { m_maxLines = maxLines; }
    int GetMaxLines() const { return m_maxLines; }

    Texture* GetTexture() const { return m_pTexture; }

private:
    TextWriter(const TextWriter&);
    TextWriter& operator=(const TextWriter&);

    // One corner of a glyph quad: its place, its texture coordinate and its
    // colour, so that text in several colours still goes in one draw call.
    struct GlyphVertex
    {
        float x, y, z;
        float u, v;
        float colour[4];
    };

    void Trim();
    // Appends the quads of a text at text cell (x, y), moved by (dx, dy).
    void AddText(float x, float y, float dx, float dy, const char* text, const float colour[4]);
    void AddCorner(float x, float y, float u, float v, const float colour[4]);
    // Moves the held corners from the index given on by the current
    // model-view matrix.
    void PlaceHeld(size_t first);
    // DrawBatch as Print blends: alpha over what is drawn.
    void DrawBatchBlended();
    // Draws the quads added so far in one call, as PrintNoBlend promises
    // (no lighting or depth test, no texture-coordinate generation, the font
    // bound), and empties the batch.
    void DrawBatch();
    // The colours of a shadowed text: the shadow's black under the engine's
    // colour stack, and the colour the text itself is drawn in.
    void ShadowColours(float shadow[4], float text[4]);

    bool m_built;
    Texture* m_pTexture;
    std::deque<std::string> m_lines;
    int m_maxLines;
    std::map<unsigned char, float> m_widths;
    std::vector<GlyphVertex> m_batch;
    // Between BeginBatch and EndBatch; and whether a Print was held.
    bool m_holding;
    bool m_heldBlended;
};

// The writer's texts held for one draw while this lives: BeginBatch when
// made, EndBatch when gone; nothing without a writer.
class TextBatch
{
public:
    explicit TextBatch(TextWriter* pWriter) : m_pWriter(pWriter)
    {
        if (m_pWriter)
        {
            m_pWriter->BeginBatch();
        }
    }
    ~TextBatch()
    {
        if (m_pWriter)
        {
            m_pWriter->EndBatch();
        }
    }

    TextBatch(const TextBatch&) = delete;
    TextBatch& operator=(const TextBatch&) = delete;

private:
    TextWriter* m_pWriter;
};

} // namespace Trevalder

#endif
