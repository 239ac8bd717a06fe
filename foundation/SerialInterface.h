// A stream of typed values: integers, floats and strings.  Network messages
// are written and read through it.  Every implementation uses one wire form,
// since it is what the peer reads:
//   integer  4 bytes, two's complement, most significant byte first
//   float    4 bytes, IEEE 754 single precision, most significant byte first
//   string   its length as an integer, then that many bytes, no terminator
// Every operation returns true on success; a failed read leaves its target
// unchanged.
#ifndef TREVALDER_SERIAL_INTERFACE_H
#define TREVALDER_SERIAL_INTERFACE_H

#include "foundation/SharedPtr.h"

#include <string>

namespace Trevalder
{

class SerialInterface : public Shareable
{
public:
    virtual ~SerialInterface() {}

    virtual bool GetInteger(int* pValue) = 0;
    virtual bool WriteInteger(int value) = 0;
    virtual bool GetFloat(float* pValue) = 0;
    virtual bool WriteFloat(float value) = 0;
    virtual bool GetString(std::string* pValue) = 0;
    virtual bool WriteString(const std::string& value) = 0;
};

} // namespace Trevalder

#endif
