/*
 * Runs one factory that maps file extensions to creator functions. Create takes the text after the
 * last dot and calls the matching creator, which returns a new node. Instance registers a reset
 * with ProcessState that clears the map and puts back only the built-ins, so other creators must
 * be registered again after a reset.
 */
#include "scene/CompositeFactory.h"

#include "foundation/ProcessState.h"
#include "scene/AttribDecorator.h"
#include "scene/BillBoard.h"
#include "scene/Fire.h"
#include "scene/MovingSolid.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "scene/TextLeaf.h"

namespace Trevalder
{

CompositeFactory* CompositeFactory::Instance()
{
    // The factory is built on the first call to Instance, and its constructor registers the
    // built-ins.
    static CompositeFactory s_factory;
    // The built-in creators only; the set-ups of the process state
    // (foundation/ProcessState.h) then register the creators of the folders
    // above again, as the program starts.
    static const bool s_resetRegistered = ProcessState::Register(&s_factory, [](void* pOwner) {
        CompositeFactory* pFactory = static_cast<CompositeFactory*>(pOwner);
        // Clearing first drops every creator added from outside before the built-ins go back.
        pFactory->m_creators.clear();
        pFactory->RegisterBuiltIns();
    });
    (void)s_resetRegistered;
    return &s_factory;
}

CompositeFactory::CompositeFactory()
{
    RegisterBuiltIns();
}

void CompositeFactory::RegisterBuiltIns()
{
    Register("leaf", &Make<SolidLeaf>);
    Register("comp", &Make<SolidComposite>);
    Register("move", &Make<MovingSolid>);
    Register("attr", &Make<AttribDecorator>);
    Register("bill", &Make<BillBoard>);
    Register("fire", &Make<Fire>);
    Register("pbil", &Make<PulsatingBillboard>);
    Register("text", &Make<TextLeaf>);
    Register("tex3", &Make<Text3dLeaf>);
}

SharedPtr<SolidComponent> CompositeFactory::Create(const std::string& fileName) const
{
    std::string::size_type dot = fileName.rfind('.');
    // For example, "tree.leaf" gives "leaf" and "a.b.comp" gives "comp"; a name without a dot
    // gives the empty extension.
    std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
    std::map<std::string, Creator>::const_iterator it = m_creators.find(extension);
    if (it == m_creators.end())
    {
        return SharedPtr<SolidComponent>();
    }
    // The new node goes straight into a SharedPtr.
    return SharedPtr<SolidComponent>(it->second());
}

void CompositeFactory::Register(const std::string& extension, Creator creator)
{
    // operator[] replaces any earlier creator for the same extension.
    m_creators[extension] = creator;
}

} // namespace Trevalder
