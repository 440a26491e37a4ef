/*
 * Feeds planar float samples through the usual libvorbis chain: analysis buffer, blocks, packets,
 * then Ogg pages written to disk. ogg_write owns all encoder state and drives the loop, while
 * _pages_write moves finished pages from the Ogg stream to the file. The three header packets must
 * go in before any audio, and a zero-length submission closes the stream.
 */
#include "encode.h"

#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace sfx {

// Any constant works; a constant one keeps the output byte-identical.
static constexpr int STREAM_SERIAL = 0x504F4E44;
static constexpr int BLOCK = 1024;

namespace {
// Lets unique_ptr close the file on every return path; the deleter is not run for a null pointer,
// so a failed fopen is fine.
struct FileCloser {
    void operator()(FILE* f) const
    {
        fclose(f);
    }
};
} // namespace

// With `flush` set, partly filled pages are forced out too; otherwise libogg holds packets back
// until a page is worth emitting. Returns false at the first short write.
static bool _pages_write(FILE* f, ogg_stream_state* os, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        if (fwrite(page.header, 1, page.header_len, f) != (size_t)page.header_len)
            return false;
        if (fwrite(page.body, 1, page.body_len, f) != (size_t)page.body_len)
            return false;
    }
    return true;
}

bool ogg_write(const std::string& path, const std::vector<const Mono*>& channels, float quality)
{
    std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "wb"));
    if (!file) {
        fprintf(stderr, "sfxgen: cannot open %s for writing\n", path.c_str());
        return false;
    }
    int ch = (int)channels.size();
    // The first channel's length bounds the copy from all of them, so the list must not be empty.
    size_t frames = channels[0]->size();

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, ch, RATE, quality) != 0) {
        fprintf(stderr, "sfxgen: vorbis encoder set-up failed for %s\n", path.c_str());
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "pondwick sfxgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, STREAM_SERIAL);

    bool ok = true;
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comment, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comment);
    ogg_stream_packetin(&os, &header_code);
    // Headers on pages of their own, so audio starts on a fresh page.
    ok = ok && _pages_write(file.get(), &os, true);

    size_t pos = 0;
    bool eos = false;
    bool ended = false;
    while (ok && !eos && !ended) {
        // 2500 frames go in as 1024, 1024 and 452, then n is 0 and the end is signalled. Empty
        // input signals it on the first pass.
        size_t n = std::min((size_t)BLOCK, frames - pos);
        if (n == 0) {
            // End of stream: the encoder flushes every remaining block now.
            vorbis_analysis_wrote(&vd, 0);
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, (int)n);
            for (int c = 0; c < ch; ++c) {
                const float* src = channels[c]->data() + pos;
                for (size_t i = 0; i < n; ++i)
                    buffer[c][i] = src[i];
            }
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                // After a failed write, `ok` stops further output, but the pending blocks are
                // still drained before the outer loop ends.
                ok = ok && _pages_write(file.get(), &os, false);
                if (packet.e_o_s)
                    eos = true;
            }
        }
    }
    ok = ok && _pages_write(file.get(), &os, true);

    // Torn down in reverse order of set-up, because the block refers to the DSP state and that
    // refers to `vi`.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!ok)
        fprintf(stderr, "sfxgen: write failed for %s\n", path.c_str());
    return ok;
}

} // namespace sfx
