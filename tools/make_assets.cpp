// Draws the program's background picture and icon and writes them as background.bmp and
// app.ico into the folder named on the command line. The output must not depend on the
// compiler or the machine: the tests compare it with the files in assets/ byte for byte, so
// only + - * / and sqrt touch floating point here (no libm curves) and every choice is fixed.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "window/layout.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

double smoothstep(double t) {
  t = clamp01(t);
  return t * t * (3.0 - 2.0 * t);
}

struct Rect {
  int left, top, width, height;
  bool contains(int x, int y, int margin) const {
    return x >= left - margin && x < left + width + margin && y >= top - margin &&
           y < top + height + margin;
  }
};

struct Point {
  double x, y;
};

// Five points up; the inner radius is that of a regular star.
bool inside_star(Point centre, double radius, Point p) {
  constexpr std::array<Point, 10> unit = {{{0, -1},
                                           {0.5877852522924731, -0.8090169943749475},
                                           {0.9510565162951535, -0.3090169943749474},
                                           {0.9510565162951535, 0.3090169943749474},
                                           {0.5877852522924731, 0.8090169943749475},
                                           {0, 1},
                                           {-0.5877852522924731, 0.8090169943749475},
                                           {-0.9510565162951535, 0.3090169943749474},
                                           {-0.9510565162951535, -0.3090169943749474},
                                           {-0.5877852522924731, -0.8090169943749475}}};
  constexpr double inner = 0.3819660112501051;
  std::array<Point, 10> v;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const double r = k % 2 == 0 ? radius : radius * inner;
    v[k] = {centre.x + unit[k].x * r, centre.y + unit[k].y * r};
  }
  bool in = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      in = !in;
    }
  }
  return in;
}

// ---------------------------------------------------------------------------------------
// The background: the window shows its top-left 450 x 516 pixels, the rest only when the
// window is made larger.

constexpr int kPictureWidth = 455;
constexpr int kPictureHeight = 600;

// Where the window's controls stand, in pixels; the bracket lines keep clear of them. A label
// that fits its caption is taken as reaching the right edge of the client area.
constexpr auto kControls = [] {
  std::array<Rect, std::size(bracket::kForm1Controls)> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const bracket::ControlLayout& control = bracket::kForm1Controls[i];
    const int left = control.left / bracket::kTwipsPerPixel;
    const int width = (control.settings & bracket::kFitsCaption)
                          ? bracket::kClientWidthTwips / bracket::kTwipsPerPixel - left
                          : control.width / bracket::kTwipsPerPixel;
    pixels[i] = {left, control.top / bracket::kTwipsPerPixel, width,
                 control.height / bracket::kTwipsPerPixel};
  }
  return pixels;
}();
constexpr int kClearance = 5;

// Deep indigo at the top to near black under the labels, where white text must read.
Rgb sky(double y) {
  struct Stop {
    double y;
    Rgb colour;
  };
  constexpr std::array<Stop, 5> stops = {{
      {0, {36, 40, 98}},
      {190, {27, 30, 78}},
      {360, {16, 18, 50}},
      {440, {8, 9, 27}},
      {600, {5, 6, 17}},
  }};
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (y <= stops[i].y) {
      const double t = (y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y);
      return mix(stops[i - 1].colour, stops[i].colour, smoothstep(t));
    }
  }
  return stops.back().colour;
}

class Picture {
 public:
  Picture() : pixels_(kPictureWidth * kPictureHeight) {
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) at(x, y) = background(x, y);
    }
  }

  // Paints over the background unless a control stands there.
  void paint(int x, int y, Rgb colour, double alpha) {
    if (x < 0 || y < 0 || x >= kPictureWidth || y >= kPictureHeight) return;
    for (const Rect& control : kControls) {
      if (control.contains(x, y, kClearance)) return;
    }
    at(x, y) = mix(at(x, y), colour, alpha);
  }

  // A one-pixel line with a faint glow either side, drawn from (x0, y0) to (x1, y1)
  // inclusive; the lines of a bracket are only ever level or upright.
  void line(int x0, int y0, int x1, int y1, Rgb colour, double alpha) {
    const int dx = x0 == x1 ? 0 : 1;
    const int dy = y0 == y1 ? 0 : 1;
    for (int x = std::min(x0, x1), y = std::min(y0, y1);
         x <= std::max(x0, x1) && y <= std::max(y0, y1); x += dx, y += dy) {
      paint(x + dy, y + dx, colour, alpha * 0.22);
      paint(x - dy, y - dx, colour, alpha * 0.22);
      paint(x, y, colour, alpha);
      if (dx == 0 && dy == 0) break;
    }
  }

  // A filled star with a soft light round it; its edge is sampled 8 x 8 times a pixel.
  void star(Point centre, double radius, Rgb colour, double alpha) {
    const double light = radius * 3.0;
    for (int y = static_cast<int>(centre.y - light); y <= centre.y + light; ++y) {
      for (int x = static_cast<int>(centre.x - light); x <= centre.x + light; ++x) {
        const double dx = (x + 0.5 - centre.x) / light;
        const double dy = (y + 0.5 - centre.y) / light;
        const double fall = std::max(0.0, 1.0 - dx * dx - dy * dy);
        int covered = 0;
        for (int sy = 0; sy < 8; ++sy) {
          for (int sx = 0; sx < 8; ++sx) {
            covered += inside_star(centre, radius, {x + (sx + 0.5) / 8, y + (sy + 0.5) / 8});
          }
        }
        paint(x, y, colour, std::max(alpha * covered / 64.0, 0.10 * fall * fall));
      }
    }
  }

  // 24-bit, bottom-up, rows padded to four bytes, with an ordered dither so that the slow
  // gradient does not band.
  Bytes bmp() const {
    constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    const std::uint32_t stride = (kPictureWidth * 3 + 3) / 4 * 4;
    const std::uint32_t image_size = stride * kPictureHeight;
    Bytes out;
    out.reserve(54 + image_size);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + image_size);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, kPictureWidth);
    put32(out, kPictureHeight);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, image_size);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = kPictureHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        const Rgb& c = pixels_[y * kPictureWidth + x];
        const double threshold = (bayer[y % 4][x % 4] + 0.5) / 16.0;
        for (double channel : {c.b, c.g, c.r}) {
          out.push_back(static_cast<std::uint8_t>(std::clamp(channel + threshold, 0.0, 255.0)));
        }
      }
      out.resize(out.size() + stride - kPictureWidth * 3, 0);
    }
    return out;
  }

 private:
  static Rgb background(int x, int y) {
    Rgb c = sky(y);
    // A soft violet light in the open corner top right, gone well before the labels.
    const double gx = (x - 405.0) / 250.0;
    const double gy = (y - 60.0) / 250.0;
    const double fall = std::max(0.0, 1.0 - gx * gx - gy * gy);
    const double glow = fall * fall;
    c.r += 15 * glow;
    c.g += 12 * glow;
    c.b += 30 * glow;
    // Slightly darker towards the left edge, which frames the list.
    const double shade = 0.86 + 0.14 * smoothstep(x / 140.0);
    return {c.r * shade, c.g * shade, c.b * shade};
  }

  Rgb& at(int x, int y) { return pixels_[y * kPictureWidth + x]; }

  std::vector<Rgb> pixels_;
};

// The right half of a sixteen-player draw runs in from beyond the right edge, round by round
// to the left, down the open strip right of the buttons; the winner's line turns down into the
// open space under the buttons and ends in a gold star there.
Bytes background_bmp() {
  Picture picture;
  constexpr Rgb steel = {140, 158, 230};
  constexpr Rgb gold = {236, 190, 92};

  std::vector<int> ys;
  for (int i = 0; i < 16; ++i) ys.push_back(14 + i * 26);
  constexpr std::array<int, 5> round_x = {kPictureWidth - 1, 432, 411, 390, 369};
  double alpha = 0.24;
  for (std::size_t round = 0; ys.size() > 1; ++round) {
    std::vector<int> winners;
    const int from = round_x[round];
    const int to = round_x[round + 1];
    for (std::size_t i = 0; i < ys.size(); i += 2) {
      picture.line(from, ys[i], to, ys[i], steel, alpha);
      picture.line(from, ys[i + 1], to, ys[i + 1], steel, alpha);
      picture.line(to, ys[i], to, ys[i + 1], steel, alpha);
      winners.push_back((ys[i] + ys[i + 1]) / 2);
    }
    ys = winners;
    alpha += 0.03;
  }
  const Point star = {318.5, 388.5};
  constexpr int turn_x = 356;
  picture.line(round_x.back(), ys.front(), turn_x, ys.front(), gold, 0.30);
  picture.line(turn_x, ys.front(), turn_x, static_cast<int>(star.y), gold, 0.30);
  picture.line(turn_x, static_cast<int>(star.y), static_cast<int>(star.x) + 14,
               static_cast<int>(star.y), gold, 0.30);
  picture.star(star, 11.0, gold, 0.62);
  return picture.bmp();
}

// ---------------------------------------------------------------------------------------
// The icon: a small bracket of four on an indigo tile, its winner's line ending in a gold
// star, at 32 x 32 in 16 and 256 colours and at 16 x 16 in 16 colours.

struct Box {
  double left, top, right, bottom;
};

struct Emblem {
  int size;
  double corner;           // radius of the tile's rounded corners
  std::vector<Box> lines;  // the bracket, upright and level bars
  Point star_centre;
  double star_radius;
  std::vector<std::string> star_pixels;  // drawn by hand instead, where a drawn star is too small
};

Emblem emblem_32() {
  return {32,
          6.5,
          {
              {5, 7, 12, 9},     // four players
              {5, 13, 12, 15},   //
              {5, 17, 12, 19},   //
              {5, 23, 12, 25},   //
              {10, 7, 12, 15},   // two matches
              {10, 17, 12, 25},  //
              {10, 10, 17, 12},  // two winners
              {10, 20, 17, 22},  //
              {15, 10, 17, 22},  // the final
              {15, 15, 20, 17},  // and its winner
          },
          {24.0, 16.2},
          6.6,
          {}};
}

Emblem emblem_16() {
  return {16,
          3.5,
          {
              {2, 3, 5, 4},
              {2, 7, 5, 8},
              {2, 9, 5, 10},
              {2, 13, 5, 14},
              {4, 3, 5, 8},
              {4, 9, 5, 14},
              {4, 5, 7, 6},
              {4, 11, 7, 12},
              {6, 5, 7, 12},
              {6, 8, 9, 9},
          },
          {11.5, 8.5},
          3.5,
          {
              "   #   ",
              "  ###  ",
              "#######",
              " ##### ",
              "  ###  ",
              " ## ## ",
              " #   # ",
          }};
}

bool inside_rounded(const Emblem& e, Point p) {
  const double s = e.size;
  if (p.x < 0 || p.y < 0 || p.x > s || p.y > s) return false;
  const double cx = std::clamp(p.x, e.corner, s - e.corner);
  const double cy = std::clamp(p.y, e.corner, s - e.corner);
  const double dx = p.x - cx;
  const double dy = p.y - cy;
  return dx * dx + dy * dy <= e.corner * e.corner;
}

// Distance inwards from the tile's edge, for its dark rim.
double depth_in_rounded(const Emblem& e, Point p) {
  const double s = e.size;
  const double cx = std::clamp(p.x, e.corner, s - e.corner);
  const double cy = std::clamp(p.y, e.corner, s - e.corner);
  const double dx = p.x - cx;
  const double dy = p.y - cy;
  if (dx != 0 || dy != 0) return e.corner - std::sqrt(dx * dx + dy * dy);
  return std::min({p.x, p.y, s - p.x, s - p.y});
}

struct Rgba {
  Rgb colour;
  bool opaque;
};

constexpr Rgb kTileTop = {70, 80, 196};
constexpr Rgb kTileBottom = {28, 32, 100};
constexpr Rgb kRim = {16, 18, 56};
constexpr Rgb kWhite = {242, 244, 255};
constexpr Rgb kGoldTop = {255, 228, 120};
constexpr Rgb kGoldBottom = {222, 150, 28};

bool star_pixel(const Emblem& e, Point p) {
  const double half = e.star_pixels.size() / 2.0;
  const double column = p.x - (e.star_centre.x - half);
  const double row = p.y - (e.star_centre.y - half);
  if (column < 0 || row < 0 || column >= 2 * half || row >= 2 * half) return false;
  return e.star_pixels[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
}

enum class Layer { kNone, kRim, kTile, kLine, kStar };

Layer layer_at(const Emblem& e, Point p) {
  if (!inside_rounded(e, p)) return Layer::kNone;
  if (e.star_pixels.empty() ? inside_star(e.star_centre, e.star_radius, p) : star_pixel(e, p)) {
    return Layer::kStar;
  }
  for (const Box& b : e.lines) {
    if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) return Layer::kLine;
  }
  return depth_in_rounded(e, p) < e.size / 32.0 * 1.2 ? Layer::kRim : Layer::kTile;
}

Rgb colour_of(const Emblem& e, Layer layer, Point p) {
  switch (layer) {
    case Layer::kRim:
      return kRim;
    case Layer::kLine:
      return kWhite;
    case Layer::kStar: {
      const double t = (p.y - (e.star_centre.y - e.star_radius)) / (2 * e.star_radius);
      return mix(kGoldTop, kGoldBottom, clamp01(t));
    }
    default:
      return mix(kTileTop, kTileBottom, p.y / e.size);
  }
}

// Each pixel is sampled 8 x 8 times. The 256-colour image takes the average, so that its
// edges are smooth; sixteen colours cannot hold the blends, so there each pixel takes the layer
// that covers most of it, which keeps the small shapes crisp.
std::vector<Rgba> render(const Emblem& e, bool smooth) {
  constexpr int n = 8;
  std::vector<Rgba> out;
  for (int py = 0; py < e.size; ++py) {
    for (int px = 0; px < e.size; ++px) {
      Rgb sum = {0, 0, 0};
      std::array<int, 5> count = {};
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          const Point p = {px + (sx + 0.5) / n, py + (sy + 0.5) / n};
          const Layer layer = layer_at(e, p);
          ++count[static_cast<int>(layer)];
          if (layer == Layer::kNone) continue;
          const Rgb c = colour_of(e, layer, p);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      const int covered = n * n - count[0];
      const bool opaque = covered * 2 >= n * n;
      if (smooth) {
        const double k = covered > 0 ? 1.0 / covered : 0.0;
        out.push_back({{sum.r * k, sum.g * k, sum.b * k}, opaque});
      } else {
        auto most = std::max_element(count.begin() + 1, count.end()) - count.begin();
        // The star's points are thinner than a pixel near their tips; let them show.
        const int star = count[static_cast<int>(Layer::kStar)];
        if (star * 3 >= n * n) most = static_cast<int>(Layer::kStar);
        out.push_back({colour_of(e, static_cast<Layer>(most), {px + 0.5, py + 0.5}), opaque});
      }
    }
  }
  return out;
}

struct Colour8 {
  int r, g, b;
  auto operator<=>(const Colour8&) const = default;
};

Colour8 to8(Rgb c) {
  auto channel = [](double v) { return static_cast<int>(std::clamp(v + 0.5, 0.0, 255.0)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// Index 0 stays black for the transparent pixels, which the mask then lets through.
std::vector<Colour8> palette_16() {
  std::vector<Colour8> out = {{0, 0, 0}, to8(kRim), to8(kWhite)};
  for (int i = 0; i < 8; ++i) out.push_back(to8(mix(kTileTop, kTileBottom, i / 7.0)));
  for (int i = 0; i < 5; ++i) out.push_back(to8(mix(kGoldTop, kGoldBottom, i / 4.0)));
  return out;
}

// Median cut over the drawn colours; with at most 1024 pixels and 255 slots nearly exact.
std::vector<Colour8> palette_256(const std::vector<Rgba>& pixels) {
  std::vector<std::vector<Colour8>> boxes(1);
  for (const Rgba& p : pixels) {
    if (p.opaque) boxes[0].push_back(to8(p.colour));
  }
  auto widest = [](const std::vector<Colour8>& box, int& channel) {
    std::array<int, 3> low = {255, 255, 255}, high = {0, 0, 0};
    for (const Colour8& c : box) {
      const std::array<int, 3> v = {c.r, c.g, c.b};
      for (int i = 0; i < 3; ++i) {
        low[i] = std::min(low[i], v[i]);
        high[i] = std::max(high[i], v[i]);
      }
    }
    int range = -1;
    for (int i = 0; i < 3; ++i) {
      if (high[i] - low[i] > range) {
        range = high[i] - low[i];
        channel = i;
      }
    }
    return range;
  };
  while (boxes.size() < 255) {
    std::size_t pick = 0;
    int pick_channel = 0;
    int pick_range = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int channel = 0;
      const int range = widest(boxes[i], channel);
      if (range > pick_range) {
        pick = i;
        pick_channel = channel;
        pick_range = range;
      }
    }
    if (pick_range == 0) break;
    std::vector<Colour8>& box = boxes[pick];
    // A total order, so that every standard library splits the same way.
    std::sort(box.begin(), box.end(), [pick_channel](const Colour8& a, const Colour8& b) {
      const std::array<int, 3> va = {a.r, a.g, a.b}, vb = {b.r, b.g, b.b};
      if (va[pick_channel] != vb[pick_channel]) return va[pick_channel] < vb[pick_channel];
      return a < b;
    });
    std::vector<Colour8> upper(box.begin() + box.size() / 2, box.end());
    box.resize(box.size() / 2);
    boxes.push_back(std::move(upper));
  }
  std::vector<Colour8> out = {{0, 0, 0}};
  for (const auto& box : boxes) {
    int r = 0, g = 0, b = 0;
    for (const Colour8& c : box) {
      r += c.r;
      g += c.g;
      b += c.b;
    }
    const int n = static_cast<int>(box.size());
    out.push_back({(r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n});
  }
  out.resize(256, Colour8{0, 0, 0});
  return out;
}

int nearest(const std::vector<Colour8>& palette, Colour8 c) {
  int best = 1;
  int best_distance = -1;
  for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
    const int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
    const int distance = 2 * dr * dr + 4 * dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

// One icon image: BITMAPINFOHEADER with the doubled height, palette, colour bits bottom-up,
// then the 1-bit mask (1 = transparent), each row padded to four bytes.
Bytes icon_dib(const Emblem& e, int bits) {
  const std::vector<Rgba> pixels = render(e, bits == 8);
  const std::vector<Colour8> palette = bits == 4 ? palette_16() : palette_256(pixels);
  const int size = e.size;
  const std::uint32_t colour_stride = (size * bits + 31) / 32 * 4;
  const std::uint32_t mask_stride = (size + 31) / 32 * 4;
  Bytes out;
  put32(out, 40);
  put32(out, size);
  put32(out, size * 2);
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);
  put32(out, (colour_stride + mask_stride) * size);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (const Colour8& c : palette) {
    out.push_back(static_cast<std::uint8_t>(c.b));
    out.push_back(static_cast<std::uint8_t>(c.g));
    out.push_back(static_cast<std::uint8_t>(c.r));
    out.push_back(0);
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(colour_stride, 0);
    for (int x = 0; x < size; ++x) {
      const Rgba& p = pixels[y * size + x];
      const int index = p.opaque ? nearest(palette, to8(p.colour)) : 0;
      if (bits == 8) {
        row[x] = static_cast<std::uint8_t>(index);
      } else {
        row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(mask_stride, 0);
    for (int x = 0; x < size; ++x) {
      if (!pixels[y * size + x].opaque) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes app_ico() {
  struct Image {
    Emblem emblem;
    int bits;
  };
  const std::array<Image, 3> images = {{{emblem_32(), 4}, {emblem_32(), 8}, {emblem_16(), 4}}};
  std::vector<Bytes> dibs;
  for (const Image& image : images) dibs.push_back(icon_dib(image.emblem, image.bits));

  Bytes out;
  put16(out, 0);
  put16(out, 1);
  put16(out, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    out.push_back(static_cast<std::uint8_t>(images[i].emblem.size));
    out.push_back(static_cast<std::uint8_t>(images[i].emblem.size));
    out.push_back(images[i].bits == 4 ? 16 : 0);
    out.push_back(0);
    put16(out, 1);
    put16(out, images[i].bits);
    put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const Bytes& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

bool write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) std::cerr << "make_assets: cannot write " << path.string() << '\n';
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_assets FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "make_assets: cannot create " << folder.string() << ": " << error.message()
              << '\n';
    return 1;
  }
  const bool ok =
      write(folder / "background.bmp", background_bmp()) && write(folder / "app.ico", app_ico());
  return ok ? 0 : 1;
}
