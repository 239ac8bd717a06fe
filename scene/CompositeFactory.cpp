#include "scene/CompositeFactory.h"

#include "ai/VisibilityPoint.h"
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
    static CompositeFactory s_factory;
    return &s_factory;
}

CompositeFactory::CompositeFactory()
{
    Register("leaf", &Make<SolidLeaf>);
    Register("comp", &Make<SolidComposite>);
    Register("visb", &Make<VisibilityPoint>);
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
    std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
    std::map<std::string, Creator>::const_iterator it = m_creators.find(extension);
    if (it == m_creators.end())
    {
        return SharedPtr<SolidComponent>();
    }
    return SharedPtr<SolidComponent>(it->second());
}

void CompositeFactory::Register(const std::string& extension, Creator creator)
{
    m_creators[extension] = creator;
}

} // namespace Trevalder
