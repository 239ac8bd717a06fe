// Reading a run of float lines as one record: the values in order, stopping
// at the first that is missing with the message that names it.  Shared by
// the vertex, texture-coordinate and orientation records.
#ifndef TREVALDER_RECORDS_H
#define TREVALDER_RECORDS_H

namespace Trevalder
{

class File;

// Reads count floats into the targets in order.  At the first missing one
// reports its message (messages[i] for target i) and returns false; values
// read before it stay stored.
bool LoadFloats(File* pFile, float* const* targets, const char* const* messages, int count);

} // namespace Trevalder

#endif
