// A level clip with a caption: it stays active, whatever its own time, until
// its caption box is dismissed with Blue, and its camera keeps moving
// meanwhile.  The pad goes to the caption box; overlays draw it.
//
// Its record: the level clip's, then the name of the caption file.
#ifndef TREVALDER_CLIP_LEVEL_CAPTION_H
#define TREVALDER_CLIP_LEVEL_CAPTION_H

#include "world/CaptionBox.h"
#include "world/ClipLevel.h"

#include <memory>

namespace Trevalder
{

class ClipLevelCaption : public ClipLevel
{
public:
    ClipLevelCaption();
    ~ClipLevelCaption() override;

    // Whether the caption is still up.
    bool IsActive() override;
    void DrawOverlays() override;
    bool Load(File* pFile) override;
    // Puts the caption up and rewinds the clip.
    void Start() override;
    void Red(bool pressed) override;
    void Green(bool pressed) override;
    void Blue(bool pressed) override;
    void JoyX(float x) override;
    void JoyY(float y) override;

    CaptionBox* GetCaptionBox() { return m_pCaptionBox.get(); }

private:
    // The pad operation on the caption box, when there is one.
    template <class Arg>
    void Forward(void (CaptionBox::*pOperation)(Arg), Arg value);

    std::unique_ptr<CaptionBox> m_pCaptionBox;
};

} // namespace Trevalder

#endif
