// Flat text in a bitmap font, placed on the text-cell grid, and the
// scrolling message lines the engine prints every frame.
//
// Stand-in until the text writer is built: it keeps the scrolling lines but
// draws nothing, and loading a font fails.
#ifndef TREVALDER_TEXT_WRITER_H
#define TREVALDER_TEXT_WRITER_H

#include <deque>
#include <string>

namespace Trevalder
{

class TextWriter
{
public:
    static constexpr float CHAR_SIZE = 0.25f;
    static constexpr float X_OFFSET = 3.1f;
    static constexpr float Y_OFFSET = 1.8f;
    static constexpr float Z_OFFSET = -5.0f;

    TextWriter() : m_maxLines(16) {}
    virtual ~TextWriter() {}

    bool Load(const std::string&, const std::string&) { return false; }
    bool LoadCharacterWidths(const std::string&) { return false; }
    float GetCharacterWidth(char) const { return 0; }
    void PrintNoBlend(float, float, const char*) {}
    void Print(float, float, const char*) {}

    void ScrollPrint(const std::string& line)
    {
        m_lines.push_back(line);
        while ((int)m_lines.size() > m_maxLines)
        {
            m_lines.pop_front();
        }
    }
    void DrawScrollingItems() {}
    void ClearScrollingItems() { m_lines.clear(); }
    void SetMaxLines(int n) { m_maxLines = n; }
    int GetMaxLines() const { return m_maxLines; }

private:
    std::deque<std::string> m_lines;
    int m_maxLines;
};

} // namespace Trevalder

#endif
