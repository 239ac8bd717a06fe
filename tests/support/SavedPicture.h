// Saves what a drawing test drew, for a person to look at: the whole back
// buffer of the test window as a PNG, into the folder that the environment
// variable VORN_TEST_PICTURES names.  Without it nothing is written: a test
// writes only into a temporary folder of its own, and the pictures are
// there for a person who asks for them.  Tests check pixels themselves; the
// picture is only for the eye.
//
//     VORN_TEST_PICTURES=$PWD/pictures ./test.sh -R ShedView
#ifndef TREVALDER_TEST_SAVED_PICTURE_H
#define TREVALDER_TEST_SAVED_PICTURE_H

#include <string>

namespace Trevalder
{

// The environment variable that names the pictures' folder.
extern const char* const TEST_PICTURES_VARIABLE; // "VORN_TEST_PICTURES"

// Writes "<folder>/<name>.png" (the folder made when missing) when
// VORN_TEST_PICTURES names a folder; true when it did, or when no folder is
// named and so nothing is asked for; false when the picture cannot be
// written.
bool SaveWindowPicture(const std::string& name);

} // namespace Trevalder

#endif
