/*
 * Reads a TrueType file through bounds-checked big-endian reads and writes a smaller font holding
 * just the glyphs a document uses. The constructor indexes the file's tables, then takes the
 * measures and the map from letters to glyphs; later calls look up widths and outlines in the same
 * bytes, which are viewed and not copied. A caller turns letters into glyphs with GlyphOf, gathers
 * them in a set and hands that to Subset, which builds new tables and a new directory. A read
 * outside a table throws std::out_of_range.
 */
#include "platform/documents/true_type.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nomina {

// The files themselves, which the build writes into the program.
extern const unsigned char kMonoFontFile[];
extern const std::size_t kMonoFontFileSize;
extern const unsigned char kFallbackFontFile[];
extern const std::size_t kFallbackFontFileSize;

namespace {

// Big-endian, as a font keeps every number.
std::uint32_t Read(std::string_view bytes, std::size_t at, std::size_t size) {
  // The bound is that of the view passed in, often a single table, so a wrong offset inside a
  // table throws even where the file has bytes further on.
  if (at + size > bytes.size()) throw std::out_of_range{"a font file is cut short"};
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Read(bytes, at, 2));
}
std::int16_t I16(std::string_view bytes, std::size_t at) {
  return static_cast<std::int16_t>(U16(bytes, at));
}
std::uint32_t U32(std::string_view bytes, std::size_t at) { return Read(bytes, at, 4); }

// Highest byte first. Just the low `size` bytes are kept: 0x1234 in two bytes appends 0x12 and
// 0x34.
void Put(std::string& bytes, std::uint32_t value, std::size_t size) {
  for (std::size_t i = size; i-- > 0;) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

// Overwrites in place, so the length holds as long as at + size lies within `bytes`.
void Patch(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t size) {
  std::string patch;
  Put(patch, value, size);
  bytes.replace(at, size, patch);
}

// The outer remainder keeps an aligned string as it is: 5 bytes gain 3, while 8 gain none instead
// of 4.
void PadToFour(std::string& bytes) { bytes.append((4 - bytes.size() % 4) % 4, '\0'); }

// Taken by value, so that the padding stays out of the caller's table, whose true length goes into
// the directory. The sum wraps at 32 bits, as the format defines it.
std::uint32_t Checksum(std::string table) {
  PadToFour(table);
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < table.size(); at += 4) sum += U32(table, at);
  return sum;
}

// The glyphs that a composite glyph is drawn with.
void AddComponents(std::string_view outline, std::vector<Glyph>& glyphs) {
  constexpr std::size_t kHeader = 10;
  // A negative contour count marks a composite. A glyph without an outline, such as a space, has
  // no header to read.
  if (outline.size() < kHeader || I16(outline, 0) >= 0) return;
  constexpr std::uint16_t kWords = 0x0001;
  constexpr std::uint16_t kScale = 0x0008;
  constexpr std::uint16_t kMore = 0x0020;
  constexpr std::uint16_t kTwoScales = 0x0040;
  constexpr std::uint16_t kMatrix = 0x0080;
  std::size_t at = kHeader;
  for (std::uint16_t flags = kMore; (flags & kMore) != 0;) {
    flags = U16(outline, at);
    glyphs.push_back(U16(outline, at + 2));
    // Flags and glyph number take 4 bytes, then come two arguments of two bytes or of one. An
    // optional scale follows: with flags 0x0029 the record is 8 + 2 = 10 bytes, and another comes
    // after it.
    at += (flags & kWords) != 0 ? 8 : 6;
    if ((flags & kScale) != 0) {
      at += 2;
    } else if ((flags & kTwoScales) != 0) {
      at += 4;
    } else if ((flags & kMatrix) != 0) {
      at += 8;
    }
  }
}

}  // namespace

const TrueTypeFont& TrueTypeFont::Mono() {
  static const TrueTypeFont font{
      "DejaVuSansMono", {reinterpret_cast<const char*>(kMonoFontFile), kMonoFontFileSize}};
  return font;
}

const TrueTypeFont& TrueTypeFont::Fallback() {
  static const TrueTypeFont font{
      "DejaVuSans", {reinterpret_cast<const char*>(kFallbackFontFile), kFallbackFontFileSize}};
  return font;
}

TrueTypeFont::TrueTypeFont(std::string name, std::string_view file)
    : name_{std::move(name)}, file_{file} {
  // The directory starts at byte 12 with 16 bytes a table: tag, checksum, offset and length.
  const std::uint16_t count = U16(file, 4);
  for (std::size_t entry = 12; entry < 12 + 16 * std::size_t{count}; entry += 16) {
    tables_[std::string{file.substr(entry, 4)}] = {U32(file, entry + 8), U32(file, entry + 12)};
  }
  const std::string_view head = TableOf("head");
  units_per_em_ = U16(head, 18);
  long_offsets_ = I16(head, 50) == 1;
  const std::string_view lines = TableOf("hhea");
  ascent_ = I16(lines, 4);
  descent_ = I16(lines, 6);
  metric_count_ = U16(lines, 34);
  glyph_count_ = U16(TableOf("maxp"), 4);
  ReadCharacterMap();
}

std::string_view TrueTypeFont::TableOf(std::string_view tag) const {
  const auto table = tables_.find(std::string{tag});
  // An absent table gives an empty view: Subset tests for that with optional tables, while reading
  // a number from a needed one throws.
  if (table == tables_.end()) return {};
  if (std::size_t{table->second.offset} + table->second.length > file_.size()) {
    throw std::out_of_range{"a font file is cut short"};
  }
  return file_.substr(table->second.offset, table->second.length);
}

// Of the maps from letters to glyphs, the one of all of Unicode or else that of its first plane.
void TrueTypeFont::ReadCharacterMap() {
  const std::string_view maps = TableOf("cmap");
  std::string_view plane;
  std::string_view whole;
  for (std::size_t entry = 4; entry < 4 + 8 * std::size_t{U16(maps, 2)}; entry += 8) {
    // Platform 3 is Windows; its encoding 10 in format 12 covers all of Unicode, and its encoding
    // 1 in format 4 the first plane.
    if (U16(maps, entry) != 3) continue;
    const std::string_view map = maps.substr(U32(maps, entry + 4));
    if (U16(maps, entry + 2) == 1 && U16(map, 0) == 4) plane = map;
    if (U16(maps, entry + 2) == 10 && U16(map, 0) == 12) whole = map;
  }
  if (!whole.empty()) {
    // A group holds its first letter, last letter and first glyph: for 0x41 to 0x43 from glyph 36,
    // letter 0x42 gets 37.
    for (std::size_t group = 16; group < 16 + 12 * std::size_t{U32(whole, 12)}; group += 12) {
      const std::uint32_t first = U32(whole, group);
      for (std::uint32_t letter = first; letter <= U32(whole, group + 4); ++letter) {
        glyphs_[letter] = static_cast<Glyph>(U32(whole, group + 8) + letter - first);
      }
    }
    return;
  }
  // The count is stored doubled. A spare word parts the ends from the starts, hence the extra 2:
  // three segments put the starts at 22, deltas at 28 and ranges at 34. With neither map found,
  // `plane` is empty and this read throws.
  const std::size_t segments = U16(plane, 6) / 2;
  const std::size_t ends = 14;
  const std::size_t starts = ends + 2 * segments + 2;
  const std::size_t deltas = starts + 2 * segments;
  const std::size_t ranges = deltas + 2 * segments;
  for (std::size_t i = 0; i < segments; ++i) {
    const std::uint16_t start = U16(plane, starts + 2 * i);
    const std::uint16_t delta = U16(plane, deltas + 2 * i);
    const std::uint16_t range = U16(plane, ranges + 2 * i);
    for (std::uint32_t letter = start; letter <= U16(plane, ends + 2 * i) && letter < 0xFFFF;
         ++letter) {
      const std::size_t from_start = letter - start;
      // A range other than 0 is a distance in bytes from its own word to the segment's glyph
      // numbers.
      Glyph glyph = range == 0 ? static_cast<Glyph>(letter)
                               : U16(plane, ranges + 2 * i + range + 2 * from_start);
      // A 0 from the glyph numbers means no glyph, so the delta must not shift it. The sum wraps
      // at 16 bits, which lets a delta count downwards: 0x20 + 0xFFE3 gives 3.
      if (glyph != 0) glyph = static_cast<Glyph>(glyph + delta);
      if (glyph != 0) glyphs_[letter] = glyph;
    }
  }
}

Glyph TrueTypeFont::GlyphOf(char32_t letter) const {
  const auto glyph = glyphs_.find(letter);
  return glyph == glyphs_.end() || glyph->second >= glyph_count_ ? 0 : glyph->second;
}

int TrueTypeFont::Advance(Glyph glyph) const {
  // An entry is 4 bytes, advance and left bearing. With three entries, glyph 9 uses entry 2, at
  // byte 8.
  const Glyph metric = std::min<Glyph>(glyph, metric_count_ - 1);
  return Scaled(U16(TableOf("hmtx"), 4 * std::size_t{metric}));
}

std::array<int, 4> TrueTypeFont::box() const {
  const std::string_view head = TableOf("head");
  // Left, bottom, right, top.
  return {
      Scaled(I16(head, 36)), Scaled(I16(head, 38)), Scaled(I16(head, 40)), Scaled(I16(head, 42))};
}

std::string_view TrueTypeFont::Outline(Glyph glyph) const {
  const std::string_view places = TableOf("loca");
  const auto place = [&](std::size_t i) -> std::size_t {
    // Short places are stored halved. The table has one place more than there are glyphs, so the
    // last glyph has an end too; equal places mean an empty outline.
    return long_offsets_ ? U32(places, 4 * i) : 2 * std::size_t{U16(places, 2 * i)};
  };
  const std::size_t start = place(glyph);
  const std::size_t end = place(std::size_t{glyph} + 1);
  if (end < start) throw std::out_of_range{"a font file is damaged"};
  return TableOf("glyf").substr(start, end - start);
}

std::string TrueTypeFont::Subset(std::set<Glyph> glyphs) const {
  // Glyph 0 must be in a font, and it also keeps the set from being empty where its last element
  // is read below.
  glyphs.insert(0);
  std::vector<Glyph> pending{glyphs.begin(), glyphs.end()};
  while (!pending.empty()) {
    const Glyph glyph = pending.back();
    pending.pop_back();
    std::vector<Glyph> components;
    AddComponents(Outline(glyph), components);
    for (const Glyph component : components) {
      // Only a glyph new to the set is queued, so shared components are visited once and a circle
      // of them comes to an end.
      if (component < glyph_count_ && glyphs.insert(component).second) {
        pending.push_back(component);
      }
    }
  }
  // Glyphs keep their numbers, so those after the last that is drawn are left out.
  const std::size_t count = std::size_t{*glyphs.rbegin()} + 1;

  // Sorted by tag, the order the directory needs; references to its elements stay valid as further
  // tables are added.
  std::map<std::string, std::string> tables;
  std::string& outlines = tables["glyf"];
  std::string& places = tables["loca"];
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    // A glyph left out gets the same place as the next one, so its outline is empty: for glyphs 0
    // and 5, places 1 to 5 are equal.
    Put(places, static_cast<std::uint32_t>(outlines.size()), 4);
    if (glyphs.contains(static_cast<Glyph>(glyph))) {
      outlines += Outline(static_cast<Glyph>(glyph));
      PadToFour(outlines);
    }
  }
  Put(places, static_cast<std::uint32_t>(outlines.size()), 4);

  const std::size_t metrics = std::min<std::size_t>(metric_count_, count);
  const std::string_view widths = TableOf("hmtx");
  std::string& kept_widths = tables["hmtx"];
  kept_widths = widths.substr(0, 4 * metrics);
  // Runs only when `count` exceeds the full number of entries; the glyphs beyond have just a left
  // bearing of 2 bytes. With 4 entries and 6 glyphs the table takes 16 + 4 bytes.
  for (std::size_t glyph = metrics; glyph < count; ++glyph) {
    Put(kept_widths, U16(widths, 4 * metrics + 2 * (glyph - metrics)), 2);
  }

  std::string& head = tables["head"] = std::string{TableOf("head")};
  Patch(head, 8, 0, 4);   // The file's checksum, which no reader of an embedded font asks for.
  Patch(head, 50, 1, 2);  // Long offsets.
  std::string& lines = tables["hhea"] = std::string{TableOf("hhea")};
  // This count must agree with the widths kept above, as the one in "maxp" must with the places.
  Patch(lines, 34, static_cast<std::uint32_t>(metrics), 2);
  std::string& profile = tables["maxp"] = std::string{TableOf("maxp")};
  Patch(profile, 4, static_cast<std::uint32_t>(count), 2);
  // The names of the glyphs are left out.
  std::string& names = tables["post"] = std::string{TableOf("post").substr(0, 32)};
  if (names.size() == 32) Patch(names, 0, 0x00030000, 4);
  // The copied outlines keep their hinting instructions, which may rely on the first three of
  // these.
  for (const char* tag : {"cvt ", "fpgm", "prep", "OS/2"}) {
    if (const std::string_view table = TableOf(tag); !table.empty()) tables[tag] = table;
  }
  // Before the directory is written, since its size and the offsets count the tables that remain.
  std::erase_if(tables, [](const auto& table) { return table.second.empty(); });

  std::string file;
  Put(file, 0x00010000, 4);
  Put(file, static_cast<std::uint32_t>(tables.size()), 2);
  // The header's search fields rest on the largest power of two within the count: 11 tables give
  // 8, so 128, 3 and 48 are written.
  std::size_t power = 1;
  std::uint32_t exponent = 0;
  while (power * 2 <= tables.size()) {
    power *= 2;
    ++exponent;
  }
  Put(file, static_cast<std::uint32_t>(16 * power), 2);
  Put(file, exponent, 2);
  Put(file, static_cast<std::uint32_t>(16 * tables.size() - 16 * power), 2);
  // Offsets count from the start of the file, past the directory: 188 for 11 tables.
  std::size_t offset = 12 + 16 * tables.size();
  std::string bodies;
  for (auto& [tag, table] : tables) {
    file += tag;
    Put(file, Checksum(table), 4);
    Put(file, static_cast<std::uint32_t>(offset + bodies.size()), 4);
    Put(file, static_cast<std::uint32_t>(table.size()), 4);
    bodies += table;
    PadToFour(bodies);
  }
  return file + bodies;
}

}  // namespace nomina
