// The state registered as "title": the screen between games.
//
// It shows the title letters ("title_comp"), the cat, the fox and the bird
// of the character library standing in a row in front of them, five
// particle bursts of "title_particle" going off in turn every 0.2 s (the
// first on the first frame), the background "title_bg", the web address
// ("website" at "website_x", "website_y") and the caption "hitspace.text",
// in letterbox, while "title_song" plays.  The start button, pressed or
// released, starts a new game; after 10 s without one the demo takes over.
//
// The bursts are optional: without their particle solid, or with
// "egg_num_particles" 0 (or more than a burst holds), they never show and
// the screen works on.
#ifndef TREVALDER_ENGINE_STATE_TITLE_H
#define TREVALDER_ENGINE_STATE_TITLE_H

#include "game/Effect.h"
#include "scene/TextLeaf.h"
#include "states/EngineStateText.h"

#include <string>
#include <vector>

namespace Trevalder
{

class CharacterGameObject;

class EngineStateTitle : public EngineStateText
{
public:
    static std::string Name;
    static constexpr int NUM_BURSTS = 5;
    // The time from one burst to the next.
    static const float BURST_INTERVAL;

    EngineStateTitle();
    ~EngineStateTitle() override;

    // The letters ("Failed to load title letters." when missing), the
    // background, the caption, the bursts and the three characters; false
    // at the first of the first three that cannot be read.
    bool Load() override;
    // The bursts' particles; false, and no bursts, without them.
    bool LoadExplosion();
    // Appends a character wearing the library's character of that id
    // (nothing when the library has none); true.
    bool LoadCharacter(const std::string& id);

    void SetActive(bool active) override;
    void Draw() override;
    void Red(bool pressed) override;
    // The demo, at once.
    void TimerExpired() override;

    int GetBurstIndex() const { return m_burstIndex; }
    float GetBurstTimer() const { return m_burstTimer; }
    const ExplosionEffect& GetBurst(int i) const { return m_bursts[i]; }
    const std::vector<SharedPtr<CharacterGameObject>>& GetCharacters() const { return m_characters; }
    // Where character i stands, before the letters' turn is undone.
    VertexBase GetCharacterPlace(int i) const;
    const TextLeaf& GetCaption() const { return m_caption; }

private:
    // Every BURST_INTERVAL the next burst starts at the origin.
    void TimeBursts();

    ExplosionEffect m_bursts[NUM_BURSTS];
    float m_burstTimer;
    int m_burstIndex;
    std::vector<SharedPtr<CharacterGameObject>> m_characters;
    TextLeaf m_caption;
    // Made and held, never drawn.
    SharedPtr<SolidComponent> m_pHitSpace;
};

} // namespace Trevalder

#endif
