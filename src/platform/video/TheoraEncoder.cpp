/*
 * Encodes painted pictures into an in-memory Ogg Theora file. The headers are written and flushed
 * first; then each frame is painted pixel by pixel, converted to 4:2:0 YCbCr and given to the
 * encoder, whose packets are packed into Ogg pages and appended to the result. An empty string
 * means the encoder did not accept the settings.
 */
#include "platform/video/TheoraEncoder.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <vector>

namespace bistro::platform {

namespace {

void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header),
               static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

unsigned char Clamp8(double v) {
    // Adding 0.5 before the cast rounds to the nearest value, as the cast itself cuts off the
    // fraction.
    return static_cast<unsigned char>(std::clamp(v + 0.5, 0.0, 255.0));
}

}  // namespace

std::string EncodeTheora(int width, int height, int frames, int fps, const FramePainter& paint) {
    th_info info;
    th_info_init(&info);
    // Theora codes frames in 16-pixel blocks, so both sides are rounded up: 100 becomes 112. The
    // picture size keeps the real 100, and players show just that part.
    info.frame_width = static_cast<ogg_uint32_t>((width + 15) & ~15);
    info.frame_height = static_cast<ogg_uint32_t>((height + 15) & ~15);
    info.pic_width = static_cast<ogg_uint32_t>(width);
    info.pic_height = static_cast<ogg_uint32_t>(height);
    info.pic_x = 0;
    info.pic_y = 0;
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = 48;
    info.target_bitrate = 0;
    info.keyframe_granule_shift = 6;
    th_enc_ctx* enc = th_encode_alloc(&info);
    th_info_clear(&info);
    if (!enc) return {};

    ogg_stream_state stream;
    // A fixed serial number will do, as the file holds a single stream.
    ogg_stream_init(&stream, 0x5eed);
    std::string out;
    ogg_page page;
    ogg_packet packet;
    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(enc, &comment, &packet) > 0) ogg_stream_packetin(&stream, &packet);
    th_comment_clear(&comment);
    // The first header alone on the first page, as the format asks.
    while (ogg_stream_flush(&stream, &page) > 0) Append(out, page);

    const int fw = (width + 15) & ~15, fh = (height + 15) & ~15;
    std::vector<unsigned char> y(static_cast<std::size_t>(fw * fh)), u(y.size() / 4),
        v(y.size() / 4);
    for (int f = 0; f < frames; ++f) {
        for (int py = 0; py < fh; ++py) {
            for (int px = 0; px < fw; ++px) {
                // Padding repeats the last real column and row. At a width of 100, columns 100 to
                // 111 are painted as column 99, so the painter isn't asked for pixels outside the
                // picture and no hard edge is coded.
                const std::uint32_t c = paint(f, std::min(px, width - 1), std::min(py, height - 1));
                const double r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
                // Studio range: black gives 16, and white gives 16 + 0.859 * 255 = 235.
                y[static_cast<std::size_t>(py * fw + px)] =
                    Clamp8(16 + 0.257 * r + 0.504 * g + 0.098 * b);
                // Each 2 x 2 block takes its colour from its top-left pixel, without averaging.
                if (px % 2 == 0 && py % 2 == 0) {
                    const std::size_t ci = static_cast<std::size_t>((py / 2) * (fw / 2) + px / 2);
                    u[ci] = Clamp8(128 - 0.148 * r - 0.291 * g + 0.439 * b);
                    v[ci] = Clamp8(128 + 0.439 * r - 0.368 * g - 0.071 * b);
                }
            }
        }
        th_ycbcr_buffer planes;
        planes[0] = {fw, fh, fw, y.data()};
        planes[1] = {fw / 2, fh / 2, fw / 2, u.data()};
        planes[2] = {fw / 2, fh / 2, fw / 2, v.data()};
        th_encode_ycbcr_in(enc, planes);
        // The last frame marks the end of the stream. Pages come out as they fill up, so the flush
        // after the loop is needed for the remainder.
        const int last = f + 1 == frames ? 1 : 0;
        while (th_encode_packetout(enc, last, &packet) > 0) ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) > 0) Append(out, page);
    }
    while (ogg_stream_flush(&stream, &page) > 0) Append(out, page);
    ogg_stream_clear(&stream);
    th_encode_free(enc);
    return out;
}

std::string EncodeFlatColours(int width, int height, int frames, int fps) {
    static constexpr std::uint32_t kColours[] = {0xE02020, 0x20C040, 0x2040E0};
    // Frames 0, 1 and 2 take the three colours in turn, and frame 3 starts again with the first.
    return EncodeTheora(width, height, frames, fps,
                        [](int frame, int, int) { return kColours[frame % 3]; });
}

}  // namespace bistro::platform
