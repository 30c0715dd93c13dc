#include "tools/bake/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished block through the analysis and the bitrate manager into pages.
void DrainEncoder(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::vector<uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
        }
    }
}
}  // namespace

std::vector<uint8_t> EncodeOggVorbisStereo(const std::vector<float>& left, const std::vector<float>& right,
                                           int rate, float quality, int serial) {
    std::vector<uint8_t> out;
    if (left.size() != right.size()) return out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Morvalen main menu");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    // The three header packets get pages of their own, as players expect.
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& p : headers) ogg_stream_packetin(&stream, &p);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

    const size_t chunk = 4096;
    for (size_t at = 0; at < left.size(); at += chunk) {
        size_t n = std::min(chunk, left.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        std::copy(left.begin() + long(at), left.begin() + long(at + n), buffer[0]);
        std::copy(right.begin() + long(at), right.begin() + long(at + n), buffer[1]);
        vorbis_analysis_wrote(&dsp, int(n));
        DrainEncoder(dsp, block, stream, out);
    }
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    DrainEncoder(dsp, block, stream, out);
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
