// The night sky: six faces around the origin, seen from inside; drawn over
// the day sky as the daylight fades.
// File version
1
// Number of faces
6
// Face, then x, y, z, X, Y and Z rotation
sky/night_front.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/night_back.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/night_left.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/night_right.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/night_top.leaf
0
0
0
0
0
0
// Face, then x, y, z, X, Y and Z rotation
sky/night_bottom.leaf
0
0
0
0
0
0
