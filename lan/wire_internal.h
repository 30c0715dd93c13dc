#pragma once
// The field walkers shared by the packet writers and readers (lan/*_packet_wire.cpp): one list of
// offsets serves both directions. A walker is handed each field with its offset and, for a float, its
// range (lan/packet_wire.h); the reader refuses the datagram once a float is outside its range or a
// Check fails.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "lan/packet_wire.h"
#include "math/vector3.h"

inline bool IsNetworkId(uint32_t id) { return id >= kFirstNetworkId && id <= kLastNetworkId; }

class WireWriter {
public:
    explicit WireWriter(uint8_t* bytes) : bytes_(bytes) {}
    void U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = uint8_t(v >> (8 * i));
    }
    void I32(size_t at, int32_t v) { U32(at, uint32_t(v)); }
    void U8(size_t at, uint8_t v) { bytes_[at] = v; }
    // Written as the record holds them (always 0); a reader skips them.
    void SpareU8(size_t at, uint8_t v) { U8(at, v); }
    void SpareI32(size_t at, int32_t v) { I32(at, v); }
    // What a field may hold matters only to the reader.
    void Check(bool) {}
    void F32(size_t at, float v, const FieldRange&) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(at, bits);
    }
    void Vec(size_t at, const Vector3& v, const FieldRange& range) {
        for (int i = 0; i < 4; ++i) F32(at + 4 * size_t(i), (&v.x)[i], range);
    }

private:
    uint8_t* bytes_;
};

class WireReader {
public:
    explicit WireReader(const uint8_t* bytes) : bytes_(bytes) {}
    bool Ok() const { return ok_; }

    void U32(size_t at, uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(bytes_[at + i]) << (8 * i);
    }
    void I32(size_t at, int32_t& v) {
        uint32_t u;
        U32(at, u);
        v = int32_t(u);
    }
    void U8(size_t at, uint8_t& v) { v = bytes_[at]; }
    void SpareU8(size_t, uint8_t&) {}
    void SpareI32(size_t, int32_t&) {}
    void Check(bool allowed) {
        if (!allowed) ok_ = false;
    }
    void F32(size_t at, float& v, const FieldRange& range) {
        uint32_t bits;
        U32(at, bits);
        std::memcpy(&v, &bits, 4);
        Check(range.Holds(v));
    }
    void Vec(size_t at, Vector3& v, const FieldRange& range) {
        for (int i = 0; i < 4; ++i) F32(at + 4 * size_t(i), (&v.x)[i], range);
    }

private:
    const uint8_t* bytes_;
    bool ok_ = true;
};
