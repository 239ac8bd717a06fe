// Saves what a drawing test drew, for a person to look at: the whole back
// buffer of the test window as a PNG under the build folder's
// "test-pictures/".  Tests check pixels themselves; the picture is only for
// the eye.
#ifndef TREVALDER_TEST_SAVED_PICTURE_H
#define TREVALDER_TEST_SAVED_PICTURE_H

#include <string>

namespace Trevalder
{

// Writes "<build>/test-pictures/<name>.png"; false when it cannot.
bool SaveWindowPicture(const std::string& name);

} // namespace Trevalder

#endif
