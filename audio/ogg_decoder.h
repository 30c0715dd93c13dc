#pragma once
// Ogg Vorbis decoding through libvorbisfile over a C file stream of ours.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>

// Decoder callbacks; the data source is the FILE* handed to OpenOggDecoder.
size_t OggStreamRead(void* destination, size_t size, size_t count, void* stream);
int OggStreamSeek(void* stream, ogg_int64_t offset, int whence);
int OggStreamClose(void* stream);
long OggStreamTell(void* stream);

// Opens the decoder on the stream; false (with nothing left to clear) when the data is not Ogg
// Vorbis or a stream has more than two channels, which the game cannot play.
bool OpenOggDecoder(OggVorbis_File* decoder, FILE* stream);

// Decodes up to `bytes` bytes of 16-bit signed little-endian PCM into `out`; `*got` is what it
// wrote. True when the space was filled, false when the data ended (or kept failing) first.
bool DecodeOggPcm(OggVorbis_File* decoder, char* out, uint32_t bytes, uint32_t* got);
