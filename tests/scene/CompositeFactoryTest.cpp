/*
 * These tests check that CompositeFactory picks a component class from a file name's extension,
 * that LoadSolid reports names it can't make, and that markers are made without reading a file.
 * They also check that Register adds or replaces a creator for an extension.
 * ProcessState::ResetAll puts the built-in creators back. The factory is a single shared instance,
 * so a registration made in one test stays until such a reset.
 */
#include "scene/CompositeFactory.h"

#include "ai/VisibilityPoint.h"
#include "foundation/ProcessState.h"
#include "scene/AttribDecorator.h"
#include "scene/BillBoard.h"
#include "scene/Fire.h"
#include "scene/MovingSolid.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(CompositeFactory, ExtensionChoosesTheClassExactly)
{
    CompositeFactory* pFactory = CompositeFactory::Instance();
    EXPECT_TRUE(dynamic_cast<SolidLeaf*>(pFactory->Create("crate.leaf").GetPtr()));
    EXPECT_TRUE(dynamic_cast<SolidComposite*>(pFactory->Create("room.comp").GetPtr()));
    EXPECT_TRUE(dynamic_cast<SolidComposite*>(pFactory->Create("a.b.comp").GetPtr()));
    EXPECT_TRUE(dynamic_cast<VisibilityPoint*>(pFactory->Create("node.visb").GetPtr()));
    EXPECT_TRUE(dynamic_cast<MovingSolid*>(pFactory->Create("title.move").GetPtr()));
    EXPECT_TRUE(dynamic_cast<AttribDecorator*>(pFactory->Create("glow.attr").GetPtr()));
    EXPECT_TRUE(dynamic_cast<Fire*>(pFactory->Create("camp.fire").GetPtr()));
    SharedPtr<SolidComponent> bill = pFactory->Create("spark.bill");
    // ".bill" must give a plain BillBoard. The dynamic_cast to ExpandingBillboard must fail.
    EXPECT_TRUE(dynamic_cast<BillBoard*>(bill.GetPtr()) && !dynamic_cast<ExpandingBillboard*>(bill.GetPtr()));
    EXPECT_TRUE(dynamic_cast<PulsatingBillboard*>(pFactory->Create("star.pbil").GetPtr()));
    // Matching is exact and case-sensitive. An upper-case extension, a longer one, no dot, an
    // empty extension and a bare or partial name all give an empty pointer.
    for (const char* name : {"crate.LEAF", "crate.leafy", "crate", "crate.", "leaf", ".lea"})
    {
        EXPECT_FALSE(pFactory->Create(name)) << name;
    }
}

TEST(CompositeFactory, UnknownOrUnbuiltExtensionsReportBadComponentType)
{
    SceneFiles files;
    for (const char* name : {"crate.LEAF", "crate.leafy", "nodot", "title.Move", "hello.Text"})
    {
        ReportCapture capture;
        // Every rejected name gives exactly one report line, which names the file.
        EXPECT_FALSE(SolidComponent::LoadSolid(name));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0], std::string("Bad component type: ") + name);
    }
}

TEST(CompositeFactory, MarkerIsMadeWithoutOpeningAnyFile)
{
    SceneFiles files; // an empty data root
    ReportCapture capture;
    // The directory does not exist under the empty data root, yet a marker comes back and nothing
    // is reported.
    SharedPtr<SolidComponent> node = SolidComponent::LoadSolid("nowhere/marker.visb");
    ASSERT_TRUE(node);
    EXPECT_TRUE(dynamic_cast<VisibilityPoint*>(node.GetPtr()));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(CompositeFactory, LaterClassesRegisterTheirExtension)
{
    // A local subclass whose type only the registered creator could produce.
    struct Probe : public VisibilityPoint
    {
    };
    // Make<Probe> serves as the creator function for the new extension.
    CompositeFactory::Instance()->Register("probe", &CompositeFactory::Make<Probe>);
    EXPECT_TRUE(dynamic_cast<Probe*>(CompositeFactory::Instance()->Create("x.probe").GetPtr()));
}

// ai/ registers the markers' extension at start-up: a reset of the process
// state puts back the built-in creators, and then "visb" makes a marker
// again, though a test had it make something else.
TEST(CompositeFactory, MarkersAreMadeAgainAfterAProcessStateReset)
{
    struct Probe : public VisibilityPoint
    {
    };
    // This overrides the built-in "visb" creator, which the reset must then undo.
    CompositeFactory::Instance()->Register("visb", &CompositeFactory::Make<Probe>);
    ProcessState::ResetAll();
    SharedPtr<SolidComponent> node = CompositeFactory::Instance()->Create("marker.visb");
    EXPECT_TRUE(dynamic_cast<VisibilityPoint*>(node.GetPtr()));
    EXPECT_FALSE(dynamic_cast<Probe*>(node.GetPtr()));
}
