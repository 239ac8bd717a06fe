// One way for the rival to go on, chosen by the strategizer: the valid
// strategy of highest priority is activated whenever the rival finishes or
// fails a step.  Activating sets up the rival's next job and puts it into
// the state whose behaviour performs the first step.  Reset makes a
// strategy valid again; RecalculatePath has the current step search its
// path anew after someone else moved a crate.
#ifndef TREVALDER_STRATEGY_H
#define TREVALDER_STRATEGY_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class Ai;
class File;
class Strategizer;

class Strategy : public Shareable
{
public:
    explicit Strategy(Strategizer* pStrategizer) : m_priority(0), m_pAi(0), m_pStrategizer(pStrategizer) {}
    ~Strategy() override {}

    virtual bool IsValid() const = 0;
    virtual int UpdateTask() { return 0; }
    virtual void OnActivate() = 0;
    virtual void Reset() {}
    virtual void OnTaskFinished() {}
    virtual void OnTaskFailed() {}
    virtual bool Load(File*) { return true; }
    virtual void RecalculatePath() {}

    int GetPriority() const { return m_priority; }
    void SetAi(Ai* pAi) { m_pAi = pAi; }

protected:
    // Unless the rival is out of play, sets its state again, which starts
    // the state's behaviour afresh (and so its path search).
    void RestartStep();

    int m_priority;
    Ai* m_pAi;
    Strategizer* m_pStrategizer;
};

} // namespace Trevalder

#endif
