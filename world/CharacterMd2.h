// A character drawn with an MD2 keyframe mesh, which the library's mesh map
// and every clone share.
//
// Actions map to the mesh's animations: idle "stand" (0), run "run" (1),
// pain "paina" (3), jump "jump" (6), walk and shuffle "walk" (13), dead
// "deatha" (17); fly and fall do nothing.  Changing the action restarts at
// frame 1.
//
// The animation clock (Recalculate) advances at most one frame a call, and
// only once more than a tenth of a second has gathered, the surplus dropped.
// When an animation ends, a queued action plays next; else a looping one
// plays again (a falling character jumps instead), a death holds its last
// frame, and a one-shot one returns to stand (jump while falling).
#ifndef TREVALDER_CHARACTER_MD2_H
#define TREVALDER_CHARACTER_MD2_H

#include "scene/Md2Model.h"
#include "world/Character.h"

namespace Trevalder
{

class CharacterMd2 : public Character
{
public:
    CharacterMd2();

    // The mesh name; the mesh comes from the character library.
    bool Load(File* pFile) override;
    // Binds the skin and draws the current frame, blended towards the next
    // by the time gathered (not while frozen).
    void Draw() override;
    void Recalculate() override;
    int GetNumberOfPolygons() const override { return 0; }

    void SetActionPain() override { SetAction(Md2Model::PAIN_A); }
    void SetActionDead() override { SetAction(Md2Model::DEATH_A); }
    void SetActionIdle() override { SetAction(Md2Model::STAND); }
    void SetActionWalk() override { SetAction(Md2Model::WALK); }
    void SetActionRun() override { SetAction(Md2Model::RUN); }
    void SetActionJump() override { SetAction(Md2Model::JUMP); }
    void SetActionShuffle() override { SetAction(Md2Model::WALK); }

    bool CurrentActionRepeats() const override;
    // Nothing when the action is current; otherwise frame 1 of it.
    bool SetAction(int action) override;

    virtual void BindSkin() = 0;

    int GetFrame() const { return m_frame; }
    Md2Model* GetMesh() const { return m_pMesh.GetPtr(); }

protected:
    // What a clone starts from: stand, frame 1, no time gathered, not
    // falling.
    void ResetForClone();

    SharedPtr<Md2Model> m_pMesh;
    int m_frame;
    float m_frameTime;

private:
    Md2Model::Animation CurrentAnimation() const;
    // The animation has run past its last frame: what plays next.
    void EndAnimation();
};

} // namespace Trevalder

#endif
