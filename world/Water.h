// A water surface in a room: its solid drawn at the water height, the
// room's water height (for the underwater view of the in-level states), and
// rings that spread where an object breaks the surface.
//
// An object whose bounding sphere the surface cuts (strictly) starts a ring
// at its centre, if a ring is free, and may not start another until a
// message reaches the water: the water sends itself "ripple wait" two
// seconds on, and any message empties the set of rippling objects.  A ring
// grows by the expansion speed each drawn second and fades as it grows,
// until it passes the largest size and ends.
//
// The record: the solid's file name, then the height.  Configuration keys
// "water_num_ripples" (a negative count makes none), "water_max_rip_size",
// "water_exp_vel", "water_rip_tex" and "water_rip_alpha" (the ring's picture
// and its alpha picture) are read by Load; the ring settings are shared by
// every water and are those of the one loaded last.
#ifndef TREVALDER_WATER_H
#define TREVALDER_WATER_H

#include "scene/SolidComponent.h"
#include "world/VisibleGameObject.h"

#include <set>
#include <vector>

namespace Trevalder
{

class Texture;

class Water : public VisibleGameObject
{
public:
    class Ripple
    {
    public:
        Ripple() : m_size(0), m_active(0), m_x(0), m_z(0) {}

        // Inactive, size 0, centred at (x, z).
        void Reset(float x, float z);
        // Starts the ring at (x, z).
        void Start(float x, float z);
        // Grows the ring by dt seconds and draws it (nothing when inactive).
        // A ring past the largest size ends, drawn this once at size 0; with
        // no positive largest size every ring ends at once.
        void Draw(float dt);

        bool IsActive() const { return m_active != 0; }
        float GetSize() const { return m_size; }
        // 1 - size / largest size: the ring fades out as it grows (0 when
        // there is no positive largest size).
        float GetAlpha() const;

        static float s_expandVel;
        static float s_maxsize;
        static Texture* s_pTexture;
        static float s_y;

    private:
        float m_size;
        int m_active;
        float m_x;
        float m_z;
    };

    Water();
    ~Water() override;

    bool Load(File* pFile) override;
    // Any message lets every object ripple again; the state stays.
    void ReceiveMessage(const Message& message) override;
    void Draw() override;
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix& m) override;
    const char* GetTypeName() const override { return "water"; }
    void Update() override {}
    void HandlePlayerCollision(CharacterGameObject* pCharacter) override;
    void HandleObjectCollision(GameObject* pObject) override;
    // Only the height is taken.
    void SetOrientation(const Orientation& o) override;
    // Gives the level's current room this water's height, and clears every
    // ring and the rippling objects.
    void OnRoomEntry() override;
    void DrawShadow() const override {}
    void RefreshHeightServer() override {}
    // Water is not ground: nothing is added.
    bool AddToHeightServer(const HeightServer&) override { return true; }

    // Also the level's current-room water height, when there is a level.
    void SetHeight(float height);
    float GetHeight() const { return m_height; }
    bool IsRippling(int id) const { return m_rippling.count(id) != 0; }
    // Starts the first free ring at (x, z); false when none is free.
    bool CreateRipple(float x, float y, float z);
    const std::vector<Ripple>& GetRipples() const { return m_ripples; }

private:
    std::vector<Ripple> m_ripples;
    std::set<int> m_rippling;
    SharedPtr<SolidComponent> m_pSolid;
    float m_height;
};

} // namespace Trevalder

#endif
