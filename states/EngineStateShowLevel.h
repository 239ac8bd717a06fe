// The state registered as "showlevel": "level  N" (two spaces) in 3D
// letters over the picture "level_bg", before a level starts, where N is
// the saved "real_level" plus one.  It has no letterbox and no time limit:
// it waits for the start button, whose press plays "start_wav", switches to
// "running" at once and starts the level there; a release does nothing.
#ifndef TREVALDER_ENGINE_STATE_SHOW_LEVEL_H
#define TREVALDER_ENGINE_STATE_SHOW_LEVEL_H

#include "states/EngineStateText.h"

#include <string>

namespace Trevalder
{

class EngineStateShowLevel : public EngineStateText
{
public:
    static std::string Name;

    // What the screen announces for the level of that number (0 for the
    // first): "level  1" for 0.
    static std::string LevelText(int levelId);

    ~EngineStateShowLevel() override;

    bool Initialise() override { return true; }
    // The level text, made anew on activation.
    void SetActive(bool active) override;
    // The background; false without it.
    bool Load() override;
    void Draw() override;
    void Red(bool pressed) override;

    SharedPtr<SolidComponent> GetLevelText() const { return m_pLevelText; }

private:
    SharedPtr<SolidComponent> m_pLevelText;
};

} // namespace Trevalder

#endif
