/*
 * Decodes a Theora video held in memory, one RGBA frame per call. Data is pulled on demand:
 * NextFrame asks for a packet, NextPacket for a page, and NextPage for more bytes through Feed.
 * Open must get through ReadHeaders before a TheoraVideo exists, so the decoder is ready whenever
 * NextFrame runs. The first data packet, found while reading the headers, is kept for the first
 * NextFrame. Rewind opens the same bytes afresh.
 */
#include "platform/video/TheoraVideo.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace bistro::platform {

namespace {

std::uint8_t Clamp8(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// BT.601 studio-swing YCbCr, as Theora codes it, to RGB in 16.16 fixed point.
void ToRgba(const th_ycbcr_buffer planes, const th_info& info, VideoFrame& out) {
    // Only the picture area is converted; the coded frame around it may be larger.
    const int w = static_cast<int>(info.pic_width), h = static_cast<int>(info.pic_height);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Shifts from luma to chroma positions: 4:2:0 halves both directions, 4:2:2 only the
    // horizontal one, and 4:4:4 neither.
    const int xdec = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int ydec = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const int px = static_cast<int>(info.pic_x), py = static_cast<int>(info.pic_y);
    std::uint8_t* dst = out.rgba.data();
    for (int y = 0; y < h; ++y) {
        const unsigned char* yRow = planes[0].data + static_cast<long>(py + y) * planes[0].stride;
        // The picture offset is added before halving. With an offset of 1, rows 0 and 1 of the
        // picture are coded rows 1 and 2 and use chroma rows 0 and 1.
        const long cy = (py + y) >> ydec;
        const unsigned char* uRow = planes[1].data + cy * planes[1].stride;
        const unsigned char* vRow = planes[2].data + cy * planes[2].stride;
        for (int x = 0; x < w; ++x) {
            // Luma scaled so that 16 to 235 spans 0 to 255. For 235 it is 219 * 76309 = 16711671;
            // adding 32768 to round and shifting by 16 gives 255. Out-of-range mixes are clamped
            // afterwards.
            const int c = (yRow[px + x] - 16) * 76309;
            const int u = uRow[(px + x) >> xdec] - 128;
            const int v = vRow[(px + x) >> xdec] - 128;
            *dst++ = Clamp8((c + 104597 * v + 32768) >> 16);
            *dst++ = Clamp8((c - 25675 * u - 53279 * v + 32768) >> 16);
            *dst++ = Clamp8((c + 132201 * u + 32768) >> 16);
            *dst++ = 255;
        }
    }
}

}  // namespace

// Owns the file's bytes and the library state built from them. `fed` marks how far the bytes have
// gone to the sync layer, and `stream` is in use only while haveStream is set.
struct TheoraVideo::Impl {
    std::string bytes;
    std::size_t fed = 0;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool haveStream = false;
    int serial = 0;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    // The first data packet, read while looking for the end of the headers.
    bool pendingPacket = false;
    ogg_packet packet{};
    std::string error;
    std::int64_t frameIndex = 0;
    bool ended = false;

    Impl() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Impl() { Close(); }

    // Copes with a half-finished ReadHeaders: the decoder, setup and stream are released only if
    // they came to exist, while the other three are set up in the constructor.
    void Close() {
        if (decoder) th_decode_free(decoder);
        decoder = nullptr;
        if (setup) th_setup_free(setup);
        setup = nullptr;
        if (haveStream) ogg_stream_clear(&stream);
        haveStream = false;
        ogg_sync_clear(&sync);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // Hands the sync layer the next piece of the held bytes; false when all were given.
    bool Feed() {
        if (fed >= bytes.size()) return false;
        // A file of 10000 bytes goes over in pieces of 4096, 4096 and 1808. The bytes must be
        // copied into the library's buffer before ogg_sync_wrote declares them present.
        const std::size_t n = std::min<std::size_t>(4096, bytes.size() - fed);
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
        if (!buffer) return false;
        std::memcpy(buffer, bytes.data() + fed, n);
        ogg_sync_wrote(&sync, static_cast<long>(n));
        fed += n;
        return true;
    }

    // The next page of the video's stream (pages of other streams are passed over).
    bool NextPage(ogg_page& page) {
        for (;;) {
            const int r = ogg_sync_pageout(&sync, &page);
            if (r == 1) {
                // Before a stream is chosen any page will do, so ReadHeaders can test each one.
                if (!haveStream) return true;
                if (ogg_page_serialno(&page) == serial) return true;
                continue;
            }
            if (!Feed()) return false;
        }
    }

    // The next packet of the video's stream.
    bool NextPacket(ogg_packet& out) {
        // A packet may span several pages, so pages are added until one is complete. False means
        // that the data ran out or a page was not accepted.
        for (;;) {
            const int r = ogg_stream_packetout(&stream, &out);
            if (r == 1) return true;
            if (r < 0) continue;  // a gap in the stream: skip to what follows
            ogg_page page;
            if (!NextPage(page)) return false;
            if (ogg_stream_pagein(&stream, &page) != 0) return false;
        }
    }

    // Finds the Theora stream, reads its remaining headers, checks the sizes and then creates the
    // decoder, which needs the completed info and setup.
    Status ReadHeaders() {
        ogg_page page;
        // The stream whose first packet is a Theora header.
        while (!haveStream) {
            if (!NextPage(page)) return Error{"no Theora stream in the file"};
            // A stream's first header lies on its beginning-of-stream page, so other pages can't
            // identify one.
            if (!ogg_page_bos(&page)) continue;
            ogg_stream_state s;
            ogg_stream_init(&s, ogg_page_serialno(&page));
            ogg_stream_pagein(&s, &page);
            ogg_packet p;
            if (ogg_stream_packetout(&s, &p) == 1 &&
                th_decode_headerin(&info, &comment, &setup, &p) > 0) {
                // The trial state is handed over by plain copy, so `stream` now owns its buffers
                // and `s` must not be cleared. In the other branch it is cleared at once.
                stream = s;
                haveStream = true;
                serial = ogg_page_serialno(&page);
            } else {
                ogg_stream_clear(&s);
            }
        }
        for (;;) {
            ogg_packet p;
            if (!NextPacket(p)) return Error{"the Theora headers end early"};
            // A positive result is another header, and zero means the first video packet has been
            // reached.
            const int r = th_decode_headerin(&info, &comment, &setup, &p);
            if (r < 0) return Error{"a Theora header does not decode"};
            if (r == 0) {
                // The packet points into the stream's own buffer and holds until the next packet
                // is read. NextFrame uses it up before reading on.
                packet = p;
                pendingPacket = true;
                break;
            }
        }
        // Besides limiting the size, this makes sure the picture area lies inside the coded frame;
        // ToRgba indexes the planes without checks of its own.
        if (info.frame_width == 0 || info.frame_height == 0 || info.frame_width > kMaxSide ||
            info.frame_height > kMaxSide || info.pic_width == 0 || info.pic_height == 0 ||
            info.pic_x + info.pic_width > info.frame_width ||
            info.pic_y + info.pic_height > info.frame_height)
            return Error{"the frame size is out of range (at most " + std::to_string(kMaxSide) +
                         " pixels a side)"};
        decoder = th_decode_alloc(&info, setup);
        if (!decoder) return Error{"the Theora decoder refused the stream's setup"};
        return Status::Ok();
    }
};

TheoraVideo::TheoraVideo(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
TheoraVideo::~TheoraVideo() = default;

Result<std::unique_ptr<TheoraVideo>> TheoraVideo::Open(std::string bytes) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    // On failure the Impl is destroyed on return, which releases whatever the headers had set up.
    if (Status st = impl->ReadHeaders(); !st.ok()) return Error{st.error()};
    return std::unique_ptr<TheoraVideo>(new TheoraVideo(std::move(impl)));
}

int TheoraVideo::width() const {
    return static_cast<int>(impl_->info.pic_width);
}
int TheoraVideo::height() const {
    return static_cast<int>(impl_->info.pic_height);
}
double TheoraVideo::framesPerSecond() const {
    const th_info& i = impl_->info;
    // A rate with a zero part falls back to 25, which keeps the division here and the one in
    // NextFrame defined.
    if (i.fps_numerator == 0 || i.fps_denominator == 0) return 25.0;
    return static_cast<double>(i.fps_numerator) / static_cast<double>(i.fps_denominator);
}
const std::string& TheoraVideo::error() const {
    return impl_->error;
}

// False means the end or a failure; error() is filled in only for a packet that does not decode.
// Either way `ended` is set, so later calls return false until Rewind.
bool TheoraVideo::NextFrame(VideoFrame& out) {
    Impl& m = *impl_;
    if (m.ended) return false;
    for (;;) {
        ogg_packet p;
        if (m.pendingPacket) {
            p = m.packet;
            m.pendingPacket = false;
        } else if (!m.NextPacket(p)) {
            m.ended = true;
            return false;
        }
        // A zero-length packet repeats the previous frame.
        const int r = th_decode_packetin(m.decoder, &p, nullptr);
        // A repeated frame is not an error: it is given out again with its own index and time.
        if (r != 0 && r != TH_DUPFRAME) {
            m.error = "a video frame does not decode";
            m.ended = true;
            return false;
        }
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(m.decoder, planes) != 0) continue;
        ToRgba(planes, m.info, out);
        // Time comes from the count of frames given out, so at 25 frames per second frame 50 is
        // stamped 2.0 seconds.
        out.time = static_cast<double>(m.frameIndex) / framesPerSecond();
        ++m.frameIndex;
        return true;
    }
}

Status TheoraVideo::Rewind() {
    auto fresh = Open(std::move(impl_->bytes));
    if (!fresh) return Error{fresh.error()};
    // Taking over the new Impl resets the frame index, `ended` and the error together, and frees
    // the old decoder.
    impl_ = std::move(fresh.value()->impl_);
    return Status::Ok();
}

}  // namespace bistro::platform
