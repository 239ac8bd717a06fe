// The day sky: six faces around the origin, seen from inside.
// File version
1
// Number of faces
6
// Face, then x, y, z, X, Y and Z rotation
sky/day_front.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/day_back.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/day_left.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/day_right.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/day_top.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/day_bottom.leaf
0
0
0
0
0
0
