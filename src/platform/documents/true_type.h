// The fonts that the printout embeds, read from the TrueType files that the program carries.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nomina {

using Glyph = std::uint16_t;

class TrueTypeFont {
 public:
  // A fixed-width font, and one with the letters that it lacks.
  static const TrueTypeFont& Mono();
  static const TrueTypeFont& Fallback();

  const std::string& name() const { return name_; }
  // 0, the font's mark for a missing letter, when it has none.
  Glyph GlyphOf(char32_t letter) const;
  // In thousandths of the font's size, as a document gives them.
  int Advance(Glyph glyph) const;
  int ascent() const { return Scaled(ascent_); }
  int descent() const { return Scaled(descent_); }
  std::array<int, 4> box() const;

  // A font file with the outlines of these glyphs alone, each under its own number, for a document
  // to embed.
  std::string Subset(std::set<Glyph> glyphs) const;

 private:
  struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  TrueTypeFont(std::string name, std::string_view file);

  std::string_view TableOf(std::string_view tag) const;
  void ReadCharacterMap();
  int Scaled(int units) const { return units * 1000 / units_per_em_; }
  std::string_view Outline(Glyph glyph) const;

  std::string name_;
  std::string_view file_;
  std::unordered_map<std::string, Table> tables_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int units_per_em_ = 1000;
  int ascent_ = 0;
  int descent_ = 0;
  Glyph glyph_count_ = 0;
  Glyph metric_count_ = 0;  // Glyphs with an advance of their own; the rest take the last one's.
  bool long_offsets_ = false;
};

}  // namespace nomina
