// The network client's receive thread: every message it reads goes to the
// engine's NetworkReceiveMessage, which hands it over to the main thread.
#ifndef TREVALDER_CLIENT_RECEIVE_THREAD_H
#define TREVALDER_CLIENT_RECEIVE_THREAD_H

#include "world/ReceiveThread.h"

namespace Trevalder
{

class ClientReceiveThread : public ReceiveThread
{
public:
    void ProcessMessage(SharedPtr<Message> pMessage) override;
};

} // namespace Trevalder

#endif
