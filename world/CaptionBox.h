// A caption over a cut scene: a box of text cells, (x, y) its top left
// corner, and one line of text.  It stays up (active) until Blue, pressed
// or released, dismisses it.
//
// Its file (versioned text): x, y, width, height, then the text.
#ifndef TREVALDER_CAPTION_BOX_H
#define TREVALDER_CAPTION_BOX_H

#include <string>

namespace Trevalder
{

class File;

class CaptionBox
{
public:
    CaptionBox();
    virtual ~CaptionBox();

    // The engine's caption quad over the box, then the text at its corner.
    virtual void Draw();
    // The size, then the text; false after one report.
    virtual bool Load(File* pFile);
    virtual void Red(bool) {}
    virtual void Green(bool) {}
    // Dismisses the caption, on a press and on a release alike.
    virtual void Blue(bool) { m_active = false; }
    virtual void JoyX(float) {}
    virtual void JoyY(float) {}

    // Reads x, y, width and height.
    bool LoadSize(File* pFile);
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    const std::string& GetText() const { return m_text; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    bool m_active;
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    std::string m_text;
};

} // namespace Trevalder

#endif
