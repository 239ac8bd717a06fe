// A condition over the states of game objects: "and" holds when every listed
// object is in its wanted state (an empty list holds), "or" when at least
// one is (an empty list does not).  Objects are looked up by id in the
// engine; an id with no object counts as not in its state.
//
// Its record: the operator line ("and" or "or"), the number of pairs, then
// for each pair a game object id and the wanted state.
#ifndef TREVALDER_OBJECTIVE_H
#define TREVALDER_OBJECTIVE_H

#include "world/State.h"

#include <utility>
#include <vector>

namespace Trevalder
{

class File;

class Objective
{
public:
    enum Operator
    {
        AND = 0,
        OR = 1
    };

    Objective() : m_operator(AND) {}

    // False after one report at the first bad or missing value.
    bool Load(File* pFile);
    bool IsSatisfied() const;

private:
    std::vector<std::pair<int, State> > m_pairs;
    Operator m_operator;
};

} // namespace Trevalder

#endif
