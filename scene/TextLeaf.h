// Text in the scene graph.
//
// TextLeaf: one line of flat bitmap-font text printed at a text cell through
// the engine's TextWriter.  Its scene file ("text", versioned): the column,
// the row and the text, one a line.  It has no polygons, and the frustum
// never hides it.
//
// Text3dLeaf: a line of 3-D letters built by the text factory, centred on
// the node's origin and coloured by the factory's current colourizer.  Its
// scene file ("tex3", versioned) holds the text alone.  Draw stands the
// letters up (they lie flat facing up; Draw turns them 90 degrees about X
// to face the viewer); CullDraw draws them as they lie.  Culling, heights,
// spheres and the rest go to the letters.
//
// Both read their scene file under the language prefix: the file opened is
// the value of configuration key "language", "-" and the name, so with
// "english" the node "title.text" is read from "english-title.text".
#ifndef TREVALDER_TEXT_LEAF_H
#define TREVALDER_TEXT_LEAF_H

#include "scene/SolidComponent.h"

#include <string>

namespace Trevalder
{

// The name under the language prefix: "language" + "-" + name.
std::string LanguageFileName(const std::string& name);

class TextLeaf : public SolidComponent
{
public:
    TextLeaf() : m_x(0), m_y(0) {}

    SharedPtr<SolidComponent> Clone() const override;
    // Prints the text at its cell; nothing without the engine's writer.
    void Draw() override;
    // Draw, whatever the frustum; 0 polygons.
    int CullDraw(const Frustum& frustum) override;
    // Opens the language-prefixed file ("Couldn't open file." when it
    // cannot) and reads it with Load(File*).
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override { return 0; }

    // Reads the column ("Expected text X coord."), the row ("Expected text
    // Y coord.") and the text ("Expected text."); false at the first one
    // missing.
    virtual bool Load(File* pFile);

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    void SetX(float x) { m_x = x; }
    void SetY(float y) { m_y = y; }
    const std::string& GetText() const { return m_text; }

protected:
    float m_x;
    float m_y;
    std::string m_text;
};

class Text3dLeaf : public TextLeaf
{
public:
    Text3dLeaf() {}
    // The letters of the text, built at once.
    explicit Text3dLeaf(const char* text);

    // A copy of the node: the same placement and text, sharing the letters.
    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    int CullDraw(const Frustum& frustum) override;
    int GetNumberOfPolygons() const override;
    void Update() override;
    void StoreHeights(const Matrix& m) override;
    void AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere) override;
    void RecalculateAbsoluteCoords(const Matrix& m) override;
    void CreateBoundingSphere(const Matrix& m) override;
    BoundingSphere* GetBoundingSphere() override;
    void DrawSphere() override;
    bool IsLeaf() const override { return false; }

    using TextLeaf::Load;
    // Reads the text ("Expected text.") and builds its letters anew.
    bool Load(File* pFile) override;
    // 3-D text is not written back: does nothing, false.
    virtual bool Save(bool) { return false; }

    SharedPtr<SolidComponent> GetLetters() const { return m_letters; }

private:
    SharedPtr<SolidComponent> m_letters;
};

} // namespace Trevalder

#endif
