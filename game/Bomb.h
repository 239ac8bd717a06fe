// A bomb: a piece that can be carried like a crate and that explodes where
// the player stands.  A blast wave spreads over the ground from there, a
// flash grows, the view shakes for 3 seconds, every crocodile of the bomb's
// room within 20 units (in x and z) dies and every other one jumps.  The
// explosion is drawn for 6 seconds (the wave spreads for the first 3, then
// the flash shows alone), without the depth test and wherever the bomb is;
// then "bomb reset" puts the bomb back at rest, where it was left.
//
// A message of code DETONATE, or Use, sets it off; a bomb that is already
// detonating ignores both.  Taken, it leaves its drawing to its carrier;
// at rest it casts a shadow.
//
// Record: the takeable record.  The wave's picture is the image
// "player_bw_texture" with the alpha image "player_bw_alpha"; the flash is
// the expanding billboard file "bomb_exp_bb".
#ifndef TREVALDER_BOMB_H
#define TREVALDER_BOMB_H

#include "game/Effect.h"
#include "world/Takeable.h"

#include <vector>

namespace Trevalder
{

class BillBoard;

class Bomb : public Takeable
{
public:
    // Crocodiles nearer than this to the blast die.
    static const float BLAST_RADIUS;
    // How long the explosion is drawn.
    static const float EXPLOSION_TIME;

    Bomb();
    ~Bomb() override;

    // The takeable record, then the wave and the flash; false after one
    // report when either cannot be loaded.
    bool Load(File* pFile) override;
    // DETONATE sets the bomb off; TAKEN is stored as it is; any other state
    // also ends the explosion's drawing.
    void SetState(State s) override;
    // The explosion while detonating, nothing while taken, else the piece.
    void Draw() override;
    const char* GetTypeName() const override { return "bomb"; }
    // Only at rest.
    void DrawShadow() const override;
    // The explosion needs no frustum; a taken bomb draws nothing.
    void CullDraw(Frustum* pFrustum) override;
    void Use() override { Detonate(); }

    // Explodes at the player, unless already detonating.
    void Detonate();

    const std::vector<SharedPtr<Effect>>& GetEffects() const { return m_effects; }
    BillBoard* GetFlash() const;
    bool IsExploding() const { return m_exploding; }
    float GetTimer() const { return m_timer; }

private:
    // Dies within the blast radius of the point, jumps beyond it.
    void HitCrocodiles(const VertexBase& blastPoint);

    std::vector<SharedPtr<Effect>> m_effects;
    float m_blastRadius;
    SharedPtr<BillBoard> m_pFlash;
    // Seconds of explosion drawn.
    float m_timer;
    bool m_exploding;
};

} // namespace Trevalder

#endif
