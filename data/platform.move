// platform.move
// The platform of the hand-made levels: a stone plate turning slowly about
// its upright axis, its centre 8 units along x from the middle of the room.
// File version follows on next line.
1
// Solid
plate.comp
// Orientation: x, y, z, X rotation, Y rotation, Z rotation
8
0
0
0
0
0
// Motion function
rotate
// X, Y and Z velocity in degrees per second
0
30
0
