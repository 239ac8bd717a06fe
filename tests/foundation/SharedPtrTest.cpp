/*
 * Tests SharedPtr with Shareable, whose reference count is kept inside the object itself. Every
 * handle to one object therefore shares one count, however the handle was made. Also tests
 * Singleton, which makes its instance on first use.
 */
#include "foundation/SharedPtr.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

struct Counted : public Shareable
{
    explicit Counted(int* pDeaths) : m_pDeaths(pDeaths) {}
    ~Counted() override { ++*m_pDeaths; }
    int* m_pDeaths;
};

struct Derived : public Counted
{
    explicit Derived(int* pDeaths) : Counted(pDeaths) {}
};

struct Lonely
{
    Lonely() { ++s_made; }
    static int s_made;
};
int Lonely::s_made = 0;

} // namespace

TEST(SharedPtr, SelfAssignmentKeepsTheObjectAndItsCount)
{
    int deaths = 0;
    SharedPtr<Counted> p(new Counted(&deaths));
    SharedPtr<Counted>& alias = p;
    p = alias;
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(1, p->GetRefCount());
    // Assigning the raw pointer that is already held leaves the count unchanged too.
    p = p.GetPtr();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(1, p->GetRefCount());
}

TEST(SharedPtr, HandlesMadeFromOnePointerShareOneCount)
{
    int deaths = 0;
    Counted* pRaw = new Counted(&deaths);
    SharedPtr<Counted>* pFirst = new SharedPtr<Counted>(pRaw);
    // Both handles find the same count inside the object, so the object lives until the second
    // handle is gone.
    SharedPtr<Counted>* pSecond = new SharedPtr<Counted>(pRaw);
    EXPECT_EQ(2, pRaw->GetRefCount());
    delete pFirst;
    EXPECT_EQ(0, deaths);
    delete pSecond;
    EXPECT_EQ(1, deaths);
}

TEST(SharedPtr, CopiesOfAnObjectStartUncounted)
{
    int deaths = 0;
    SharedPtr<Counted> p(new Counted(&deaths));
    // The count belongs to the object's handles, so neither copy construction nor assignment
    // carries it over to the copy.
    Counted copy(*p);
    EXPECT_EQ(0, copy.GetRefCount());
    EXPECT_EQ(1, p->GetRefCount());
    copy = *p;
    EXPECT_EQ(0, copy.GetRefCount());
    EXPECT_EQ(1, p->GetRefCount());
}

TEST(SharedPtr, DerivedHandlesAndReassignment)
{
    int deaths = 0;
    SharedPtr<Derived> d(new Derived(&deaths));
    // A base-class handle built from a derived one adds to the same count, giving 2.
    SharedPtr<Counted> base(d);
    EXPECT_EQ(2, d->GetRefCount());
    EXPECT_TRUE(base == SharedPtr<Counted>(d));
    d = SharedPtr<Derived>();
    EXPECT_EQ(0, deaths);
    base = SharedPtr<Counted>();
    EXPECT_EQ(1, deaths);
    EXPECT_FALSE(base);
    EXPECT_TRUE(!base);
}

TEST(Singleton, FirstCallCreatesLaterCallsReturnTheSameObject)
{
    int before = Lonely::s_made;
    Lonely* pFirst = Singleton<Lonely>::Instance();
    EXPECT_EQ(before + 1, Lonely::s_made);
    EXPECT_EQ(pFirst, Singleton<Lonely>::Instance());
    EXPECT_EQ(before + 1, Lonely::s_made);
}
