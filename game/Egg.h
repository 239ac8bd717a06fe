// An egg: a solid that hatches into chicks when the player touches it.
//
// Hatching makes one chick for each chick id of the egg, in order, at the
// egg's place in the egg's level and room, each just hatched and taking
// part ("chick takeable") 1.5 seconds later; the egg shows its numbers
// (EGG_SHOW_NUM: the egg is no longer drawn) with a burst of sparks and the
// sound "egg_wav", and leaves play "egg_num_time" seconds later (3 when that
// reads 0).  An egg that regenerates is back (state 0) ten seconds after any
// chick of its brood has left play, and hatches the same ids again.
//
// A request for HATCH hatches the egg instead of being stored; state 0
// first drops the egg's queued messages.
//
// Record (level files): an orientation record, the chick ids (from file
// version 9 a count and that many ids, before it one id), then the
// regenerate flag (1 regenerates, 2 does not).  The model is the solid
// "solid_egg", the sparks the solid "egg_particle", "egg_num_particles" of
// them, and the number texture the attribute file "egg_num_texture" (read,
// not drawn).  The chicks look like the character "chick".
#ifndef TREVALDER_EGG_H
#define TREVALDER_EGG_H

#include "game/Effect.h"
#include "scene/AttribDecorator.h"
#include "world/SolidGameObject.h"

#include <vector>

namespace Trevalder
{

class Egg : public SolidGameObject
{
public:
    // The first file version whose records count their chick ids.
    static const int COUNTED_IDS_VERSION = 9;

    Egg() : m_regenerate(false) {}

    // False after one report, or silently when the model cannot be built or
    // "egg_num_particles" is 0.
    bool Load(File* pFile) override;
    void SetState(State s) override;
    // Nothing while showing its numbers or out of play.
    void Draw() override;
    const char* GetTypeName() const override { return "egg"; }
    // Animates the model.
    void Update() override;
    // A player touching an egg in state 0 hatches it.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // Only in state 0.
    void DrawShadow() const override;
    // The egg when the frustum holds it; the sparks in any case.
    void CullDraw(Frustum* pFrustum) override;

    void Hatch();
    bool CanRegenerate() const { return m_regenerate; }

    const std::vector<int>& GetChickIds() const { return m_chickIds; }
    const ExplosionEffect& GetBurst() const { return m_burst; }
    SharedPtr<AttribDecorator> GetNumberTexture() const { return m_pNumberTexture; }

private:
    bool LoadChickIds(File* pFile);

    SharedPtr<AttribDecorator> m_pNumberTexture;
    ExplosionEffect m_burst;
    std::vector<int> m_chickIds;
    bool m_regenerate;
};

} // namespace Trevalder

#endif
