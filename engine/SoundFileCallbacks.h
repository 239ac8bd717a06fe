// The sound kit's file callbacks over the archive: the kit asks for a sound
// by its path, and the item of the open archive with the path's bare file
// name is served instead (directories, with "\" or "/", are dropped).
//
// Each successful open gets a new handle (1, 2, ...; a failed open uses a
// number up too) with its own read position inside the item.  Reads copy at
// most the bytes left in the item and never more than asked; a size of 0 or
// less copies nothing.  Seeks (mode 0 from the start, 1 from the position, 2
// from the end) must land inside the item, its end included; any other seek
// fails and leaves the position alone.  An unknown handle reads nothing,
// fails every seek and tells -1.  Reads go through the archive's positional
// read, so its shared read position is never moved.  Main thread only.
#ifndef TREVALDER_SOUND_FILE_CALLBACKS_H
#define TREVALDER_SOUND_FILE_CALLBACKS_H

namespace Trevalder
{

// Handle of the item, 0 when the archive has no such item or is not open.
unsigned FmodOpen(const char* pName);
void FmodClose(unsigned handle);
// The number of bytes copied into pBuffer.
int FmodRead(void* pBuffer, int size, unsigned handle);
// 0 on success, 1 on failure.
int FmodSeek(unsigned handle, int offset, signed char mode);
// The read position, -1 for an unknown handle.
int FmodTell(unsigned handle);

// Whether configuration key "glue" is "y": read on the first call and kept
// for the rest of the run.
bool UseGlue();

} // namespace Trevalder

#endif
