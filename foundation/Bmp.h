// Reads uncompressed 24-bit Windows BMP images (the texture code turns them
// into GL images).  The file is read through File in binary mode, so it comes
// from the archive when the archive is open.
#ifndef TREVALDER_BMP_H
#define TREVALDER_BMP_H

namespace Trevalder
{

// Returns a new array (free it with delete[]) holding the pixel data exactly
// as stored: for the usual positive height the bottom row first, each pixel
// blue, green, red, each row padded to a multiple of 4 bytes.  Width and
// height are written to the out-parameters (a negative height, a top-down
// image, is handed on as stored).
//
// On bad data one line "<what went wrong>: <name>" goes to ReportError and the
// result is null.  Refused: a missing file, a short header, a signature other
// than "BM", a pixel-data offset inside the 54 bytes of headers, a width that
// is not positive, a height of 0, other than 24 bits per pixel, compressed
// pixels, rows too large to fit 32 bits, a stored image size smaller than the
// rows need, and pixel data that ends early.  A header longer than the standard 40 bytes is
// read as 40 bytes and the pixels are read from the stored offset.
unsigned char* LoadDIBitmap(const char* name, unsigned* pWidth, unsigned* pHeight);

} // namespace Trevalder

#endif
