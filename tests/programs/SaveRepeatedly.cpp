// Saves one file under a folder again and again, as the game saves its
// state, for the tests of saves made side by side by several processes:
//
//     vorn_save_repeatedly FOLDER NAME COUNT WRITER
//
// Each save writes "writer WRITER", "save N", some lines of filler and, last,
// "whole", so a reader can tell a whole file from a part of one.  Exit
// status: 0 when every save succeeded, 1 when any failed (each failure is
// reported on standard output), 2 when the arguments are wrong.
#include "support/SaveRepeatedly.h"

#include "foundation/File.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "usage: vorn_save_repeatedly FOLDER NAME COUNT WRITER\n";
        return 2;
    }
    Trevalder::File::SetRoot(argv[1], "/");
    int failed = Trevalder::SaveRepeatedly(argv[2], std::atoi(argv[3]), argv[4]);
    return failed == 0 ? 0 : 1;
}
