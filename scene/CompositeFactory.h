// Makes an empty scene node of the class chosen by a file name's extension
// (the text after the last "."), matched exactly and case-sensitively.  The
// scene's own classes are built in:
//
//   "leaf" SolidLeaf          "comp" SolidComposite  "move" MovingSolid
//   "attr" AttribDecorator    "bill" BillBoard       "fire" Fire
//   "pbil" PulsatingBillboard "text" TextLeaf        "tex3" Text3dLeaf
//
// The folders above register their classes from a start-up set-up of the
// process state (ProcessState::RunAtStartUp), because a reset puts back
// only the built-in creators: ai/ registers "visb" VisibilityPoint, the
// navigation markers.  Any other extension, and a name without ".", makes
// no node.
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
    // The built-in creators listed above, and no other.
    void RegisterBuiltIns();

    std::map<std::string, Creator> m_creators;
};

} // namespace Trevalder

#endif
