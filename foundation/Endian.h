// Byte order of the binary formats (the archive, BMP images, MD2 meshes),
// which store their numbers little-endian.  Each Endian converts between
// little-endian and the host's order; it is its own inverse, so it serves for
// reading and for writing.  On a little-endian host it changes nothing.
#ifndef TREVALDER_ENDIAN_H
#define TREVALDER_ENDIAN_H

namespace Trevalder
{

unsigned short Endian(unsigned short value);
unsigned int Endian(unsigned int value);
float Endian(float value);

// The little-endian number stored in the four (or two) bytes at p, which need
// not be aligned.
unsigned int LittleEndianUInt(const unsigned char* p);
unsigned short LittleEndianUShort(const unsigned char* p);

} // namespace Trevalder

#endif
