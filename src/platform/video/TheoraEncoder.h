#pragma once
// Ogg Theora videos made from pictures painted in code: the tests' videos (made at test time
// with the library the game decodes with, so no binary video is kept in the tree) and the
// sample that `bistro shot` shows when it has no downloaded video.
#include <cstdint>
#include <functional>
#include <string>

namespace bistro::platform {

// The colour of pixel (x, y) of frame `frame` (rows from the top), as 0xRRGGBB.
using FramePainter = std::function<std::uint32_t(int frame, int x, int y)>;

// `frames` frames of width x height pixels at `fps`, as the bytes of an .ogv file.
std::string EncodeTheora(int width, int height, int frames, int fps, const FramePainter& paint);

// Each frame one flat colour: red, green, blue, then again.
std::string EncodeFlatColours(int width, int height, int frames, int fps);

}  // namespace bistro::platform
