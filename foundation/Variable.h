// A tagged value: null, a boolean, an integer, a float, a string or a list
// of further Variables, with a text form for printing.  A variable owns its
// string or list and copies it deeply whenever it is copied; a copy starts
// uncounted.
//
// Each getter is meant for its own type; asked of another type it yields a
// neutral value (false, 0, 0.0, an empty string or list).  Test the type
// first when it matters.
#ifndef TREVALDER_VARIABLE_H
#define TREVALDER_VARIABLE_H

#include "foundation/SharedPtr.h"

#include <string>
#include <vector>

namespace Trevalder
{

class Variable : public Shareable
{
public:
    enum Type
    {
        NULL_TYPE = 0,
        BOOL_TYPE = 1,
        INT_TYPE = 2,
        FLOAT_TYPE = 3,
        STRING_TYPE = 4,
        VECTOR_TYPE = 5
    };

    Variable();
    Variable(bool value);
    Variable(int value);
    Variable(float value);
    Variable(const std::string& value);
    // Text is a string, not a boolean.
    Variable(const char* value);
    Variable(const std::vector<Variable>& value);
    Variable(const Variable& other);
    ~Variable() override;

    // Frees an owned string or list; the variable becomes null.
    void Clear();
    // Exchanges type and value with the other variable (counts stay).
    void Swap(Variable* pOther);

    Variable& operator=(const Variable& other);
    Variable& operator=(bool value);
    Variable& operator=(int value);
    Variable& operator=(float value);
    Variable& operator=(const std::string& value);
    Variable& operator=(const char* value);
    Variable& operator=(const std::vector<Variable>& value);

    int GetType() const { return m_type; }
    bool IsNull() const { return m_type == NULL_TYPE; }
    bool IsBoolType() const { return m_type == BOOL_TYPE; }
    bool IsIntType() const { return m_type == INT_TYPE; }
    bool IsFloatType() const { return m_type == FLOAT_TYPE; }
    bool IsStringType() const { return m_type == STRING_TYPE; }
    bool IsVectorType() const { return m_type == VECTOR_TYPE; }

    bool GetBool() const;
    int GetInt() const;
    float GetFloat() const;
    std::string GetString() const;
    std::vector<Variable> GetVector() const;

    // "<null>", "true"/"false", "%d", "%f", the string itself, or the list
    // text of VecToString.
    std::string ToString() const;
    // "<empty list>", or "list [n]: (" the elements' texts joined by ", " ")".
    std::string VecToString() const;

private:
    union Value
    {
        bool b;
        int i;
        float f;
        std::string* pString;
        std::vector<Variable>* pVector;
    };

    Value m_value;
    int m_type;
};

} // namespace Trevalder

#endif
