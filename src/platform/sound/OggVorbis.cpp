/*
 * Turns rendered samples into an Ogg Vorbis stream in memory and back, with the key and the frame
 * count carried as comment tags that decoding checks before it gives out any audio. Encoding hands
 * blocks of floats to the analysis and moves finished pages to the output after each one; decoding
 * reads the caller's bytes through file-like callbacks. The library's state lives in small structs
 * whose destructors clear what was set up, so an early return needs no clean-up of its own.
 */
#include "platform/sound/OggVorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::oggVorbis {

namespace {
constexpr const char* KEY_TAG = "BRASSMOOR_KEY";
constexpr const char* FRAMES_TAG = "BRASSMOOR_FRAMES";
// Frames handed to the encoder at a time: 5000 frames go in as 2048, 2048 and 904.
constexpr int BLOCK = 2048;

// The page points into memory the stream reuses, so its bytes are copied out before the next call
// on that stream.
void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The encoder's state, cleared in reverse order of its making.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only once the matching init has succeeded, so the destructor never clears a state that
    // was not made.
    bool analysing = false, streaming = false;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // The block refers to the dsp state and the dsp state to the info, so each goes before what it
    // points at.
    ~Encoder() {
        if (streaming) ogg_stream_clear(&stream);
        if (analysing) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library's structs hold pointers to their own memory and to each other: a copy would free
    // them twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Every packet the analysis has ready, into pages.
    void drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here: the block goes through the bitrate management, which
            // hands the packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // Gives out only pages that are due; a part-filled one stays in the stream for
                // later packets or the last flush in encode.
                while (ogg_stream_pageout(&stream, &page))
                    append(out, page);
            }
        }
    }
};

// The bytes in memory as the decoder's file.
struct Reader {
    std::span<const std::uint8_t> bytes;
    // Never past the end of the bytes: read stops there and seek refuses to go further, so the
    // subtraction in read cannot wrap.
    std::size_t at = 0;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
        auto* r = static_cast<Reader*>(self);
        if (size == 0) return 0;
        // Whole items only, as fread counts them: with size 4 and 10 bytes left, 2 items (8 bytes)
        // are copied.
        std::size_t n = std::min(size * count, r->bytes.size() - r->at) / size;
        if (n == 0) return 0;
        std::memcpy(to, r->bytes.data() + r->at, n * size);
        r->at += n * size;
        return n;
    }
    // A target outside the bytes gives -1 and leaves the position as it was; the end itself is
    // allowed, which is how the decoder finds the length.
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto* r = static_cast<Reader*>(self);
        ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? ogg_int64_t(r->at)
                                                : ogg_int64_t(r->bytes.size());
        ogg_int64_t to = base + offset;
        if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
        r->at = std::size_t(to);
        return 0;
    }
    static long tell(void* self) { return long(static_cast<Reader*>(self)->at); }
};

// The file is uninitialised until ov_open_callbacks succeeds, so it is cleared only when open says
// so.
struct Decoder {
    OggVorbis_File file;
    bool open = false;
    ~Decoder() {
        if (open) ov_clear(&file);
    }
};
} // namespace

std::vector<std::uint8_t> encode(const RenderedAudio& audio, const std::string& key) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 2, RenderedAudio::RATE, QUALITY) != 0) return {};
    vorbis_comment_add_tag(&e.comment, KEY_TAG, key.c_str());
    // Written ahead of the audio, so a stream that loses its end still says how long it should
    // have been.
    vorbis_comment_add_tag(&e.comment, FRAMES_TAG, std::to_string(audio.frames()).c_str());
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return {};
    vorbis_block_init(&e.dsp, &e.block);
    e.analysing = true;
    // One logical stream is all the output holds, so a fixed serial number has nothing to clash
    // with.
    if (ogg_stream_init(&e.stream, 0x42434d56) != 0) return {};
    e.streaming = true;

    std::vector<std::uint8_t> out;
    // Only a first guess at the size; the vector grows if the stream needs more.
    out.reserve(audio.frames() / 2);
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    // Vorbis requires the three headers in this order, ahead of any audio packet.
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own.
    while (ogg_stream_flush(&e.stream, &page))
        append(out, page);

    const std::size_t frames = audio.frames();
    for (std::size_t at = 0; at < frames; at += BLOCK) {
        const int n = int(std::min<std::size_t>(BLOCK, frames - at));
        // The encoder wants one array per channel, so the interleaved pairs are split: frame 3 is
        // samples 6 and 7.
        float** buffer = vorbis_analysis_buffer(&e.dsp, n);
        const std::int16_t* from = audio.samples.data() + 2 * at;
        for (int i = 0; i < n; ++i) {
            // Dividing by 32768 brings -32768 to exactly -1 and keeps 32767 just below 1.
            buffer[0][i] = float(from[2 * i]) / 32768.f;
            buffer[1][i] = float(from[2 * i + 1]) / 32768.f;
        }
        vorbis_analysis_wrote(&e.dsp, n);
        e.drain(out);
    }
    // Without this the analysis would hold back its last packets, waiting for more input.
    vorbis_analysis_wrote(&e.dsp, 0); // the end of the stream
    e.drain(out);
    while (ogg_stream_flush(&e.stream, &page))
        append(out, page);
    return out;
}

std::optional<RenderedAudio> decode(std::span<const std::uint8_t> bytes, const std::string& key) {
    Reader reader{bytes};
    // No close callback: the reader owns nothing. It is declared before the decoder, so it is
    // still there when the decoder is cleared.
    const ov_callbacks io{&Reader::read, &Reader::seek, nullptr, &Reader::tell};
    Decoder d;
    if (ov_open_callbacks(&reader, &d.file, nullptr, 0, io) != 0) return std::nullopt;
    d.open = true;
    const vorbis_info* info = ov_info(&d.file, -1);
    vorbis_comment* comment = ov_comment(&d.file, -1);
    if (!info || !comment || info->channels != 2 || info->rate != RenderedAudio::RATE ||
        ov_streams(&d.file) != 1)
        return std::nullopt;
    const char* ours = vorbis_comment_query(comment, KEY_TAG, 0);
    const char* count = vorbis_comment_query(comment, FRAMES_TAG, 0);
    if (!ours || key != ours || !count) return std::nullopt;
    char* end = nullptr;
    // A tag with no digits, or with anything after them, is refused below, and the count must
    // match the stream's own total before it sizes the buffer.
    const unsigned long long frames = std::strtoull(count, &end, 10);
    // A stream cut short ends before its last page, with fewer frames.
    if (end == count || *end != '\0' || ov_pcm_total(&d.file, -1) != ogg_int64_t(frames)) return std::nullopt;

    RenderedAudio audio;
    audio.samples.resize(std::size_t(frames) * 2);
    auto* to = reinterpret_cast<char*>(audio.samples.data());
    const std::size_t wanted = audio.samples.size() * sizeof(std::int16_t);
    // The samples are written straight into 16-bit integers, so they must come in the machine's
    // own byte order.
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    std::size_t got = 0;
    // A call may give fewer bytes than asked for, often just one packet's worth, so reading goes
    // on until the buffer is full.
    while (got < wanted) {
        int section = 0;
        const int chunk = int(std::min<std::size_t>(wanted - got, 1 << 16));
        long n = ov_read(&d.file, to + got, chunk, bigEndian, 2, 1, &section);
        // A hole is a damaged page: better made again than heard with a gap.
        if (n <= 0 || section != 0) return std::nullopt;
        got += std::size_t(n);
    }
    // With all the frames read, one more read must report the end; further audio or an error
    // rejects the stream.
    char spare[64];
    int section = 0;
    if (ov_read(&d.file, spare, sizeof spare, bigEndian, 2, 1, &section) != 0) return std::nullopt;
    return audio;
}

} // namespace platform::oggVorbis
