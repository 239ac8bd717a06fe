/*
 * Tests the tagged value type Variable. Each constructor sets the type tag that GetType reports
 * and the text that ToString prints, and lists print recursively. Copies and assignments keep
 * their own data and do not take part in the source's reference count. Getters for a type other
 * than the held one return false, zero, an empty string or an empty vector.
 */
#include "foundation/Variable.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(Variable, EachTypePrintsItsTextForm)
{
    // One row per constructor: the value, the type tag it must report, and its ToString text,
    // which also labels a failing type check.
    struct Case
    {
        Variable value;
        int type;
        const char* text;
    };
    const Case cases[] = {
        {Variable(), Variable::NULL_TYPE, "<null>"},
        {Variable(true), Variable::BOOL_TYPE, "true"},
        {Variable(false), Variable::BOOL_TYPE, "false"},
        {Variable(-3), Variable::INT_TYPE, "-3"},
        {Variable(1.5f), Variable::FLOAT_TYPE, "1.500000"},
        {Variable("crate"), Variable::STRING_TYPE, "crate"},
        {Variable(std::vector<Variable>()), Variable::VECTOR_TYPE, "<empty list>"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.type, c.value.GetType()) << c.text;
        EXPECT_EQ(c.text, c.value.ToString());
    }
}

TEST(Variable, NestedListsPrintWhole)
{
    std::vector<Variable> inner;
    inner.push_back(Variable("a"));
    inner.push_back(Variable(2));
    std::vector<Variable> outer;
    outer.push_back(Variable(true));
    outer.push_back(Variable(inner));
    outer.push_back(Variable());
    // A list prints as "list [n]: (" followed by its items' texts joined by ", ", so the inner
    // list appears whole inside the outer one.
    EXPECT_EQ("list [3]: (true, list [2]: (a, 2), <null>)", Variable(outer).ToString());
}

TEST(Variable, CopiesAreDeepAndUncounted)
{
    std::vector<Variable> list(1, Variable("x"));
    Variable* pOriginal = new Variable(list);
    // held owns pOriginal from here on. The final check expects its count to still be one, so
    // neither the copy nor the assignment adds a reference.
    SharedPtr<Variable> held(pOriginal);

    Variable copy(*pOriginal);
    EXPECT_EQ(0, copy.GetRefCount());
    copy = 5;
    EXPECT_EQ("list [1]: (x)", pOriginal->ToString());

    Variable assigned;
    assigned = *pOriginal;
    pOriginal->Clear();
    EXPECT_TRUE(pOriginal->IsNull());
    EXPECT_EQ("list [1]: (x)", assigned.ToString());
    EXPECT_EQ(1, held->GetRefCount());
}

TEST(Variable, AssignmentReplacesTheOldValue)
{
    Variable v(std::vector<Variable>(2, Variable(1)));
    v = std::string("now a string");
    EXPECT_TRUE(v.IsStringType());
    EXPECT_EQ("now a string", v.GetString());

    // Self-assignment must keep the string rather than clear it first.
    v = v; // itself
    EXPECT_EQ("now a string", v.GetString());

    Variable a(1), b("two");
    a.Swap(&b);
    EXPECT_EQ("two", a.GetString());
    EXPECT_EQ(1, b.GetInt());
}

TEST(Variable, GettersOfAnotherTypeGiveNeutralValues)
{
    const Variable values[] = {Variable(), Variable(true), Variable(7), Variable(2.5f), Variable("s"),
                               Variable(std::vector<Variable>(1))};
    for (const Variable& v : values)
    {
        if (!v.IsBoolType())
        {
            EXPECT_FALSE(v.GetBool()) << v.ToString();
        }
        if (!v.IsIntType())
        {
            EXPECT_EQ(0, v.GetInt()) << v.ToString();
        }
        if (!v.IsFloatType())
        {
            EXPECT_EQ(0.0f, v.GetFloat()) << v.ToString();
        }
        if (!v.IsStringType())
        {
            EXPECT_EQ("", v.GetString()) << v.ToString();
        }
        if (!v.IsVectorType())
        {
            EXPECT_TRUE(v.GetVector().empty()) << v.ToString();
        }
    }
}
