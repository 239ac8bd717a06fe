// _vorn_.move
// The title word, swinging gently from side to side.
// File version follows on next line.
1
// Solid
vorn_title.leaf
// Orientation: x, y, z, X rotation, Y rotation, Z rotation
0
0
0
0
0
0
// Motion function
shm_rotate
// X: period, period offset, multiplier, offset
0
0
0
0
// Y: a slow tilt
6
0
5
0
// Z: the swing about the letters' upright axis
4
0
20
0
