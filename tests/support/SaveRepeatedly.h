// Saves of one file made again and again, for the tests of saves made side
// by side (by threads of the test program, or by vorn_save_repeatedly in
// processes of their own).  Every save's file has the same form: the file
// name's header, "writer W", "save N", lines of filler, and "whole" last.
#ifndef TREVALDER_TEST_SAVE_REPEATEDLY_H
#define TREVALDER_TEST_SAVE_REPEATEDLY_H

#include <string>

namespace Trevalder
{

// Saves name (under File's data root) count times; how many saves failed.
int SaveRepeatedly(const std::string& name, int count, const std::string& writer);

// Whether the text is a whole file of such a save.
bool IsWholeSave(const std::string& text);

} // namespace Trevalder

#endif
