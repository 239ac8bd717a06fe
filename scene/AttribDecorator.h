// A composite with one child drawn under one render attribute: the
// attribute's Draw, the child, the attribute's Restore.  Everything else --
// polygon count, update, heights, bounding sphere, segment and box tests --
// is the composite's, so the decorator is transparent for collision and
// culling.  The attribute is applied even when culling rejects the child.
//
// Attribute file ("attr", versioned text data file):
//   version
//   keyword            depth, light, colour, blend, texrotate, texscroll or texmethod
//   attribute data     as the attribute reads it (see Attrib.h)
//   child              scene file name of the decorated node, any kind
#ifndef TREVALDER_ATTRIB_DECORATOR_H
#define TREVALDER_ATTRIB_DECORATOR_H

#include "scene/Attrib.h"
#include "scene/SolidComposite.h"

#include <string>

namespace Trevalder
{

class AttribDecorator : public SolidComposite
{
public:
    AttribDecorator() {}

    // Clones every child and the attribute (so the copy keeps its own time).
    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    int CullDraw(const Frustum& frustum) override;
    // Reads an attribute file; false after reporting the first problem.
    bool Load(const std::string& fileName) override;

    // A new attribute of the class whose keyword this is, or null.
    static SharedPtr<Attrib> CreateAttrib(const std::string& keyword);

    // Replaces the attribute; the keyword becomes its type name.
    void SetAttrib(SharedPtr<Attrib> pAttrib);
    SharedPtr<Attrib> GetAttrib() const { return m_pAttrib; }
    const std::string& GetAttribName() const { return m_attribName; }

private:
    SharedPtr<Attrib> m_pAttrib;
    // The keyword read from the file; kept for information only.
    std::string m_attribName;
};

} // namespace Trevalder

#endif
