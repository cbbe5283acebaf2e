// The committed picture and icon read back field by field, the picture checked for dark ground
// under the white labels, both redrawn by make_assets and compared, and the compiled resource
// script checked for its icons, language and version strings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kAssets = BRACKET_ASSETS_DIR;

// A file that cannot be opened fails the test but does not end it: the result is then empty, so
// tests that index the bytes directly assert the size first.
Bytes read_all(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << path;
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Little-endian fields; at() so that a short file fails the test instead of reading past it.
unsigned u8(const Bytes& b, std::size_t at) { return b.at(at); }
// The shift binds tighter than the |, so the bytes 0x12, 0x04 read as 0x0412.
unsigned u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
// u16 returns unsigned, so a high half of 0x8000 or more shifts into the top bits without signed
// overflow.
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

// The next multiple of four, or the offset itself when it is one already: 38 gives 40, 40 stays
// 40.
std::size_t align4(std::size_t at) { return (at + 3) / 4 * 4; }

// One expected header field; the offset counts from the start of its header, not of the file.
struct Field {
  const char* name;
  std::size_t offset;
  int width;  // bytes
  std::uint32_t expected;
};

// A wrong value is reported and the loop goes on, so one run can show several wrong fields. Any
// width other than 1 or 2 is read as four bytes.
void expect_fields(const Bytes& b, std::size_t base, const std::vector<Field>& fields) {
  for (const Field& f : fields) {
    const std::size_t at = base + f.offset;
    const std::uint32_t actual = f.width == 1 ? u8(b, at) : f.width == 2 ? u16(b, at) : u32(b, at);
    EXPECT_EQ(actual, f.expected) << f.name << " at byte " << at;
  }
}

// A BITMAPINFOHEADER as both files use it: uncompressed, no resolution, full palette.
std::vector<Field> info_header(int width, int height, int bits, std::uint32_t image_size) {
  return {{"biSize", 0, 4, 40},
          {"biWidth", 4, 4, static_cast<std::uint32_t>(width)},
          {"biHeight", 8, 4, static_cast<std::uint32_t>(height)},
          {"biPlanes", 12, 2, 1},
          {"biBitCount", 14, 2, static_cast<std::uint32_t>(bits)},
          {"biCompression", 16, 4, 0},
          {"biSizeImage", 20, 4, image_size},
          {"biXPelsPerMeter", 24, 4, 0},
          {"biYPelsPerMeter", 28, 4, 0},
          {"biClrUsed", 32, 4, 0},
          {"biClrImportant", 36, 4, 0}};
}

// ---------------------------------------------------------------------------------------
// background.bmp

constexpr int kWidth = 455;
// With the 54 header bytes, 600 rows of 1,368 bytes make the file size of 820,854 that the tests
// below expect.
constexpr int kHeight = 600;
constexpr int kStride = 1368;  // 455 * 3 rounded up to four

// A control's place in pixels from the top left; left + width and top + height lie just outside
// it.
struct Rect {
  const char* name;
  int left, top, width, height;
};

// Label1 widens to fit its caption, so up to the client area's right edge.
constexpr std::array<Rect, 4> kLabels = {{{"Label1", 256, 464, 194, 12},
                                          {"Label2", 256, 440, 177, 17},
                                          {"Label3", 16, 480, 185, 17},
                                          {"Label4", 16, 496, 433, 17}}};

// These are left out of the open ground when its brightness is averaged, and are held free of
// lines together with the labels.
constexpr std::array<Rect, 9> kOtherControls = {{{"List1", 32, 16, 217, 196},
                                                 {"command1", 256, 224, 89, 25},
                                                 {"Text1", 32, 224, 209, 25},
                                                 {"Text2", 40, 304, 209, 169},
                                                 {"Command2", 40, 264, 201, 25},
                                                 {"Command3", 256, 184, 89, 25},
                                                 {"Command4", 256, 304, 89, 25},
                                                 {"Command5", 256, 144, 89, 25},
                                                 {"Command6", 256, 264, 89, 25}}};

// Reads pixels by the fixed layout of the constants above, without looking at the headers;
// HeadersAndSize is what shows that the file has that layout.
class Picture {
 public:
  explicit Picture(Bytes bytes) : bytes_(std::move(bytes)) {}
  const Bytes& bytes() const { return bytes_; }
  // Blue, green, red of the pixel at (x, y) counted from the top left; rows are bottom-up.
  std::array<int, 3> bgr(int x, int y) const {
    // The top row is stored last: y = 0 starts at 54 + 599 * 1368 = 819,486 and y = 599 at 54.
    // Only the end of the file is guarded by at(), so an x of 455 would read row padding instead
    // of failing.
    const std::size_t at = 54 + static_cast<std::size_t>(kHeight - 1 - y) * kStride + x * 3;
    return {bytes_.at(at), bytes_.at(at + 1), bytes_.at(at + 2)};
  }
  // The largest of the three channels bounds the other two, so one number can stand for how bright
  // the pixel is at most.
  int brightest_channel(int x, int y) const {
    const auto c = bgr(x, y);
    return *std::max_element(c.begin(), c.end());
  }

 private:
  Bytes bytes_;
};

// Read once, on the first call, and shared by the tests; hence const, so that no test can change
// what another sees.
const Picture& committed_picture() {
  static const Picture picture(read_all(kAssets / "background.bmp"));
  return picture;
}

TEST(BackgroundPicture, HeadersAndSize) {
  const Bytes& b = committed_picture().bytes();
  ASSERT_EQ(b.size(), 820854u);
  expect_fields(b, 0,
                {{"bfType", 0, 2, 0x4D42},  // "BM"
                 {"bfSize", 2, 4, 820854},
                 {"bfReserved", 6, 4, 0},
                 {"bfOffBits", 10, 4, 54}});
  expect_fields(b, 14, info_header(kWidth, kHeight, 24, kStride * kHeight));
}

// The pixels of a row end after 455 * 3 = 1365 bytes, so i covers the three bytes 1365 to 1367.
// The size is asserted first because b[] does no bounds check.
TEST(BackgroundPicture, RowPaddingIsZero) {
  const Bytes& b = committed_picture().bytes();
  ASSERT_EQ(b.size(), 820854u);
  for (int row = 0; row < kHeight; ++row) {
    for (int i = kWidth * 3; i < kStride; ++i) {
      ASSERT_EQ(b[54 + row * kStride + i], 0) << "row " << row << " byte " << i;
    }
  }
}

// White text needs a dark ground: 60 of 255 in the brightest channel still gives white text a
// contrast of more than 10:1.
TEST(BackgroundPicture, DarkUnderEveryLabel) {
  // The maximum over the whole rectangle is tested, not a mean, so a single bright pixel under a
  // label is enough to fail.
  const Picture& picture = committed_picture();
  ASSERT_EQ(picture.bytes().size(), 820854u);
  for (const Rect& label : kLabels) {
    int brightest = 0;
    for (int y = label.top; y < label.top + label.height; ++y) {
      for (int x = label.left; x < label.left + label.width; ++x) {
        brightest = std::max(brightest, picture.brightest_channel(x, y));
      }
    }
    EXPECT_LE(brightest, 60) << label.name;
  }
}

TEST(BackgroundPicture, DarkOverallAndDarkestUnderTheLabels) {
  const Picture& picture = committed_picture();
  ASSERT_EQ(picture.bytes().size(), 820854u);
  // True when the point lies in at least one rectangle; right and bottom edges are outside, as in
  // the loops over single controls.
  auto under = [](int x, int y, const auto& rects) {
    return std::any_of(rects.begin(), rects.end(), [x, y](const Rect& r) {
      return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
    });
  };
  double labels = 0, rest = 0;
  int labels_count = 0, rest_count = 0;
  // Only the 450 by 516 pixels of the window count here; the picture itself runs on to 455 by 600.
  for (int y = 0; y < 516; ++y) {
    for (int x = 0; x < 450; ++x) {
      const int v = picture.brightest_channel(x, y);
      if (under(x, y, kLabels)) {
        labels += v;
        ++labels_count;
      } else if (!under(x, y, kOtherControls)) {
        rest += v;
        ++rest_count;
      }
    }
  }
  // Both sums become means per pixel, so the small label area compares fairly with the much larger
  // open ground.
  labels /= labels_count;
  rest /= rest_count;
  EXPECT_LT(rest, 96) << "the open ground of the window is not dark";
  // The bound is relative: open ground with a mean of 50 needs labels with a mean below 30.
  EXPECT_LT(labels, rest * 0.6) << "the labels do not stand on the darkest ground";
}

// The bracket lines stay off the controls: under each one the picture is only the smooth
// gradient, so no two neighbouring pixels differ by more than the dither.
TEST(BackgroundPicture, NoLinesUnderTheControls) {
  const Picture& picture = committed_picture();
  ASSERT_EQ(picture.bytes().size(), 820854u);
  std::vector<Rect> controls(kOtherControls.begin(), kOtherControls.end());
  controls.insert(controls.end(), kLabels.begin(), kLabels.end());
  for (const Rect& r : controls) {
    int steepest = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
      for (int x = r.left; x < r.left + r.width; ++x) {
        const auto here = picture.bgr(x, y);
        // Comparing right and down is enough, as the left and upper neighbours were compared when
        // the loop stood on them. At the last column and row this reads one pixel outside the
        // control, at most x = 450 and y = 513, still inside the picture.
        for (const auto& next : {picture.bgr(x + 1, y), picture.bgr(x, y + 1)}) {
          // Channels are compared one by one, so a change of hue at equal brightness counts as a
          // step too.
          for (int c = 0; c < 3; ++c) steepest = std::max(steepest, std::abs(here[c] - next[c]));
        }
      }
    }
    EXPECT_LE(steepest, 2) << r.name;
  }
}

// ---------------------------------------------------------------------------------------
// app.ico

struct IconImage {
  // What the directory must say of one image: its side in pixels, its bits per pixel, and the
  // length and file offset of its data.
  int size;
  int bits;
  std::uint32_t bytes;
  std::uint32_t offset;
};

// The images follow one another without gaps: the directory takes 6 + 3 * 16 = 54 bytes, then 54 +
// 744 = 798, 798 + 2216 = 3014, and 3014 + 296 = 3310 is the file size. A change to one length
// moves every later offset.
constexpr std::array<IconImage, 3> kIconImages = {{
    {32, 4, 744, 54},    // 40 + 16 * 4 + 512 + 128
    {32, 8, 2216, 798},  // 40 + 256 * 4 + 1024 + 128
    {16, 4, 296, 3014},  // 40 + 16 * 4 + 128 + 64
}};
constexpr std::size_t kIconFileSize = 3310;

const Bytes& committed_icon() {
  static const Bytes icon = read_all(kAssets / "app.ico");
  return icon;
}

TEST(Icon, DirectoryAndImageHeaders) {
  const Bytes& b = committed_icon();
  ASSERT_EQ(b.size(), kIconFileSize);
  expect_fields(b, 0, {{"idReserved", 0, 2, 0}, {"idType", 2, 2, 1}, {"idCount", 4, 2, 3}});
  for (std::size_t i = 0; i < kIconImages.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const IconImage& image = kIconImages[i];
    const auto size = static_cast<std::uint32_t>(image.size);
    const auto bits = static_cast<std::uint32_t>(image.bits);
    // bColorCount is a single byte, in which 256 colours do not fit, so the 8-bit image stores 0.
    expect_fields(b, 6 + 16 * i,
                  {{"bWidth", 0, 1, size},
                   {"bHeight", 1, 1, size},
                   {"bColorCount", 2, 1, image.bits == 4 ? 16u : 0u},
                   {"bReserved", 3, 1, 0},
                   {"wPlanes", 4, 2, 1},
                   {"wBitCount", 6, 2, bits},
                   {"dwBytesInRes", 8, 4, image.bytes},
                   {"dwImageOffset", 12, 4, image.offset}});
    // Rows are padded to 32 bits: 32 pixels of 4 bits take 16 bytes, 512 for 32 rows. A mask row
    // of 16 pixels needs 2 bytes but takes 4, so 64 for 16 rows.
    const std::uint32_t colour_bytes = (size * bits + 31) / 32 * 4 * size;
    const std::uint32_t mask_bytes = (size + 31) / 32 * 4 * size;
    // Four bytes for each of 2^bits colours: 64 at 4 bits, 1,024 at 8 bits.
    const std::uint32_t palette_bytes = 4u << bits;
    EXPECT_EQ(40 + palette_bytes + colour_bytes + mask_bytes, image.bytes);
    // An icon's header gives twice the height because the colour rows and the mask rows are
    // counted together.
    expect_fields(b, image.offset,
                  info_header(image.size, 2 * image.size, image.bits, colour_bytes + mask_bytes));
    // Each entry is blue, green, red and a reserved byte, and it is the reserved one that must be
    // zero.
    for (std::uint32_t entry = 0; entry < palette_bytes; entry += 4) {
      EXPECT_EQ(u8(b, image.offset + 40 + entry + 3), 0u) << "palette entry " << entry / 4;
    }
  }
}

// The corners are cut round by the mask and left black in the colour bits, so that the
// screen shows through them; the middle is drawn, in more than a few colours.
TEST(Icon, TransparentCornersAndADrawnMiddle) {
  const Bytes& b = committed_icon();
  ASSERT_EQ(b.size(), kIconFileSize);
  for (const IconImage& image : kIconImages) {
    SCOPED_TRACE("image " + std::to_string(image.size) + " x " + std::to_string(image.bits));
    const int n = image.size;
    // The data of an image runs header, palette, colour rows, mask rows, so each start is found
    // from the part before it.
    const std::size_t colours = image.offset + 40 + (4u << image.bits);
    const std::size_t colour_stride = (n * image.bits + 31) / 32 * 4;
    const std::size_t mask = colours + colour_stride * n;
    const std::size_t mask_stride = (n + 31) / 32 * 4;
    // (x, y) from the top left; both bitmaps are bottom-up.
    auto transparent = [&](int x, int y) {
      // The highest bit of a mask byte is its leftmost pixel: x = 10 is in byte 1, shifted down by
      // 5. A set bit lets the screen show through.
      return (u8(b, mask + (n - 1 - y) * mask_stride + x / 8) >> (7 - x % 8) & 1) == 1;
    };
    auto index = [&](int x, int y) {
      // At 4 bits a byte holds two pixels with the left one in the high half: x = 5 gives byte 20
      // / 8 = 2 and, being odd, its low half.
      const unsigned byte = u8(b, colours + (n - 1 - y) * colour_stride + x * image.bits / 8);
      return image.bits == 8 ? byte : x % 2 == 0 ? byte >> 4 : byte & 0xF;
    };
    // Transparent pixels are held to index 0 below, which means black only if the palette starts
    // with black. Under a set mask bit the colour is combined with the screen by XOR, and only
    // black leaves the screen unchanged.
    EXPECT_EQ(u32(b, image.offset + 40), 0u) << "colour 0 is not black";
    std::set<unsigned> used;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        if (transparent(x, y)) {
          EXPECT_EQ(index(x, y), 0u) << x << "," << y;
        } else {
          used.insert(index(x, y));
        }
      }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}}) {
      EXPECT_TRUE(transparent(x, y)) << "corner " << x << "," << y;
    }
    // The middle half each way: 8 to 23 in the 32-pixel images, 4 to 11 in the 16-pixel one.
    for (int y = n / 4; y < n - n / 4; ++y) {
      for (int x = n / 4; x < n - n / 4; ++x) EXPECT_FALSE(transparent(x, y)) << x << "," << y;
    }
    // Counts the distinct palette indices of the opaque pixels alone, so the black of the corners
    // adds nothing by itself.
    EXPECT_GE(used.size(), 6u);
  }
}

// ---------------------------------------------------------------------------------------
// make_assets

TEST(Generator, DrawsExactlyTheCommittedFiles) {
  const std::filesystem::path out = BRACKET_ASSETS_OUTPUT_DIR;
  // The folder is emptied first, so files from an earlier run cannot pass for ones that this run
  // failed to write.
  std::filesystem::remove_all(out);
  // Both paths are quoted, so that spaces in them do not split the arguments.
  const std::string command =
      std::string("\"") + BRACKET_MAKE_ASSETS + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"background.bmp", "app.ico"}) {
    const Bytes committed = read_all(kAssets / name);
    const Bytes drawn = read_all(out / name);
    // With both ends given, mismatch stops at the end of the shorter file. Both iterators must
    // therefore have reached their ends, or a file cut short would pass; the byte reported is then
    // the shorter length.
    const auto [c, d] =
        std::mismatch(committed.begin(), committed.end(), drawn.begin(), drawn.end());
    EXPECT_TRUE(c == committed.end() && d == drawn.end())
        << "assets/" << name << " differs from what make_assets draws, from byte "
        << (c - committed.begin()) << "; run make_assets on the assets folder";
  }
}

// ---------------------------------------------------------------------------------------
// app.rc, as compiled to app.res by the assets.rc_compiles test

struct ResourceId {
  // Stays -1 when the resource goes by name, so a comparison with a type or image number cannot
  // match a named one.
  int number = -1;  // or a name
  std::u16string name;
};

struct Resource {
  ResourceId type, id;
  unsigned language;
  Bytes data;
};

// Reads a type or an id at the offset and moves the offset past it, so that two calls in a row
// read the pair. The value 0xFFFF announces a number in the next two bytes; anything else begins a
// UTF-16 name ended by a zero, so IDI_ICON1 takes 9 * 2 + 2 = 20 bytes.
ResourceId read_id(const Bytes& b, std::size_t& at) {
  ResourceId id;
  if (u16(b, at) == 0xFFFF) {
    id.number = static_cast<int>(u16(b, at + 2));
    at += 4;
    return id;
  }
  for (; u16(b, at) != 0; at += 2) id.name += static_cast<char16_t>(u16(b, at));
  at += 2;
  return id;
}

// Walks the entries of a .res file, each a header of stated size followed by its data.
std::vector<Resource> read_res(const Bytes& b) {
  std::vector<Resource> out;
  for (std::size_t at = 0; at < b.size();) {
    const std::uint32_t data_size = u32(b, at);
    const std::uint32_t header_size = u32(b, at + 4);
    std::size_t name_at = at + 8;
    Resource r;
    r.type = read_id(b, name_at);
    r.id = read_id(b, name_at);
    // Counted back from the header's end, because the names before it vary in length: the language
    // is followed by two 4-byte fields, and 2 + 4 + 4 = 10.
    r.language = u16(b, at + header_size - 10);
    const auto data = b.begin() + static_cast<std::ptrdiff_t>(at + header_size);
    // The copy below uses plain iterators, which check no bounds as at() does, so the end is
    // compared first; the exception fails the test that asked.
    if (at + header_size + data_size > b.size()) throw std::out_of_range("resource data");
    r.data.assign(data, data + data_size);
    // The file opens with an empty entry that only marks it as 32-bit.
    if (!(r.type.number == 0 && data_size == 0)) out.push_back(std::move(r));
    // Entries start on multiples of four, and the padding after the data is not part of data_size.
    at = align4(at + header_size + data_size);
  }
  return out;
}

// Parsed on the first call and kept. The .res file must exist by then; if parsing throws, the
// static stays unset and the next call tries again.
const std::vector<Resource>& compiled() {
  static const std::vector<Resource> resources = read_res(read_all(BRACKET_RC_OUTPUT));
  return resources;
}

// The resource type numbers that Windows gives to single icon images, icon groups and version
// information.
constexpr int kRtIcon = 3;
constexpr int kRtGroupIcon = 14;
constexpr int kRtVersion = 16;

TEST(ResourceScript, OneIconGroupWithTheIconsImagesAllInKorean) {
  const std::vector<Resource>& resources = compiled();
  std::vector<const Resource*> groups;
  // Every resource is checked for Korean, 0x0412, while the pointers collect the icon groups; they
  // stay valid because compiled() returns the same vector for the whole run.
  for (const Resource& r : resources) {
    EXPECT_EQ(r.language, 0x0412u) << "resource type " << r.type.number;
    if (r.type.number == kRtGroupIcon) groups.push_back(&r);
  }
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->id.name, u"IDI_ICON1");
  const Bytes& group = groups[0]->data;
  const Bytes& ico = committed_icon();
  expect_fields(group, 0, {{"idReserved", 0, 2, 0}, {"idType", 2, 2, 1}, {"idCount", 4, 2, 3}});
  // An entry here takes 14 bytes against 16 in the .ico file: the 4-byte file offset gives way to
  // a 2-byte resource number. The 12 bytes before it are the same in both.
  ASSERT_EQ(group.size(), 6u + 3 * 14);
  for (std::size_t i = 0; i < kIconImages.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const std::size_t entry = 6 + 14 * i;
    // The group repeats the file's directory entry, with a resource number for the image.
    EXPECT_TRUE(
        std::equal(group.begin() + entry, group.begin() + entry + 12, ico.begin() + 6 + 16 * i));
    const int number = static_cast<int>(u16(group, entry + 12));
    // The group holds no pixels, only this number, so the image has to be looked up among the
    // resources of type icon.
    const auto image = std::find_if(resources.begin(), resources.end(), [&](const Resource& r) {
      return r.type.number == kRtIcon && r.id.number == number;
    });
    ASSERT_NE(image, resources.end());
    const auto from = ico.begin() + kIconImages[i].offset;
    // With both ends given, equal also demands equal lengths, so an image that was cut short or
    // padded fails.
    EXPECT_TRUE(
        std::equal(image->data.begin(), image->data.end(), from, from + kIconImages[i].bytes));
  }
  // Each entry found its image above; a total of three also rules out icon images that belong to
  // no entry.
  EXPECT_EQ(std::count_if(resources.begin(), resources.end(),
                          [](const Resource& r) { return r.type.number == kRtIcon; }),
            3);
}

// One block of VS_VERSIONINFO: its key, its value, the blocks inside it.
struct VersionBlock {
  // The value keeps the raw bytes in every case; text is filled only for a block marked as text.
  std::u16string key;
  Bytes value;
  std::u16string text;
  std::vector<VersionBlock> children;

  // Searches the direct children only and returns the first match, or null. The pointer leads into
  // this block and lives no longer than it does.
  const VersionBlock* child(std::u16string_view name) const {
    for (const VersionBlock& c : children) {
      if (c.key == name) return &c;
    }
    return nullptr;
  }
};

// Reads the block at the offset and, by calling itself, those nested in it. Offsets are aligned
// from the start of b, so b must begin with the outermost block.
VersionBlock read_version_block(const Bytes& b, std::size_t at) {
  VersionBlock block;
  // The stated length covers the whole block, children included, and so bounds the loop over them.
  const std::size_t end = at + u16(b, at);
  const std::size_t value_length = u16(b, at + 2);
  const bool is_text = u16(b, at + 4) == 1;
  std::size_t p = at + 6;
  for (; u16(b, p) != 0; p += 2) block.key += static_cast<char16_t>(u16(b, p));
  // Skips the key's zero and pads to four: VS_VERSION_INFO has 15 characters, so its zero is at 6
  // + 30 = 36 and the value starts at align4(38) = 40.
  p = align4(p + 2);
  // The length of a text value counts 16-bit units, that of a binary one bytes. The minimum keeps
  // the value inside its block if the stated length runs past the end.
  const std::size_t value_end = std::min(end, p + (is_text ? 2 * value_length : value_length));
  for (std::size_t v = p; v < value_end; ++v) block.value.push_back(b.at(v));
  if (is_text) {
    // Stops at the first zero, so the terminator stays in value but not in text, and text compares
    // directly with the expected strings.
    for (std::size_t v = p; v + 1 < value_end && u16(b, v) != 0; v += 2) {
      block.text += static_cast<char16_t>(u16(b, v));
    }
  }
  // Each child's own length leads to the next one, rounded up to four as the padding between them
  // is not counted. A length of zero ends the loop, which would otherwise stay on the same spot.
  for (p = align4(value_end); p < end && u16(b, p) != 0; p = align4(p + u16(b, p))) {
    block.children.push_back(read_version_block(b, p));
  }
  return block;
}

TEST(ResourceScript, VersionInformation) {
  const std::vector<Resource>& resources = compiled();
  const auto version = std::find_if(resources.begin(), resources.end(),
                                    [](const Resource& r) { return r.type.number == kRtVersion; });
  ASSERT_NE(version, resources.end());
  EXPECT_EQ(version->id.number, 1);
  const VersionBlock root = read_version_block(version->data, 0);
  EXPECT_EQ(root.key, u"VS_VERSION_INFO");
  // Asserted before the fields are read, as a shorter value would make at() throw instead of
  // naming what is wrong.
  ASSERT_EQ(root.value.size(), 52u);  // VS_FIXEDFILEINFO
  expect_fields(root.value, 0,
                {{"dwSignature", 0, 4, 0xFEEF04BD},
                 {"dwFileVersionMS", 8, 4, 0x00010000},
                 {"dwFileVersionLS", 12, 4, 0},
                 {"dwProductVersionMS", 16, 4, 0x00010000},
                 {"dwProductVersionLS", 20, 4, 0},
                 {"dwFileOS", 32, 4, 0x40004},
                 {"dwFileType", 36, 4, 1}});

  const VersionBlock* strings = root.child(u"StringFileInfo");
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(strings->children.size(), 1u);
  // The key is the language and the code page in hexadecimal: 0x0412 for Korean and 0x04B0 = 1200
  // for UTF-16.
  const VersionBlock* korean = strings->child(u"041204B0");
  ASSERT_NE(korean, nullptr);
  const struct {
    std::u16string_view key, value;
  } expected[] = {
      {u"CompanyName", u"Quessa Clan Tools"},
      {u"FileDescription", BRACKET_APP_TITLE},
      {u"FileVersion", u"1.00"},
      {u"InternalName", u"bracket"},
      {u"OriginalFilename", u"bracket.exe"},
      {u"ProductName", BRACKET_APP_TITLE},
      {u"ProductVersion", u"1.00"},
  };
  // The expected keys are all different, so an equal count together with finding each of them
  // leaves no room for an extra string.
  EXPECT_EQ(korean->children.size(), std::size(expected));
  for (const auto& [key, value] : expected) {
    const VersionBlock* string = korean->child(key);
    // Narrowing character by character works for the message because the keys are plain ASCII.
    ASSERT_NE(string, nullptr) << std::string(key.begin(), key.end());
    EXPECT_TRUE(string->text == value) << std::string(key.begin(), key.end());
  }

  const VersionBlock* variables = root.child(u"VarFileInfo");
  ASSERT_NE(variables, nullptr);
  // The translation has to name the same language and code page as the string block's key, since
  // programs use it to find that block.
  const VersionBlock* translation = variables->child(u"Translation");
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(translation->value, (Bytes{0x12, 0x04, 0xB0, 0x04}));  // 0x0412, 1200
}

}  // namespace
