/*
 * Implements the tagged value: m_type chooses which member of the m_value union is live, and a
 * string or list sits on the heap behind the pointer it owns. Copying allocates a fresh string or
 * list, Clear frees it and resets to null, and assigning an owning value builds a temporary and
 * swaps it in, so the temporary's destructor frees the old value.
 */
#include "foundation/Variable.h"

#include "foundation/StringUtils.h"

namespace Trevalder
{

Variable::Variable() : m_type(NULL_TYPE)
{
    // The pointer is zeroed so that copying the union, in Swap or the copy constructor, reads a
    // set value.
    m_value.pString = 0;
}

Variable::Variable(bool value) : m_type(BOOL_TYPE)
{
    m_value.b = value;
}

Variable::Variable(int value) : m_type(INT_TYPE)
{
    m_value.i = value;
}

Variable::Variable(float value) : m_type(FLOAT_TYPE)
{
    m_value.f = value;
}

Variable::Variable(const std::string& value) : m_type(STRING_TYPE)
{
    m_value.pString = new std::string(value);
}

// A null pointer becomes the empty string instead of being handed to the std::string constructor.
Variable::Variable(const char* value) : Variable(std::string(value ? value : ""))
{
}

Variable::Variable(const std::vector<Variable>& value) : m_type(VECTOR_TYPE)
{
    m_value.pVector = new std::vector<Variable>(value);
}

// A string or list is duplicated so the copy and other own separate heap objects; other kinds copy
// the union as it is.
Variable::Variable(const Variable& other) : Shareable(other), m_type(other.m_type)
{
    switch (m_type)
    {
    case STRING_TYPE:
        m_value.pString = new std::string(*other.m_value.pString);
        break;
    case VECTOR_TYPE:
        m_value.pVector = new std::vector<Variable>(*other.m_value.pVector);
        break;
    default:
        m_value = other.m_value;
        break;
    }
}

Variable::~Variable()
{
    Clear();
}

void Variable::Clear()
{
    if (m_type == STRING_TYPE)
    {
        delete m_value.pString;
    }
    else if (m_type == VECTOR_TYPE)
    {
        delete m_value.pVector;
    }
    m_type = NULL_TYPE;
    m_value.pString = 0;
}

void Variable::Swap(Variable* pOther)
{
    // Exchanging the pointers moves ownership without copying or freeing, which lets the
    // assignments below free the old value through a temporary.
    Value value = m_value;
    m_value = pOther->m_value;
    pOther->m_value = value;
    int type = m_type;
    m_type = pOther->m_type;
    pOther->m_type = type;
}

Variable& Variable::operator=(const Variable& other)
{
    // Copy first: other may be this variable or live inside its list.
    Variable copy(other);
    Swap(&copy);
    return *this;
}

Variable& Variable::operator=(bool value)
{
    // Scalar assignments need no temporary: Clear frees any old string or list first, then the new
    // member and type are set.
    Clear();
    m_value.b = value;
    m_type = BOOL_TYPE;
    return *this;
}

Variable& Variable::operator=(int value)
{
    Clear();
    m_value.i = value;
    m_type = INT_TYPE;
    return *this;
}

Variable& Variable::operator=(float value)
{
    Clear();
    m_value.f = value;
    m_type = FLOAT_TYPE;
    return *this;
}

Variable& Variable::operator=(const std::string& value)
{
    // Built before the old value goes, in case value is part of it.
    Variable copy(value);
    Swap(&copy);
    return *this;
}

Variable& Variable::operator=(const char* value)
{
    return *this = std::string(value ? value : "");
}

Variable& Variable::operator=(const std::vector<Variable>& value)
{
    Variable copy(value);
    Swap(&copy);
    return *this;
}

bool Variable::GetBool() const
{
    return m_type == BOOL_TYPE && m_value.b;
}

int Variable::GetInt() const
{
    return m_type == INT_TYPE ? m_value.i : 0;
}

float Variable::GetFloat() const
{
    return m_type == FLOAT_TYPE ? m_value.f : 0.0f;
}

std::string Variable::GetString() const
{
    return m_type == STRING_TYPE ? *m_value.pString : std::string();
}

std::vector<Variable> Variable::GetVector() const
{
    return m_type == VECTOR_TYPE ? *m_value.pVector : std::vector<Variable>();
}

std::string Variable::ToString() const
{
    switch (m_type)
    {
    case NULL_TYPE:
        return "<null>";
    case BOOL_TYPE:
        return m_value.b ? "true" : "false";
    case INT_TYPE:
        return Trevalder::ToString(m_value.i);
    case FLOAT_TYPE:
        return Trevalder::ToString(m_value.f);
    case STRING_TYPE:
        return *m_value.pString;
    case VECTOR_TYPE:
        return VecToString();
    default:
        return "<unknown type>";
    }
}

std::string Variable::VecToString() const
{
    // A list with no elements prints the same as a variable that is not a list.
    if (m_type != VECTOR_TYPE || m_value.pVector->empty())
    {
        return "<empty list>";
    }
    const std::vector<Variable>& list = *m_value.pVector;
    // Three ints give "list [3]: (1, 2, 3)"; each element formats through ToString, so nested
    // lists nest their text.
    std::string text = "list [" + Trevalder::ToString(static_cast<int>(list.size())) + "]: (";
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
        {
            text += ", ";
        }
        text += list[i].ToString();
    }
    return text + ")";
}

} // namespace Trevalder
