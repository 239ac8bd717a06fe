/*
 * Reads an objective record (an operator word, then pairs of object id and state) and checks it
 * against the engine's objects: "and" needs every pair in its state, "or" needs any one.
 */
#include "world/Objective.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/GameObject.h"

namespace Trevalder
{

bool Objective::Load(File* pFile)
{
    const std::string badOperator = "Expected operator, e.g. \"and\".";
    std::string op;
    if (!pFile->ExpectDataLine(&op, badOperator))
    {
        return false;
    }
    if (op != "and" && op != "or")
    {
        pFile->ReportError(badOperator);
        return false;
    }
    m_operator = op == "and" ? AND : OR;
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of objective pairs."))
    {
        return false;
    }
    // Earlier pairs are dropped so that a reload does not add to them; if a pair fails to load,
    // the pairs read before it stay.
    m_pairs.clear();
    for (int i = 0; i < count; ++i)
    {
        int id = 0;
        int state = 0;
        if (!pFile->ExpectInteger(&id, "Expected game object ID in objective.") ||
            !pFile->ExpectInteger(&state, "Expected state ID in objective."))
        {
            return false;
        }
        m_pairs.push_back(std::make_pair(id, static_cast<State>(state)));
    }
    return true;
}

bool Objective::IsSatisfied() const
{
    Engine* pEngine = Engine::Instance();
    // With no pairs, "and" holds and "or" fails.
    for (const std::pair<int, State>& pair : m_pairs)
    {
        SharedPtr<GameObject> pObject = pEngine->GetGameObject(pair.first);
        // An id with no object counts as not in its state.
        bool inState = pObject && pObject->GetState() == pair.second;
        if (m_operator == OR && inState)
        {
            return true;
        }
        if (m_operator == AND && !inState)
        {
            return false;
        }
    }
    // Every pair held ("and"), or none did ("or").
    return m_operator == AND;
}

} // namespace Trevalder
