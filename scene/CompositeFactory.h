// Makes an empty scene node of the class chosen by a file name's extension
// (the text after the last "."), matched exactly and case-sensitively:
//
//   "leaf" SolidLeaf        "comp" SolidComposite     "visb" VisibilityPoint
//   "move" MovingSolid      "attr" AttribDecorator    "bill" BillBoard
//   "fire" Fire             "pbil" PulsatingBillboard "text" TextLeaf
//   "tex3" Text3dLeaf
//
// Any other extension, and a name without ".", makes no node.
#ifndef TREVALDER_COMPOSITE_FACTORY_H
#define TREVALDER_COMPOSITE_FACTORY_H

#include "foundation/SharedPtr.h"

#include <map>
#include <string>

namespace Trevalder
{

class SolidComponent;

class CompositeFactory
{
public:
    typedef SolidComponent* (*Creator)();

    static CompositeFactory* Instance();

    // A new, empty node for the name's extension, or null.
    SharedPtr<SolidComponent> Create(const std::string& fileName) const;

    // Makes extension create nodes with creator from now on (replacing any
    // earlier creator of that extension).
    void Register(const std::string& extension, Creator creator);

    template <class T>
    static SolidComponent* Make()
    {
        return new T;
    }

private:
    CompositeFactory();
    // The creators of the extensions listed above, and no other.
    void RegisterBuiltIns();

    std::map<std::string, Creator> m_creators;
};

} // namespace Trevalder

#endif
