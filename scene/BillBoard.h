// Billboards: textured squares that always turn their face to the viewer --
// the sky's sparkles and shooting stars, lens-flare spots, explosion
// particles and effects placed in scenes ("bill" files).
//
// A billboard is a scene leaf without a mesh: it draws one quad of half-side
// `size` around its origin, lit by nothing, in the current colour modulated
// by its texture and with the current blend function.  An upright
// (vertical) billboard keeps its up edge on the node's y axis and turns only
// about it; any other faces the viewer fully.
//
// Billboard file ("bill", versioned text data file):
//   version, texture block, size, vertical flag (1 upright, 2 facing fully)
// Pulsating billboard file ("pbil"): the same, then the expansion velocity
// and the period in seconds.  An expanding billboard made in code reads the
// "bill" content and then the expansion velocity.
//
// Sizes and pulse timers change only inside Draw, so a billboard that is not
// drawn does not grow.  Clones keep their class, texture, size and timers.
#ifndef TREVALDER_BILL_BOARD_H
#define TREVALDER_BILL_BOARD_H

#include "scene/SolidLeaf.h"

namespace Trevalder
{

class Texture;

class BillBoard : public SolidLeaf
{
public:
    BillBoard() : m_pTexture(0), m_size(0), m_vertical(false) {}

    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    // Opens the file and reads it with the virtual Load(File*), so each kind
    // reads its own form.
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override { return 2; }
    // Centre: the origin under m; radius: the size.
    void CreateBoundingSphere(const Matrix& m) override;
    bool LineIntersects(const Mgc::Segment3&, float) const override { return false; }
    using SolidComponent::LineIntersects;

    virtual bool Load(File* pFile);

    void SetSize(float size) { m_size = size; }
    float GetSize() const { return m_size; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    bool IsVertical() const { return m_vertical; }
    Texture* GetTexture() const { return m_pTexture; }

protected:
    Texture* m_pTexture;
    float m_size;
    bool m_vertical;
};

// A billboard whose size grows (or, with a negative velocity, shrinks --
// through zero, after which it is drawn mirrored) by its expansion velocity
// in size units a second while drawn.
class ExpandingBillboard : public BillBoard
{
public:
    ExpandingBillboard() : m_expansionVel(0) {}

    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    bool Load(File* pFile) override;

    void SetExpansionVel(float velocity) { m_expansionVel = velocity; }
    float GetExpansionVel() const { return m_expansionVel; }

private:
    float m_expansionVel;
};

// An expanding billboard that snaps back to the size read from its file
// whenever its period has passed.  A stopped one goes on growing from the
// size Stop gave it.
class PulsatingBillboard : public ExpandingBillboard
{
public:
    PulsatingBillboard() : m_initialSize(0), m_period(1.0f), m_elapsed(0), m_running(true) {}

    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    bool Load(File* pFile) override;

    void Start() { m_running = true; }
    void Stop();

private:
    float m_initialSize;
    float m_period;
    float m_elapsed;
    bool m_running;
};

} // namespace Trevalder

#endif
