// The game's entry point.  The windowing shell grows here; for now the
// program says what it is and that the game itself is still being built.
#include <iostream>

int main(int, char**)
{
    std::cout << "Vorn: the engine is being built; there is no game to play yet." << std::endl;
    return 0;
}
